/*
 * Each table, list and profile below is a function-local static, built on the first call, so every
 * call returns the same object. RecordLines is the one list of record columns, and both
 * RecordTable and RecordGrid's columns are built from it, which keeps the sheet's record block and
 * the grid in step. FormLayout places the header fields, the grid and the buttons around
 * RecordGrid. Strings merges the framework's and the list grid's strings with this program's
 * message.
 */
#include "programs/field-groundwater/Cgprm/cgprm_tables.h"

#include "framework/app/framework_strings.h"
#include "programs/field-groundwater/shared/record_form_layout.h"
#include "programs/field-groundwater/shared/record_columns.h"

namespace vemtra::cgprm {

DataSheetTemplateTable& HeaderTable() {
  // Each Field pairs a template name with the id of the control it is read from and written to;
  // the view's BuildTemplateMaps indexes this same static object.
  static DataSheetTemplateTable table({
      Open("試験情報"),
      Open("一般情報"),
      Field("試験装置", kApparatus),
      Field("気密水槽の半径", 1003),
      Field("気密水槽の外寸", 1004),
      Field("気密水槽の高さ", 1005),
      Field("天候", kWeather),
      Field("水温", 1007),
      Field("試験孔の半径", 1008),
      Field("試験孔内水深", 1009),
      Field("試験孔内の水深から地下水面までの深さ", 1010),
      Field("定常流量", 1012),
      Field("透水係数", 1013),
      Field("乾燥密度", 1014),
      Field("最大乾燥密度", 1015),
      Field("締固め度", 1016),
      Field("初期含水比", 1017),
      Field("初期飽和度", 1019),
      Close("一般情報"),
  });
  return table;
}

// A column added or reordered here changes both the sheet's record block and the grid, since field
// k of the block is grid column k.
const std::vector<groundwater::ColumnLine>& RecordLines() {
  static const std::vector<groundwater::ColumnLine> lines = {
      Open("試験記録"),
      {Field("経過時間", kElapsed, "経過時間"), 1, 88},
      {Field("水槽内水位", kTankLevel, "水槽内水位"), 1, 88},
      {Field("注入流量", kFlow, "注入流量"), 2, 98},
      Close("試験記録"),
  };
  return lines;
}

DataSheetTemplateTable& RecordTable() {
  static DataSheetTemplateTable table = groundwater::RecordTableOf(RecordLines());
  return table;
}

DataSheetTemplateTable& TrailerTable() {
  // The graph entry's lines come first, so trailer fields 1 to kTrailerGraphFields are the
  // graph's, which the view's writer relies on; the comment follows them.
  static DataSheetTemplateTable table(SheetLines(
      {GraphEntryLines(), {Close("試験情報"), Field("コメント", kComment), Close("締め固めた地盤の透水試験データシート情報")}}));
  return table;
}

const GraphTitleTable& GraphTitles() {
  static const GraphTitleTable titles = {{"1", "注入流量の経時変化曲線", "0"}, {"", "", ""}};
  return titles;
}

const GridProfile& RecordGrid() {
  // The lambda runs once, when the static is first initialised.
  static const GridProfile profile = [] {
    GridProfile p;
    p.shape = GridShape::RowRecords;
    p.records = kRows;
    p.fields = kColumns;
    p.columns = groundwater::GridColumnsOf(RecordLines());
    // Records are keyed by their elapsed time t: -100 or more; the same
    // record within 0.000001 at add and overwrite, 0.0001 when a field of
    // the current row is left.
    p.keyKind = KeyKind::Real;
    // Field 1 is the elapsed time, the first column of RecordLines.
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
  // Only the weather combo keeps a word list; the view fills the apparatus and exponent combos
  // with fixed items in CreateForm.
  static const ComboLists lists{0, {{kWeather, "天候"}}, {}};
  return lists;
}

plat::Layout FormLayout() {
  using groundwater::FieldGroup;
  using plat::ControlKind;
  groundwater::RecordFormSpec s;
  s.width = 880;
  s.listRows = 10;
  // Two rows of field groups; a field with no kind given takes the spec's default kind.
  s.headerRows = {{
      FieldGroup{"", 70, 150, {{"試験装置", kApparatus, ControlKind::Combo}, {"天候", kWeather, ControlKind::Combo},
                               {"水温", 1007}}},
      FieldGroup{"気密水槽", 50, 80, {{"半径", 1003}, {"外寸", 1004}, {"高さ", 1005}}},
      FieldGroup{"試験孔", 60, 80, {{"半径", 1008}, {"水深", 1009}, {"深さTu", 1010}}},
      FieldGroup{"", 90, 90, {{"定常流量 Q", 1012}, {"透水係数 k", 1013}}},
  }, {
      FieldGroup{"", 90, 80, {{"乾燥密度", 1014}, {"最大乾燥密度", 1015}, {"締固め度", 1016}}},
      FieldGroup{"", 90, 80, {{"初期含水比", 1017}, {"初期飽和度", 1019}}},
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
  // The program's own duplicate-record message, 4002, is added to the merged framework and
  // list-grid strings.
  static const plat::StringTable strings = MergeStrings({&FrameworkStrings(), &ListGridStrings()}, {
      {4002, "%1同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）"},
  });
  return strings;
}

}  // namespace vemtra::cgprm
