/*
 * Supplies Cydef's fixed data: the sheet's 16-template main table, the graph dialog profile and
 * titles, the program's strings merged with the framework and list-grid strings, and the form's
 * layout. The table, the titles and the strings are function-local statics, built on first call
 * and then shared. The layout and the graph profile are rebuilt on every call. The control ids
 * come from cydef_tables.h and tie the table's fields to the controls placed by FormLayout.
 */
#include "programs/lab-mechanical/Cydef/cydef_tables.h"

#include "framework/app/framework_strings.h"
#include "framework/view/grid_layout.h"
#include "framework/view/layout_parts.h"
#include "programs/lab-mechanical/shared/graph_info_profile.h"

namespace vemtra::cydef {

namespace {

namespace st = plat::style;
using plat::ControlKind;

using layout_parts::label;
using layout_parts::launcherFields;
using layout_parts::edit;
using layout_parts::combo;
using layout_parts::button;

using layout_parts::frame;

}  // namespace

DataSheetTemplateTable& MainTable() {
  // Templates are written in this order. The two scratch sections are placed after "</試料情報>", and
  // the root close tag comes last.
  static DataSheetTemplateTable table({
      Open("試験情報"),
      Open("試料情報"),
      Field("試料の状態", kSampleState),
      Field("供試体の作製方法", kPreparation),
      Field("飽和方法", kSaturation),
      Field("圧密条件", kConsolidation),
      Field("土質名称", kSoilName),
      Field("土粒子の密度", 1005),
      Field("液性限界", 1006),
      Field("塑性限界", 1007),
      Field("最小乾燥密度", 1008),
      Field("最大乾燥密度", 1009),
      Close("試料情報"),
      Close("試験情報"),
      Field("コメント", kComment),
      Close("地盤材料の変形特性を求めるための繰返し三軸試験_土の変形特性を求めるための中空円筒供試体による"
            "繰返しねじりせん断試験データシート情報"),
  });
  return table;
}

GraphInfoDlgProfile GraphProfile() {
  GraphInfoDlgProfile p = MechanicalGraphInfoProfile("Cydef", 134, 1022);
  // This scratch file is the second one registered in the program facts, the graph section.
  p.scratchFile = "\\B0001.tmp";
  p.rows = 32;
  // The entry fields have the framework dialog's ids.
  p.graphNoId = 1000;
  p.repetitionNoId = 1001;
  p.titleId = 1003;
  p.imageFileId = 1002;
  p.summaryId = 1000;
  // The reference columns are wider than the framework's: 74, 238, 77.
  p.titleListWidths[0] = 72 + 2;
  p.titleListWidths[1] = 226 + 12;
  p.titleListWidths[2] = 63 + 14;
  return p;
}

const GraphTitleTable& GraphTitles() {
  static const GraphTitleTable titles = {
      {"1", "波形の連続記録：軸差応力,せん断応力-繰返し回数グラフ", "0"},
      {"2", "波形の連続記録：軸ひずみ，せん断ひずみ-繰返し回数", "0"},
      {"3", "履歴曲線：5サイクル目", "0"},
      {"4", "履歴曲線：10サイクル目", "0"},
      {"5", "Eeq,h～(εa)SA関係,Geq,h～(γ)SA関係", "0"},
      {"", "", ""},
  };
  return titles;
}

const plat::StringTable& Strings() {
  static const plat::StringTable strings = MergeStrings(
      {&FrameworkStrings(), &ListGridStrings()},
      {
          {131,
           "「%1」データが変更されましたが、「供試体一覧表」に\n追加または上書きしていません. 追加か上書きしますか?"},
          {132, "%1データが変更されましたが、追加や上書きしますか？"},
          {134, "エディットボックス内で編集してください\nこのセルはリスト表内で編集できません."},
          {906,
           "保存できません、%1 列目に 載荷段階 の数値がありません.\n載荷段階を入力するか、その列を削除して下さい."},
          {1013, "この列のデータをすべて消します.　\n （空白で上書きします.）"},
          {4002,
           "%1 が同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）"},
          {4011, "入力データが不適当です"},
          {4012, "数値が異常です"},
          {4018, "列を指定してください. （列をクリック）　"},
      });
  return strings;
}

plat::Layout FormLayout() {
  plat::Layout out;
  // The launcher's sample number and depths.
  launcherFields(out, 8, 8, 12, 150, 60, st::ReadOnly | st::NoTabStop);

  // The sample.
  frame(out, "", 8, 36, 660, 160);
  label(out, "試料の状態", 18, 56, 96);
  combo(out, kSampleState, 118, 56, 200);
  label(out, "供試体の作製方法", 332, 56, 110);
  combo(out, kPreparation, 446, 56, 200);
  label(out, "土質名称", 18, 84, 96);
  combo(out, kSoilName, 118, 84, 260);
  const int ids[] = {1005, 1006, 1007};
  const char* const labels[] = {"土粒子の密度 ρs", "液性限界 ωL", "塑性限界 ωP"};
  // The three fields sit 212 apart, with labels at 18, 230 and 442 and edits at 132, 344 and 556,
  // so the last edit ends at 626, inside the 668 edge of the frame.
  for (int i = 0; i < 3; ++i) {
    label(out, labels[i], 18 + i * 212, 112, 110);
    edit(out, ids[i], 132 + i * 212, 112, 70);
  }
  label(out, "最小乾燥密度 ρdmin", 18, 140, 124);
  edit(out, 1008, 146, 140, 70);
  label(out, "最大乾燥密度 ρdmax", 230, 140, 124);
  edit(out, 1009, 358, 140, 70);
  label(out, "飽和方法", 18, 168, 96);
  combo(out, kSaturation, 118, 168, 200);
  label(out, "圧密条件", 332, 168, 60);
  combo(out, kConsolidation, 396, 168, 100);

  // The specimens and the graphs.
  frame(out, "", 8, 204, 660, 50);
  button(out, kSpecimenButton, "データ (供試体)", 18, 224, 110);
  edit(out, kSpecimenSummary, 136, 224, 300, st::ReadOnly | st::NoTabStop | st::Preview);
  button(out, kGraphButton, "グラフ情報", 18, 264, 110);
  edit(out, kGraphSummary, 136, 264, 300, st::ReadOnly | st::NoTabStop);

  // The comment, OK and Cancel.
  label(out, "コメント", 8, 300, 56);
  // The comment edit ends at 668, the same right edge as the frames, and the Cancel button at 592
  // + 76 ends there too.
  edit(out, kComment, 66, 300, 602);
  button(out, kOk, "OK", 504, 336, 76, st::DefaultButton);
  button(out, kCancel, "ｷｬﾝｾﾙ", 592, 336, 76);
  return out;
}

}  // namespace vemtra::cydef
