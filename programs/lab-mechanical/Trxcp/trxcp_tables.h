#pragma once
// Trxcp: the data sheet of the triaxial compression tests of soils (UU, CU,
// CUb, CD). Control ids of form 101, the template table of the sheet, the
// graph dialog's constants, the string table and the form's layout.
#include <string>

#include "framework/datasheet/template_table.h"
#include "framework/graph/graph_info_dlg.h"
#include "framework/graph/graph_section.h"
#include "platform/ui/resource.h"

namespace vemtra::trxcp {

// ---- form 101 ------------------------------------------------------------------
constexpr int kSampleState = 1022;  // dictionary "試料の状態"
constexpr int kPreparation = 1018;  // dictionary "供試体の作成方法"
constexpr int kSoilName = 1094;     // soil-name list
constexpr int kSpecimenButton = 1078;
constexpr int kSpecimenSummary = 1082;
constexpr int kGraphButton = 1098;
constexpr int kGraphSummary = 1099;
constexpr int kComment = 1095;
constexpr int kOk = 1062, kCancel = 1063;

// The scratch sections and where the sheet's writer puts them.
constexpr size_t kSpecimenSection = 0;  // "\B0000.tmp"
constexpr size_t kGraphSection = 1;     // "\B0001.tmp"

// The sheet's own lines (30 templates).
DataSheetTemplateTable& MainTable();

GraphInfoDlgProfile GraphProfile();
const GraphTitleTable& GraphTitles();
const plat::StringTable& Strings();
plat::Layout FormLayout();

}  // namespace vemtra::trxcp
