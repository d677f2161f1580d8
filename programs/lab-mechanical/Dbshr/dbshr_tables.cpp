/*
 * Dbshr's data-sheet tables, graph dialog settings, graph titles, strings and form layout.
 * HeaderTable holds the sample and testing-machine fields and opens "試験情報" without closing it.
 * TrailerTable holds the strength constants, the graph placeholder lines, that close tag, the
 * comment and the root close tag, so the specimen part is written between the two. Each table
 * field names a control id that FormLayout places on the form.
 */
#include "programs/lab-mechanical/Dbshr/dbshr_tables.h"

#include "framework/app/framework_strings.h"
#include "framework/view/grid_layout.h"
#include "framework/view/layout_parts.h"
#include "programs/lab-mechanical/shared/graph_info_profile.h"

namespace vemtra::dbshr {

namespace {

namespace st = plat::style;
using plat::ControlKind;

using layout_parts::label;
using layout_parts::launcherFields;
using layout_parts::edit;
using layout_parts::combo;
using layout_parts::button;
using layout_parts::frame;

// A row of labelled edits: a caption, then each label with its edit.
void constants(plat::Layout& out, const std::string& caption, const int* ids, const char* const* labels, int n, int x,
               int y) {
  // Worked layout for x=18 and n=3: the caption sits at 18, labels at 80, 174 and 268, edits at
  // 118, 212 and 306, so the last edit ends at 356, before the effective-stress block at 372.
  label(out, caption, x, y, 60);
  int cx = x + 62;
  for (int i = 0; i < n; ++i) {
    label(out, labels[i], cx, y, 34);
    edit(out, ids[i], cx + 38, y, 50);
    cx += 94;
  }
}

}  // namespace

// A function-local static, so the table is built once on the first call and each caller gets the
// same object, whose index map can be built on it.
DataSheetTemplateTable& HeaderTable() {
  static DataSheetTemplateTable table({
      Open("試験情報"),
      Open("試料情報"),
      Field("土質名称", kSoilName),
      Field("最大粒径", 1003),
      Field("試料の状態", kSampleState),
      Field("土粒子の密度", 1006),
      Field("液性限界", 1007),
      Field("塑性限界", 1010),
      Close("試料情報"),
      Open("試験機の形式"),
      Field("垂直力の加圧形式", kLoadingType),
      Field("垂直力荷重計の位置", kLoadCellPlace),
      Field("垂直力載荷装置の位置", kLoadingPlace),
      Field("可動箱", kMovableBox),
      Field("すき間の設定方法", kGapSetting),
      Field("すき間の大きさ", 1000),
      Close("試験機の形式"),
  });
  return table;
}

// The literal graph open tag and the graph close tag mark where the graph section is put; the root
// close tag must stay last.
DataSheetTemplateTable& TrailerTable() {
  static DataSheetTemplateTable table({
      Open("強度定数"),
      Open("全応力"),
      Field("正規圧密_c", 1004),
      Field("正規圧密_φ", 1008),
      Field("正規圧密tan_φ", 1009),
      Field("過圧密_c", 1016),
      Field("過圧密_φ", 1017),
      Field("過圧密tan_φ", 1018),
      Close("全応力"),
      Open("有効応力"),
      Field("正規圧密_c_dash", 1019),
      Field("正規圧密_φ_dash", 1020),
      Field("過圧密_c_dash", 1021),
      Field("過圧密_φ_dash", 1022),
      Close("有効応力"),
      Close("強度定数"),
      Literal("<グラフ DTD_version=\"04\">"),  // the graph section takes its place
      Close("グラフ"),  // (as above)
      Close("試験情報"),
      Field("コメント", kComment),
      Close("土の圧密_定体積_定圧_一面せん断試験データシート情報"),
  });
  return table;
}

// Starts from the shared mechanical profile for dialog 133, then sets this program's own scratch
// file and 32 rows; it returns by value, so each call builds a new profile.
GraphInfoDlgProfile GraphProfile() {
  GraphInfoDlgProfile p = MechanicalGraphInfoProfile("Dbshr", 133, 1024);
  p.scratchFile = "\\B0001.tmp";
  p.rows = 32;
  return p;
}

// Four graphs numbered "1" to "4", each with "0" in its third column, closed by an all-empty
// entry.
const GraphTitleTable& GraphTitles() {
  static const GraphTitleTable titles = {
      {"1", "圧密量-時間曲線", "0"},
      {"2", "τ,σ,ΔH-δ曲線", "0"},
      {"3", "せん断応力-垂直応力グラフ", "0"},
      {"4", "間隙比-垂直応力グラフ", "0"},
      {"", "", ""},
  };
  return titles;
}

// The framework and list-grid strings come first, then Dbshr's own messages; "%1" is the place
// filled in when the message is shown.
const plat::StringTable& Strings() {
  static const plat::StringTable strings = MergeStrings({&FrameworkStrings(), &ListGridStrings()}, {
      {132, "%1データが変更されましたが、追加や上書きしますか？"},
      {134, "エディットボックス内で編集してください\nリスト表内では編集できません."},
      {4002, "%1同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）"},
      {4009, "小数点形式時刻( hh.mm )が異常です."},
      {4010, "開始時刻データ（hh.mm）を入力して下さい\n　（経過時間＝0分の時の時刻）"},
      {4012, "数値が異常です"},
  });
  return strings;
}

// Every frame starts at x=8 and is 660 wide, ending at 668, the same right edge as the comment
// edit (66+602) and Cancel (592+76).
plat::Layout FormLayout() {
  plat::Layout out;
  // The launcher's sample number and depths.
  launcherFields(out, 8, 8, 12, 150, 60, st::ReadOnly | st::NoTabStop);

  // The sample.
  frame(out, "", 8, 36, 660, 104);
  label(out, "土質名称", 18, 56, 70);
  combo(out, kSoilName, 92, 56, 260);
  label(out, "最大粒径", 366, 56, 60);
  edit(out, 1003, 430, 56, 64);
  label(out, "試料の状態", 18, 84, 70);
  combo(out, kSampleState, 92, 84, 120);
  // The ρs, ωL and ωP edits sit at x 274, 398 and 522, 124 apart, on the ids the header table
  // binds to 土粒子の密度, 液性限界 and 塑性限界.
  const int ids[] = {1006, 1007, 1010};
  const char* const labels[] = {"ρs", "ωL", "ωP"};
  for (int i = 0; i < 3; ++i) {
    label(out, labels[i], 228 + i * 124, 84, 44);
    edit(out, ids[i], 274 + i * 124, 84, 64);
  }

  // The testing machine.
  frame(out, "", 8, 146, 660, 104);
  label(out, "垂直力の加圧形式", 18, 166, 120);
  combo(out, kLoadingType, 142, 166, 180);
  label(out, "垂直力荷重計の位置", 336, 166, 130);
  combo(out, kLoadCellPlace, 470, 166, 120);
  label(out, "垂直力載荷装置の位置", 18, 194, 120);
  combo(out, kLoadingPlace, 142, 194, 120);
  label(out, "可動箱", 336, 194, 130);
  combo(out, kMovableBox, 470, 194, 120);
  label(out, "すき間の設定方法", 18, 222, 120);
  combo(out, kGapSetting, 142, 222, 180);
  label(out, "すき間の大きさ", 336, 222, 130);
  edit(out, 1000, 470, 222, 64);

  // The specimens.
  frame(out, "", 8, 256, 660, 50);
  // The specimens are not edited on the form: a button and a read-only summary edit stand for
  // them.
  button(out, kSpecimenButton, "データ", 18, 276, 72);
  edit(out, kSpecimenSummary, 98, 276, 300, st::ReadOnly | st::NoTabStop | st::Preview);

  // The strength constants.
  frame(out, "", 8, 312, 660, 100);
  const char* const total[] = {"ｃ", "φ", "tanφ"};
  const char* const effective[] = {"ｃ'", "φ'"};
  const int ncTotal[] = {1004, 1008, 1009};
  const int ocTotal[] = {1016, 1017, 1018};
  const int ncEffective[] = {1019, 1020};
  const int ocEffective[] = {1021, 1022};
  // The total-stress block starts at x=18 and the effective-stress block at 372, with their
  // normally consolidated and overconsolidated rows at y 350 and 378.
  label(out, "全応力 ", 18, 328, 60);
  label(out, "有効応力", 372, 328, 60);
  constants(out, "正規圧密", ncTotal, total, 3, 18, 350);
  constants(out, "過圧密", ocTotal, total, 3, 18, 378);
  constants(out, "正規圧密", ncEffective, effective, 2, 372, 350);
  constants(out, "過圧密", ocEffective, effective, 2, 372, 378);

  // The graphs, the comment, OK and Cancel.
  button(out, kGraphButton, "グラフ情報", 18, 424, 84);
  edit(out, kGraphSummary, 110, 424, 200, st::ReadOnly | st::NoTabStop);
  label(out, "コメント", 8, 456, 56);
  edit(out, kComment, 66, 456, 602);
  button(out, kOk, "OK", 504, 490, 76, st::DefaultButton);
  button(out, kCancel, "ｷｬﾝｾﾙ", 592, 490, 76);
  return out;
}

}  // namespace vemtra::dbshr
