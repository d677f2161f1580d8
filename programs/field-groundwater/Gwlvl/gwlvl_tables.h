#pragma once
// Gwlvl: the data sheet of the groundwater level measured in observation
// wells. Three template tables (the well's data, one block per reading, the
// trailer after the graph section), the readings grid's profile, the form,
// the graph titles, the word lists and the string table.
#include "framework/datasheet/template_table.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/graph/graph_section.h"
#include "framework/grid/grid_profile.h"
#include "platform/ui/resource.h"

namespace vemtra::gwlvl {

// Form 101 controls.
constexpr int kOk = 1000;
constexpr int kCancel = 1001;
constexpr int kRiser = 1003;          // "観測井立上り", also the riser of the level rule
constexpr int kInstrument = 1077;     // combo with its history
constexpr int kSealing = 1011;        // combo from the dictionary
constexpr int kSoilLayer = 1029;      // combo of soil names
constexpr int kGround = 1019;         // ground elevation of the level rule (not written)
constexpr int kDate = 1012;
constexpr int kTime = 1013;
constexpr int kWater = 1014;
constexpr int kLevel = 1015;
constexpr int kNote = 1016;
constexpr int kAdd = 1064;
constexpr int kOverwrite = 1065;
constexpr int kDelete = 1068;
constexpr int kMinus = 1026;          // "-を付ける"
constexpr int kAutoCalc = 1027;       // "自動計算"
constexpr int kLevelLabel = 1030;
constexpr int kRuleLabel = 1022;
constexpr int kGraphButton = 1020;
constexpr int kGraphSummary = 1021;
constexpr int kComment = 1095;

constexpr int kRows = 100;
constexpr int kColumns = 5;
inline constexpr const char* kRecordKeyLabel = "年月日・時刻";
inline constexpr const char* kDateLabel = "年月日";
inline constexpr const char* kGraphScratchFile = "\\B0000.tmp";
inline constexpr const char* kHistoryFile = "\\DicWlmonS.txt";
inline constexpr const char* kLevelLabelText = "地下水位";
inline constexpr const char* kRuleLabelText = "=水位+地盤高\n+観測井立上り";

// Header templates 0 to 13 (9 fields), the reading block 0 to 6 (field k =
// grid column k) and the trailer 0 to 4: the graph section's first and last
// lines (where the scratch file goes), "</試験情報>", the comment and the
// root close.
DataSheetTemplateTable& HeaderTable();
DataSheetTemplateTable& MeasurementTable();
DataSheetTemplateTable& TrailerTable();

const GraphTitleTable& GraphTitles();
const GridProfile& MeasurementGrid();
const ComboLists& WordLists();

plat::Layout FormLayout();
const plat::StringTable& Strings();

}  // namespace vemtra::gwlvl
