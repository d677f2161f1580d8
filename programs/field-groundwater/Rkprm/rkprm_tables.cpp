/*
 * Holds the Rkprm data that the shared water-injection view works from: the conditions, record and
 * results templates, the record grid, the graph dialog profile, the word lists and the form.
 * Program() gathers them into one InjectionTestProgram. Each table function builds a
 * function-local static on its first call, so Program stores the functions and not the tables.
 * RecordLines is the one column list behind both the record template and the grid columns. Form
 * points at the same Grid() profile, and its control ids must match the ones Program names.
 */
#include "programs/field-groundwater/Rkprm/rkprm_tables.h"

#include <memory>

#include "programs/field-groundwater/shared/injection_test_tables.h"
#include "programs/field-groundwater/shared/record_form_layout.h"

namespace vemtra::rkprm {

namespace {

using groundwater::FieldGroup;
using groundwater::TestSectionGroup;
using groundwater::WithUnit;
using plat::ControlKind;

// Opens "試験情報" and "試験条件" but closes only "試験条件". "試験情報" is closed near the end of ResultsTable,
// so the element nests correctly only when the tables are written in the order conditions,
// records, results, as the sheet layout lists them.
DataSheetTemplateTable& ConditionsTable() {
  static DataSheetTemplateTable table({
      Open("試験情報"),
      Open("試験条件"),
      Open("試験区間"),
      Field("試験区間_上端深度", 1002),
      Field("試験区間_下端深度", 1003),
      Close("試験区間"),
      Field("試験区間の長さ", 1005),
      Field("試験区間の地質状況", 1077),
      Field("流量の測定方法", 1041),
      Field("水圧計深さ", 1001),
      Field("孔内水位", 1004),
      Field("水圧計と試験区間中央の高さの差", 1007),
      Field("天候", 1042),
      Field("試験区間の孔径", 1009),
      Field("水の単位体積重量", 1010),
      Field("試験区間中央深さ", 1011),
      Field("試験区間内の平衡水位", 1012),
      Field("平衡水位と試験区間中央の高さの差", 1013),
      Close("試験条件"),
  });
  return table;
}

// Lists the four head columns, the five stage pairs and then the mean and measured flow.
// RecordTable and Grid are both built from this one list, so a column changed here moves in the
// sheet's record and in the grid together.
const std::vector<groundwater::ColumnLine>& RecordLines() {
  static const std::vector<groundwater::ColumnLine> lines = groundwater::InjectionRecordLines(
      {{Field("注水圧力", 1014, "注水圧力"), 1, 64},
       {Field("平衡水位と水圧計の高さの差", 1015, "h1-h2"), 1, 64},
       {Field("注水管の損失水頭", 1016, "h3(損失)"), 1, 64},
       {Field("試験記録_有効注水圧力水頭", 1017, "Si(有効)"), 1, 64}},
      {{{1018, 1019}, {1020, 1021}, {1022, 1023}, {1024, 1025}, {1026, 1027}}, 26, 48},
      {{Field("平均注水流量", 1028, "平均 Qi"), 1, 64}, {Field("試験記録_測定注水流量", kFlowMantissa, "測定流量"), 2, 74}});
  return lines;
}

// The record template comes from the same lines as the grid columns, so a grid row and a written
// record keep the same field order.
DataSheetTemplateTable& RecordTable() {
  static DataSheetTemplateTable table = groundwater::RecordTableOf(RecordLines());
  return table;
}

// After the results come the sketch field and the graph's opening line, which is written as a
// literal. The closes of "グラフ" and of the "試験情報" opened in ConditionsTable follow, and the comment
// sits outside both.
DataSheetTemplateTable& ResultsTable() {
  static DataSheetTemplateTable table({
      Open("試験結果"),
      Open("試験結果_有効注水圧力水頭"),
      Field("試験結果_有効注水圧力水頭_低圧側", 1030),
      Field("試験結果_有効注水圧力水頭_高圧側", 1031),
      Close("試験結果_有効注水圧力水頭"),
      Open("試験結果_測定注水流量"),
      Field("試験結果_測定注水流量_低圧側", 1032),
      Field("試験結果_測定注水流量_高圧側", 1033),
      Close("試験結果_測定注水流量"),
      Field("注水圧力の増加過程における直線部分の傾き", 1034),
      Field("透水係数", 1035),
      Field("最大有効注水圧力水頭", 1036),
      Close("試験結果"),
      Field("試験方法スケッチ", 1037),
      Literal("<グラフ DTD_version=\"04\">"),
      Close("グラフ"),
      Close("試験情報"),
      Field("コメント", 1040),
      Close("注水による岩盤の透水試験データシート情報"),
  });
  return table;
}

const GridProfile& Grid() {
  // Built once from kRows (40) rows and the RecordLines columns, then adjusted below.
  static const GridProfile profile = [] {
    GridProfile p = groundwater::InjectionGridProfile(kRows, groundwater::GridColumnsOf(RecordLines()));
    // The measured flow with its power of ten; the two heads carry over to
    // the next pressure step unless their "クリア" is ticked.
    p.exponentField = 16;
    p.exponentComboId = kExponent;
    // Controls 1015 (h1-h2) and 1016 (h3) are linked to their "クリア" boxes kClearHeads and
    // kClearLoss.
    p.keepOnClearUnlessChecked = {{1015, kClearHeads}, {1016, kClearLoss}};
    // Default cells 2 and 3 have an empty text and are tied to the same two boxes as 1015 and
    // 1016.
    p.cellDefaults.push_back({2, "", kClearHeads});
    p.cellDefaults.push_back({3, "", kClearLoss});
    return p;
  }();
  return profile;
}

// The caller supplies the program id and the dialog resource. The scratch file must be the
// "\\B0000.tmp" named in the program facts and in Program, or the dialog and the view would use
// different files.
GraphInfoDlgProfile GraphDialog(const std::string& programId, int resourceId) {
  GraphInfoDlgProfile p = FrameworkGraphInfoProfile();
  p.resourceId = resourceId;
  p.caption = GraphInfoDlgProfile::CaptionOf(programId);
  p.scratchFile = "\\B0000.tmp";
  p.rows = 16;
  p.titleListId = 1082;
  p.graphNoId = 1002;
  p.repetitionNoId = 1003;
  p.imageFileId = 1005;
  p.titleId = 1006;
  p.orientationId = 1041;
  p.addId = 1064;
  p.overwriteId = 1065;
  p.deleteId = 1068;
  p.tifId = 1061;
  p.jpgId = 1062;
  p.summaryId = 1002;
  return p;
}

const GraphTitleTable& GraphTitles() {
  static const GraphTitleTable titles = {{"1", "有効圧力-注水流量曲線", "0"}, {"", "", ""}};
  return titles;
}

// Fills combos 1077 and 1042 from the word lists "地質状況" and "天候". These are the same ids as the
// conditions fields for the section's geology and the weather.
const ComboLists& WordLists() {
  static const ComboLists lists{0, {{1077, "地質状況"}, {1042, "天候"}}, {}};
  return lists;
}

plat::Layout Form() {
  groundwater::RecordFormSpec s;
  s.width = 890;
  // The geology of the section: rock names, two of them at times.
  FieldGroup section = TestSectionGroup(1077);
  // The widest text sets the width of the last field of the section group, which is the geology
  // combo 1077.
  section.fields.back().widest = "花崗岩 & 片麻岩";
  s.headerRows = {{
      section,
      FieldGroup{"試験条件", 66, 80,
                 {{"測定方法", 1041, ControlKind::Combo},
                  WithUnit("水圧計深さ", 1001, "m"),
                  WithUnit("孔内水位", 1004, "GL.m"),
                  WithUnit("h1", 1007, "GL.m"),
                  {"天候", 1042, ControlKind::Combo}},
                 36},
      FieldGroup{"", 56, 80,
                 {WithUnit("孔径", 1009, "mm"),
                  WithUnit("γw", 1010, "N/m3"),
                  WithUnit("中央深さ", 1011, "GL.m"),
                  WithUnit("平衡水位", 1012, "GL.m"),
                  WithUnit("h2", 1013, "m")},
                 36},
      FieldGroup{"", 112, 80,
                 {WithUnit("有効注水水頭低圧側", 1030, "m"),
                  WithUnit("高圧側", 1031, "m"),
                  WithUnit("測定注水流量低圧側", 1032, "m3/s"),
                  WithUnit("高圧側", 1033, "m3/s"),
                  WithUnit("増加過程 傾き", 1034, "s/m2"),
                  WithUnit("透水係数", 1035, "m/s"),
                  WithUnit("最大有効", 1036, "m")},
                 36},
  }};
  s.listRows = 9;
  s.graphLineField = {"試験方法スケッチ", 1037};
  // Points at the function-local static profile, which lives as long as the program, so the
  // address stays valid after Form returns.
  s.grid = &Grid();
  // The heads before the stages, the five stages, the mean and the measured
  // flow with its power of ten; a "クリア" box under each of the two heads.
  s.entryBlock = [](plat::Layout& out, int x, int y) {
    groundwater::StageEntryBlock b;
    b.before = {{1014, "注水圧力"}, {1015, "h1-h2"}, {1016, "h3"}, {1017, "si"}};
    b.heading = "段階と注水流量";
    b.flowUnit = "l/min";
    b.stages = {{1018, 1019}, {1020, 1021}, {1022, 1023}, {1024, 1025}, {1026, 1027}};
    b.after = {{1028, "平均注水流量", "", 76}, {kFlowMantissa, "測定注水流量", "", 76}};
    std::vector<std::pair<int, int>> fieldX;
    // Lays out the block at (x, y), writes each field's x into fieldX and returns the y below the
    // block.
    const int below = groundwater::AddStageEntryBlock(out, b, x, y, &fieldX);
    // Returns 0 for an id that was not laid out, which would put its box at the form's left edge.
    auto xOf = [&fieldX](int id) {
      for (const auto& [f, fx] : fieldX)
        if (f == id) return fx;
      return 0;
    };
    // The "クリア" boxes sit at y + 43, under the entry fields; for y = 100 that is 143.
    const int lower = y + 18 + 25;
    out.push_back({ControlKind::CheckBox, kClearHeads, "クリア", xOf(1015), lower, 60, 20});
    out.push_back({ControlKind::CheckBox, kClearLoss, "クリア", xOf(1016), lower, 60, 20});
    const int ex = xOf(kFlowMantissa) + 80;
    out.push_back({ControlKind::Static, -1, "E-n", ex, y, 60, 17});
    out.push_back({ControlKind::Combo, kExponent, "", ex, y + 18, 64, 160});
    // The height from AddStageEntryBlock is returned unchanged; the boxes and the exponent combo
    // added after it do not change it.
    return below;
  };
  s.deleteText = "行削除";
  // These ids must agree with the ones Program sets (1063, 1039, 1061, 1062), since the form
  // creates the controls that the view looks up by them.
  s.graphButton = 1063;
  s.graphSummary = 1039;
  s.comment = 1040;
  s.ok = 1061;
  s.cancel = 1062;
  return groundwater::RecordFormLayout(s);
}

}  // namespace

const groundwater::InjectionTestProgram& Program() {
  // Built once; it holds the table functions rather than the tables, so each table is made on its
  // first use.
  static const groundwater::InjectionTestProgram program = [] {
    groundwater::InjectionTestProgram p;
    p.conditions = ConditionsTable;
    p.records = RecordTable;
    p.results = ResultsTable;
    p.grid = Grid;
    p.scratchFile = "\\B0000.tmp";
    p.graphDialog = GraphDialog;
    p.graphTitles = GraphTitles;
    p.summary = groundwater::LoadedGraphSummary::FourValuesComma;
    p.appendComment = true;
    p.sketch = 1037;
    p.graphButton = 1063;
    p.graphSummary = 1039;
    p.ok = 1061;
    p.cancel = 1062;
    p.wordLists = WordLists;
    // Fixed items for the measurement method combo 1041 and the exponent combo. Each list ends
    // with an empty item, so a blank choice is offered.
    p.fixedItems = {{1041, {"電磁流量計", "水道メーター", ""}},
                    {kExponent, {"E-01", "E-02", "E-03", "E-04", "E-05", "E-06", "E-07", "E-08", "E-09", ""}}};
    p.form = Form;
    return p;
  }();
  return program;
}

const plat::StringTable& Strings() {
  static const plat::StringTable strings = groundwater::InjectionStrings();
  return strings;
}

}  // namespace vemtra::rkprm
