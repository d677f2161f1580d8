/*
 * Builds Vnshr's data-sheet template tables, its form layout, graph-dialog settings, type-code
 * names and string table. Each table is a function-local static, built on first call, so
 * TypeTemplate and FirstGraphField find their places in the same ResultsTable that the reader and
 * the writer use. TypeColumn and BlockColumns decide which form column each shear-strength block
 * read from the sheet goes to. The block control ids appear both in ResultsTable and in
 * FormLayout, and they must match kTypeCombos and kMaxLoads in vnshr_tables.h.
 */
#include "programs/field-sounding/Vnshr/vnshr_tables.h"

#include <algorithm>

#include "framework/app/framework_strings.h"
#include "framework/datasheet/template_places.h"
#include "framework/times/number_text.h"
#include "framework/view/form_builder.h"
#include "framework/view/layout_parts.h"

namespace vemtra::vnshr {

// The header opens "試験情報" but does not close it. ResultsTable closes it after the measurement
// sections, so the tables only nest correctly when written in that order.
DataSheetTemplateTable& HeaderTable() {
  static DataSheetTemplateTable table(
      {Open("試験情報"), Field("ベーン寸法D", 1002), Field("ベーン寸法H", 1003), Field("回転速度", 1005)});
  return table;
}

// Three shear-strength columns, the graph entry (no controls), the comment.
DataSheetTemplateTable& ResultsTable() {
  static DataSheetTemplateTable table = [] {
    std::vector<SheetLine> lines;
    // One row per column. Each row lists type, maximum load, maximum torque, apparent value and
    // corrected value, in the order of the field lines below. MoveBlocksToTheirColumns depends on
    // these five fields following the type line (TypeTemplate(c) + j).
    const int columns[3][5] = {
        {1077, 1004, 1007, 1008, 1009}, {1078, 1011, 1012, 1013, 1014}, {1020, 1016, 1017, 1018, 1019}};
    // All three blocks share the same element names. Only their order tells them apart, which is
    // why TypeTemplate takes a column number.
    for (const auto& c : columns) {
      lines.push_back(Open("せん断強さの算出"));
      lines.push_back(Field("せん断強さ_測定の種類", c[0]));
      lines.push_back(Field("最大荷重", c[1]));
      lines.push_back(Field("最大トルク", c[2]));
      lines.push_back(Field("せん断強さ_見かけ値", c[3]));
      lines.push_back(Field("せん断強さ_正しい値", c[4]));
      lines.push_back(Close("せん断強さの算出"));
    }
    return DataSheetTemplateTable(SheetLines({lines, GraphEntryLines(),
                                              {Close("試験情報"), Field("コメント", kComment),
                                               Close("原位置ベーンせん断試験データシート情報")}}));
  }();
  return table;
}

// Finds the type line of the column-th block. For example, column 1 finds the type line of the
// second "せん断強さの算出" block.
int TypeTemplate(int column) { return TemplateIndex(ResultsTable(), ValueTemplate("せん断強さ_測定の種類"), column); }

int TypeColumn(const std::string& type) {
  const int number = TextToInt(type);
  // "1" gives column 0 and "2" gives column 1. Any other number, "3" included, gives column 2.
  return number == 1 ? 0 : number == 2 ? 1 : 2;
}

// Example: chosen = {2, 2, 0}. The first pass gives {2, -1, 0} with block 1 left over. The fill
// step gives {2, 1, 0}. Column 2's holders are then reordered to {2, 0, 1}, so block 0 stays ahead
// of block 1.
std::array<int, 3> BlockColumns(const std::vector<int>& chosen) {
  std::array<int, 3> blocks = {-1, -1, -1};
  std::vector<int> left;
  for (int b = 0; b < static_cast<int>(chosen.size()); ++b) {
    // Each entry of chosen must be 0 to 2, as TypeColumn returns, because it indexes blocks
    // directly.
    int& own = blocks[static_cast<size_t>(chosen[static_cast<size_t>(b)])];
    if (own < 0) own = b;
    else left.push_back(b);
  }
  // Free columns are filled left to right from the leftover blocks in sheet order. Leftovers
  // beyond the free columns get no column.
  auto next = left.begin();
  for (int& block : blocks)
    if (block < 0 && next != left.end()) block = *next++;
  // Blocks that chose one column, in the sheet's order across its columns.
  for (int column = 0; column < 3; ++column) {
    std::vector<int*> places;
    std::vector<int> sameChoice;
    for (int& block : blocks)
      if (block >= 0 && chosen[static_cast<size_t>(block)] == column) {
        places.push_back(&block);
        sameChoice.push_back(block);
      }
    // Sorting the block indices and writing them back into the places, in column order, keeps the
    // sheet order of blocks that chose the same type.
    std::sort(sameChoice.begin(), sameChoice.end());
    for (size_t i = 0; i < places.size(); ++i) *places[i] = sameChoice[i];
  }
  return blocks;
}

int FirstGraphField() { return FieldNamed(ResultsTable(), "グラフ番号"); }

const GraphTitleTable& GraphTitles() {
  // Lists a single graph title row, followed by an all-empty row.
  static const GraphTitleTable titles = {{"1", "荷重,トルク-回転角グラフ", "0"}, {"", "", ""}};
  return titles;
}

GraphOneDlgProfile GraphDialogProfile() {
  GraphOneDlgProfile p;
  // 131 is the graphDialog in Vnshr's kProgramFacts.
  p.resourceId = 131;
  p.caption = GraphOneDlgProfile::CaptionOf("Vnshr");
  p.columnWidths[0] = 64;
  p.columnWidths[1] = 200;
  p.columnWidths[2] = 80;
  return p;
}

// Only leading digits count. "2 乱さない試験" gives 2, while "", " 2" and "12" fall to the default and
// return an empty name.
std::string MeasureTypeName(const std::string& text) {
  int number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    number = number * 10 + (c - '0');
    // Once past 1000 the number cannot be a type code, so stopping here keeps long digit runs from
    // overflowing.
    if (number > 1000) break;
  }
  switch (number) {
    case 1:
      return "摩擦試験";
    case 2:
      return "乱さない試験";
    case 3:
      return "乱した試験";
    default:
      return {};
  }
}

