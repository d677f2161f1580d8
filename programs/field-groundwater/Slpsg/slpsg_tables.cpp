// Slpsg: the data sheet of a landslide's sliding surface measured with
// borehole strain gauges. The installation, two sketch names, the measuring
// point, and one row per reading date and depth with the gauge readings Nμ,
// Rμ and Iμ, the initial value, the change at that depth and the
// accumulated change; nothing is computed. A reading of the sheet holds one
// depth block per depth; the two gauge-model combos keep a history file
// shared with other programs.
#include "programs/field-groundwater/Slpsg/slpsg_tables.h"

#include "programs/field-groundwater/shared/monitoring_view.h"
#include "programs/field-groundwater/shared/record_columns.h"

namespace vemtra::slpsg {

namespace {

using groundwater::FieldGroup;
using plat::ControlKind;

constexpr int kRows = 150;
constexpr int kDepthColumn = 2;
inline constexpr const char* kHistoryFile = "\\DicMntrsCO.txt";

DataSheetTemplateTable& HeaderTable() {
  static DataSheetTemplateTable table({
      Open("試験情報"),
      Open("測定内容"),
      Field("設置年月日", 1002, "設置年月日"),
      Field("地盤高", 1003, "地盤高"),
      Field("設置場所", 1077, "設置場所"),
      Field("設置方向", 1041, "設置方向"),
      Field("地中ひずみ計の仕様", 1042, "地中ひずみ計の仕様"),
      Field("測定用具の仕様", 1022, "測定用具の仕様"),
      Close("測定内容"),
      Field("試験方法スケッチ", 1004, "設置位置"),
      Field("試験方法スケッチ", 1007, "設置深さ"),
      Open("測定結果"),
      Field("測定地点No", 1008, "測定地点No"),
      Field("測定開始日", 1009, "測定開始日"),
  });
  return table;
}

// One reading with one depth block.
const std::vector<groundwater::ColumnLine>& RowLines() {
  static const std::vector<groundwater::ColumnLine> lines = {
      Open("測定"),
      {Field("測定日", 1010, "測定日"), 1, 84},
      Open("測定値"),
      {Field("設置深度", 1011, "設置深度"), 1, 66},
      {Field("地中ひずみ計の測定値Nμ", 1012, "Nμ"), 1, 52},
      {Field("地中ひずみ計の測定値Rμ", 1013, "Rμ"), 1, 52},
      {Field("地中ひずみ計の測定値Iμ", 1014, "Iμ"), 1, 52},
      {Field("初期値", 1015, "Ioμ"), 1, 52},
      {Field("各深さでの変動量", 1016, "Sμ"), 1, 52},
      {Field("累積変動量", 1017, "ΣSμ"), 2, 52},
      Close("測定値"),
      Close("測定"),
  };
  return lines;
}

DataSheetTemplateTable& RowTable() {
  static DataSheetTemplateTable table = groundwater::RecordTableOf(RowLines());
  return table;
}

DataSheetTemplateTable& TrailerTable() {
  static DataSheetTemplateTable table = groundwater::MonitoringTrailer("地中ひずみ計を用いた地すべり面測定");
  return table;
}

const GridProfile& Grid() {
  static const GridProfile profile = [] {
    GridProfile p = groundwater::MonitoringGridProfile(kRows, groundwater::GridColumnsOf(RowLines()));
    p.entryKeyFields = {1, kDepthColumn};  // a date has a reading at each depth
    return p;
  }();
  return profile;
}

const GraphTitleTable& GraphTitles() {
  static const GraphTitleTable titles = {
      {"1", "累積変動量と深さの関係図", "0"}, {"2", "変動量経時変化図", "0"}, {"", "", ""}};
  return titles;
}

plat::Layout Form() {
  groundwater::MonitoringFormSpec spec;
  spec.grid = &Grid();
  // Each header field captioned as its line of the header table declares.
  auto f = [](int id, ControlKind kind = ControlKind::Edit) {
    return groundwater::TableField(HeaderTable(), id, kind);
  };
  const FieldGroup content{"", 124, 180, {
      f(1002),
      f(1003),
      f(1077, ControlKind::Combo),
      f(1041, ControlKind::Combo),
      f(1042, ControlKind::Combo),
      f(1022, ControlKind::Combo),
  }};
  const FieldGroup sketch{"試験方法スケッチ", 80, 140, {f(1004), f(1007)}};
  const FieldGroup point{"", 90, 120, {
      f(1008),
      f(1009),
      {"", -1, ControlKind::Static},  // the date's hint
  }};
  spec.headerRows = {{content, sketch, point}};
  spec.sortText = "保存時";
  spec.sortLabel = "年月日順にソート";
  spec.dateHintUnder = 1009;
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
    s.comboItems = {
        {1077, {"地すべり中央部", "盛土中央"}},
        {1041, {"N-S方向", "E-W方向"}},
    };
    // 1022 is written last, so the file keeps its words.
    s.histories = {{1042, kHistoryFile}, {1022, kHistoryFile}};
    s.depthBlock = "測定値";
    s.depthColumn = kDepthColumn;
    s.form = Form;
    return s;
  }();
  return spec;
}

}  // namespace vemtra::slpsg
