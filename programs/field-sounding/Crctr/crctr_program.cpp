// Crctr: the data sheet of the soil density test with a core cutter. Up to
// eight measurements of 26 items in the column-entry grid, keyed by their
// measurement No.; every value is typed.
#include "framework/app/framework_strings.h"
#include "framework/app/program_registry.h"
#include "framework/view/form_builder.h"
#include "programs/field-sounding/shared/density_column_view.h"

namespace vemtra::crctr {

namespace {

constexpr int kSoilName = 1050;
constexpr int kComment = 1107;

const std::vector<DensityItem>& Items() {
  static const std::vector<DensityItem> items = {
      {1000, "No.", "測定No"},
      {1001, "カッタ-No", "カッタ-No"},
      {1002, "最大外径", "最大外径"},
      {1004, "最小内径", "最小内径"},
      {1005, "断面積比Ca", "断面積比"},
      {1006, "内径D1", "内径D1"},
      {1007, "内径D2", "内径D2"},
      {1008, "内径平均", "内径平均"},
      {1009, "高さ", "高さ"},
      {1010, "体積", "体積"},
      {1022, "質量", "質量", "m1"},
      {1023, "湿潤ｶｯﾀ-m2", "質量", "m2"},
      {1024, "湿潤土 m", "m2-m1"},
      {1025, "容器No", "容器No"},
      {1026, "ma", "ma"},
      {1027, "mb", "mb"},
      {1028, "mc", "mc"},
      {1029, "w", "w"},
      {1030, "容器No", "容器No"},
      {1031, "ma", "ma"},
      {1032, "mb", "mb"},
      {1033, "mc", "mc"},
      {1034, "w", "w"},
      {1035, "平均w", "平均 w"},
      {1036, "ρt", "ρt"},
      {1037, "ρd", "ρd"},
  };

  return items;
}

DataSheetTemplateTable& HeaderTable() {
  static DataSheetTemplateTable table({Open("試験情報"), Field("土質名称", kSoilName)});
  return table;
}

// Field k is item k; its entry field names it in messages.
DataSheetTemplateTable& MeasurementTable() {
  static DataSheetTemplateTable table = [] {
    const std::vector<DensityItem>& items = Items();
    size_t item = 0;
    auto field = [&](const char* name) { return Field(name, items.at(item++).entry); };
    std::vector<SheetLine> lines = {
        Open("測定"),
        field("測定No"),
        Open("コアカッターの諸元"),
        field("コアカッターNo"),
        field("コアカッターの最大外径"),
        field("コアカッターの最小内径"),
        field("断面積比"),
        field("コアカッターの刃先部分の内径D1"),
        field("コアカッターの刃先部分の内径D2"),
        field("内径の平均値"),
        field("コアカッターの高さ"),
        field("コアカッターの体積"),
        field("コアカッターの質量"),
        Close("コアカッターの諸元"),
        field("湿潤土_コアカッター質量"),
        field("湿潤土質量"),
    };
    for (int k = 0; k < 2; ++k) {
      lines.push_back(Open("含水比"));
      for (const char* name : {"容器No", "ma", "mb", "mc", "w"}) lines.push_back(field(name));
      lines.push_back(Close("含水比"));
    }
    for (const char* name : {"平均含水比", "湿潤密度", "乾燥密度"}) lines.push_back(field(name));
    lines.push_back(Close("測定"));
    return DataSheetTemplateTable(lines);
  }();
  return table;
}

DataSheetTemplateTable& TrailerTable() {
  static DataSheetTemplateTable table(
      {Close("試験情報"), Field("コメント", kComment), Close("コアカッターによる土の密度試験データシート情報")});
  return table;
}

const DensityColumnSpec& Spec();

plat::Layout Form() {
  namespace st = plat::style;
  const DensityColumnSpec& spec = Spec();
  const GridProfile grid = DensityColumnGrid(spec);
  FormBuilder f;
  f.launcherFields(8, 8);
  f.labelled("土質名称", kSoilName, 8, 36, 60, 220, true);
  int y = LayOutDensityGrid(f.out, spec, grid, 16, 90, 14, 7);
  f.labelled("コメント", kComment, 8, y, 60, 420);
  f.check(1079, "保存時 No順にソート", 500, y, 170);
  y += FormBuilder::kRowStep + 6;
  f.button(1058, "OK", 500, y, 88, st::DefaultButton);
  f.button(1059, "ｷｬﾝｾﾙ", 596, y, 88);
  return f.out;
}

const DensityColumnSpec& Spec() {
  static const DensityColumnSpec spec = [] {
    DensityColumnSpec s;
    s.items = Items();
    s.measurements = 8;
    s.plainHeadings = 4;
    s.header = &HeaderTable();
    s.measurement = &MeasurementTable();
    s.trailer = &TrailerTable();
    s.trailerNames = {"平均値", "/試験情報"};
    s.soilCombo = kSoilName;
    s.okButton = 1058;
    s.cancelButton = 1059;
    s.addButton = 1072;
    s.overwriteButton = 1073;
    s.deleteButton = 1074;
    s.lastEntry = 1037;
    s.toTopEntries = {1010, 1031};
    s.pickFocus = {{kSoilName, 1000}};
    s.form = Form;
    return s;
  }();
  return spec;
}

const plat::StringTable& Strings() {
  static const plat::StringTable strings = MergeStrings(
      {&FrameworkStrings(), &ListGridStrings(), &ColumnEntryGridStrings()},
      {
          {4002, "%1同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）"},
      });
  return strings;
}

}  // namespace

}  // namespace vemtra::crctr

VEMTRA_REGISTER_PROGRAM(Crctr, vemtra::crctr::Strings(),
                        [] { return std::make_unique<vemtra::CDensityColumnView>(vemtra::crctr::Spec()); });
