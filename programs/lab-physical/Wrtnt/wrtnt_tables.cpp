/*
 * Defines Wrtnt's main form and the tables behind it: the section file specs, the header, point
 * and tail template tables, the point grid profile, the graph titles, the form layout and the
 * string table. Each accessor returns a function-local static built on first use. HeaderTable,
 * PointTable and TailTable return non-const references, so every caller shares one instance. The
 * layout, grid profile and header table all name their controls through the same header constants,
 * which keeps the grid columns tied to the form's edits.
 */
#include "programs/lab-physical/Wrtnt/wrtnt_tables.h"

#include "framework/app/framework_strings.h"
#include "framework/view/grid_layout.h"
#include "framework/app/run_state.h"

namespace vemtra::wrtnt {

namespace {


GridProfile makePointProfile() {
  GridProfile p;
  p.shape = GridShape::RowRecords;
  // The grid holds 18 records of 5 fields: No., method, φ, w and θ. PointTable writes fields 2 to
  // 5 and never field 1.
  p.records = kPointRows;
  p.fields = kPointFields;
  p.columns = {{1, kPointNo, 50, "No."},
               {1, kPointMethod, 160, "試験方法"},
               {1, kPotential, 50, "φ"},
               {1, kWaterContent, 50, "ｗ"},
               {2, kVolumetric, 50, "θ"}};
  // The key is compared as text; it must start like a number.
  p.keyKind = KeyKind::Text;
  // Field 1, the No. column, is the key, so records are matched and ordered by its text.
  p.keyField = 1;
  p.keyRules = {{1, true}};
  p.keyLabel = "No.";
  p.addButton = kAdd;
  p.overwriteButton = kOverwrite;
  p.deleteButton = kDelete;
  p.movePrevButton = kMoveUp;
  p.moveNextButton = kMoveDown;
  // Data entry starts at the No. edit, the grid's first field.
  p.firstField = kPointNo;
  return p;
}

}  // namespace

std::vector<SectionFileSpec> SectionSpecs() {
  // A specimen section runs from its first specimen to the next section;
  // each summary takes the values, each with a blank, while it is at most
  // 6 bytes long (the graph's at most 5).
  const SectionSummaryRule specimens{0, 6, " "};
  const SectionSummaryRule graph{0, 5, " "};
  // Both specimen sections end before the 試験結果 line, which is not part of the section.
  SectionBounds suction{"吸引法加圧法_供試体", "試験結果"};
  suction.endLineIncluded = false;
  suction.fallbackEndNames = {"水分特性"};
  SectionBounds centrifuge{"遠心法_供試体", "試験結果"};
  centrifuge.endLineIncluded = false;
  centrifuge.fallbackEndNames = {"水分特性"};
  // The graph section starts at the first line that contains this name and stops before /試験結果, so
  // that closing line remains in the sheet's tail.
  SectionBounds graphBounds{"グラフ DTD_version", "/試験結果"};
  graphBounds.startNameContained = true;
  graphBounds.endLineIncluded = false;
  // The order must match the Section enum: index 0 is suction, 1 is centrifuge and 2 is the graph,
  // even though the file names do not run in index order.
  return {
      {"\\B0001.tmp", suction, specimens},
      {"\\B0002.tmp", centrifuge, specimens},
      {"\\B0000.tmp", graphBounds, graph},
  };
}

DataSheetTemplateTable& HeaderTable() {
  // The header templates are in sheet order, and each Field's control is a form control id that is
  // read from and written to the form.
  static DataSheetTemplateTable table({
      Open("試験情報"),
      Open("試料情報"),
      Field("土質名称", kSoilName),
      Field("試料の状態", kSampleState),
      Close("試料情報"),
      Open("供試体情報"),
      Field("供試体作成方法", kPreparation),
      Field("供試体の状態", kSpecimenState),
      Close("供試体情報"),
      Open("試験条件"),
      Field("試験過程", kTestProcess),
      Field("吸引法加圧法_試験方法", kSuctionMethod),
      Close("試験条件"),
  });
  return table;
}

DataSheetTemplateTable& PointTable() {
  // Field k of the block is grid field k + 1 (field 1, the number, is not written).
  static DataSheetTemplateTable table({
      Open("水分特性"),
      Field("試験方法", 2),
      Field("水分特性_土中水のポテンシャル", 3),
      Field("水分特性_含水比", 4),
      Field("水分特性_体積含水率", 5),
      Close("水分特性"),
  });
  return table;
}

DataSheetTemplateTable& TailTable() {
  // Closes 試験結果, which the layout opens as a literal line, and 試験情報, which HeaderTable opens. It
  // then writes the comment and closes the outermost element.
  static DataSheetTemplateTable table(
      {Close("試験結果"), Close("試験情報"), Field("コメント", kComment), Close("土の保水性試験データシート情報")});
  return table;
}

const GridProfile& PointGridProfile() {
  static const GridProfile profile = makePointProfile();
  return profile;
}

const GraphTitleTable& GraphTitles() {
  // The first row holds the one standard title; the second row is empty.
  static const GraphTitleTable titles = {{"1", "水分特性曲線", "0"}, {"", "", ""}};
  return titles;
}

plat::Layout FormLayout() {
  using plat::ControlKind;
  namespace st = plat::style;
  // The form is 616 wide, and each group box is inner = 600 wide. The summary edits stretch from x
  // 138 to the inner edge, giving a width of 462.
  const int width = 616, inner = width - 16;
  // The launcher fields go in first, and the form's own controls are appended after them.
  plat::Layout out;
  layout_parts::launcherFields(out, 12, 12, 16);
  const plat::Layout form = {
      {ControlKind::GroupBox, -1, "", 8, 42, inner, 134},
      // The soil name's list stays open below its edit; the other fields
      // stand beside it and under it.
      {ControlKind::Static, -1, "土質名称", 20, 63, 80, 17},
      {ControlKind::Combo, kSoilName, "", 104, 60, 190, 78, st::Simple},
      {ControlKind::Static, -1, "試料の状態", 306, 63, 96, 17},
      {ControlKind::Combo, kSampleState, "", 404, 60, 196, 200},
      {ControlKind::Static, -1, "供試体作成方法", 306, 91, 96, 17},
      {ControlKind::Combo, kPreparation, "", 404, 88, 196, 200},
      {ControlKind::Static, -1, "供試体の状態", 306, 119, 96, 17},
      {ControlKind::Combo, kSpecimenState, "", 404, 116, 100, 120, st::DropDownList},
      {ControlKind::Static, -1, "試験過程", 20, 147, 80, 17},
      {ControlKind::Combo, kTestProcess, "", 104, 144, 120, 120, st::DropDownList},
      {ControlKind::Static, -1, "試験方法", 306, 147, 96, 17},
      {ControlKind::Combo, kSuctionMethod, "", 404, 144, 130, 140, st::DropDownList},

      {ControlKind::GroupBox, -1, "", 8, 184, inner, 104},
      {ControlKind::Button, kSuctionButton, "吸引法加圧法", 20, 202, 110, 25},
      {ControlKind::Edit, kSuctionSummary, "", 138, 204, inner - 138, 21, st::ReadOnly | st::NoTabStop | st::Preview},
      {ControlKind::Button, kCentrifugeButton, "遠心法", 20, 230, 110, 25},
      {ControlKind::Edit, kCentrifugeSummary, "", 138, 232, inner - 138, 21,
       st::ReadOnly | st::NoTabStop | st::Preview},
      {ControlKind::Button, kGraphButton, "グラフ情報", 20, 258, 110, 25},
      {ControlKind::Edit, kGraphSummary, "", 138, 260, inner - 138, 21, st::ReadOnly | st::NoTabStop},

      {ControlKind::GroupBox, -1, "水分特性", 8, 296, inner, 252},
      {ControlKind::GroupBox, kFrame, "", 14, 312, inner - 12, 178, st::Hidden},
      {ControlKind::ListView, kList, "", 20, 316, 390, 170},
      {ControlKind::Edit, kEditor, "", 20, 316, 50, 17, st::Hidden},
      {ControlKind::Static, -1, "No", 20, 497, 50, 17},
      {ControlKind::Edit, kPointNo, "", 20, 516, 50, 21},
      {ControlKind::Static, -1, "試験方法", 76, 497, 160, 17},
      {ControlKind::Combo, kPointMethod, "", 76, 516, 160, 200},
      {ControlKind::Static, -1, "φ", 242, 497, 50, 17},
      {ControlKind::Edit, kPotential, "", 242, 516, 50, 21},
      {ControlKind::Static, -1, "ｗ", 298, 497, 50, 17},
      {ControlKind::Edit, kWaterContent, "", 298, 516, 50, 21},
      {ControlKind::Static, -1, "θ", 354, 497, 50, 17},
      {ControlKind::Edit, kVolumetric, "", 354, 516, 50, 21},
      // The record buttons beside the list.
      {ControlKind::Button, kAdd, "↑追加", 424, 316, 72, 25},
      {ControlKind::Button, kOverwrite, "↑上書き", 424, 346, 72, 25},
      {ControlKind::Button, kDelete, "削除", 424, 376, 72, 25},
      {ControlKind::Button, kMoveUp, "↑", 424, 406, 34, 25},
      {ControlKind::Button, kMoveDown, "↓", 462, 406, 34, 25},

      {ControlKind::Static, -1, "コメント", 12, 561, 56, 17},
      {ControlKind::Edit, kComment, "", 70, 558, width - 78, 21},
      {ControlKind::Button, kOk, "OK", width - 8 - 2 * 88 - 8, 590, 88, 25, st::DefaultButton},
      {ControlKind::Button, kCancel, "ｷｬﾝｾﾙ", width - 8 - 88, 590, 88, 25},
  };
  // The form's controls follow the launcher fields in the returned layout, in the order listed.
  out.insert(out.end(), form.begin(), form.end());
  return out;
}

const plat::StringTable& Strings() {
  // Merges the framework's and the list grid's strings with Wrtnt's own ids 906, 1013, 4002 and
  // 4018. Messages containing %1 take a value when they are shown.
  static const plat::StringTable strings = MergeStrings(
      {&FrameworkStrings(), &ListGridStrings()},
      {
          {906,
           "保存できません、%1 列目に 測定段階 の数値がありません.\n測定段階を入力するか、その列を削除して下さい."},
          {1013, "この列のデータをすべて消します.　\n （空白で上書きします.）"},
          {4002,
           "%1同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）"},
          {4018, "列を指定してください. （列をクリック）　"},
      });
  return strings;
}

}  // namespace vemtra::wrtnt
