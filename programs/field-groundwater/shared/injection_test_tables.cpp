/*
 * Builds the shared parts of the injection-test programs. InjectionRecordLines fixes the field
 * order that InjectionGridProfile assumes: with four heads, stage k's number is field 5+2k and its
 * flow is field 6+2k. InjectionStrings supplies the messages 4010, 4015, 4003 and 4018 that the
 * grid profile names. TestSectionGroup gives the form's depth fields.
 */
#include "programs/field-groundwater/shared/injection_test_tables.h"

#include "framework/app/framework_strings.h"
#include "framework/datasheet/template_table.h"

namespace vemtra::groundwater {

std::vector<ColumnLine> InjectionRecordLines(const std::vector<ColumnLine>& heads, const InjectionStageColumns& stages,
                                             const std::vector<ColumnLine>& flows) {
  std::vector<ColumnLine> lines = {Open("試験記録")};
  lines.insert(lines.end(), heads.begin(), heads.end());
  // Each stage gets its own 注水流量 element, and its number field is named by the stage index counted
  // from 0.
  for (size_t stage = 0; stage < stages.controls.size(); ++stage) {
    const auto [number, flow] = stages.controls[stage];
    lines.push_back(Open("注水流量"));
    lines.push_back({Field("段階", number, std::to_string(stage)), 1, stages.numberWidth});
    lines.push_back({Field("注水流量_注水流量", flow, "流量"), 1, stages.flowWidth});
    lines.push_back(Close("注水流量"));
  }
  lines.insert(lines.end(), flows.begin(), flows.end());
  lines.push_back(Close("試験記録"));
  return lines;
}

GridProfile InjectionGridProfile(int rows, std::vector<GridColumnDef> columns) {
  GridProfile p;
  p.shape = GridShape::RowRecords;
  p.records = rows;
  p.fields = static_cast<int>(columns.size());
  p.columns = std::move(columns);
  // Maps a field number to its column's control id. It reads p.columns, so it works only after the
  // move above.
  auto id = [&p](int field) { return p.column(field).controlId; };
  // The change check of a field takes the current row while its pressure is
  // empty or within 0.000001 of the entered one.
  p.keyKind = KeyKind::Real;
  p.keyField = 1;
  p.keyTolerance = 0.000001;
  p.keyRules = {{1, true, true, -100, 1e300, true}};
  p.keyRangeMessage = 4010;
  p.keyLabel = kInjectionKeyLabel;
  p.duplicateKeyNotice = 4018;
  p.overwriteCurrentRecord = true;
  p.addButton = 1064;
  p.overwriteButton = 1065;
  p.deleteButton = 1068;
  p.movePrevButton = 1104;
  p.moveNextButton = 1105;
  p.firstField = id(1);
  p.addToggleField = id(1);
  p.keepExtraRecords = true;
  p.copyOnlyGivenColumn = true;  // an in-place commit shows its one column
  // Stages 0 to 4 give fields 5, 7, 9, 11 and 13; for example, stage 2 is field 9, labelled and
  // defaulted to "2".
  for (int stage = 0; stage < 5; ++stage) {
    const int field = 5 + 2 * stage;
    const std::string number = std::to_string(stage);
    p.stageLabels.push_back({id(field), number});
    p.cellDefaults.push_back({field, number, 0});
    // Tab runs from the last head through the five flows.
    p.focusSkips.push_back({id(field - 1), id(field), id(field + 1)});
  }
  return p;
}

FieldGroup TestSectionGroup(int geologyCombo) {
  return {"試験区間",
          56,
          80,
          {WithUnit("上端深度", 1002, "GL.m"), WithUnit("下端深度", 1003, "GL.m"), WithUnit("長さ", 1005, "m"),
           {"地質状況", geologyCombo, plat::ControlKind::Combo}},
          36};
}

plat::StringTable InjectionStrings() {
  return MergeStrings({&FrameworkStrings(), &ListGridStrings()}, {
      {4003, "[ %1 ]データを変更して上書きします。\nよいですか？"},
      {4010, "入力データが不適当です\n( %1 )"},
      {4015, "データを上書きする位置を指定して下さい"},
      {4018, "同じ %1 データがあります"},
  });
}

}  // namespace vemtra::groundwater
