#pragma once
// Cnsil: the data sheet of the one-dimensional consolidation test using
// incremental loading. Its template tables, form, stage grid, graph dialog
// constants and string table.
#include "framework/datasheet/template_table.h"
#include "framework/graph/graph_info_dlg.h"
#include "framework/grid/grid_profile.h"
#include "platform/ui/resource.h"

namespace vemtra::cnsil {

// Form 101 controls.
constexpr int kSoilName = 1083;
constexpr int kStageNo = 1040;      // grid field 1
constexpr int kTestDate = 1041;     // grid field 2
constexpr int kReadings = 1043;     // grid field 4 (read-only, the stage's readings text)
constexpr int kDataButton = 1078;   // "データ": the readings dialog
constexpr int kKeepDate = 1079;     // "データ追加時に試験日を残す"
constexpr int kGraphButton = 1080;  // "グラフ情報"
constexpr int kGraphSummary = 1081;
constexpr int kCc = 1074;
constexpr int kPc = 1075;
constexpr int kComment = 1095;
constexpr int kOk = 1062;
constexpr int kCancel = 1063;

// Grid fields.
constexpr int kStageFields = 27;
constexpr int kReadingsField = 4;  // also the stage table's readings line (checked by a test)

// The sections of the sheet:
//   header   "<試験情報>" .. "</初期含水比>", 40 fields bound to the form
//   stage    "<載荷>" .. "</載荷>", one block per stage; field k is grid
//            field k (its "<圧密量測定>" line stands for the reading
//            blocks and is not written itself)
//   reading  "<圧密量測定>" .. "</圧密量測定>", one block per reading
//   trailer  "<試験結果>" .. "</試験結果>", the graph section's place, then
//            "</試験情報>", the comment and the root close tag
DataSheetTemplateTable& HeaderTable();
DataSheetTemplateTable& StageTable();
DataSheetTemplateTable& ReadingTable();
DataSheetTemplateTable& TrailerTable();

// The stage grid's profile (50 rows x 27 fields).
const GridProfile& StageGridProfile();

// Dialog 138 and the test's graph titles.
GraphInfoDlgProfile GraphProfile();
const GraphTitleTable& GraphTitles();

plat::Layout FormLayout();
const plat::StringTable& Strings();

}  // namespace vemtra::cnsil
