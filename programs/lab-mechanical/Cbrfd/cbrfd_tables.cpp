/*
 * Builds the fixed description of the field CBR data sheet: the head and result template tables,
 * the combo word lists, the graph titles and dialog profile, the layout of form 101 and the string
 * table. The field numbers in the two tables are the control ids the layout creates (1002 is both
 * "貫入ピストン直径" and its edit box), so the view can move values between sheet and form by field. The
 * head opens "試験情報" and leaves it open; the result table closes it after the two "試験結果" blocks,
 * and the view writes the graph section between the second block's close and the rest.
 */
#include "programs/lab-mechanical/Cbrfd/cbrfd_tables.h"

#include "framework/app/framework_strings.h"
#include "framework/view/grid_layout.h"
#include "framework/view/layout_parts.h"

namespace vemtra::cbrfd {

// One static table shared by every caller; it is returned by non-const reference so the view can
// build its index map in place before it reads or writes with it.
DataSheetTemplateTable& HeadTable() {
  static DataSheetTemplateTable table({
      Open("試験情報"),
      Open("一般情報"),
      Field("貫入ピストン直径", 1002),
      Field("貫入ピストン面積", 1003),
      Field("貫入速度", 1005),
      Field("ジャッキの種類", kJackType),
      Field("ジャッキの能力", 1007),
      Field("反力装置の種類", kReactionDevice),
      Field("荷重計容量", 1011),
      Field("荷重計の較正係数_荷重強さ", 1012),
      Field("荷重計の較正係数_荷重", 1102),
      Field("天候", kWeather),
      Close("一般情報"),
  });
  return table;
}

// The two "試験結果" blocks have the same element names and differ only in their control ids. When
// reading, the second block continues from where the first ended. When writing, the view splits
// this table after the second "</試験結果>".
DataSheetTemplateTable& ResultTable() {
  static DataSheetTemplateTable table({
      Open("試験結果"),
      Field("貫入量", kPenetration1),
      Field("試験結果_測点No", 1015),
      Field("荷重強さ", 1000),
      Field("荷重", 1001),
      Close("試験結果"),
      Open("試験結果"),
      Field("貫入量", kPenetration2),
      Field("試験結果_測点No", 1008),
      Field("荷重強さ", 1009),
      Field("荷重", 1016),
      Close("試験結果"),
      Close("試験情報"),
      Field("コメント", kComment),
      Close("現場CBR試験データシート情報"),
  });
  return table;
}

// Each combo control id (jack type, reaction device, weather) is paired with the name of the word
// list that fills it and is saved back by the view.
const ComboLists& WordLists() {
  static const ComboLists lists{
      0, {{kJackType, "ジャッキの種類"}, {kReactionDevice, "反力装置"}, {kWeather, "天候"}}, {}};
  return lists;
}

const GraphTitleTable& GraphTitles() {
  static const GraphTitleTable titles = {{"1", "荷重強さ,荷重-貫入量曲線", "0"}, {"", "", ""}};
  return titles;
}

// Starts from the framework's default graph profile and overrides only these four members; each
// call returns a fresh copy. The scratch file "\A0000.tmp" is the graph's, beside the points'
// "\A0001.tmp" and "\A0002.tmp".
GraphInfoDlgProfile GraphDialogProfile() {
  GraphInfoDlgProfile p = FrameworkGraphInfoProfile();
  p.resourceId = 132;
  p.caption = "Cbrfd > グラフ";
  p.scratchFile = "\\A0000.tmp";
  p.rows = 8;
  return p;
}

// ---- form 101 -------------------------------------------------------------------

namespace {

using plat::ControlKind;
namespace st = plat::style;

using layout_parts::label;
using layout_parts::launcherFields;

using layout_parts::edit;

}  // namespace

plat::Layout FormLayout() {
  plat::Layout out;
  const int width = 626;
  constexpr int kStep = 25;
  int y = 6;
  launcherFields(out, 8, y);

  // The general information, in two columns.
  y = 32;
  // The height 24 + 6 * 25 = 174 holds the six rows, which start 20 below the top.
  out.push_back({ControlKind::GroupBox, -1, "", 8, y, width - 8, 24 + 6 * kStep});
  const int lx = 16, lw = 120, ex = 138, rx = 326, rw = 110, rex = 440;
  int ry = y + 20;
  label(out, "貫入ピストン直径", lx, ry, lw);
  edit(out, 1002, ex, ry, 90);
  label(out, "ジャッキの種類", rx, ry, rw);
  out.push_back({ControlKind::Combo, kJackType, "", rex, ry, 176, 160});
  ry += kStep;
  label(out, "貫入ピストン面積", lx, ry, lw);
  edit(out, 1003, ex, ry, 90);
  label(out, "ジャッキの能力", rx, ry, rw);
  edit(out, 1007, rex, ry, 90);
  ry += kStep;
  label(out, "貫入速度", lx, ry, lw);
  edit(out, 1005, ex, ry, 90);
  label(out, "反力装置の種類", rx, ry, rw);
  out.push_back({ControlKind::Combo, kReactionDevice, "", rex, ry, 176, 160});
  ry += kStep;
  label(out, "荷重計容量", lx, ry, lw);
  edit(out, 1011, ex, ry, 90);
  label(out, "天候", rx, ry, rw);
  out.push_back({ControlKind::Combo, kWeather, "", rex, ry, 176, 160});
  ry += kStep;
  label(out, "較正係数 荷重強さ", lx, ry, lw);
  edit(out, 1012, ex, ry, 90);
  ry += kStep;
  label(out, "較正係数 荷重", lx, ry, lw);
  edit(out, 1102, ex, ry, 90);
  // Not used: kept hidden.
  for (int id : {1006, 1010, 1013, 1019}) edit(out, id, rex, ry, 10, st::Hidden | st::NoTabStop);
  // The general group ends at 32 + 174, and 6 more gives 212 as the top of the points group.
  y += 24 + 6 * kStep + 6;

  // The two measuring points.
  out.push_back({ControlKind::GroupBox, -1, "", 8, y, width - 8, 20 + 2 * 27 + 4});
  const char* buttons[2] = {"測定 1", "測定 2"};
  for (int p = 0; p < 2; ++p) {
    // The two point rows are 27 apart: 232 and 259 when y is 212.
    const int py = y + 20 + p * 27;
    out.push_back({ControlKind::Button, kPointButtons[p], buttons[p], 16, py, 80, 24});
    edit(out, kPointSummaries[p], 104, py + 1, width - 112, st::ReadOnly | st::NoTabStop | st::Preview);
  }
  y += 20 + 2 * 27 + 4 + 6;

  // The test results of the two points.
  constexpr int kResultsHeight = 52 + 4 * 24;
  out.push_back({ControlKind::GroupBox, -1, "試験結果", 8, y, 300, kResultsHeight});
  out.push_back({ControlKind::Button, kDown25, "↓2.5 ", 110, y + 20, 90, 22});
  out.push_back({ControlKind::Button, kDown50, "↓5.0", 206, y + 20, 90, 22});
  const char* rows[4] = {"貫入量", "測点No", "荷重強さ", "荷重"};
  // Column 0 holds point 1's block and column 1 holds point 2's. The ids of each column follow
  // that block's field order in ResultTable.
  const int cells[2][4] = {{kPenetration1, 1015, 1000, 1001}, {kPenetration2, 1008, 1009, 1016}};
  for (int r = 0; r < 4; ++r) {
    const int cy = y + 46 + r * 24;
    label(out, rows[r], 16, cy, 90);
    edit(out, cells[0][r], 110, cy, 90);
    edit(out, cells[1][r], 206, cy, 90);
  }
  // The graph and the comment beside the results.
  const int gx = 320;
  out.push_back({ControlKind::Button, kGraphButton, "グラフ情報", gx, y + 8, 96, 25});
  edit(out, kGraphSummary, gx, y + 38, width - gx, st::ReadOnly | st::NoTabStop);
  label(out, "コメント", gx, y + 70, 60);
  edit(out, kComment, gx, y + 90, width - gx);
  // With the results group at 296, its height 52 + 96 = 148 plus 8 puts OK and Cancel at 452.
  y += kResultsHeight + 8;
  out.push_back({ControlKind::Button, kOk, "OK", width - 184, y, 88, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, kCancel, "ｷｬﾝｾﾙ", width - 88, y, 88, 25});
  return out;
}

// Adds the program's own messages 4002 and 4005 to the framework and list-grid strings. The
// measurement dialog shows 4005 when a point file cannot be written.
const plat::StringTable& Strings() {
  static const plat::StringTable strings = MergeStrings({&FrameworkStrings(), &ListGridStrings()},
                                                        {
                                                            {4002, "%1同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）"},
                                                            {4005, "保存できませんでした"},
                                                        });
  return strings;
}

}  // namespace vemtra::cbrfd
