// Xarms: the data sheet of vertical displacement inside an embankment
// measured with cross-arm settlement gauges. The embankment and the
// installation, two sketch names, the measuring point and gauge, and one
// row per reading date with the gauge height, the vertical displacement and
// the fill height; nothing is computed.
#include "programs/field-groundwater/Xarms/xarms_tables.h"

#include "programs/field-groundwater/shared/monitoring_view.h"
#include "programs/field-groundwater/shared/record_columns.h"

namespace vemtra::xarms {

namespace {

using groundwater::FieldGroup;
using plat::ControlKind;

constexpr int kRows = 180;

DataSheetTemplateTable& HeaderTable() {
  static DataSheetTemplateTable table({
      Open("試験情報"),
      Open("測定内容"),
      Field("盛土材料", 1077, "盛土材料"),
      Field("最大粒径", 1003, "最大粒径"),
      Field("設置年月日", 1005, "設置年月日"),
      Field("設置場所", 1041, "設置場所"),
      Field("測定用具の仕様", 1042, "測定用具仕様"),
      Field("製造No", 1001, "製造No"),
      Close("測定内容"),
      Field("試験方法スケッチ", 1004, "平面"),
      Field("試験方法スケッチ", 1007, "深さ方向"),
      Open("測定結果"),
      Field("測定地点No", 1008, "測定地点No"),
      Field("沈下計", 1009, "沈下計"),
      Field("測定開始日", 1010, "測定開始日"),
  });
  return table;
}

const std::vector<groundwater::ColumnLine>& RowLines() {
  static const std::vector<groundwater::ColumnLine> lines = {
      Open("測定"),
      {Field("測定日", 1011, "測定日"), 1, 76},
      {Field("沈下計の高さ", 1012, "沈下計高さ"), 1, 76},
      {Field("鉛直変位量", 1013, "鉛直変位量"), 2, 76},
      {Field("盛土高さ", 1014, "盛土高さ"), 2, 76},
      Close("測定"),
  };
  return lines;
}

DataSheetTemplateTable& RowTable() {
  static DataSheetTemplateTable table = groundwater::RecordTableOf(RowLines());
  return table;
}

DataSheetTemplateTable& TrailerTable() {
  static DataSheetTemplateTable table = groundwater::MonitoringTrailer("クロスアーム式沈下計を用いた盛土内鉛直変位測定");
  return table;
}

const GridProfile& Grid() {
  static const GridProfile profile = groundwater::MonitoringGridProfile(kRows, groundwater::GridColumnsOf(RowLines()));
  return profile;
}

const GraphTitleTable& GraphTitles() {
  static const GraphTitleTable titles = {
      {"1", "盛土高さ経時変化図", "0"}, {"2", "鉛直変位量経時変化図", "0"}, {"", "", ""}};
  return titles;
}

plat::Layout Form() {
  groundwater::MonitoringFormSpec spec;
  spec.grid = &Grid();
  // Each header field captioned as its line of the header table declares.
  auto f = [](int id, ControlKind kind = ControlKind::Edit) {
    return groundwater::TableField(HeaderTable(), id, kind);
  };
  const FieldGroup content{"", 100, 180, {
      f(1077, ControlKind::Combo),
      f(1003),
      f(1005),
      f(1041, ControlKind::Combo),
      f(1042, ControlKind::Combo),
      f(1001),
  }};
  const FieldGroup sketch{"試験方法スケッチ", 100, 180, {f(1004), f(1007)}};
  const FieldGroup point{"", 100, 180, {f(1008), f(1009), f(1010)}};
  spec.headerRows = {{content, sketch, point}};
  return groundwater::MonitoringFormLayout(spec);
}

}  // namespace

const groundwater::MonitoringSpec& Spec() {
  static const groundwater::MonitoringSpec spec = [] {
    groundwater::MonitoringSpec s;
    s.header = &HeaderTable();
    s.row = &RowTable();
    s.trailer = &TrailerTable();
    s.grid = &Grid();
    s.graphTitles = &GraphTitles();
    s.defaultSketches = {{1004, "SH01.TIF"}, {1007, "SH02.TIF"}};
    s.soilCombos = {1077};
    s.comboItems = {
        {1041, {"盛土中央", "盛土法尻", "盛土側方部"}},
        {1042, {"電磁式沈下計", "電気式変位計", "機械式変位計"}},
    };
    s.form = Form;
    return s;
  }();
  return spec;
}

}  // namespace vemtra::xarms
