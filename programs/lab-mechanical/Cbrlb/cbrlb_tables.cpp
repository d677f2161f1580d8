/*
 * Builds the Cbrlb form's fixed tables: the sheet's template table (open and close tags plus
 * fields bound to form controls), the graph titles and graph dialog profile, the form 101 layout
 * and the merged string table. Each table is a function-local static built on first call and
 * returned by reference, so the view and the registered sheet layout share one instance. The
 * layout is computed from coordinates. group() stacks labelled rows in a group box and returns the
 * y below it. FormLayout chains those results down three columns, then places the modified-CBR
 * rows, set buttons, graph row, comment and OK/Cancel under the tallest column.
 */
#include "programs/lab-mechanical/Cbrlb/cbrlb_tables.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "framework/app/framework_strings.h"
#include "framework/view/grid_layout.h"
#include "framework/view/layout_parts.h"

namespace vemtra::cbrlb {

// The two "修正CBR試験" blocks have the same element names and differ only in their controls
// (1023/1024, then 1025/1026). The reader and writer tell them apart only by position, so their
// order here decides which form row each block fills.
DataSheetTemplateTable& SheetTable() {
  static DataSheetTemplateTable table({
      Open("試験情報"),
      Open("試験条件"),
      Field("試験方法", kTestMethod),
      Field("突固め方法", 1003),
      Field("試験条件_試験条件", kSoaking),
      Close("試験条件"),
      Open("試料準備"),
      Field("試料の準備方法", kPreparation),
      Field("空気乾燥前含水比", 1006),
      Field("試料調製後含水比", 1007),
      Field("土質名称", 1008),
      Field("自然含水比", 1009),
      Field("最適含水比", 1010),
      Field("最大乾燥密度", 1011),
      Close("試料準備"),
      Open("養生条件"),
      Field("空気中養生日数", 1012),
      Field("水浸養生日数", 1013),
      Close("養生条件"),
      Open("ランマー"),
      Field("ランマーの質量", 1014),
      Field("落下高さ", 1015),
      Close("ランマー"),
      Open("モールド"),
      Field("モールド内径", 1016),
      Field("モールド高さ", 1017),
      Field("モールド容量", 1018),
      Close("モールド"),
      Open("貫入条件"),
      Field("貫入速さ", 1019),
      Field("貫入ピストン断面積", 1020),
      Field("較正係数_荷重強さ", 1021),
      Field("較正係数_荷重", 1022),
      Close("貫入条件"),
      Open("修正CBR試験"),
      Field("締固め度", 1023),
      Field("修正CBR", 1024),
      Close("修正CBR試験"),
      Open("修正CBR試験"),
      Field("締固め度", 1025),
      Field("修正CBR", 1026),
      Close("修正CBR試験"),
      Close("試験情報"),
      Field("コメント", kComment),
      Close("CBR試験データシート情報"),
  });
  return table;
}

const GraphTitleTable& GraphTitles() {
  // Three numbered graph titles followed by an entry of empty texts; the view passes this table,
  // with the profile below, to the graph dialog.
  static const GraphTitleTable titles = {{"1", "荷重強さ,荷重-貫入量曲線", "0"},
                                         {"2", "乾燥密度-含水比曲線", "0"},
                                         {"3", "乾燥密度-CBR曲線", "0"},
                                         {"", "", ""}};
  return titles;
}

GraphInfoDlgProfile GraphDialogProfile() {
  // Starts from the framework's profile and overrides only what differs. The graph section uses
  // "\A0000.tmp"; the specimen sets use the other three scratch files.
  GraphInfoDlgProfile p = FrameworkGraphInfoProfile();
  p.resourceId = 132;
  p.caption = "Cbrlb > グラフ";
  p.scratchFile = "\\A0000.tmp";
  p.rows = 16;
  // Rows without a graph number go after the numbered ones; that they have
  // none is told once per opening.
  p.format.unnumberedLast = true;
  p.unnumberedMessage = 4013;
  return p;
}

// ---- form 101 -------------------------------------------------------------------

namespace {

using plat::ControlKind;
namespace st = plat::style;

using layout_parts::label;
using layout_parts::launcherFields;

using layout_parts::edit;


// Labelled fields one under another in a group box (kind Combo for the
// coded combos, Static for a caption row; an indented caption stands under
// the caption row it belongs to); returns the y below it.
struct Row {
  // A Static row uses -1 here and gets only its caption, with no control.
  int id;
  const char* text;
  ControlKind kind = ControlKind::Edit;
  // Shifts the label right by this much and narrows it by the same amount, so the label still ends
  // where the other labels do.
  int indent = 0;
};
// Vertical pitch of one row; group heights and the modified-CBR rows are counted in it.
constexpr int kStep = 24;

// Height is 20 for the title band plus 24 per row plus 4. For example, 3 rows give 96, and the
// returned y is y + 100, leaving a 4-pixel gap before the next group.
int group(plat::Layout& out, const char* title, int x, int y, int w, std::initializer_list<Row> rows,
          int labelWidth = 96) {
  const int h = 20 + static_cast<int>(rows.size()) * kStep + 4;
  out.push_back({ControlKind::GroupBox, -1, title, x, y, w, h});
  int fy = y + 20;
  for (const Row& r : rows) {
    // A caption row's label spans the box (w - 12); others get labelWidth. With labelWidth 96 and
    // indent 12, the label is 84 wide and starts 12 further right.
    label(out, r.text, x + 6 + r.indent, fy, (r.kind == ControlKind::Static ? w - 12 : labelWidth) - r.indent);
    // The 120 is the combo's height including its drop-down; a Static row falls through both
    // branches and gets no control.
    if (r.kind == ControlKind::Combo)
      out.push_back({ControlKind::Combo, r.id, "", x + 8 + labelWidth, fy, w - labelWidth - 14, 120});
    else if (r.kind == ControlKind::Edit)
      edit(out, r.id, x + 8 + labelWidth, fy, w - labelWidth - 14);
    fy += kStep;
  }
  // Callers chain this result as the next group's y.
  return y + h + 4;
}

}  // namespace

// Total width 626; the third column and the right-aligned buttons are sized against it.
plat::Layout FormLayout() {
  plat::Layout out;
  const int width = 626;
  int y = 6;
  // The hidden 1002, 1004 and 1005 below are placed on this same launcher row.
  launcherFields(out, 8, y);
  // Not used: hidden and disabled.
  for (int id : {1002, 1004, 1005}) edit(out, id, 440, y, 10, st::Hidden | st::Disabled | st::NoTabStop);

  // Three columns of conditions.
  const int c1 = 8, c2 = 214, c3 = 420, cw = 200;
  // All three columns start at y 32, below the launcher row.
  const int top = 32;
  // With top 32, 試験条件 (3 rows) returns 132 and 養生条件 (2 rows) returns 208, which becomes the first
  // column's bottom.
  y = group(out, "試験条件", c1, top, cw,
            {{kTestMethod, "試験方法", ControlKind::Combo},
             {1003, "突固め方法"},
             {kSoaking, "試験条件 水侵", ControlKind::Combo}});
  y = group(out, "養生条件", c1, y, cw, {{1012, "空気中養生日数"}, {1013, "水浸養生日数"}});
  int bottom = y;
  // 試料準備 has 8 rows (height 216) and returns 252, so the second column ends lowest so far.
  y = group(out, "試料準備", c2, top, cw,
            {{kPreparation, "試料の準備方法", ControlKind::Combo},
             {-1, "含水比", ControlKind::Static},
             {1006, "空気乾燥前", ControlKind::Edit, 12},
             {1007, "試料調整後", ControlKind::Edit, 12},
             {1008, "土質名称"},
             {1009, "自然含水比Wn"},
             {1010, "最適含水比Wopt"},
             {1011, "最大乾燥密度"}});
  bottom = std::max(bottom, y);
  // The third column is 626 - 420 = 206 wide, with 108-wide labels. ランマー モールド (5 rows) returns
  // 180, and 貫入条件 then returns 304, so y becomes max(252, 304) = 304.
  y = group(out, "ランマー モールド", c3, top, width - c3,
            {{1014, "ランマーの質量"}, {1015, "落下高さ"}, {1016, "モールド内径"}, {1017, "モールド高さ"},
             {1018, "モールド容量"}},
            108);
  y = group(out, "貫入条件", c3, y, width - c3,
            {{1019, "速さ"}, {1020, "ピストン断面積"}, {1021, "較正係数荷重強さ"}, {1022, "較正係数荷重"}}, 108);
  y = std::max(bottom, y);

  // Modified CBR beside the specimen sets.
  const int modifiedHeight = 20 + 18 + 2 * kStep + 4;
  out.push_back({ControlKind::GroupBox, -1, "修正CBR試験", c1, y, cw, modifiedHeight});
  label(out, "締固め度", c1 + 30, y + 18, 80);
  label(out, "修正CBR", c1 + 114, y + 18, 80);
  for (int r = 0; r < 2; ++r) {
    const int fy = y + 38 + r * kStep;
    label(out, r == 0 ? "1" : "2", c1 + 10, fy, 16);
    // Row 1 takes 1023/1024 and row 2 takes 1025/1026, matching the two 修正CBR試験 blocks of
    // SheetTable in order.
    edit(out, r == 0 ? 1023 : 1025, c1 + 30, fy, 78);
    edit(out, r == 0 ? 1024 : 1026, c1 + 114, fy, 78);
  }
  const int setsX = c2;
  // Height 102: the title band, three buttons 26 apart and a margin.
  out.push_back({ControlKind::GroupBox, -1, "CBR", setsX, y, width - setsX, 20 + 3 * 26 + 4});
  const char* buttons[3] = {"CBR試験 1", "CBR試験 2", "CBR試験 3"};
  for (int s = 0; s < 3; ++s) {
    const int sy = y + 20 + s * 26;
    out.push_back({ControlKind::Button, kSetButtons[s], buttons[s], setsX + 6, sy, 90, 24});
    // Each set's summary sits beside its button, read-only; the view fills it from the loaded
    // sections and from the set dialog.
    edit(out, kSetSummaries[s], setsX + 102, sy + 1, width - setsX - 108, st::ReadOnly | st::NoTabStop | st::Preview);
  }
  // Advances past the taller of the two side-by-side boxes, max(90, 102) = 102, plus 6.
  y += std::max(modifiedHeight, 20 + 3 * 26 + 4) + 6;

  out.push_back({ControlKind::Button, kGraphButton, "グラフ情報", 8, y, 96, 25});
  edit(out, kGraphSummary, 110, y + 2, width - 110, st::ReadOnly | st::NoTabStop);
  y += 32;
  label(out, "コメント", 8, y, 60);
  edit(out, kComment, 70, y, width - 70);
  y += 32;
  // Cancel is flush right (width - 88) and OK sits 96 to its left.
  out.push_back({ControlKind::Button, kOk, "OK", width - 184, y, 88, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, kCancel, "ｷｬﾝｾﾙ", width - 88, y, 88, 25});
  return out;
}

const plat::StringTable& Strings() {
  // Adds the program's own messages 131, 132, 134, 4002 and 4010 to the framework and list-grid
  // tables; %1 is filled in by the caller of the message.
  static const plat::StringTable strings = MergeStrings(
      {&FrameworkStrings(), &ListGridStrings()},
      {
          {131, "データ（ %1 ）が変更されましたが、まだ追加または上書き\nしていません。追加または上書きしますか？"},
          {132, "%1データが変更されましたが、追加や上書きしますか？"},
          {134, "エディットボックス内で編集してください\nリスト表内では編集できません."},
          {4002, "%1同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. "
                 "あとで どれか削除して下さい）"},
          {4010, "入力データが不適当です\n( %1 )"},
      });
  return strings;
}

}  // namespace vemtra::cbrlb
