#pragma once
// Lqplm's constants: the sheet's template table, the two grid profiles
// (liquid-limit trials, plastic-limit trials), the graph titles and the
// form.
#include "framework/datasheet/template_table.h"
#include "framework/graph/graph_section.h"
#include "framework/grid/grid_profile.h"
#include "platform/ui/resource.h"

namespace vemtra::lqplm {

constexpr int kLiquidTrials = 6;
constexpr int kLiquidItems = 6;  // drops, container, ma, mb, mc, w
constexpr int kPlasticTrials = 3;
constexpr int kPlasticItems = 5;  // container, ma, mb, mc, w

constexpr int kLiquidList = 1087, kLiquidLabels = 1182, kLiquidFrame = 1181;
constexpr int kPlasticList = 1088, kPlasticLabels = 1183, kPlasticFrame = 1184;
constexpr int kCellEditor = 1180;
constexpr int kDeleteLiquid = 1025, kDeletePlastic = 1028;
constexpr int kMovePrev = 1104, kMoveNext = 1105;
constexpr int kWL = 1093, kWp = 1094, kIp = 1096;
constexpr int kCalculate = 1026;
constexpr int kGraphButton = 1018, kGraphSummary = 1019;
constexpr int kComment = 1095;
constexpr int kOk = 1000, kCancel = 1001;

// The sheet: head 0, a liquid-limit trial 1 to 8, a plastic-limit trial 9
// to 15, the results with the graph section 16 to 29, the tail.
constexpr int kLiquidFirst = 1, kLiquidLast = 8;
constexpr int kPlasticFirst = 9, kPlasticLast = 15;
constexpr int kResultsFirst = 16;
// Fields: 1 to 6 a liquid trial, 7 to 11 a plastic trial, 12 WL, 13 Wp,
// 14 Ip, 15 to 19 the graph entry, 20 the comment.
constexpr int kFirstPlasticField = 7;
constexpr int kFirstGraphField = 15;

const DataSheetTemplateTable& SheetTable();
const GridProfile& LiquidGrid();
const GridProfile& PlasticGrid();
const GraphTitleTable& GraphTitles();
plat::Layout LqplmForm();

}  // namespace vemtra::lqplm
