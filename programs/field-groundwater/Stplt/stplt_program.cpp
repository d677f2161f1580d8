// Stplt: the data sheet of ground-surface settlement measured with
// settlement plates. The installation of the plate and of the fixed
// reference pile, three sketch names, the measuring point and one row per
// reading date with the settlement and the fill height; nothing is computed.
#include "framework/app/program_registry.h"
#include "programs/field-groundwater/shared/monitoring_view.h"

namespace vemtra::stplt {

namespace {

using groundwater::FieldGroup;
using plat::ControlKind;

// The number of reading rows the grid holds, given as the first argument to MonitoringGridProfile.
constexpr int kRows = 96;

// Built once on first use. The three sketch fields share the element name "試験方法スケッチ" and differ
// only by control id (1009 to 1011), so their order in this list decides which sketch is which.
DataSheetTemplateTable& HeaderTable() {
  static DataSheetTemplateTable table({
      Open("試験情報"),
      Open("測定内容"),
      Field("対象地盤", 1077),
      Field("盛土材料", 1041),
      Field("最大粒径", 1005),
      Field("沈下板設置年月日", 1006),
      Field("沈下板設置場所", 1042),
      Field("沈下板仕様", 1022),
      Field("不動杭設置年月日", 1004),
      Field("不動杭設置場所", 1023),
      Field("不動杭仕様", 1024),
      Close("測定内容"),
      Field("試験方法スケッチ", 1009),
      Field("試験方法スケッチ", 1010),
      Field("試験方法スケッチ", 1011),
      Open("測定結果"),
      Field("測定地点No", 1012),
      Field("測定開始日", 1013),
  });
  return table;
}

// One reading date. Its ids 1014 to 1016 are the ones the grid columns in Grid bind, in the same
// order.
DataSheetTemplateTable& RowTable() {
  static DataSheetTemplateTable table({
      Open("測定"),
      Field("測定日", 1014),
      Field("沈下量", 1015),
      Field("盛土高さ", 1016),
      Close("測定"),
  });
  return table;
}

DataSheetTemplateTable& TrailerTable() {
  // The shared closing part of monitoring sheets, named with this sheet's title.
  static DataSheetTemplateTable table = groundwater::MonitoringTrailer("沈下板を用いた地表面沈下量測定");
  return table;
}

const GridProfile& Grid() {
  // The columns name the row table's ids in its order. The last column carries 2 where the others
  // carry 1.
  static const GridProfile profile = groundwater::MonitoringGridProfile(
      kRows, {{1, 1014, 96, "測定日"}, {1, 1015, 80, "沈下量"}, {2, 1016, 80, "盛土高さ"}});
  return profile;
}

const GraphTitleTable& GraphTitles() {
  // Two graph titles numbered "1" and "2", followed by an all-empty entry.
  static const GraphTitleTable titles = {{"1", "盛土高さ経時変化図", "0"}, {"2", "沈下量経時変化図", "0"}, {"", "", ""}};
  return titles;
}

plat::Layout Form() {
  groundwater::MonitoringFormSpec spec;
  spec.grid = &Grid();
  spec.sortText = "保存時";
  spec.sortLabel = "年月日順にソート";
  // 1077 and 1041 are combos without items here; Spec lists them as soil combos.
  const FieldGroup ground{"測定内容", 118, 160, {
      {"対象地盤", 1077, ControlKind::Combo},
      {"盛土材料", 1041, ControlKind::Combo},
      {"最大粒径", 1005},
  }};
  const FieldGroup plate{"", 118, 160, {
      {"沈下板設置年月日", 1006},
      {"沈下板設置場所", 1042, ControlKind::Combo},
      {"沈下板仕様", 1022, ControlKind::Combo},
  }};
  const FieldGroup pile{"", 118, 160, {
      {"不動杭設置年月日", 1004},
      {"不動杭設置場所", 1023, ControlKind::Combo},
      {"不動杭仕様", 1024, ControlKind::Combo},
  }};
  const FieldGroup sketch{"試験方法スケッチ", 118, 160, {
      {"測定方法概要", 1009},
      {"沈下板の構造", 1010},
      {"不動杭の構造", 1011},
  }};
  const FieldGroup point{"", 118, 160, {
      {"測定地点No", 1012},
      {"測定開始日", 1013},
  }};
  // Two rows of groups: ground, plate and pile across the top, then the sketches beside the
  // measuring point.
  spec.headerRows = {{ground, plate, pile}, {sketch, point}};
  return groundwater::MonitoringFormLayout(spec);
}

const groundwater::MonitoringSpec& Spec() {
  // Built once by the lambda. It holds pointers to the static tables above, which live as long as
  // the spec does.
  static const groundwater::MonitoringSpec spec = [] {
    groundwater::MonitoringSpec s;
    s.header = &HeaderTable();
    s.row = &RowTable();
    s.trailer = &TrailerTable();
    s.grid = &Grid();
    s.graphTitles = &GraphTitles();
    // The sketch names a new sheet shows in the three sketch fields.
    s.defaultSketches = {{1009, "SH01.TIF"}, {1010, "SH02.TIF"}, {1011, "SH03.TIF"}};
    s.soilCombos = {1077, 1041};
    s.comboItems = {
        {1042, {"盛土法尻"}},
        {1022, {"鋼板（400mm×400mm×10mm）", "鋼板（400mm×400mm×9mm）", "鋼製（400mm×400mm×10mm）"}},
        {1023, {"盛土側方部"}},
        {1024,
         {"木杭(末口50mm×50mm)", "木杭(末口10cm×10cm)", "木杭(末口15cm×15cm)", "木杭(10cm×10cm角)", "木杭(15cm×15cm角)"}},
    };
    // A function, not a layout: the layout is built only when the view calls it.
    s.form = Form;
    return s;
  }();
  return spec;
}

}  // namespace

}  // namespace vemtra::stplt

// Each view created gets a new CMonitoringView over the one static spec.
VEMTRA_REGISTER_PROGRAM(Stplt, vemtra::groundwater::MonitoringStrings(),
                        [] { return std::make_unique<vemtra::groundwater::CMonitoringView>(vemtra::stplt::Spec()); });
