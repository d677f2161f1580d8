#include "programs/lab-physical/Wrtnt/wrtnt_tables.h"

#include "framework/app/framework_strings.h"
#include "framework/view/grid_layout.h"
#include "framework/app/run_state.h"

namespace vemtra::wrtnt {

namespace {


GridProfile makePointProfile() {
  GridProfile p;
  p.shape = GridShape::RowRecords;
  p.records = kPointRows;
  p.fields = kPointFields;
  p.columns = {{1, kPointNo, 50, "No."},
               {1, kPointMethod, 160, "試験方法"},
               {1, kPotential, 50, "φ"},
               {1, kWaterContent, 50, "ｗ"},
               {2, kVolumetric, 50, "θ"}};
  // The key is compared as text; it must start like a number.
  p.keyKind = KeyKind::Text;
  p.keyField = 1;
  p.keyRules = {{1, true}};
  p.keyLabel = "No.";
  p.addButton = kAdd;
  p.overwriteButton = kOverwrite;
  p.deleteButton = kDelete;
  p.movePrevButton = kMoveUp;
  p.moveNextButton = kMoveDown;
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
  SectionBounds suction{"吸引法加圧法_供試体", "試験結果"};
  suction.endLineIncluded = false;
  suction.fallbackEndName = "水分特性";
  SectionBounds centrifuge{"遠心法_供試体", "試験結果"};
  centrifuge.endLineIncluded = false;
  centrifuge.fallbackEndName = "水分特性";
  SectionBounds graphBounds{"グラフ DTD_version", "/試験結果"};
  graphBounds.startNameContained = true;
  graphBounds.endLineIncluded = false;
  return {
      {"\\B0001.tmp", suction, specimens},
      {"\\B0002.tmp", centrifuge, specimens},
      {"\\B0000.tmp", graphBounds, graph},
  };
}

DataSheetTemplateTable& HeaderTable() {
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
  static DataSheetTemplateTable table(
      {Close("試験結果"), Close("試験情報"), Field("コメント", kComment), Close("土の保水性試験データシート情報")});
  return table;
}

const GridProfile& PointGridProfile() {
  static const GridProfile profile = makePointProfile();
  return profile;
}

const GraphTitleTable& GraphTitles() {
  static const GraphTitleTable titles = {{"1", "水分特性曲線", "0"}, {"", "", ""}};
  return titles;
}

plat::Layout FormLayout() {
  using plat::ControlKind;
  namespace st = plat::style;
  const int width = 616, inner = width - 16;
  plat::Layout out;
  layout_parts::launcherFields(out, 12, 12, 16);
  const plat::Layout form = {
      {ControlKind::GroupBox, -1, "", 8, 42, inner, 106},
      {ControlKind::Static, -1, "土質名称", 20, 63, 80, 17},
      {ControlKind::Combo, kSoilName, "", 104, 60, 300, 200},
      {ControlKind::Static, -1, "試料の状態", 20, 91, 80, 17},
      {ControlKind::Combo, kSampleState, "", 104, 88, 180, 200},
      {ControlKind::Static, -1, "供試体作成方法", 300, 91, 100, 17},
      {ControlKind::Combo, kPreparation, "", 404, 88, 196, 200},
      {ControlKind::Static, -1, "供試体の状態", 20, 119, 80, 17},
      {ControlKind::Combo, kSpecimenState, "", 104, 116, 100, 120, st::DropDownList},
      {ControlKind::Static, -1, "試験過程", 214, 119, 60, 17},
      {ControlKind::Combo, kTestProcess, "", 276, 116, 120, 120, st::DropDownList},
      {ControlKind::Static, -1, "試験方法", 408, 119, 60, 17},
      {ControlKind::Combo, kSuctionMethod, "", 470, 116, 130, 140, st::DropDownList},

      {ControlKind::GroupBox, -1, "", 8, 156, inner, 104},
      {ControlKind::Button, kSuctionButton, "吸引法加圧法", 20, 174, 110, 25},
      {ControlKind::Edit, kSuctionSummary, "", 138, 176, inner - 138, 21, st::ReadOnly | st::NoTabStop},
      {ControlKind::Button, kCentrifugeButton, "遠心法", 20, 202, 110, 25},
      {ControlKind::Edit, kCentrifugeSummary, "", 138, 204, inner - 138, 21, st::ReadOnly | st::NoTabStop},
      {ControlKind::Button, kGraphButton, "グラフ情報", 20, 230, 110, 25},
      {ControlKind::Edit, kGraphSummary, "", 138, 232, inner - 138, 21, st::ReadOnly | st::NoTabStop},

      {ControlKind::GroupBox, -1, "水分特性", 8, 268, inner, 280},
      {ControlKind::GroupBox, kFrame, "", 14, 284, inner - 12, 178, st::Hidden},
      {ControlKind::ListView, kList, "", 20, 288, 390, 170},
      {ControlKind::Edit, kEditor, "", 20, 288, 50, 17, st::Hidden},
      {ControlKind::Static, -1, "No", 20, 469, 50, 17},
      {ControlKind::Edit, kPointNo, "", 20, 488, 50, 21},
      {ControlKind::Static, -1, "試験方法", 76, 469, 160, 17},
      {ControlKind::Combo, kPointMethod, "", 76, 488, 160, 200},
      {ControlKind::Static, -1, "φ", 242, 469, 50, 17},
      {ControlKind::Edit, kPotential, "", 242, 488, 50, 21},
      {ControlKind::Static, -1, "ｗ", 298, 469, 50, 17},
      {ControlKind::Edit, kWaterContent, "", 298, 488, 50, 21},
      {ControlKind::Static, -1, "θ", 354, 469, 50, 17},
      {ControlKind::Edit, kVolumetric, "", 354, 488, 50, 21},
      {ControlKind::Button, kAdd, "↑追加", 20, 516, 64, 25},
      {ControlKind::Button, kOverwrite, "↑上書き", 90, 516, 72, 25},
      {ControlKind::Button, kDelete, "削除", 168, 516, 52, 25},
      {ControlKind::Button, kMoveUp, "↑", 226, 516, 30, 25},
      {ControlKind::Button, kMoveDown, "↓", 262, 516, 30, 25},

      {ControlKind::Static, -1, "コメント", 12, 561, 56, 17},
      {ControlKind::Edit, kComment, "", 70, 558, width - 78, 21},
      {ControlKind::Button, kOk, "OK", width - 8 - 2 * 88 - 8, 590, 88, 25, st::DefaultButton},
      {ControlKind::Button, kCancel, "ｷｬﾝｾﾙ", width - 8 - 88, 590, 88, 25},
  };
  out.insert(out.end(), form.begin(), form.end());
  return out;
}

const plat::StringTable& Strings() {
  static const plat::StringTable strings = MergeStrings({&FrameworkStrings(), &ListGridStrings()}, {
      {1013, "この列のデータをすべて消します.　\n （空白で上書きします.）"},
      {4002, "%1同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）"},
      {4018, "列を指定してください. （列をクリック）　"},
  });
  return strings;
}

}  // namespace vemtra::wrtnt
