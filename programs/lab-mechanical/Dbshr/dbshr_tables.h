#pragma once
// Dbshr: the data sheet of the consolidated constant-volume and
// constant-pressure direct box shear tests of soils. Control ids of form
// 101, the two template tables of the sheet (the specimen section lies
// between them, the graph section inside the second), the graph dialog's
// constants, the string table and the form's layout.
#include "framework/datasheet/template_table.h"
#include "framework/graph/graph_info_dlg.h"
#include "framework/graph/graph_section.h"
#include "platform/ui/resource.h"

namespace vemtra::dbshr {

// ---- form 101 ------------------------------------------------------------------
constexpr int kSoilName = 1023;        // soil-name list
constexpr int kSampleState = 1024;     // coded: "1  塊状", "2  非塊状"
constexpr int kLoadingType = 1025;     // combo history "\DicDbshrS.txt"
constexpr int kLoadCellPlace = 1026;   // coded: "1  反力板側", "2  加圧板側"
constexpr int kLoadingPlace = 1027;    // coded: "1  上面", "2  下面"
constexpr int kMovableBox = 1028;      // coded: "1  上箱  ", "2  下箱"
constexpr int kGapSetting = 1029;      // "ねじ", "すき間設定用ねじ", stored as chosen
constexpr int kSpecimenButton = 1078;
constexpr int kSpecimenSummary = 1001;
constexpr int kGraphButton = 1098;
constexpr int kGraphSummary = 1099;
constexpr int kComment = 1095;
constexpr int kOk = 1062, kCancel = 1063;

// The scratch sections.
constexpr size_t kSpecimenSection = 0;  // "\B0000.tmp", after the header
constexpr size_t kGraphSection = 1;     // "\B0001.tmp", inside the trailer

// The sheet's lines up to the specimens (17 templates) and after them (21).
DataSheetTemplateTable& HeaderTable();
DataSheetTemplateTable& TrailerTable();

GraphInfoDlgProfile GraphProfile();
const GraphTitleTable& GraphTitles();
const plat::StringTable& Strings();
plat::Layout FormLayout();

}  // namespace vemtra::dbshr
