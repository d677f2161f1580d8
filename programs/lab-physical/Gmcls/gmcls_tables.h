#pragma once
// Gmcls: the data sheet of the engineering classification of geomaterials.
// One template table; the form with the class list (read from the
// soil-name list file) and the string table; the bracket rule of the
// classification symbol.
#include <string>

#include "framework/datasheet/template_table.h"
#include "platform/ui/resource.h"

namespace vemtra::gmcls {

// Form 101 controls.
constexpr int kOk = 1000;
constexpr int kCancel = 1001;
constexpr int kClassList = 1087;      // "分類名", "分類記号"
constexpr int kClassName = 1015;
constexpr int kClassSymbol = 1016;
constexpr int kImageFile = 1017;      // "GRnnmm.eee"
constexpr int kLegendMark = 1019;     // drop-down list
constexpr int kBracketCheck = 1020;   // "かっこ {[( )]} を取る"
constexpr int kGraphNo = 1022;        // n
constexpr int kRepetitionNo = 1023;   // m
constexpr int kTifButton = 1062;
constexpr int kJpgButton = 1063;
constexpr int kComment = 1095;

// Templates 0 ("<試験情報>") to 26 (the root close), 18 fields.
DataSheetTemplateTable& SheetTable();

// The symbol without its brackets: the text after the first of "{", "[",
// "(" (the whole text when none occurs), cut before the first of "}", "]",
// ")".
std::string SymbolWithoutBrackets(const std::string& symbol);

plat::Layout FormLayout();
const plat::StringTable& Strings();

}  // namespace vemtra::gmcls
