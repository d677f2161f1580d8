#pragma once
// Pzmtr: the data sheet of the pore-water pressure measured with electric
// piezometers in boreholes. Three template tables (the borehole and the
// piezometer, one block per reading, the graph entry and the trailer), the
// readings grid's profile, the form, the graph titles, the word lists and
// the string table.
#include "framework/datasheet/template_table.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/graph/graph_section.h"
#include "framework/grid/grid_profile.h"
#include "platform/ui/resource.h"

namespace vemtra::pzmtr {

// Form 101 controls.
constexpr int kSketch = 1000;        // "試験方法スケッチ", preset "SH01.TIF"
constexpr int kCoefficientA = 1012;  // "較正係数A"
constexpr int kReadingD0 = 1013;     // "読み値 D0"
constexpr int kInstallation = 1029;  // coded combo "1  押込み式", "2  埋込み式"
constexpr int kFilter = 1011;        // combo, dictionary "フィルター"
constexpr int kSealing = 1032;       // combo, dictionary "遮水"
constexpr int kSealMaterial = 1033;  // combo, dictionary "遮水"
constexpr int kStartDate = 1024;
constexpr int kStartTime = 1036;
constexpr int kDate = 1001;
constexpr int kTime = 1018;
constexpr int kElapsed = 1020;
constexpr int kReadingD = 1021;
constexpr int kPw = 1022;
constexpr int kLevel = 1023;
constexpr int kAdd = 1064;
constexpr int kOverwrite = 1065;
constexpr int kDelete = 1068;
constexpr int kClockAuto = 1030;     // "時刻自動計算"
constexpr int kPwAuto = 1031;        // "Pw自動計算"
constexpr int kModeAuto = 1037;      // decimals "自動"
constexpr int kModeOne = 1038;       // "1"
constexpr int kModeTwo = 1039;       // "2"
constexpr int kPwGroup = 1040;
constexpr int kDecimalsLabel = 1042;
constexpr int kOnOkLabel = 1034;
constexpr int kFormulaLabel = 1035;
constexpr int kGraphButton = 1025;
constexpr int kGraphSummary = 1026;
constexpr int kComment = 1095;
constexpr int kOk = 1027;
constexpr int kCancel = 1028;

constexpr int kRows = 100;
constexpr int kColumns = 6;
inline constexpr const char* kRecordKeyLabel = "経過時間";
inline constexpr const char* kSketchPreset = "SH01.TIF";
inline constexpr const char* kStartDateLabel = "開始年月日 yyyy-mm-dd";
inline constexpr const char* kStartDateFieldLabel = "開始 年月日 yyyy-mm-dd";

// Header templates 0 to 27 (17 fields), the reading block 0 to 7 (field k =
// grid column k) and the graph and trailer table 0 to 11 (the five graph
// fields without controls, then the comment).
DataSheetTemplateTable& HeaderTable();
DataSheetTemplateTable& MeasurementTable();
DataSheetTemplateTable& TrailerTable();
constexpr int kTrailerGraphFields = 5;

const GraphTitleTable& GraphTitles();
const GridProfile& MeasurementGrid();
const ComboLists& WordLists();

plat::Layout FormLayout();
const plat::StringTable& Strings();

}  // namespace vemtra::pzmtr
