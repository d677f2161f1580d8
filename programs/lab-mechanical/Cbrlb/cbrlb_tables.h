#pragma once
// Cbrlb: the data sheet of the laboratory CBR test. The sheet's template
// table (the three specimen sets are copied in after "</貫入条件>", the
// graph section after the second "<修正CBR試験>" block), the graph titles,
// the form and the string table.
#include "framework/datasheet/template_table.h"
#include "framework/graph/graph_info_dlg.h"
#include "platform/ui/resource.h"

namespace vemtra::cbrlb {

// Form 101 controls.
constexpr int kTestMethod = 1028;   // coded combos
constexpr int kSoaking = 1029;
constexpr int kPreparation = 1030;
constexpr int kSetButtons[3] = {1031, 1032, 1097};
constexpr int kSetSummaries[3] = {1033, 1034, 1035};
constexpr int kGraphButton = 1098;
constexpr int kGraphSummary = 1027;
constexpr int kComment = 1095;
constexpr int kOk = 1000;
constexpr int kCancel = 1001;

// The sets go in after "</貫入条件>", the graph section after the second
// "</修正CBR試験>".
DataSheetTemplateTable& SheetTable();

const GraphTitleTable& GraphTitles();
GraphInfoDlgProfile GraphDialogProfile();

plat::Layout FormLayout();
const plat::StringTable& Strings();

}  // namespace vemtra::cbrlb
