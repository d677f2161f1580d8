// Stplt: the data sheet of ground-surface settlement measured with
// settlement plates. The installation of the plate and of the fixed
// reference pile, three sketch names, the measuring point and one row per
// reading date with the settlement and the fill height; nothing is computed.
#include "programs/field-groundwater/Stplt/stplt_tables.h"

#include "programs/field-groundwater/shared/monitoring_view.h"
#include "programs/field-groundwater/shared/record_columns.h"

namespace vemtra::stplt {

namespace {

using groundwater::FieldGroup;
using plat::ControlKind;

constexpr int kRows = 96;

DataSheetTemplateTable& HeaderTable() {
  static DataSheetTemplateTable table({
      Open("試験情報"),
      Open("測定内容"),
      Field("対象地盤", 1077, "対象地盤"),
      Field("盛土材料", 1041, "盛土材料"),
      Field("最大粒径", 1005, "最大粒径"),
      Field("沈下板設置年月日", 1006, "沈下板設置年月日"),
      Field("沈下板設置場所", 1042, "沈下板設置場所"),
      Field("沈下板仕様", 1022, "沈下板仕様"),
      Field("不動杭設置年月日", 1004, "不動杭設置年月日"),
      Field("不動杭設置場所", 1023, "不動杭設置場所"),
      Field("不動杭仕様", 1024, "不動杭仕様"),
      Close("測定内容"),
      Field("試験方法スケッチ", 1009, "測定方法概要"),
      Field("試験方法スケッチ", 1010, "沈下板の構造"),
      Field("試験方法スケッチ", 1011, "不動杭の構造"),
      Open("測定結果"),
      Field("測定地点No", 1012, "測定地点No"),
      Field("測定開始日", 1013, "測定開始日"),
  });
  return table;
}

// Each field line carries its grid column's two numbers, so RowTable and Grid both come from this
// one list and cannot drift apart. For example, 沈下量 becomes both the row field 1015 and an 80-wide
// grid column.
const std::vector<groundwater::ColumnLine>& RowLines() {
  static const std::vector<groundwater::ColumnLine> lines = {
      Open("測定"),
      {Field("測定日", 1014, "測定日"), 1, 96},
      {Field("沈下量", 1015, "沈下量"), 1, 80},
      {Field("盛土高さ", 1016, "盛土高さ"), 2, 80},
      Close("測定"),
  };
  return lines;
}

DataSheetTemplateTable& RowTable() {
  // The row table made from the field lines of RowLines, with the column numbers left aside.
  static DataSheetTemplateTable table = groundwater::RecordTableOf(RowLines());
  return table;
}

DataSheetTemplateTable& TrailerTable() {
  static DataSheetTemplateTable table = groundwater::MonitoringTrailer("沈下板を用いた地表面沈下量測定");
  return table;
}

const GridProfile& Grid() {
  // The columns follow the fields of RowLines in order, with their widths, under the first kRows
  // argument.
  static const GridProfile profile = groundwater::MonitoringGridProfile(kRows, groundwater::GridColumnsOf(RowLines()));
  return profile;
}

const GraphTitleTable& GraphTitles() {
  static const GraphTitleTable titles = {{"1", "盛土高さ経時変化図", "0"}, {"2", "沈下量経時変化図", "0"}, {"", "", ""}};
  return titles;
}

plat::Layout Form() {
  groundwater::MonitoringFormSpec spec;
  spec.grid = &Grid();
  // Each header field captioned as its line of the header table declares.
  auto f = [](int id, ControlKind kind = ControlKind::Edit) {
    return groundwater::TableField(HeaderTable(), id, kind);
  };
  spec.sortText = "保存時";
  spec.sortLabel = "年月日順にソート";
  // The ground, plate, pile and sketch groups, built from the header table's lines.
  const groundwater::EmbankmentHeaderGroups g = groundwater::EmbankmentHeader(HeaderTable());
  // The only header group kept here: the point number and the start date.
  const FieldGroup point{"", 118, 160, {
      f(1012),
      f(1013),
  }};
  spec.headerRows = {{g.ground, g.plate, g.pile}, {g.sketch, point}};
  return groundwater::MonitoringFormLayout(spec);
}

}  // namespace

// Built once. Its pointers refer to the function-local static tables, which live as long as it
// does.
const groundwater::MonitoringSpec& Spec() {
  static const groundwater::MonitoringSpec spec = [] {
    groundwater::MonitoringSpec s;
    s.header = &HeaderTable();
    s.row = &RowTable();
    s.trailer = &TrailerTable();
    s.grid = &Grid();
    s.graphTitles = &GraphTitles();
    s.defaultSketches = {{1009, "SH01.TIF"}, {1010, "SH02.TIF"}, {1011, "SH03.TIF"}};
    s.soilCombos = {1077, 1041};
    s.comboItems = {
        {1042, {"盛土法尻"}},
        {1022, {"鋼板（400mm×400mm×10mm）", "鋼板（400mm×400mm×9mm）", "鋼製（400mm×400mm×10mm）"}},
        {1023, {"盛土側方部"}},
        {1024,
         {"木杭(末口50mm×50mm)", "木杭(末口10cm×10cm)", "木杭(末口15cm×15cm)", "木杭(10cm×10cm角)", "木杭(15cm×15cm角)"}},
    };
    // Stored as a function, so the layout is built when the view asks for it.
    s.form = Form;
    return s;
  }();
  return spec;
}

}  // namespace vemtra::stplt
