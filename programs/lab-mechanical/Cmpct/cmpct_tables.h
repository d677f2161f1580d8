#pragma once
// Cmpct: the data sheet of the compaction test of soils using a rammer.
// Three template tables (the head, one measurement block per grid row, the
// tail around the graph section), the measurement grid's profile, the form,
// the graph titles, the string table and the order in which the writer
// lists the measurements.
#include <string>
#include <vector>

#include "framework/datasheet/template_table.h"
#include "framework/graph/graph_section.h"
#include "framework/grid/grid_profile.h"
#include "platform/ui/resource.h"

namespace vemtra::cmpct {

// Form 101 controls.
constexpr int kSoilName = 1002;
constexpr int kSoilNameList = 1037;      // list box of the soil-name list
constexpr int kTestMethod = 1066;        // combo from the dictionary
constexpr int kPreparation = 1046;       // coded combo "1  乾燥法", "2  湿潤法"
constexpr int kUse = 1035;               // coded combo "1  繰返し法", "2  非繰返し法"
constexpr int kGraphButton = 1034;       // "グラフ情報"
constexpr int kGraphSummary = 1081;      // read-only
constexpr int kAdd = 1064;
constexpr int kOverwrite = 1065;
constexpr int kDelete = 1068;
constexpr int kFirstEntry = 1016;        // entries 1016 to 1030, one per grid column
constexpr int kComment = 1095;
constexpr int kOk = 1062;
constexpr int kCancel = 1063;

constexpr int kRows = 16;
constexpr int kColumns = 15;
inline constexpr const char* kRecordKeyLabel = "測定No.";
inline constexpr const char* kDictionarySection = "締固め試験方法";
inline constexpr const char* kGraphScratchFile = "\\A0000.tmp";
constexpr int kMaxSoilNames = 300;
constexpr size_t kSoilLineBytes = 199;

// Head templates 0 to 24 (16 fields), the measurement block 0 to 20 (field
// k = grid column k) and the tail 0 to 15 (fields 1031, 1032, the five
// graph fields without controls, 1095).
DataSheetTemplateTable& HeadTable();
DataSheetTemplateTable& MeasurementTable();
DataSheetTemplateTable& TailTable();
// The tail's graph entry is where the scratch file's lines go.

const GraphTitleTable& GraphTitles();
const GridProfile& MeasurementGrid();

// The order (0-based indexes into `numbers`) in which the writer lists the
// measurements whose number cells are given: each time the first remaining
// one (an empty number counts as 0) unless a later one holds a non-empty
// number whose integer value is smaller; the first smallest wins.
std::vector<int> MeasurementWriteOrder(const std::vector<std::string>& numbers);

// The summary a reload shows in 1081: the values of the graph section's
// lines, each followed by a blank, while the summary holds at most 5 bytes.
void AddToLoadedGraphSummary(std::string& summary, const std::string& line);

plat::Layout FormLayout();
const plat::StringTable& Strings();

}  // namespace vemtra::cmpct
