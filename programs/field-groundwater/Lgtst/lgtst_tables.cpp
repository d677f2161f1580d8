/*
 * Describes the ルジオン試験 program for the shared injection-test view: the conditions, record and
 * results templates, the record grid, the graph-dialog profile, the word lists and the form.
 * Everything but Program and Strings sits in an anonymous namespace and reaches the view only
 * through the callables stored in InjectionTestProgram. Each of them still builds a function-local
 * static on its first call. Control ids recur across templates, form and program (1033 sketch,
 * 1039 graph button, 1037 summary, 1038 comment, 1062/1063 OK and cancel) and have to stay the
 * same in every place.
 */
#include "programs/field-groundwater/Lgtst/lgtst_tables.h"

#include <memory>

#include "programs/field-groundwater/shared/injection_test_tables.h"
#include "programs/field-groundwater/shared/record_form_layout.h"

namespace vemtra::lgtst {

namespace {

using groundwater::FieldGroup;
using groundwater::TestSectionGroup;
using groundwater::WithUnit;
using plat::ControlKind;

DataSheetTemplateTable& ConditionsTable() {
  // None of these fields has a caption. Their labels on the form come from the FieldGroup entries
  // in Form.
  static DataSheetTemplateTable table({
      Open("試験情報"),
      Open("試験条件"),
      Open("試験区間"),
      Field("試験区間_上端深度", 1002),
      Field("試験区間_下端深度", 1003),
      Close("試験区間"),
      Field("試験区間の長さ", 1005),
      Field("試験区間の地質状況", 1078),
      Field("注入管長", 1000),
      Field("圧力計深さ", 1001),
      Field("孔内水位", 1004),
      Field("圧力計と試験区間中央の高さの差", 1007),
      Field("天候", 1040),
      Field("試験孔の孔径", 1009),
      Field("試験区間中央深さ", 1010),
      Field("試験区間内の平衡水位", 1011),
      Field("平衡水位と試験区間中央の高さの差", 1012),
      Close("試験条件"),
  });
  return table;
}

const std::vector<groundwater::ColumnLine>& RecordLines() {
  // There are three groups: the pressures before the stages, the five stage id pairs, and the
  // measured and unit flows. The stage pairs must match b.stages in Form.
  static const std::vector<groundwater::ColumnLine> lines = groundwater::InjectionRecordLines(
      {{Field("注水圧力", 1013, "注水圧力"), 1, 60},
       {Field("平衡水位と水圧計の高さの差", 1014, "高さの差"), 1, 60},
       {Field("注水管の損失水頭", 1015, "損失水頭"), 1, 60},
       {Field("有効注水圧力", 1016, "有効注水"), 1, 60}},
      {{{1017, 1018}, {1019, 1020}, {1021, 1022}, {1023, 1024}, {1025, 1026}}, 30, 50},
      {{Field("測定注水流量", 1027, "測定注水"), 1, 60}, {Field("単位長さ当たりの注水流量", 1028, "単位注水"), 2, 60}});
  return lines;
}

DataSheetTemplateTable& RecordTable() {
  // Built from the same lines as the grid's columns, so a record block and a grid row keep the
  // same field order.
  static DataSheetTemplateTable table = groundwater::RecordTableOf(RecordLines());
  return table;
}

// The graph slot's fields have no controls.
DataSheetTemplateTable& ResultsTable() {
  // GraphEntryLines is placed between the sketch field and the close of 試験情報, so the graph section
  // is written at that point.
  static DataSheetTemplateTable table(SheetLines({
      {
        Open("試験結果"),
        Field("最大注水圧力", 1029),
        Field("ルジオン値", 1030),
        Field("換算ルジオン値", 1031),
        Field("限界圧力", 1032),
        Close("試験結果"),
        Field("試験方法スケッチ", 1033),
      },
      GraphEntryLines(),
      {
        Close("試験情報"),
        Field("コメント", 1038),
        Close("ルジオン試験データシート情報"),
      },
  }));
  return table;
}

const GridProfile& Grid() {
  static const GridProfile profile = groundwater::InjectionGridProfile(kRows, groundwater::GridColumnsOf(RecordLines()));
  return profile;
}

GraphInfoDlgProfile GraphDialog(const std::string& programId, int resourceId) {
  GraphInfoDlgProfile p = FrameworkGraphInfoProfile();
  p.resourceId = resourceId;
  p.caption = GraphInfoDlgProfile::CaptionOf(programId);
  // This must equal Program's scratchFile and the program facts' scratch file, or the dialog and
  // the view would work on different files.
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
  // Unlike Gwlvl, the first member is 0 here and the history group is empty. Only the geology and
  // weather combos are filled from dictionary lists.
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
      FieldGroup{"", 66, 80,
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
    // Each field under its column's heading.
    auto field = [](int id, std::string symbol = {}, int width = 64) {
      // Headings come from RecordTable's captions, so 1014 shows "高さの差" and 1016 "有効注水". A renamed
      // caption moves into the form.
      return groundwater::StageEntryBlock::Field{id, RecordTable().captionOf(id), std::move(symbol), width};
    };
    // po and Qo get 76-pixel fields and q gets 68; the others use the default 64.
    b.before = {field(1013, "po", 76), field(1014), field(1015), field(1016, "p")};
    b.heading = "注水流量";
    b.stageLabel = "段階";
    b.flowLabel = "Q";
    // These pairs have to match RecordLines' stage pairs one for one, or the entry fields would
    // feed the wrong columns.
    b.stages = {{1017, 1018}, {1019, 1020}, {1021, 1022}, {1023, 1024}, {1025, 1026}};
    b.after = {field(1027, "Qo", 76), field(1028, "q", 68)};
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
  // Lgtst adds no strings of its own. It uses only the shared injection-test table.
  static const plat::StringTable strings = groundwater::InjectionStrings();
  return strings;
}

}  // namespace vemtra::lgtst
