/*
 * Builds the templates of the test-condition section for each measuring method, the trailer that
 * closes the sheet with its comment, the form's control layout, and the program's string table.
 * MakeConditions picks the element prefix and the three method-specific fields. ConditionsTable
 * builds both method tables once, in a function-local static, and returns references into it.
 * FormLayout places its controls from top to bottom by advancing a running y.
 */
#include "programs/field-groundwater/Trclg/trclg_tables.h"

#include <string>

#include "framework/app/framework_strings.h"
#include "framework/view/sample_header.h"

namespace vemtra::trclg {

namespace {

// Method 0 gives the temperature prefix and any other value gives the resistivity one. Only the
// conditions group is closed here, so the method group and 試験情報 stay open.
DataSheetTemplateTable MakeConditions(int method) {
  const std::string p = method == 0 ? "温度測定" : "電気抵抗測定";
  std::vector<SheetLine> lines = {
      Open("試験情報"),
      Open(p),
      Open(p + "_試験条件"),
      Field(p + "_ボーリング掘進長", 1002),
      Field(p + "_孔内水位_検層前", 1003),
      Field(p + "_孔内水位_検層後", 1004),
      Field(p + "_有効水深", 1005),
      Open(p + "_ストレーナー区間"),
      Field(p + "_ストレーナー区間_上端深度", 1006),
      Field(p + "_ストレーナー区間_下端深度", 1007),
      Close(p + "_ストレーナー区間"),
      Field(p + "_塩ビ管内径", 1001),
      Field(p + "_水の体積", 1008),
  };
  // Only these three injection fields differ between the methods; the fields before and after them
  // are the same for both.
  if (method == 0) {
    lines.push_back(Field(p + "_投入水温", kTemperatureFields[0]));
    lines.push_back(Field(p + "_投入量", kTemperatureFields[1]));
    lines.push_back(Field(p + "_投入時間", kTemperatureFields[2]));
  } else {
    lines.push_back(Field(p + "_水温", kResistivityFields[0]));
    lines.push_back(Field(p + "_食塩濃度", kResistivityFields[1]));
    lines.push_back(Field(p + "_食塩投入量", kResistivityFields[2]));
  }
  lines.push_back(Field(p + "_天候", kWeather));
  lines.push_back(Field(p + "_測定開始時間", 1013));
  lines.push_back(Field(p + "_測定終了時間", 1014));
  lines.push_back(Close(p + "_試験条件"));
  return DataSheetTemplateTable(lines);
}

}  // namespace

DataSheetTemplateTable& ConditionsTable(int method) {
  static DataSheetTemplateTable tables[] = {MakeConditions(0), MakeConditions(1)};
  // Any method other than 1 falls back to table 0, so method 2 gets the temperature table. The
  // reference points into a static array shared by every caller.
  return tables[method == 1 ? 1 : 0];
}

DataSheetTemplateTable& TrailerTable() {
  // Closes the 試験情報 group that each conditions table leaves open, then adds the comment field,
  // then closes the sheet's outer group.
  static DataSheetTemplateTable table({
      Close("試験情報"),
      Field("コメント", kComment),
      Close("トレーサーによる地下水流動層検層データシート情報"),
  });
  return table;
}

plat::Layout FormLayout() {
  using plat::ControlKind;
  namespace st = plat::style;
  plat::Layout out;
  const unsigned ro = st::ReadOnly | st::NoTabStop;
  // The label is shifted down by 3 pixels so that its 18-high text lines up with the 21-high edit
  // placed beside it.
  auto label = [&](const std::string& text, int x, int y, int w) {
    out.push_back({ControlKind::Static, -1, text, x, y + 3, w, 18});
  };
  auto edit = [&](int id, const std::string& text, int x, int y, int lw, int w, unsigned flags = 0) {
    label(text, x, y, lw);
    // The edit begins 4 pixels past the end of its label, at x + lw + 4.
    out.push_back({ControlKind::Edit, id, "", x + lw + 4, y, w, 21, flags});
  };
  layout_parts::sampleHeader(out, {8, 8, 60, 120, 36, 60, 4, 18, 18, ro});

  out.push_back({ControlKind::GroupBox, -1, "測定方法", 8, 38, 300, 56});
  out.push_back({ControlKind::RadioButton, kRadioTemperature, "温度測定", 20, 60, 120, 20, st::Group});
  out.push_back({ControlKind::RadioButton, kRadioResistivity, "電気抵抗測定", 150, 60, 140, 20});

  // The three columns are 256 apart: 16, 272 and 528.
  const int lw = 128, fw = 90, c1 = 16, c2 = 272, c3 = 528;
  int y = 104;
  out.push_back({ControlKind::GroupBox, -1, "試験条件", 8, y, 768, 188});
  y += 20;
  edit(1002, "ボーリング掘進長", c1, y, lw, fw);
  edit(1003, "孔内水位 検層前", c2, y, lw, fw);
  edit(1004, "孔内水位 検層後", c3, y, lw, fw);
  y += 28;
  edit(1005, "有効水深", c1, y, lw, fw);
  // "ストレーナー区間深度" with its "上端" and "下端".
  label("ストレーナー区間深度", c2, y, 124);
  // The "上端" edit lands at c2 + 124 + 28 + 4 = 428 and ends at 518, which clears the third column
  // at 528.
  edit(1006, "上端", c2 + 124, y, 28, fw);
  edit(1007, "下端", c3, y, lw, fw);
  y += 28;
  edit(1001, "塩ビ管内径", c1, y, lw, fw);
  edit(1008, "水の体積", c2, y, lw, fw);
  label("天候", c3, y, lw);
  out.push_back({ControlKind::Combo, kWeather, "", c3 + lw + 4, y, fw + 20, 160, st::Sorted});
  y += 28;
  edit(1009, "投入水温", c1, y, lw, fw);
  edit(1010, "投入量", c2, y, lw, fw);
  edit(1011, "投入時間", c3, y, lw, fw);
  y += 28;
  edit(1024, "水温", c1, y, lw, fw);
  edit(1025, "食塩濃度", c2, y, lw, fw);
  edit(1026, "食塩投入量", c3, y, lw, fw);
  y += 28;
  edit(1013, "測定開始時間", c1, y, lw, fw);
  edit(1014, "測定終了時間", c2, y, lw, fw);

  // The conditions group ends at 104 + 188 = 292, so the record section starts 10 pixels below it.
  y = 302;
  label("測定記録データ", 8, y, 120);
  y += 24;
  out.push_back({ControlKind::Static, kTemperatureMark, "", 8, y + 3, 20, 18});
  out.push_back({ControlKind::Button, kTemperatureButton, "温度", 30, y, 90, 24});
  out.push_back({ControlKind::Edit, kTemperatureSummary, "", 126, y + 2, 650, 21, ro | st::Preview});
  y += 30;
  out.push_back({ControlKind::Static, kResistivityMark, "", 8, y + 3, 20, 18});
  out.push_back({ControlKind::Button, kResistivityButton, "電気抵抗", 30, y, 90, 24});
  out.push_back({ControlKind::Edit, kResistivitySummary, "", 126, y + 2, 650, 21, ro | st::Preview});
  y += 36;
  edit(kComment, "コメント", 8, y, 60, 704);
  y += 36;
  // The buttons end at 688 + 88 = 776, which matches the right edge of the conditions group (8 +
  // 768).
  out.push_back({ControlKind::Button, kOk, "OK", 592, y, 88, 26, st::DefaultButton});
  out.push_back({ControlKind::Button, kCancel, "ｷｬﾝｾﾙ", 688, y, 88, 26});
  return out;
}

const plat::StringTable& Strings() {
  static const plat::StringTable strings = MergeStrings(
      {&FrameworkStrings(), &ListGridStrings()},
      {
          {4002, "%1同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで "
                 "どれか削除して下さい）"},
      });
  return strings;
}

}  // namespace vemtra::trclg
