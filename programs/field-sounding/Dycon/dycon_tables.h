#pragma once
// Dycon: the data sheet of the simple dynamic cone penetration test. One
// template table (header, one measurement block per grid row, the graph,
// trailer), the grid's profile, the instrument export format, the form, the
// graph titles and the string table.
#include "framework/datasheet/template_table.h"
#include "framework/export/export_file.h"
#include "framework/graph/graph_section.h"
#include "framework/grid/grid_profile.h"
#include "platform/ui/resource.h"

namespace vemtra::dycon {

// Form 101 controls.
constexpr int kTestDepth = 1016;
constexpr int kRodLength = 1017;
constexpr int kWeather = 1056;  // sorted
constexpr int kBlows = 1002;
constexpr int kLength = 1003;
constexpr int kPenetration = 1005;
constexpr int kNd = 1006;
constexpr int kRemark = 1007;
constexpr int kAutoNd = 1008;
constexpr int kAutoPenetration = 1011;
constexpr int kAutoCalcLabel = 1009;
constexpr int kAdd = 1024;
constexpr int kOverwrite = 1045;
constexpr int kDelete = 1025;
constexpr int kGraphButton = 1018;
constexpr int kGraphSummary = 1004;
constexpr int kComment = 1095;
constexpr int kOk = 1000;
constexpr int kCancel = 1001;

constexpr int kRows = 100;
constexpr int kColumns = 5;
// The grid's columns the code reads, the measurement block's fields in
// order (column 5 the remark).
constexpr int kBlowsColumn = 1, kLengthColumn = 2, kPenetrationColumn = 3, kNdColumn = 4;

// The header, the measurement block (the grid's columns), the graph entry,
// the comment.
DataSheetTemplateTable& SheetTable();

const GridProfile& MeasurementGrid();
const ExportFormat& ExportFileFormat();
const GraphTitleTable& GraphTitles();
plat::Layout FormLayout();
const plat::StringTable& Strings();

}  // namespace vemtra::dycon
