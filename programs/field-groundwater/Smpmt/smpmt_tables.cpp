/*
 * Describes Smpmt's sampling sheet for mechanical tests as one table from the test information
 * through the comment, then lays out its form and fills its spec. The findings field (kFindings)
 * is the only multi-line edit. A check box above the groups, whose caption says line breaks of the
 * findings become \n, goes to the view with it through Spec. The sampling group is a matrix of ten
 * captions over ten cells, the last two empty with cell id 0. Once the form is built, the findings
 * edit gets a taller height.
 */
#include "programs/field-groundwater/Smpmt/smpmt_tables.h"

#include "framework/app/framework_strings.h"
#include "framework/view/captioned_fields.h"

namespace vemtra::smpmt {

namespace {

using plat::ControlKind;

// Fields without a caption here (1019 to 1025, 1049 to 1053, kFindings, kSketch) take their
// captions from the form's matrix groups.
const std::vector<SheetLine> kLines = {
    Open("試験情報"),
    Open("現場記録"),
    Field("採取年月日", 1002, "採取年月日"),
    Field("現場記録_担当者", 1003, "担当者"),
    Field("ボーリングの方法_コード", 1045, "ボーリングの方法"),
    Field("ボーリングの方法_名称", 1005, "名称"),
    Field("掘削流体の種類", 1046, "掘削流体の種類"),
    Field("サンプリングの方法_コード", 1047, "サンプリング方法"),
    Field("サンプリングの方法_名称", 1008, "名称"),
    Open("サンプリングチューブ"),
    Field("長さ", 1009, "長さ"),
    Field("外径", 1010, "外径"),
    Field("内径", 1011, "内径"),
    Field("肉厚", 1012, "肉厚"),
    Field("刃先肉厚", 1013, "刃先"),
    Field("刃先角度", 1014, "刃先角度"),
    Field("内径比", 1015, "内径比"),
    Field("材質", 1048, "材質"),
    Field("断面積比", 1017, "断面積比"),
    Field("内径差", 1018, "内径差"),
    Close("サンプリングチューブ"),
    Open("サンプリング"),
    Field("サンプラー押込み長さ", 1019),
    Field("試料採取長", 1020),
    Field("採取率", 1021),
    Field("サンプリング状況", 1022),
    Field("シールの方法", 1049),
    Field("刃先部シール厚さ", 1024),
    Field("上部シール厚さ", 1025),
    Field("サンプリングにおける異常の記載", kFindings),
    Open("凍結処理の記録"),
    Field("凍結前質量", 1027, "凍結前質量"),
    Field("凍結後質量", 1028, "凍結後質量"),
    Field("排水量", 1029, "排水量"),
    Field("膨張量", 1030, "膨張量"),
    Close("凍結処理の記録"),
    Field("土質名称", 1050),
    Field("現場での保管方法", 1051),
    Field("試料の輸送方法_梱包", 1052),
    Field("試料の輸送方法_輸送", 1053),
    Close("サンプリング"),
    Close("現場記録"),
    Open("室内記録"),
    Field("試料到着年月日", 1035, "到着年月日"),
    Field("室内記録_担当者", 1036, "担当者"),
    Field("試料押出し年月日", 1037, "押出し年月日"),
    Field("試料押出し方法_1", 1054, "押出し方法1"),
    Field("試料押出し方法_2", 1055, "押出し方法2"),
    Field("室内での保管方法", 1040, "保管方法"),
    Field("試料状態スケッチ", kSketch),
    Close("室内記録"),
    Close("試験情報"),
    Field("コメント", kComment),
    Close("力学試験のためのサンプリングの記録データシート情報"),
};

FormCell combo(int id) { return {id, ControlKind::Combo}; }

plat::Layout formLayout() {
  TableFormLayout form;
  form.width = 900;
  form.okId = kOk;
  form.cancelId = kCancel;
  form.commentId = kComment;
  // The check box sits above the groups, and Spec hands it to the view as lineBreakCheckBox.
  form.headerCells = {{kKeepLineBreaks, ControlKind::CheckBox, "異常の記載の改行を\\nに変換する"}};
  form.groups.push_back(CaptionedColumn(SheetTable(), "", {1002, 1003, combo(1045), 1005, combo(1046), combo(1047), 1008}, 170));
  form.groups.push_back(CaptionedColumn(SheetTable(), "サンプリングチューブ", {1009, 1010, 1011, 1012, 1013, 1014, 1015, combo(1048), 1017, 1018}, 90));
  // 異常の記載 takes several lines: the rows below it are its.
  form.groups.push_back({"サンプリング",
                         {"H", "L", "L/H", "サンプリング状況", "シールの方法", "刃先部シール厚さ", "上部シール厚さ", "異常の記載",
                          "", ""},
                         {},
                         {{1019, 1020, 1021, 1022, combo(1049), 1024, 1025,
                           {kFindings, ControlKind::Edit, "", plat::style::Multiline | plat::style::WantReturn}, 0, 0}},
                         200});
  form.groups.push_back(CaptionedColumn(SheetTable(), "凍結処理", {1027, 1028, 1029, 1030}, 80));
  // The soil name, storage, packing and transport combos come first, then the serial, the sketch
  // button and the sketch, each captioned by this matrix.
  form.groups.push_back({"",
                         {"土質名称", "現場での保管方法", "梱包", "輸送", "( 試料連番 )", "", "試料状態スケッチ"},
                         {},
                         {{combo(1050), combo(1051), combo(1052), combo(1053), kSerial,
                           {kSketchButton, ControlKind::Button, "↓"}, kSketch}},
                         170});
  form.groups.push_back(CaptionedColumn(SheetTable(), "", {1035, 1036, 1037, combo(1054), combo(1055), 1040}, 130));
  plat::Layout layout = BuildTableForm(form);
  // This overrides the built height of the findings edit with 2 * 24 + 21 = 69.
  for (auto& c : layout)
    if (c.id == kFindings) c.h = 2 * 24 + 21;
  return layout;
}

}  // namespace

DataSheetTemplateTable& SheetTable() {
  static DataSheetTemplateTable table(kLines);
  return table;
}

SamplingRecordSpec Spec() {
  SamplingRecordSpec s;
  s.form.table = &SheetTable();
  s.form.layout = formLayout();
  s.form.okId = kOk;
  s.form.cancelId = kCancel;
  // codedCombos lists exactly the ids whose items begin with a number code; the seal list 1049
  // holds plain words.
  s.comboItems = {
      {1045, {"1  ハンドフィード式", "2  ハイドロリックフィード式", "3  オーガーボーリング", "9  その他", ""}},
      {1047,
       {"1  固定ピストン（エキステンションロッド式）", "2  固定ピストン（水圧式）", "3  ロータリー式二重管",
        "4  ロータリー式三重管", "5  ロータリー式スリーブ内蔵", "9  その他", ""}},
      {1049, {"パラフィン", "松やに", "パラフィン、松やに", "", ""}},
      {1052, {"1  有", "2  無", ""}},
      {1053, {"1  乗用車", "2  トラック便（借上）", "3  トラック便（混載）", "4  航空便", "5  船便", "6  人力", ""}},
      {1054, {"1  縦型", "2  横型", ""}},
      {1055, {"1  刃先方向", "2  頭部方向", ""}},
  };
  s.codedCombos = {1045, 1047, 1052, 1053, 1054, 1055};
  // The findings edit is both an appended control and the multi-line text.
  s.appendedControls = {kFindings, kComment};
  s.multiLineText = kFindings;
  s.lineBreakCheckBox = kKeepLineBreaks;
  s.sketch = {kSketchButton, kSerial, kSketch};
  s.soilNameCombo = 1050;
  // Drilling fluid (1046), material (1048) and storage (1051) have no fixed items; each keeps its
  // entries in a history file of its own.
  s.lists.histories = {{1046, "\\DicSmpmtK.txt"}, {1048, "\\DicSmpmtZ.txt"}, {1051, "\\DicSmpmtG.txt"}};
  return s;
}

// There are no messages of its own; the framework's strings are used as they are.
const plat::StringTable& Strings() { return FrameworkStrings(); }

}  // namespace vemtra::smpmt
