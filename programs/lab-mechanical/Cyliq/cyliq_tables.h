#pragma once
// Cyliq: the data sheet of the cyclic undrained triaxial test. Control ids
// of form 101, the sheet's three template tables, the specimen grid (one
// specimen a column), the graph dialog's constants, the string table and
// the form's layout.
#include "framework/datasheet/template_places.h"
#include "framework/datasheet/template_table.h"
#include "framework/graph/graph_info_dlg.h"
#include "framework/graph/graph_section.h"
#include "framework/grid/grid_profile.h"
#include "platform/ui/resource.h"

namespace vemtra::cyliq {

// ---- form 101 ------------------------------------------------------------------
constexpr int kSampleState = 1019;  // dictionary "試料の状態"
constexpr int kPreparation = 1020;  // dictionary "供試体の作成方法"
constexpr int kSaturation = 1049;   // dictionary "飽和方法"
constexpr int kSoilName = 1050;     // soil-name list
constexpr int kSpecimenNo = 1010;   // grid item 1, the key
constexpr int kWaveform = 1051;     // grid item 25, a combo kept when the fields are emptied
constexpr int kWaveformText = 1040; // grid item 28, read-only: the double-amplitude records
constexpr int kWaveformButton = 1067;
constexpr int kSketch = 1042;       // grid item 30
constexpr int kSketchProposal = 1062;
constexpr int kSketchDown = 1059;
constexpr int kGraphButton = 1058;
constexpr int kGraphSummary = 1060;
constexpr int kComment = 1107;
constexpr int kSortCheck = 1079;
constexpr int kOk = 1056, kCancel = 1057;
constexpr int kAdd = 1064, kOverwrite = 1065, kDelete = 1066, kMovePrev = 1104, kMoveNext = 1105;

constexpr int kItems = 30;
constexpr int kSpecimens = 12;
// The waveform item; in the specimen table the record's first value has its
// field number (checked by a test).
constexpr int kWaveformItem = 28;
constexpr int kRecordValues = 5;  // code, double amplitude, Pc/Pe, σd, Nc

// The sheet's tables:
//   head      "<試験情報>" .. "</試験条件>" (ten controls)
//   specimen  "<供試体>" .. "</供試体>", one block per written column: items
//             1 to 27 are its fields 1 to 27, the five values of a
//             double-amplitude record fields 28 to 32 (one block of
//             templates "<両振幅軸ひずみ>" .. its close per record), items 29
//             and 30 fields 33 and 34
//   tail      the apparatus and rubber sleeve, the graph section's two
//             tags (replaced by the scratch file), "</試験情報>", the
//             comment, the root close tag
DataSheetTemplateTable& HeadTable();
DataSheetTemplateTable& SpecimenTable();
DataSheetTemplateTable& TailTable();
// The record block of SpecimenTable(), found by its lines.
TemplateSpan RecordSpan();

// Specimen-table field k of grid item i, and back (0: a record value).
int TableFieldOfItem(int item);
int ItemOfTableField(int field);

const GridProfile& SpecimenGridProfile();
GraphInfoDlgProfile GraphProfile();
const GraphTitleTable& GraphTitles();

plat::Layout FormLayout();
const plat::StringTable& Strings();

}  // namespace vemtra::cyliq
