#pragma once
// Lqplm's constants: the sheet's template table, the two grid profiles
// (liquid-limit trials, plastic-limit trials), the graph titles and the
// form.
#include "framework/datasheet/template_table.h"
#include "programs/lab-physical/shared/sheet_lines.h"
#include "framework/graph/graph_section.h"
#include "framework/grid/grid_profile.h"
#include "platform/ui/resource.h"

namespace vemtra::lqplm {

constexpr int kLiquidTrials = 6;
constexpr int kPlasticTrials = 3;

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

// The parts of the sheet: a liquid-limit trial's block, a plastic-limit
// trial's, the results with the graph section (to the end); the first
// field of a plastic-limit trial and of the graph entry.
struct SheetParts {
  TemplateSpan liquid;
  TemplateSpan plastic;
  int resultsFirst = 0;
  int firstPlasticField = 0;
  int firstGraphField = 0;
};

const DataSheetTemplateTable& SheetTable();
const SheetParts& Parts();
const GridProfile& LiquidGrid();
const GridProfile& PlasticGrid();
const GraphTitleTable& GraphTitles();
plat::Layout LqplmForm();

}  // namespace vemtra::lqplm
