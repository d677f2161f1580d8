#pragma once
// Trxun: the data sheet of the triaxial compression test of unsaturated
// soils. Control ids of form 101, the grid's column table, the three
// template tables of the sheet, the graph titles and the string table.
#include <string>

#include "framework/datasheet/template_places.h"
#include "framework/datasheet/template_table.h"
#include "framework/graph/graph_section.h"
#include "framework/grid/grid_profile.h"
#include "platform/ui/resource.h"

namespace vemtra::trxun {

// ---- form 101 ------------------------------------------------------------------
constexpr int kDrainage = 1010;        // coded drop-down list "1  排水", "2  非排水", ""
constexpr int kSampleState = 1011;     // dictionary "試料の状態"
constexpr int kPreparation = 1012;     // dictionary "供試体の作成方法"
constexpr int kSoilName = 1013;        // soil-name list
constexpr int kSpecimenNo = 1009;      // the grid's key field
constexpr int kVolumeMethod = 1014;    // dictionary "体積測定方法"
constexpr int kFilter = 1015;          // dictionary "フィルター"
constexpr int kStageButton = 1020;     // "圧密過程"
constexpr int kStageText = 1050;       // read-only: the specimen's stages as comma text
constexpr int kSketchProposal = 1071;  // read-only: "%02d.TIF" of the specimen number
constexpr int kSketchDown = 1019;      // "↓"
constexpr int kSketch = 1052;
constexpr int kAdd = 1072, kOverwrite = 1073, kDelete = 1074, kMoveUp = 1104, kMoveDown = 1105;
constexpr int kGraphButton = 1018;
constexpr int kGraphSummary = 1076;
constexpr int kComment = 1107;
constexpr int kOk = 1016, kCancel = 1017;

// Grid: 8 specimens of 36 fields; field 30 holds the loading stages.
constexpr int kSpecimenRows = 8;
constexpr int kSpecimenFields = 36;
constexpr int kStageField = 30;
// One loading stage: 12 fields.
constexpr int kStageFields = 12;

const GridProfile& SpecimenGridProfile();

// ---- data sheet ------------------------------------------------------------------
// Header: "<試験情報>" to "</試料情報>", filled from the form's controls.
DataSheetTemplateTable& HeaderTable();
// One block per specimen, "<供試体>" to "</供試体>". Its field k is grid
// column SpecimenTable().controlOfField(k); the twelve fields of the
// loading-stage block (StageBlock()) all name column 30 and take the
// stage's fields 1 to 12 in order.
DataSheetTemplateTable& SpecimenTable();
// "<圧密過程>" to "</圧密過程>" in SpecimenTable(), and the table field of
// the stage's field 1.
TemplateSpan StageBlock();
int FirstStageTableField();
// Trailer: "<強度定数>" to the root's closing tag, filled from the controls;
// the graph section takes the place of its graph entry.
DataSheetTemplateTable& TrailerTable();

const GraphTitleTable& GraphTitles();
const plat::StringTable& Strings();

}  // namespace vemtra::trxun
