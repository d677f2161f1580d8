// Crctr: the data sheet of the soil density test with a core cutter. Up to
// eight measurements of 26 items in the column-entry grid, keyed by their
// measurement No.; every value is typed.
#include "programs/field-sounding/Crctr/crctr_tables.h"

#include "framework/app/framework_strings.h"
#include "framework/view/form_builder.h"
#include "programs/field-sounding/shared/density_column_view.h"

namespace vemtra::crctr {

namespace {

// These entry fields are used both by the header and trailer tables and by the form: the soil name
// combo and the comment.
constexpr int kSoilName = 1050;
constexpr int kComment = 1107;

DataSheetTemplateTable& HeaderTable() {
  // This is a function-local static: it is built on the first call, and the same object is
  // returned by reference after that.
  static DataSheetTemplateTable table({Open("試験情報"), Field("土質名称", kSoilName)});
  return table;
}

// The measurement section: each item's line with its entry field (which
// names it in messages), its row label and its caption on the form.
const std::vector<DensityLine>& MeasurementLines() {
  // The list is built once by an immediately invoked lambda. The sheet's lines follow this order,
  // and Spec() takes its items from the same list.
  static const std::vector<DensityLine> lines = [] {
    std::vector<DensityLine> l = {
        Open("測定"),
        {Field("測定No", 1000), "No.", "測定No"},
        Open("コアカッターの諸元"),
        {Field("コアカッターNo", 1001), "カッタ-No", "カッタ-No"},
        {Field("コアカッターの最大外径", 1002), "最大外径", "最大外径"},
        {Field("コアカッターの最小内径", 1004), "最小内径", "最小内径"},
        {Field("断面積比", 1005), "断面積比Ca", "断面積比"},
        {Field("コアカッターの刃先部分の内径D1", 1006), "内径D1", "内径D1"},
        {Field("コアカッターの刃先部分の内径D2", 1007), "内径D2", "内径D2"},
        {Field("内径の平均値", 1008), "内径平均", "内径平均"},
        {Field("コアカッターの高さ", 1009), "高さ", "高さ"},
        {Field("コアカッターの体積", 1010), "体積", "体積"},
        {Field("コアカッターの質量", 1022), "質量", "質量", "m1"},
        Close("コアカッターの諸元"),
        {Field("湿潤土_コアカッター質量", 1023), "湿潤ｶｯﾀ-m2", "質量", "m2"},
        {Field("湿潤土質量", 1024), "湿潤土 m", "m2-m1"},
    };
    // Two water contents, 1025 to 1029 and 1030 to 1034.
    int id = 1025;
    // Both passes share one counter. The first pass gives 容器No to w the ids 1025 to 1029, and the
    // second gives them 1030 to 1034, so the next fixed id is 1035.
    for (int k = 0; k < 2; ++k) {
      l.push_back(Open("含水比"));
      // Each name serves as the element, the row label and the caption alike.
      for (const char* name : {"容器No", "ma", "mb", "mc", "w"}) l.push_back({Field(name, id++), name, name});
      l.push_back(Close("含水比"));
    }
    l.push_back({Field("平均含水比", 1035), "平均w", "平均 w"});
    l.push_back({Field("湿潤密度", 1036), "ρt", "ρt"});
    l.push_back({Field("乾燥密度", 1037), "ρd", "ρd"});
    l.push_back(Close("測定"));
    return l;
  }();
  return lines;
}

DataSheetTemplateTable& MeasurementTable() {
  // Because the measurement lines and Spec().items are derived from the same list, the sheet and
  // the grid items stay in step.
  static DataSheetTemplateTable table(DensitySheetLinesOf(MeasurementLines()));
  return table;
}

DataSheetTemplateTable& TrailerTable() {
  static DataSheetTemplateTable table(
      {Close("試験情報"), Field("コメント", kComment), Close("コアカッターによる土の密度試験データシート情報")});
  return table;
}

plat::Layout Form() {
  namespace st = plat::style;
  const DensityColumnSpec& spec = Spec();
  const GridProfile grid = DensityColumnGrid(spec);
  FormBuilder f;
  f.launcherFields(8, 8);
  f.labelled("土質名称", kSoilName, 8, 36, 60, 220, true);
  // LayOutDensityGrid returns the y below the grid, and the comment row is placed there.
  int y = LayOutDensityGrid(f.out, spec, grid, 16, 90, 14, 7);
  f.labelled("コメント", kComment, 8, y, 60, 420);
  f.check(1079, "保存時 No順にソート", 500, y, 170);
  // The buttons sit one row step plus 6 below the comment row.
  y += FormBuilder::kRowStep + 6;
  // Ids 1058 and 1059 are the ones Spec() gives as okButton and cancelButton, so the two must stay
  // equal.
  f.button(1058, "OK", 500, y, 88, st::DefaultButton);
  f.button(1059, "ｷｬﾝｾﾙ", 596, y, 88);
  return f.out;
}

}  // namespace

const DensityColumnSpec& Spec() {
  // lastEntry 1037 is the dry density, the last item. toTopEntries name 1010, the cutter volume,
  // and 1031, the ma of the second water content.
  static const DensityColumnSpec spec = [] {
    DensityColumnSpec s;
    s.items = DensityItemsOf(MeasurementLines());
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
    // Pairs the soil name combo with 1000, the measurement No. field.
    s.pickFocus = {{kSoilName, 1000}};
    // Form is stored here, not called. It reads Spec() itself, so calling it inside this lambda
    // would re-enter the static's initialization.
    s.form = Form;
    return s;
  }();
  return spec;
}

const plat::StringTable& Strings() {
  // Merges the framework, list-grid, column-entry-grid and density tables, and adds no strings of
  // its own.
  static const plat::StringTable strings =
      MergeStrings({&FrameworkStrings(), &ListGridStrings(), &ColumnEntryGridStrings(), &DensityColumnStrings()}, {});
  return strings;
}

}  // namespace vemtra::crctr
