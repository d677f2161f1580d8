#pragma once
// Pltld: the data sheet of the plate load test on soils. Three template
// tables (general information, the cycle block whose "<測定>" block is one
// reading, the results with the trailer), the reading grid's profile,
// the graph titles, the form and the string table.
#include <string>

#include "framework/datasheet/template_table.h"
#include "framework/graph/graph_section.h"
#include "framework/grid/grid_profile.h"
#include "platform/ui/resource.h"

namespace vemtra::pltld {

// Form 101 controls.
constexpr int kPlateShape = 1037;     // dictionary "形状"
constexpr int kJackKind = 1032;       // dictionary "ジャッキの種類"
constexpr int kReaction = 1033;       // dictionary "反力装置"
constexpr int kLoadingMethod = 1034;  // fixed items
constexpr int kWeather = 1035;        // dictionary "天候"
constexpr int kCycle = 1036;          // grid column 1
constexpr int kLoadReading = 1013;    // column 2
constexpr int kPressure = 1014;       // column 3
constexpr int kReadingTime = 1015;    // column 4, hh.mm
constexpr int kElapsed = 1016;        // column 5, minutes
constexpr int kGauge1 = 1017;         // gauge numbers 1017, 1019, 1021, 1023
constexpr int kCycleNumber = 1012;    // hidden, column 16
constexpr int kStartTime = 1043;
constexpr int kAutoTime = 1041;
constexpr int kSort = 1044;
constexpr int kLoadUpdate = 1040;
constexpr int kGraphButton = 1039;
constexpr int kGraphSummary = 1081;
constexpr int kAdd = 1064;
constexpr int kOverwrite = 1065;
constexpr int kDelete = 1068;
constexpr int kMovePrev = 1104;
constexpr int kMoveNext = 1105;
constexpr int kComment = 1095;
constexpr int kOk = 1000;
constexpr int kCancel = 1063;

constexpr int kRows = 200;
constexpr int kColumns = 16;
constexpr int kCycleColumn = 1;
constexpr int kLoadColumn = 2;
constexpr int kTimeColumn = 4;
constexpr int kElapsedColumn = 5;
constexpr int kCycleNumberColumn = 16;
// Gauge-number columns and their default numbers "1" to "4".
constexpr int kGaugeColumns[4] = {6, 8, 10, 12};
constexpr int kGaugeFields[4] = {1017, 1019, 1021, 1023};

inline constexpr const char* kRecordKeyLabel = "サイクル、読み、測定時刻";
inline constexpr const char* kCycleLabel = "サイクル";
inline constexpr const char* kGraphScratchFile = "\\B0000.tmp";
// The message of a double-click on the cycle-number column.
constexpr int kNotEditableMessage = 134;

// General information; the cycle block "<サイクル>" with its "<測定>" (field
// k = grid column k, column 16 has none); results and trailer (the graph
// section follows "</測定結果>").
DataSheetTemplateTable& GeneralTable();
DataSheetTemplateTable& CycleTable();
DataSheetTemplateTable& ResultsTable();

const GraphTitleTable& GraphTitles();
const GridProfile& ReadingGrid();

plat::Layout FormLayout();
const plat::StringTable& Strings();

}  // namespace vemtra::pltld
