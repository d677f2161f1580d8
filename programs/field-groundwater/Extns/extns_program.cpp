// Extns: the data sheet of ground-surface movement measured with
// extensometers. The pile on the moving side and the pile that carries the
// recorder, three sketch names, the measuring point and one row per reading
// date with the displacement and the fill height; nothing is computed.
#include "framework/app/program_registry.h"
#include "programs/field-groundwater/shared/monitoring_view.h"

namespace vemtra::extns {

namespace {

using groundwater::FieldGroup;
using plat::ControlKind;

constexpr int kRows = 96;

DataSheetTemplateTable& HeaderTable() {
  static DataSheetTemplateTable table(
      {
          OpenTag("試験情報"),                   // 1
          OpenTag("測定内容"),                   // 2
          ValueTemplate("対象地盤"),             // 3
          ValueTemplate("盛土材料"),             // 4
          ValueTemplate("最大粒径"),             // 5
          ValueTemplate("杭_移動側_設置年月日"),     // 6
          ValueTemplate("杭_移動側_の設置場所"),       // 7
          ValueTemplate("杭_移動側_の仕様"),           // 8
          ValueTemplate("杭_記録器_設置年月日"),     // 9
          ValueTemplate("杭_記録器_の設置場所"),       // 10
          ValueTemplate("杭_記録器_の仕様"),           // 11
          CloseTag("測定内容"),                  // 12
          ValueTemplate("試験方法スケッチ"),     // 13
          ValueTemplate("試験方法スケッチ"),     // 14
          ValueTemplate("試験方法スケッチ"),     // 15
          OpenTag("測定結果"),                   // 16
          ValueTemplate("測定地点No"),           // 17
          ValueTemplate("測定開始日"),           // 18
      },
      {1077, 1041, 1005, 1006, 1042, 1022, 1004, 1023, 1024, 1009, 1010, 1011, 1012, 1013});
  return table;
}

DataSheetTemplateTable& RowTable() {
  static DataSheetTemplateTable table(
      {OpenTag("測定"), ValueTemplate("測定日"), ValueTemplate("変位量"), ValueTemplate("盛土高さ"), CloseTag("測定")},
      {1014, 1015, 1016});
  return table;
}

DataSheetTemplateTable& TrailerTable() {
  static DataSheetTemplateTable table = groundwater::MonitoringTrailer("伸縮計を用いた地表面移動量測定");
  return table;
}

const GridProfile& Grid() {
  static const GridProfile profile = groundwater::MonitoringGridProfile(
      kRows, {{1, 1014, 96, "測定日"}, {1, 1015, 80, "変位量"}, {2, 1016, 80, "盛土高さ"}});
  return profile;
}

const GraphTitleTable& GraphTitles() {
  static const GraphTitleTable titles = {{"1", "盛土高さ経時変化図", "0"}, {"2", "変位量経時変化図", "0"}, {"", "", ""}};
  return titles;
}

plat::Layout Form() {
  groundwater::MonitoringFormSpec spec;
  spec.grid = &Grid();
  const FieldGroup ground{"測定内容", 118, 160, {
      {"対象地盤", 1077, ControlKind::Combo},
      {"盛土材料", 1041, ControlKind::Combo},
      {"最大粒径", 1005},
  }};
  const FieldGroup plate{"", 118, 160, {
      {"杭移動側 設置年月日", 1006},
      {"杭移動側 設置場所", 1042, ControlKind::Combo},
      {"杭移動側仕様", 1022, ControlKind::Combo},
  }};
  const FieldGroup pile{"", 118, 160, {
      {"杭記録器 設置年月日", 1004},
      {"杭記録器 設置場所", 1023, ControlKind::Combo},
      {"杭記録器仕様", 1024, ControlKind::Combo},
  }};
  const FieldGroup sketch{"試験方法スケッチ", 118, 160, {
      {"測定方法概要", 1009},
      {"杭(移動側)の構造", 1010},
      {"杭(記録器)の構造", 1011},
  }};
  const FieldGroup point{"", 118, 160, {
      {"測定地点No", 1012},
      {"測定開始日", 1013},
      {"", -1, ControlKind::Static},  // the date's hint, set below
  }};
  spec.headerRows = {{ground, plate, pile}, {sketch, point}};
  spec.dateHintUnder = 1013;
  return groundwater::MonitoringFormLayout(spec);
}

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
    const std::vector<std::string> piles = {"木杭(末口10cm×10cm)", "木杭(末口15cm×15cm)", "木杭(10cm×10cm角)",
                                            "木杭(15cm×15cm角)"};
    s.comboItems = {{1042, {"盛土法尻"}}, {1022, piles}, {1023, {"盛土側方部"}}, {1024, piles}};
    s.form = Form;
    return s;
  }();
  return spec;
}

}  // namespace

}  // namespace vemtra::extns

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "伸縮計を用いた地表面移動量測定 Vemtra2017",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.90,
    .helpDialog = 131, .keyDialog = 139, .graphDialog = 130,
    .helpMenuText = "ヘルプ＆操作(&H)",
    .help = {.caption = "Extns > 操作＆ヘルプ", .listCombo = 1077, .openButton = 1061, .trimmed = true},
    .keyIds = vemtra::kKeyIds1029, .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .scratchFiles = {{"\\B0000.tmp", true}},
    .okForm = vemtra::OkForm::Monitoring,
};

VEMTRA_REGISTER_PROGRAM(Extns, kProgramFacts, vemtra::groundwater::MonitoringStrings(),
                        [] { return std::make_unique<vemtra::groundwater::CMonitoringView>(vemtra::extns::Spec()); });
