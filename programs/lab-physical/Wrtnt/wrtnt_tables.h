#pragma once
// Wrtnt: the data sheet of the water retention test of soils. The form
// holds the sample and specimen conditions and the water-characteristic
// points; the specimens of the suction and pressure methods, those of the
// centrifuge method and the graph entry are sections of the sheet, each
// edited in its own dialog and kept in its own scratch file while the
// program runs. Here: the form, the sheet's tables and sections, the
// point grid, the remembered check state and the string table.
#include <vector>

#include "framework/datasheet/scratch_section.h"
#include "framework/datasheet/template_table.h"
#include "framework/graph/graph_section.h"
#include "framework/grid/grid_profile.h"
#include "platform/ui/resource.h"

namespace vemtra::wrtnt {

// Form 101 controls.
constexpr int kSoilName = 1056;
constexpr int kSampleState = 1001;
constexpr int kPreparation = 1002;
constexpr int kSpecimenState = 1003;   // coded: "1  飽和"
constexpr int kTestProcess = 1004;     // coded: "1  排水過程"
constexpr int kSuctionMethod = 1022;   // coded: "1  水頭法"
constexpr int kSuctionButton = 1016;   // dialog 132
constexpr int kSuctionSummary = 1019;
constexpr int kCentrifugeButton = 1017;  // dialog 133
constexpr int kCentrifugeSummary = 1020;
constexpr int kGraphButton = 1018;     // dialog 131
constexpr int kGraphSummary = 1081;
constexpr int kList = 1087;
constexpr int kEditor = 1180;
constexpr int kFrame = 1181;
constexpr int kPointNo = 1011;
constexpr int kPointMethod = 1031;
constexpr int kPotential = 1013;
constexpr int kWaterContent = 1014;
constexpr int kVolumetric = 1015;
constexpr int kAdd = 1071;
constexpr int kOverwrite = 1072;
constexpr int kDelete = 1073;
constexpr int kMoveUp = 1104;
constexpr int kMoveDown = 1105;
constexpr int kComment = 1107;
constexpr int kOk = 1000;
constexpr int kCancel = 1074;

constexpr int kPointRows = 18;
constexpr int kPointFields = 5;

// The sections in their order of the table below: suction and pressure
// specimens ("\B0001.tmp"), centrifuge specimens ("\B0002.tmp"), the graph
// ("\B0000.tmp").
enum Section : size_t { kSuctionSection = 0, kCentrifugeSection = 1, kGraphSection = 2 };
std::vector<SectionFileSpec> SectionSpecs();

// The header (試験情報 up to 試験条件), one point block (its four values
// are grid fields 2 to 5) and the tail after the points' section.
DataSheetTemplateTable& HeaderTable();
DataSheetTemplateTable& PointTable();
DataSheetTemplateTable& TailTable();

const GridProfile& PointGridProfile();

// The graph dialog 131 and its one standard title.
const GraphTitleTable& GraphTitles();

plat::Layout FormLayout();
const plat::StringTable& Strings();

}  // namespace vemtra::wrtnt
