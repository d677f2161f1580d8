#pragma once
// Ucmpr: the data sheet of the unconfined compression test. Its template
// tables, form, specimen grid, graph constants and string table.
#include "framework/datasheet/template_places.h"
#include "framework/datasheet/template_table.h"
#include "framework/graph/graph_one_dlg.h"
#include "framework/grid/grid_profile.h"
#include "platform/ui/resource.h"

namespace vemtra::ucmpr {

// Form 101 controls.
constexpr int kSoilName = 1050;
constexpr int kList = 1087;
constexpr int kEditor = 1180;
constexpr int kFrame = 1181;
constexpr int kSpecimenNo = 1006;     // grid field 1, the key
constexpr int kReadings = 1036;       // grid field 34: the specimen's readings text
constexpr int kDataButton = 1047;     // "データ": the axial-compression dialog
constexpr int kSketchProposal = 1051;
constexpr int kSketchDown = 1055;
constexpr int kSketch = 1041;         // grid field 39
constexpr int kAdd = 1064;
constexpr int kOverwrite = 1065;
constexpr int kDelete = 1068;
constexpr int kMoveUp = 1104;
constexpr int kMoveDown = 1105;
constexpr int kGraphButton = 1048;
constexpr int kGraphSummary = 1049;
constexpr int kComment = 1095;
constexpr int kOk = 1062;
constexpr int kCancel = 1063;

constexpr int kSpecimenRows = 10;
constexpr int kSpecimenFields = 39;
// The readings column; in the specimen table the step's first value has its
// field number (checked by a test).
constexpr int kReadingsField = 34;
constexpr int kStepValues = 5;

// The sheet's three tables:
//   head      "<試験情報>" .. "</試料情報>" (1050, 1003, 1005)
//   specimen  "<供試体>" .. "</供試体>", one block per used grid row; its
//             value templates are grid fields 1 to 33, the five step
//             values (one "<軸圧縮過程>" block per step), then fields 35 to 39
//   tail      the graph entry, "</試験情報>", the comment, the root close tag
DataSheetTemplateTable& HeadTable();
DataSheetTemplateTable& SpecimenTable();
DataSheetTemplateTable& TailTable();
// The step block "<軸圧縮過程>" .. "</軸圧縮過程>" of SpecimenTable() and
// the table field of step value 1 (ΔH), found by their lines.
TemplateSpan StepSpan();
int FirstStepTableField();

// The grid field of specimen-table field k (0 for a step value).
int GridFieldOfTableField(int k);

const GridProfile& SpecimenGridProfile();
GraphOneDlgProfile GraphDialogProfile();
const GraphTitleTable& GraphTitles();

plat::Layout FormLayout();
const plat::StringTable& Strings();

}  // namespace vemtra::ucmpr
