#pragma once
// Cydef: the data sheet of the cyclic triaxial test and the cyclic
// torsional shear test for deformation properties. Control ids of form 101,
// the template table of the sheet, the graph dialog's constants, the string
// table and the form's layout.
#include <string>

#include "framework/datasheet/template_table.h"
#include "framework/graph/graph_info_dlg.h"
#include "framework/graph/graph_section.h"
#include "platform/ui/resource.h"

namespace vemtra::cydef {

// ---- form 101 ------------------------------------------------------------------
constexpr int kSampleState = 1010;   // dictionary "試料の状態"
constexpr int kPreparation = 1022;   // dictionary "供試体の作成方法"
constexpr int kSoilName = 1079;      // soil-name list
constexpr int kSaturation = 1080;    // dictionary "飽和方法"
constexpr int kConsolidation = 1067; // "1 等方", "2 異方": the code is kept
constexpr int kSpecimenButton = 1097;
constexpr int kSpecimenSummary = 1077;
constexpr int kGraphButton = 1098;
constexpr int kGraphSummary = 1096;
constexpr int kComment = 1095;
constexpr int kOk = 1062, kCancel = 1063;

// The scratch sections; both follow "</試料情報>" in the sheet.
constexpr size_t kSpecimenSection = 0;  // "\B0000.tmp"
constexpr size_t kGraphSection = 1;     // "\B0001.tmp"

// The sheet's own lines (16 templates).
DataSheetTemplateTable& MainTable();

GraphInfoDlgProfile GraphProfile();
const GraphTitleTable& GraphTitles();
const plat::StringTable& Strings();
plat::Layout FormLayout();

}  // namespace vemtra::cydef