// ---- form 101 -------------------------------------------------------------------

namespace {

using plat::ControlKind;
namespace st = plat::style;

constexpr int kEditHeight = 21;

using layout_parts::label;

}  // namespace

plat::Layout FormLayout() {
  plat::Layout out;
  const int width = 640;
  int y = 8;
  layout_parts::launcherFields(out, 8, y);

  // The vane and the rotation speed.
  y = 40;
  label(out, "ベーン寸法 D", 8, y, 80);
  out.push_back({ControlKind::Edit, 1002, "", 90, y, 70, kEditHeight});
  label(out, " H", 168, y, 20);
  out.push_back({ControlKind::Edit, 1003, "", 190, y, 70, kEditHeight});
  label(out, "回転速度", 280, y, 60);
  out.push_back({ControlKind::Edit, 1005, "", 342, y, 70, kEditHeight});

  // The three measurements.
  y = 72;
  // Height 22 + 3 × 28 = 106, one 28-pixel row per measurement.
  out.push_back({ControlKind::GroupBox, -1, "", 8, y, width - 8, 22 + 3 * 28});
  const char* buttons[3] = {"測定1", "測定2", "測定3"};
  for (int m = 0; m < 3; ++m) {
    // Row m sits at 92 + 28m, e.g. 148 for measurement 3.
    const int ry = y + 20 + m * 28;
    out.push_back({ControlKind::Button, kMeasureButtons[m], buttons[m], 16, ry, 70, 24});
    label(out, "測定の種類", 96, ry, 70);
    out.push_back({ControlKind::Edit, kTypeNames[m], "", 170, ry, 102, kEditHeight, st::ReadOnly | st::NoTabStop});
    out.push_back({ControlKind::Edit, kSummaries[m], "", 282, ry, width - 292, kEditHeight,
                   st::ReadOnly | st::NoTabStop | st::Preview});
  }
  // y becomes 72 + 106 + 8 = 186.
  y += 22 + 3 * 28 + 8;

  // The shear-strength columns.
  out.push_back({ControlKind::GroupBox, -1, "", 8, y, width - 8, 22 + 5 * 26});
  const char* rows[5] = {"測定の種類", "最大荷重", "最大トルク", "見かけ値", "正しい値"};
  const int cells[3][5] = {
      {1077, 1004, 1007, 1008, 1009}, {1078, 1011, 1012, 1013, 1014}, {1020, 1016, 1017, 1018, 1019}};
  for (int r = 0; r < 5; ++r) label(out, rows[r], 16, y + 20 + r * 26, 90);
  for (int c = 0; c < 3; ++c) {
    // Columns start at x = 110, 280 and 450. At 160 wide, the last ends at 610, inside the 640
    // width.
    const int cx = 110 + c * 170;
    for (int r = 0; r < 5; ++r) {
      const int ry = y + 20 + r * 26;
      if (r == 0) out.push_back({ControlKind::Combo, cells[c][r], "", cx, ry, 160, 120});
      else out.push_back({ControlKind::Edit, cells[c][r], "", cx, ry, 160, kEditHeight});
    }
  }
  // y becomes 186 + 152 + 8 = 346. The graph row goes there, the comment at 380, and OK and Cancel
  // at 414.
  y += 22 + 5 * 26 + 8;

  // The graph, the comment, OK and Cancel.
  out.push_back({ControlKind::Button, kGraphButton, "グラフ情報", 8, y, 96, 25});
  out.push_back({ControlKind::Edit, kGraphSummary, "", 110, y + 2, width - 110, kEditHeight, st::ReadOnly | st::NoTabStop});
  y += 34;
  label(out, "コメント", 8, y, 60);
  out.push_back({ControlKind::Edit, kComment, "", 70, y, width - 70, kEditHeight});
  y += 34;
  // OK and Cancel are right-aligned: 456 to 544 and 552 to 640.
  out.push_back({ControlKind::Button, kOk, "OK", width - 184, y, 88, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, kCancel, "ｷｬﾝｾﾙ", width - 88, y, 88, 25});
  return out;
}

// Built once. The program's messages 4002 and 906 are merged with the framework and list-grid
// strings.
const plat::StringTable& Strings() {
  static const plat::StringTable strings = MergeStrings(
      {&FrameworkStrings(), &ListGridStrings()},
      {
          {4002, "%1同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. "
                 "あとで どれか削除して下さい）"},
          {906, "保存できません、%1 行目には 荷重 しかありません.\n回転角度を入力するか、その行を削除して下さい."},
      });
  return strings;
}

}  // namespace vemtra::vnshr
