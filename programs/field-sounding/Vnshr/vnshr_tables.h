#pragma once
// Vnshr: the data sheet of the field vane shear test. The header table,
// the results and trailer table (three shear-strength columns, the one
// graph entry, the comment), the graph titles, the form and the string
// table. The three measurement sections between them live in scratch files
// (vane_measurement_dlg.h).
#include <array>
#include <string>
#include <vector>

#include "framework/datasheet/template_table.h"
#include "framework/graph/graph_one_dlg.h"
#include "platform/ui/resource.h"

namespace vemtra::vnshr {

// Form 101 controls.
constexpr int kMeasureButtons[3] = {1021, 1022, 1034};
constexpr int kTypeNames[3] = {1038, 1039, 1040};
constexpr int kSummaries[3] = {1025, 1026, 1027};
constexpr int kTypeCombos[3] = {1077, 1078, 1020};
constexpr int kMaxLoads[3] = {1004, 1011, 1016};
constexpr int kGraphButton = 1035;
constexpr int kGraphSummary = 1028;
constexpr int kComment = 1095;
constexpr int kOk = 1000;
constexpr int kCancel = 1001;

// The header; the results and trailer: a "<せん断強さの算出>" block per
// column, the graph entry, the comment.
DataSheetTemplateTable& HeaderTable();
DataSheetTemplateTable& ResultsTable();
// In ResultsTable(), found by their lines: the type line of column c's
// block (c 0 to 2) and the graph entry's first field.
int TypeTemplate(int column);
int FirstGraphField();
// The lines of a column's block that hold its values, from its type line.
constexpr int kBlockFields = 5;

// The column a block's type chooses: type 1 the first, 2 the second, any
// other the third.
int TypeColumn(const std::string& type);
// The blocks of the sheet in the columns their types choose (`chosen`: the
// column of each block, in the sheet's order). Each column is taken by the
// first block that chooses it; the other blocks take the columns left, in
// order; blocks that chose one column keep their order among the columns
// they got, so that a sheet saved from the columns reloads into the same
// columns. Each column's block (its index in `chosen`), -1 for none.
std::array<int, 3> BlockColumns(const std::vector<int>& chosen);

const GraphTitleTable& GraphTitles();
GraphOneDlgProfile GraphDialogProfile();

// The name of a measurement type code: 1 "摩擦試験", 2 "乱さない試験",
// 3 "乱した試験", else "" (the number is the text's leading digits).
std::string MeasureTypeName(const std::string& text);

plat::Layout FormLayout();
const plat::StringTable& Strings();

}  // namespace vemtra::vnshr
