#include "programs/field-groundwater/Cgprm/cgprm_tables.h"

#include "framework/app/framework_strings.h"
#include "programs/field-groundwater/shared/record_form_layout.h"

namespace vemtra::cgprm {

DataSheetTemplateTable& HeaderTable() {
  static DataSheetTemplateTable table(
      {
          OpenTag("試験情報"),
          OpenTag("一般情報"),
          ValueTemplate("試験装置"),
          ValueTemplate("気密水槽の半径"),
          ValueTemplate("気密水槽の外寸"),
          ValueTemplate("気密水槽の高さ"),
          ValueTemplate("天候"),
          ValueTemplate("水温"),
          ValueTemplate("試験孔の半径"),
          ValueTemplate("試験孔内水深"),
          ValueTemplate("試験孔内の水深から地下水面までの深さ"),
          ValueTemplate("定常流量"),
          ValueTemplate("透水係数"),
          ValueTemplate("乾燥密度"),
          ValueTemplate("最大乾燥密度"),
          ValueTemplate("締固め度"),
          ValueTemplate("初期含水比"),
          ValueTemplate("初期飽和度"),
          CloseTag("一般情報"),
      },
      {kApparatus, 1003, 1004, 1005, kWeather, 1007, 1008, 1009, 1010, 1012, 1013, 1014, 1015, 1016, 1017, 1019});
  return table;
}

DataSheetTemplateTable& RecordTable() {
  static DataSheetTemplateTable table(
      {
          OpenTag("試験記録"),
          ValueTemplate("経過時間"),
          ValueTemplate("水槽内水位"),
          ValueTemplate("注入流量"),
          CloseTag("試験記録"),
      },
      {kElapsed, kTankLevel, kFlow});
  return table;
}

DataSheetTemplateTable& TrailerTable() {
  static DataSheetTemplateTable table(
      {
          "<グラフ DTD_version=\"04\">",
          OpenTag("グラフ基本情報"),
          ValueTemplate("グラフ番号"),
          ValueTemplate("繰返し番号"),
          ValueTemplate("グラフタイトル"),
          ValueTemplate("グラフの向き"),
          CloseTag("グラフ基本情報"),
          ValueTemplate("イメージファイル名"),
          CloseTag("グラフ"),
          CloseTag("試験情報"),
          ValueTemplate("コメント"),
          CloseTag("締め固めた地盤の透水試験データシート情報"),
      },
      {0, 0, 0, 0, 0, kComment});
  return table;
}

const GraphTitleTable& GraphTitles() {
  static const GraphTitleTable titles = {{"1", "注入流量の経時変化曲線", "0"}, {"", "", ""}};
  return titles;
}

const GridProfile& RecordGrid() {
  static const GridProfile profile = [] {
    GridProfile p;
    p.shape = GridShape::RowRecords;
    p.records = kRows;
    p.fields = kColumns;
    p.columns = {{1, kElapsed, 88, "経過時間"}, {1, kTankLevel, 88, "水槽内水位"}, {2, kFlow, 98, "注入流量"}};
    // Records are keyed by their elapsed time t: -100 or more; the same
    // record within 0.000001 at add and overwrite, 0.0001 when a field of
    // the current row is left.
    p.keyKind = KeyKind::Real;
    p.keyField = 1;
    p.keyTolerance = 0.000001;
    p.fieldSyncTolerance = 0.0001;
    p.keyRules = {{1, true, true, -100, 1e300}};
    p.keyRangeMessage = 4012;
    p.keyLabel = "経過時間";
    p.addButton = kAdd;
    p.overwriteButton = kOverwrite;
    p.deleteButton = kDelete;
    p.firstField = kElapsed;
    p.addToggleField = kElapsed;
    p.keepExtraRecords = true;
    p.copyOnlyGivenColumn = true;  // an in-place commit shows its one column
    // The flow with its power of ten.
    p.exponentField = 3;
    p.exponentComboId = kExponent;
    return p;
  }();
  return profile;
}

const ComboLists& WordLists() {
  static const ComboLists lists{0, {{kWeather, "天候"}}, {}};
  return lists;
}

plat::Layout FormLayout() {
  using groundwater::FieldGroup;
  using plat::ControlKind;
  groundwater::RecordFormSpec s;
  s.width = 880;
  s.listRows = 10;
  s.headerRows = {{
      FieldGroup{"一般情報", 70, 150, {{"試験装置", kApparatus, ControlKind::Combo}, {"天候", kWeather, ControlKind::Combo},
                               {"水温", 1007}}},
      FieldGroup{"気密水槽", 50, 80, {{"半径", 1003}, {"外寸", 1004}, {"高さ", 1005}}},
      FieldGroup{"試験孔", 60, 80, {{"半径", 1008}, {"水深", 1009}, {"深さTu", 1010}}},
      FieldGroup{" ", 90, 90, {{"定常流量 Q", 1012}, {"透水係数 k", 1013}}},
  }, {
      FieldGroup{" ", 90, 80, {{"乾燥密度", 1014}, {"最大乾燥密度", 1015}, {"締固め度", 1016}}},
      FieldGroup{" ", 90, 80, {{"初期含水比", 1017}, {"初期飽和度", 1019}}},
  }};
  s.grid = &RecordGrid();
  s.underFields = {{3, {ControlKind::Combo, kExponent, "", 0, 0, 80, 160}, true}};  // beside 1018
  s.addText = "追加  →";
  s.overwriteText = "上書き →";
  s.graphButton = kGraphButton;
  s.graphSummary = kGraphSummary;
  s.comment = kComment;
  s.ok = kOk;
  s.cancel = kCancel;
  return groundwater::RecordFormLayout(s);
}

const plat::StringTable& Strings() {
  static const plat::StringTable strings = MergeStrings({&FrameworkStrings(), &ListGridStrings()}, {
      {4002, "%1同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）"},
  });
  return strings;
}

}  // namespace vemtra::cgprm
