// Slpsg: the data sheet of a landslide's sliding surface measured with
// borehole strain gauges. The installation, two sketch names, the measuring
// point, and one row per reading date and depth with the gauge readings Nμ,
// Rμ and Iμ, the initial value, the change at that depth and the
// accumulated change; nothing is computed. A reading of the sheet holds one
// depth block per depth; the two gauge-model combos keep a history file
// shared with other programs.
#include "framework/app/program_registry.h"
#include "programs/field-groundwater/shared/monitoring_view.h"

namespace vemtra::slpsg {

namespace {

using groundwater::FieldGroup;
using plat::ControlKind;

constexpr int kRows = 150;
constexpr int kDepthColumn = 2;
inline constexpr const char* kHistoryFile = "\\DicMntrsCO.txt";

DataSheetTemplateTable& HeaderTable() {
  static DataSheetTemplateTable table(
      {
          OpenTag("試験情報"),                // 1
          OpenTag("測定内容"),                // 2
          ValueTemplate("設置年月日"),        // 3
          ValueTemplate("地盤高"),            // 4
          ValueTemplate("設置場所"),          // 5
          ValueTemplate("設置方向"),          // 6
          ValueTemplate("地中ひずみ計の仕様"),  // 7
          ValueTemplate("測定用具の仕様"),    // 8
          CloseTag("測定内容"),               // 9
          ValueTemplate("試験方法スケッチ"),  // 10
          ValueTemplate("試験方法スケッチ"),  // 11
          OpenTag("測定結果"),                // 12
          ValueTemplate("測定地点No"),        // 13
          ValueTemplate("測定開始日"),        // 14
      },
      {1002, 1003, 1077, 1041, 1042, 1022, 1004, 1007, 1008, 1009});
  return table;
}

// One reading with one depth block; the headings "Ioμ", "Sμ" and "ΣSμ" are
// the elements "初期値", "各深さでの変動量" and "累積変動量".
DataSheetTemplateTable& RowTable() {
  static DataSheetTemplateTable table(
      {
          OpenTag("測定"),
          ValueTemplate("測定日"),
          OpenTag("測定値"),
          ValueTemplate("設置深度"),
          ValueTemplate("地中ひずみ計の測定値Nμ"),
          ValueTemplate("地中ひずみ計の測定値Rμ"),
          ValueTemplate("地中ひずみ計の測定値Iμ"),
          ValueTemplate("初期値"),
          ValueTemplate("各深さでの変動量"),
          ValueTemplate("累積変動量"),
          CloseTag("測定値"),
          CloseTag("測定"),
      },
      {1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017});
  return table;
}

DataSheetTemplateTable& TrailerTable() {
  static DataSheetTemplateTable table = groundwater::MonitoringTrailer("地中ひずみ計を用いた地すべり面測定");
  return table;
}

const GridProfile& Grid() {
  static const GridProfile profile = groundwater::MonitoringGridProfile(
      kRows, {{1, 1010, 84, "測定日"},
              {1, 1011, 66, "設置深度"},
              {1, 1012, 52, "Nμ"},
              {1, 1013, 52, "Rμ"},
              {1, 1014, 52, "Iμ"},
              {1, 1015, 52, "Ioμ"},
              {1, 1016, 52, "Sμ"},
              {2, 1017, 52, "ΣSμ"}});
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
  const FieldGroup content{"測定内容", 124, 180, {
      {"設置年月日", 1002},
      {"地盤高", 1003},
      {"設置場所", 1077, ControlKind::Combo},
      {"設置方向", 1041, ControlKind::Combo},
      {"地中ひずみ計の仕様", 1042, ControlKind::Combo},
      {"測定用具の仕様", 1022, ControlKind::Combo},
  }};
  const FieldGroup sketch{"試験方法スケッチ", 80, 140, {{"設置位置", 1004}, {"設置深さ", 1007}}};
  const FieldGroup point{"", 90, 120, {
      {"測定地点No", 1008},
      {"測定開始日", 1009},
      {"", -1, ControlKind::Static},  // the date's hint
  }};
  spec.headerRows = {{content, sketch, point}};
  spec.sortText = "保存時";
  spec.sortLabel = "年月日順にソート";
  spec.dateHintUnder = 1009;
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

}  // namespace

}  // namespace vemtra::slpsg

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "地中ひずみ計を用いた地すべり面測定 Vemtra2017",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.90,
    .helpDialog = 131, .keyDialog = 138, .graphDialog = 130,
    .helpMenuText = "ヘルプ＆操作(&H)",
    .help = {.caption = "Slpsg > 操作＆ヘルプ", .listCombo = 1077, .openButton = 1061, .trimmed = true},
    .keyIds = vemtra::kKeyIds1029, .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .scratchFiles = {{"\\B0000.tmp", true}},
    .okForm = vemtra::OkForm::Monitoring,
};

VEMTRA_REGISTER_PROGRAM(Slpsg, kProgramFacts, vemtra::groundwater::MonitoringStrings(),
                        [] { return std::make_unique<vemtra::groundwater::CMonitoringView>(vemtra::slpsg::Spec()); });
