#include "programs/field-groundwater/Lgtst/lgtst_tables.h"

#include <memory>

#include "framework/app/program_registry.h"
#include "programs/field-groundwater/shared/injection_test_tables.h"
#include "programs/field-groundwater/shared/record_form_layout.h"

namespace vemtra::lgtst {

namespace {

using groundwater::FieldGroup;
using groundwater::TestSectionGroup;
using groundwater::WithUnit;
using plat::ControlKind;

DataSheetTemplateTable& ConditionsTable() {
  static DataSheetTemplateTable table(
      {
          OpenTag("試験情報"),
          OpenTag("試験条件"),
          OpenTag("試験区間"),
          ValueTemplate("試験区間_上端深度"),
          ValueTemplate("試験区間_下端深度"),
          CloseTag("試験区間"),
          ValueTemplate("試験区間の長さ"),
          ValueTemplate("試験区間の地質状況"),
          ValueTemplate("注入管長"),
          ValueTemplate("圧力計深さ"),
          ValueTemplate("孔内水位"),
          ValueTemplate("圧力計と試験区間中央の高さの差"),
          ValueTemplate("天候"),
          ValueTemplate("試験孔の孔径"),
          ValueTemplate("試験区間中央深さ"),
          ValueTemplate("試験区間内の平衡水位"),
          ValueTemplate("平衡水位と試験区間中央の高さの差"),
          CloseTag("試験条件"),
      },
      {1002, 1003, 1005, 1078, 1000, 1001, 1004, 1007, 1040, 1009, 1010, 1011, 1012});
  return table;
}

DataSheetTemplateTable& RecordTable() {
  static DataSheetTemplateTable table(
      groundwater::InjectionRecordTemplates(
          {"注水圧力", "平衡水位と水圧計の高さの差", "注水管の損失水頭", "有効注水圧力"},
          {"測定注水流量", "単位長さ当たりの注水流量"}),
      {1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028});
  return table;
}

// Templates 7 to 15 are the graph slot (five fields without controls); 17
// the comment.
DataSheetTemplateTable& ResultsTable() {
  static DataSheetTemplateTable table(
      {
          OpenTag("試験結果"),
          ValueTemplate("最大注水圧力"),
          ValueTemplate("ルジオン値"),
          ValueTemplate("換算ルジオン値"),
          ValueTemplate("限界圧力"),
          CloseTag("試験結果"),
          ValueTemplate("試験方法スケッチ"),
          "<グラフ DTD_version=\"04\">",
          OpenTag("グラフ基本情報"),
          ValueTemplate("グラフ番号"),
          ValueTemplate("繰返し番号"),
          ValueTemplate("グラフタイトル"),
          ValueTemplate("グラフの向き"),
          CloseTag("グラフ基本情報"),
          ValueTemplate("イメージファイル名"),
          CloseTag("グラフ"),
          CloseTag("試験情報"),
          ValueTemplate("コメント"),
          CloseTag("ルジオン試験データシート情報"),
      },
      {1029, 1030, 1031, 1032, 1033, 0, 0, 0, 0, 0, 1038});
  return table;
}

const GridProfile& Grid() {
  static const GridProfile profile = groundwater::InjectionGridProfile(
      kRows, {{1, 1013, 60, "注水圧力"}, {1, 1014, 60, "高さの差"}, {1, 1015, 60, "損失水頭"},
              {1, 1016, 60, "有効注水"}, {1, 1017, 30, "0"},         {1, 1018, 50, "流量"},
              {1, 1019, 30, "1"},        {1, 1020, 50, "流量"},      {1, 1021, 30, "2"},
              {1, 1022, 50, "流量"},      {1, 1023, 30, "3"},         {1, 1024, 50, "流量"},
              {1, 1025, 30, "4"},        {1, 1026, 50, "流量"},      {1, 1027, 60, "測定注水"},
              {2, 1028, 60, "単位注水"}});
  return profile;
}

GraphInfoDlgProfile GraphDialog(const std::string& programId, int resourceId) {
  GraphInfoDlgProfile p = FrameworkGraphInfoProfile();
  p.resourceId = resourceId;
  p.caption = GraphInfoDlgProfile::CaptionOf(programId);
  p.scratchFile = "\\A0000.tmp";
  p.rows = 10;
  p.titleListId = 1082;
  p.graphNoId = 1002;
  p.repetitionNoId = 1003;
  p.imageFileId = 1005;
  p.titleId = 1006;
  p.orientationId = 1078;
  p.addId = 1064;
  p.overwriteId = 1065;
  p.deleteId = 1068;
  p.tifId = 1062;
  p.jpgId = 1063;
  p.summaryId = 1002;
  return p;
}

const GraphTitleTable& GraphTitles() {
  static const GraphTitleTable titles = {{"1", "有効圧力-注水流量曲線", "0"}, {"", "", ""}};
  return titles;
}

const ComboLists& WordLists() {
  static const ComboLists lists{0, {{1078, "地質状況"}, {1040, "天候"}}, {}};
  return lists;
}

plat::Layout Form() {
  groundwater::RecordFormSpec s;
  s.width = 850;
  s.headerRows = {{
      TestSectionGroup(1078),
      FieldGroup{"試験条件", 66, 80,
                 {WithUnit("注入管長", 1000, "m"),
                  WithUnit("圧力計深さ", 1001, "GL.m"),
                  WithUnit("孔内水位", 1004, "GL.m"),
                  WithUnit("h1", 1007, "m"),
                  {"天候", 1040, ControlKind::Combo}},
                 36},
      FieldGroup{" ", 66, 80,
                 {WithUnit("試験孔孔径", 1009, "mm"),
                  WithUnit("中央深さ", 1010, "GL.m"),
                  WithUnit("平衡水位", 1011, "GL.m"),
                  WithUnit("h2", 1012, "m")},
                 36},
      FieldGroup{"試験結果", 88, 70,
                 {WithUnit("最大注水圧力", 1029, "MPa"),
                  WithUnit("ルジオン値", 1030, "L/min/m"),
                  WithUnit("換算ルジオン値", 1031, "L/min/m"),
                  WithUnit("限界圧力", 1032, "MPa")},
                 56},
  }};
  s.listRows = 9;
  s.graphLineField = {"試験方法スケッチ", 1033};
  s.grid = &Grid();
  // The pressures before the stages, the five stages (numbers over flows),
  // the measured and the unit flow.
  s.entryBlock = [](plat::Layout& out, int x, int y) {
    groundwater::StageEntryBlock b;
    b.before = {{1013, "注水圧力", "po", 76}, {1014, "高さの差"}, {1015, "損失水頭"}, {1016, "有効注水", "p"}};
    b.heading = "注水流量";
    b.stageLabel = "段階";
    b.flowLabel = "Q";
    b.stages = {{1017, 1018}, {1019, 1020}, {1021, 1022}, {1023, 1024}, {1025, 1026}};
    b.after = {{1027, "測定注水", "Qo", 76}, {1028, "単位注水", "q", 68}};
    return groundwater::AddStageEntryBlock(out, b, x, y);
  };
  s.deleteText = "行削除";
  s.graphButton = 1039;
  s.graphSummary = 1037;
  s.comment = 1038;
  s.ok = 1062;
  s.cancel = 1063;
  return groundwater::RecordFormLayout(s);
}

}  // namespace

const groundwater::InjectionTestProgram& Program() {
  static const groundwater::InjectionTestProgram program = [] {
    groundwater::InjectionTestProgram p;
    p.conditions = ConditionsTable;
    p.records = RecordTable;
    p.results = ResultsTable;
    p.graphSlotFrom = 7;
    p.graphSlotTo = 15;
    p.commentTemplate = 17;
    p.grid = Grid;
    p.scratchFile = "\\A0000.tmp";
    p.graphDialog = GraphDialog;
    p.graphTitles = GraphTitles;
    p.summary = groundwater::LoadedGraphSummary::BlankWhileFiveBytes;
    p.appendComment = false;
    p.sketch = 1033;
    p.graphButton = 1039;
    p.graphSummary = 1037;
    p.ok = 1062;
    p.cancel = 1063;
    p.wordLists = WordLists;
    p.form = Form;
    return p;
  }();
  return program;
}

const plat::StringTable& Strings() {
  static const plat::StringTable strings = groundwater::InjectionStrings();
  return strings;
}

}  // namespace vemtra::lgtst

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Lgtst ルジオン試験 Vemtra2026",
    .sizeRule = true, .widthShare = 0.86, .heightShare = 0.84, .position = 20,
    .helpDialog = 131, .keyDialog = 140, .graphDialog = 130,
    .help = {.caption = "Lgtst > ヘルプ", .listCombo = 1064},
    .keyIds = vemtra::kKeyIds1029, .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .scratchFiles = {{"\\A0000.tmp", true}},
    .okForm = vemtra::OkForm::Grid,
};

VEMTRA_REGISTER_PROGRAM(Lgtst, kProgramFacts, vemtra::lgtst::Strings(),
                        [] { return std::make_unique<vemtra::groundwater::CInjectionTestView>(vemtra::lgtst::Program()); });
