#include "programs/field-groundwater/shared/injection_test_tables.h"

#include "framework/app/framework_strings.h"
#include "framework/datasheet/template_table.h"

namespace vemtra::groundwater {

std::vector<std::string> InjectionRecordTemplates(const std::vector<std::string>& heads,
                                                  const std::vector<std::string>& flows) {
  std::vector<std::string> t = {OpenTag("試験記録")};
  for (const std::string& h : heads) t.push_back(ValueTemplate(h));
  for (int stage = 0; stage < 5; ++stage) {
    t.push_back(OpenTag("注水流量"));
    t.push_back(ValueTemplate("段階"));
    t.push_back(ValueTemplate("注水流量_注水流量"));
    t.push_back(CloseTag("注水流量"));
  }
  for (const std::string& f : flows) t.push_back(ValueTemplate(f));
  t.push_back(CloseTag("試験記録"));
  return t;
}

GridProfile InjectionGridProfile(int rows, std::vector<GridColumnDef> columns) {
  GridProfile p;
  p.shape = GridShape::RowRecords;
  p.records = rows;
  p.fields = static_cast<int>(columns.size());
  p.columns = std::move(columns);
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
