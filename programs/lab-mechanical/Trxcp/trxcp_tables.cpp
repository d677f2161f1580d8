/*
 * Supplies Trxcp's form-level data: the template table of the sheet's own lines, the graph dialog
 * profile and titles, the message strings and the layout of form 101. The tables are
 * function-local statics, built on first use and shared by later calls. FormLayout builds a new
 * layout on each call. MainTable's field ids are the same ids that FormLayout places as edits and
 * combos, so the two must change together.
 */
#include "programs/lab-mechanical/Trxcp/trxcp_tables.h"

#include "framework/app/framework_strings.h"
#include "framework/view/grid_layout.h"
#include "framework/view/layout_parts.h"
#include "programs/lab-mechanical/shared/graph_info_profile.h"

namespace vemtra::trxcp {

namespace {

namespace st = plat::style;
using plat::ControlKind;

using layout_parts::label;
using layout_parts::launcherFields;
using layout_parts::edit;
using layout_parts::combo;
using layout_parts::button;
using layout_parts::frame;

// Three labelled edits of one row: c, φ, tanφ (or the two of the effective stresses).
void constants(plat::Layout& out, const std::string& caption, const int* ids, const char* const* labels, int n,
               int x, int y) {
  // The caption is 60 wide. Each item then takes 94: a label of 34 at cx and an edit of 50 at cx +
  // 38. With x = 28, the first label sits at 90 and its edit at 128, and the second label at 184.
  label(out, caption, x, y, 60);
  int cx = x + 62;
  for (int i = 0; i < n; ++i) {
    label(out, labels[i], cx, y, 34);
    edit(out, ids[i], cx + 38, y, 50);
    cx += 94;
  }
}

}  // namespace

DataSheetTemplateTable& MainTable() {
  // trxcp_view looks up the closing lines of "試料情報" and "強度定数" in this table to splice in the
  // specimen and graph sections. Both closing lines must therefore stay here.
  static DataSheetTemplateTable table({
      Open("試験情報"),
      Open("試料情報"),
      Field("試料の状態", kSampleState),
      Field("供試体の作製方法", kPreparation),
      Field("土質名称", kSoilName),
      Field("土粒子の密度", 1006),
      Field("液性限界", 1007),
      Field("塑性限界", 1010),
      Field("最大乾燥密度", 1011),
      Field("最小乾燥密度", 1012),
      Close("試料情報"),
      Open("強度定数"),
      Open("全応力"),
      Field("正規圧密_c", 1013),
      Field("正規圧密_φ", 1014),
      Field("正規圧密tan_φ", 1015),
      Field("過圧密_c", 1000),
      Field("過圧密_φ", 1001),
      Field("過圧密tan_φ", 1004),
      Close("全応力"),
      Open("有効応力"),
      Field("正規圧密_c_dash", 1008),
      Field("正規圧密_φ_dash", 1009),
      Field("過圧密_c_dash", 1016),
      Field("過圧密_φ_dash", 1017),
      Close("有効応力"),
      Close("強度定数"),
      Close("試験情報"),
      Field("コメント", kComment),
      Close("土の三軸圧縮試験UU_CU_CUb_CDデータシート情報"),
  });
  return table;
}

GraphInfoDlgProfile GraphProfile() {
  // Starts from the shared mechanical profile. It then sets the scratch file to the graph
  // section's file, 32 rows, and escaping of apostrophes in titles.
  GraphInfoDlgProfile p = MechanicalGraphInfoProfile("Trxcp", 138, 1018);
  p.scratchFile = "\\B0001.tmp";
  p.rows = 32;
  p.format.escapeApostropheInTitle = true;
  return p;
}

// Titles are held with plain apostrophes: the dialog writes them as
// "&apos;". Graph 4 is listed twice, with the stresses in either order.
const GraphTitleTable& GraphTitles() {
  static const GraphTitleTable titles = {
      {"1", "圧密量-時間曲線", "0"},
      {"2", "応力-ひずみ曲線", "0"},
      {"3", "圧縮強さ-圧密応力グラフ", "0"},
      {"4", "(σ'a+σ'r)/2-(σ'a-σ'r)/2グラフ", "0"},
      {"5", "全応力グラフ", "0"},
      {"6", "有効応力グラフ", "0"},
      {"4", "(σ'a-σ'r)/2-(σ'a+σ'r)/2グラフ", "0"},
      {"", "", ""},
  };
  return titles;
}

const plat::StringTable& Strings() {
  static const plat::StringTable strings = MergeStrings({&FrameworkStrings(), &ListGridStrings()}, {
      {132, "%1データが変更されましたが、追加や上書きしますか？"},
      {134, "エディットボックス内で編集してください\nリスト表内では編集できません."},
      {4002, "%1 が同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）"},
      {4009, "小数点形式時刻( hh.mm )が異常です."},
      {4010, "開始時刻データ（hh.mm）を入力して下さい\n　（経過時間＝0分の時の時刻）"},
      {4011, "入力データが不適当です"},
      {4012, "数値が異常です"},
  });
  return strings;
}

plat::Layout FormLayout() {
  plat::Layout out;
  // The launcher's sample number and depths.
  launcherFields(out, 8, 8, 12, 150, 60, st::ReadOnly | st::NoTabStop);

  // The sample.
  frame(out, "", 8, 36, 640, 104);
  label(out, "試料の状態", 18, 56, 70);
  combo(out, kSampleState, 92, 56, 170);
  label(out, "供試体の作製", 276, 56, 84);
  combo(out, kPreparation, 364, 56, 170);
  label(out, "土質名称", 18, 84, 70);
  combo(out, kSoilName, 92, 84, 260);
  // The five sample values are laid out every 124: labels at 18, 142, 266 and so on, with each
  // edit 52 to the right of its label.
  const int ids[] = {1006, 1007, 1010, 1011, 1012};
  const char* const labels[] = {"ρs", "ωL", "ωP", "ρ tmax", "ρ tmin"};
  for (int i = 0; i < 5; ++i) {
    label(out, labels[i], 18 + i * 124, 112, 50);
    edit(out, ids[i], 70 + i * 124, 112, 60);
  }

  // The specimens.
  frame(out, "供試体", 8, 148, 640, 50);
  button(out, kSpecimenButton, "データ", 18, 168, 72);
  edit(out, kSpecimenSummary, 98, 168, 300, st::ReadOnly | st::NoTabStop | st::Preview);

  // The strength constants.
  frame(out, "", 8, 206, 640, 132);
  label(out, "全応力", 18, 222, 60);
  const int ncTotal[] = {1013, 1014, 1015};
  const int ocTotal[] = {1000, 1001, 1004};
  const char* const total[] = {"ｃ", "φ", "tanφ"};
  // Three total-stress items take 62 + 3 * 94 = 344 from x = 28, so the effective-stress rows
  // start at 372, just where the total-stress rows end.
  constants(out, "正規圧密", ncTotal, total, 3, 28, 244);
  constants(out, "過圧密", ocTotal, total, 3, 28, 270);
  label(out, "有効応力", 330, 222, 60);
  const int ncEffective[] = {1008, 1009};
  const int ocEffective[] = {1016, 1017};
  const char* const effective[] = {"ｃ'", "φ'"};
  constants(out, "正規圧密", ncEffective, effective, 2, 28 + 62 + 3 * 94, 244);
  constants(out, "過圧密", ocEffective, effective, 2, 28 + 62 + 3 * 94, 270);

  // The graphs, the comment, OK and Cancel.
  button(out, kGraphButton, "グラフ情報", 18, 306, 84);
  edit(out, kGraphSummary, 110, 306, 200, st::ReadOnly | st::NoTabStop);
  label(out, "コメント", 8, 350, 56);
  edit(out, kComment, 66, 350, 582);
  button(out, kOk, "OK", 484, 386, 76, st::DefaultButton);
  button(out, kCancel, "ｷｬﾝｾﾙ", 572, 386, 76);
  return out;
}

}  // namespace vemtra::trxcp
