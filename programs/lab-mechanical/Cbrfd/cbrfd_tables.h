#pragma once
// Cbrfd: the data sheet of the field CBR test. The head table, the result
// and tail table (the two measuring points' sections and the graph section
// are copied in between), the graph titles, the form and the string table.
#include "framework/datasheet/template_table.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/graph/graph_info_dlg.h"
#include "platform/ui/resource.h"

namespace vemtra::cbrfd {

// Form 101 controls.
constexpr int kJackType = 1028;
constexpr int kReactionDevice = 1029;
constexpr int kWeather = 1020;
constexpr int kPointButtons[2] = {1031, 1032};
constexpr int kPointSummaries[2] = {1017, 1018};
constexpr int kDown25 = 1021;  // "↓2.5 ": 1014 := "2.5"
constexpr int kDown50 = 1088;  // "↓5.0": 1004 := "5.0"
constexpr int kPenetration1 = 1014;
constexpr int kPenetration2 = 1004;
constexpr int kGraphButton = 1097;
constexpr int kGraphSummary = 1085;
constexpr int kComment = 1095;
constexpr int kOk = 1062;
constexpr int kCancel = 1063;

// The head; the results of the two points and the tail (the graph section
// goes in after the second point's "</試験結果>").
DataSheetTemplateTable& HeadTable();
DataSheetTemplateTable& ResultTable();

const ComboLists& WordLists();
const GraphTitleTable& GraphTitles();
GraphInfoDlgProfile GraphDialogProfile();

plat::Layout FormLayout();
const plat::StringTable& Strings();

}  // namespace vemtra::cbrfd
