// Rigau: the data sheet of the soil density test with an RI gauge. The
// gauge, its calibration and count rates, and up to 32 measurement points
// of ten items in the column-entry grid, keyed by their measurement No.;
// every value is typed.
#include "programs/field-sounding/Rigau/rigau_tables.h"

#include "framework/app/framework_strings.h"
#include "framework/view/form_builder.h"
#include "programs/field-sounding/shared/density_column_view.h"

namespace vemtra::rigau {

namespace {

constexpr int kGaugeKind = 1077;
constexpr int kSoilName = 1047;
constexpr int kWetEquation = 1048;
constexpr int kWaterEquation = 1052;
constexpr int kComment = 1031;
// The eight calibration constants: {symbol, value}.
constexpr int kConstants[8][2] = {{1001, 1008}, {1009, 1010}, {1011, 1000}, {1012, 1013},
                                  {1014, 1015}, {1016, 1017}, {1018, 1019}, {1020, 1021}};

DataSheetTemplateTable& HeaderTable() {
  static DataSheetTemplateTable table = [] {
    std::vector<SheetLine> lines = {
        Open("試験情報"),
        Open("RI計器の種類_番号No"),
        Field("RI計器の種類", kGaugeKind),
        Field("RI計器型番", 1003),
        Field("RI計器No", 1004),
        Close("RI計器の種類_番号No"),
        Field("土質名称", kSoilName),
        Open("校正式"),
        Field("校正式_湿潤密度", kWetEquation),
        Field("校正式_含水量", kWaterEquation),
        Close("校正式"),
    };
    for (const auto& [symbol, value] : kConstants) {
      lines.push_back(Open("校正定数"));
      lines.push_back(Field("校正定数_記号", symbol));
      lines.push_back(Field("校正定数_値", value));
      lines.push_back(Close("校正定数"));
    }
    // The count rates: 1022 to 1024, then 1025 to 1027.
    int id = 1022;
    for (const char* group : {"ガンマ線計数率", "中性子計数率"}) {
      const std::string g = group;
      lines.push_back(Open(g));
      for (const char* rate : {"_標準体計数率", "_標準体バックグラウンド", "_現場バックグラウンド計数率"})
        lines.push_back(Field(g + rate, id++));
      lines.push_back(Close(g));
    }
    return DataSheetTemplateTable(lines);
  }();
  return table;
}

// The measurement section: each item's line with its entry field (which
// names it in messages), its row label and its caption on the form.
const std::vector<DensityLine>& MeasurementLines() {
  static const std::vector<DensityLine> lines = {
      Open("測定"),
      {Field("測定No", 1028), "測定No", "測定No"},
      {Field("測定地点", 1029), "測定地点", "地点"},
      {Field("ガンマ線現場計数率", 1030), "Ng", "Ng"},
      {Field("中性子現場計数率", 1035), "Nn", "Nn"},
      {Field("ガンマ線計数率比", 1036), "Rg", "Rg"},
      {Field("中性子計数率比", 1037), "Rn", "Rn"},
      {Field("含水量", 1038), "含水量ρm", "ρm"},
      {Field("湿潤密度", 1039), "湿潤 ρt", "ρt"},
      {Field("乾燥密度", 1040), "乾燥 ρd", "ρd"},
      {Field("含水比", 1041), "含水比 w", "w"},
      Close("測定"),
  };
  return lines;
}

DataSheetTemplateTable& MeasurementTable() {
  static DataSheetTemplateTable table(DensitySheetLinesOf(MeasurementLines()));
  return table;
}

DataSheetTemplateTable& TrailerTable() {
  static DataSheetTemplateTable table(
      {Close("試験情報"), Field("コメント", kComment), Close("RI計器による土の密度試験データシート情報")});
  return table;
}

plat::Layout Form() {
  namespace st = plat::style;
  const DensityColumnSpec& spec = Spec();
  const GridProfile grid = DensityColumnGrid(spec);
  FormBuilder f;
  f.launcherFields(8, 8);
  int y = 36;
  const int step = FormBuilder::kRowStep;
  // The gauge and the calibration equations.
  f.group("RI 計器", 8, y, 330, 18 + 2 * step);
  f.labelled("種類", kGaugeKind, 16, y + 20, 40, 110, true);
  f.labelled("型番", 1003, 172, y + 20, 40, 110);
  f.labelled("No", 1004, 16, y + 20 + step, 40, 110);
  f.labelled("土質名称", kSoilName, 172, y + 20 + step, 56, 100, true);
  f.group("校正式", 346, y, 420, 18 + 2 * step);
  f.labelled("湿潤密度", kWetEquation, 354, y + 20, 60, 340, true);
  f.labelled("含水量", kWaterEquation, 354, y + 20 + step, 60, 340, true);
  y += 18 + 2 * step + 6;
  // The calibration constants: symbol and value side by side, four a row.
  f.group("校正定数", 8, y, 758, 18 + 2 * step);
  for (int i = 0; i < 8; ++i) {
    const int x = 16 + (i % 4) * 186, ry = y + 20 + (i / 4) * step;
    f.labelled("記号", kConstants[i][0], x, ry, 30, 40);
    f.labelled("値", kConstants[i][1], x + 72, ry, 18, 86);
  }
  y += 18 + 2 * step + 6;
  // The count rates.
  // The standard block's rate and background, then the site's background.
  const char* groups[2] = {"ガンマ線計数率", "中性子計数率"};
  const char* symbols[2][3] = {{"Sg", "SgBG", "NgBG"}, {"Sn", "SnBG", "NnBG"}};
  const int rates[2][3] = {{1022, 1023, 1024}, {1025, 1026, 1027}};
  for (int g = 0; g < 2; ++g) {
    const int gx = 8 + g * 383, ry = y + 20;
    f.group(groups[g], gx, y, 375, 18 + 2 * step);
    f.label("標準体", gx + 8, ry, 48);
    f.labelled(symbols[g][0], rates[g][0], gx + 58, ry, 40, 70);
    f.labelled(symbols[g][1], rates[g][1], gx + 178, ry, 40, 70);
    f.label("現場", gx + 8, ry + step, 48);
    f.labelled(symbols[g][2], rates[g][2], gx + 58, ry + step, 40, 70);
  }
  y += 18 + 2 * step + 28;
  // Every item row of the grid in view, with its horizontal scroll bar;
  // the sort box beside the record buttons, OK and Cancel beside the
  // comment, so that the form fits its window.
  y = LayOutDensityGrid(f.out, spec, grid, 16, y, 10, 2);
  int buttonsY = y;
  for (const auto& c : f.out)
    if (c.id == spec.addButton) buttonsY = c.y;
  f.check(1079, "保存時 No順にソート", 330, buttonsY + 2, 170);
  f.labelled("コメント", kComment, 8, y, 60, 420);
  f.button(1032, "OK", 500, y, 88, st::DefaultButton);
  f.button(1033, "ｷｬﾝｾﾙ", 596, y, 88);
  return f.out;
}

}  // namespace

const DensityColumnSpec& Spec() {
  static const DensityColumnSpec spec = [] {
    DensityColumnSpec s;
    s.items = DensityItemsOf(MeasurementLines());
    s.measurements = 32;
    s.plainHeadings = 8;
    s.header = &HeaderTable();
    s.measurement = &MeasurementTable();
    s.trailer = &TrailerTable();
    s.trailerNames = {"測定結果", "/試験情報"};
    s.soilCombo = kSoilName;
    s.okButton = 1032;
    s.cancelButton = 1033;
    s.addButton = 1049;
    s.addText = "追 加";
    s.overwriteButton = 1050;
    s.deleteButton = 1051;
    s.lastEntry = 1041;
    s.pickFocus = {{kGaugeKind, 1003}, {kSoilName, 1001}, {kWetEquation, 1001}, {kWaterEquation, 1001}};
    s.comboItems = {{kGaugeKind, {"透過型", "散乱型"}},
                    {kWetEquation, {"loge(Rg)=A+B・ρt"}},
                    {kWaterEquation, {"loge(Rn)=C+D・(ρm+E・ρmi)+F・ρdi"}}};
    s.form = Form;
    return s;
  }();
  return spec;
}

const plat::StringTable& Strings() {
  static const plat::StringTable strings =
      MergeStrings({&FrameworkStrings(), &ListGridStrings(), &ColumnEntryGridStrings(), &DensityColumnStrings()}, {});
  return strings;
}

}  // namespace vemtra::rigau
