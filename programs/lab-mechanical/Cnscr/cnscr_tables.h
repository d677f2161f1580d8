#pragma once
// Cnscr: the data sheet of the consolidation test at a constant rate of
// strain. Two template tables (the header up to "</試験結果>", the trailer
// from "</試験情報>" to the root close) around the graph section, which the
// graph-information dialog keeps in the scratch file "\A0000.tmp"; the
// form, the graph titles and the string table.
#include <string>
#include <vector>

#include "framework/datasheet/scratch_section.h"
#include "framework/datasheet/template_table.h"
#include "framework/graph/graph_section.h"
#include "platform/ui/resource.h"

namespace vemtra::cnscr {

// Form 101 controls.
constexpr int kOk = 1000;
constexpr int kCancel = 1001;
constexpr int kGraphButton = 1041;   // "グラフ情報"
constexpr int kGraphSummary = 1085;  // read-only
constexpr int kComment = 1095;

// The graph section's scratch file in the work folder.
inline constexpr const char* kGraphScratchFile = "\\A0000.tmp";

// Templates 0 ("<試験情報>") to 34 ("</試験結果>"), 22 fields.
DataSheetTemplateTable& HeaderTable();
// Templates 0 ("</試験情報>") to 2 (the root close), 1 field (the comment).
DataSheetTemplateTable& TrailerTable();

const GraphTitleTable& GraphTitles();

// The graph section in its scratch file: from the graph element's line up
// to "/試験情報" (or a new "試験情報"); its summary (shown in 1085) the
// first four non-empty values of its lines, each followed by ",". Its
// start line is no recognised line of the sheet.
SectionFileSpec GraphSection();

plat::Layout FormLayout();
const plat::StringTable& Strings();

}  // namespace vemtra::cnscr
