#pragma once
// Swsnd: the data sheet of the Swedish weight sounding test. One template
// table (header, one measurement block per grid row, trailer), the grid's
// profile, the instrument export format, the form, the graph titles and the
// string table.
#include "framework/datasheet/template_table.h"
#include "framework/export/export_file.h"
#include "framework/graph/graph_section.h"
#include "framework/grid/grid_profile.h"
#include "platform/ui/resource.h"

namespace vemtra::swsnd {

// Form 101 controls.
constexpr int kLoadingDevice = 1002;
constexpr int kRotatingDevice = 1003;
constexpr int kWeather = 1004;
constexpr int kLoad = 1005;
constexpr int kHalfTurns = 1006;
constexpr int kDepth = 1007;
constexpr int kRemark = 1008;
constexpr int kPenetration = 1010;  // read-only
constexpr int kNsw = 1011;
constexpr int kAutoCalc = 1013;
constexpr int kAutoCalcLabel = 1014;
constexpr int kAutoStep = 1026;
constexpr int kSameLoad = 1034;
constexpr int kAdd = 1024;
constexpr int kOverwrite = 1045;
constexpr int kDelete = 1025;
constexpr int kGraphButton = 1009;
constexpr int kGraphSummary = 1012;
constexpr int kComment = 1095;
constexpr int kOk = 1000;
constexpr int kCancel = 1001;

constexpr int kRows = 1351;
constexpr int kColumns = 6;
// The grid's columns the code reads, the measurement block's fields in
// order (column 6 the remark).
constexpr int kLoadColumn = 1, kHalfTurnsColumn = 2, kDepthColumn = 3, kPenetrationColumn = 4, kNswColumn = 5;
inline constexpr const char* kGraphScratchFile = "\\A0001.tmp";

// The header combos, the measurement block (the grid's columns), the
// comment.
DataSheetTemplateTable& SheetTable();

const GridProfile& MeasurementGrid();
const ExportFormat& ExportFileFormat();
const GraphTitleTable& GraphTitles();
plat::Layout FormLayout();
const plat::StringTable& Strings();

}  // namespace vemtra::swsnd
