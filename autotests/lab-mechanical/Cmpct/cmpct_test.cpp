/*
 * Checks Cmpct's three sheet template tables, its measurement grid and form, the order measurement
 * rows are written in, and how graph lines build a summary. Each table is queried by template
 * index: templateAt gives the line's text, fieldIndex turns that index into a field number, and
 * controlOfField gives the form control bound to the field, 0 where there is none. The form check
 * expects every bound control to appear on the form exactly once.
 */
#include <gtest/gtest.h>

#include <set>

#include "programs/lab-mechanical/Cmpct/cmpct_tables.h"

using namespace vemtra;

TEST(Cmpct, TemplateTablesAndForm) {
  const DataSheetTemplateTable& head = cmpct::HeadTable();
  // lastIndex is the highest template index and is larger than fieldCount because tag-only lines,
  // such as the closing mold tag, carry no value.
  EXPECT_EQ(head.lastIndex(), 24);
  EXPECT_EQ(head.fieldCount(), 16);
  const DataSheetTemplateTable& meas = cmpct::MeasurementTable();
  EXPECT_EQ(meas.lastIndex(), 20);
  EXPECT_EQ(meas.fieldCount(), 15);
  const DataSheetTemplateTable& tail = cmpct::TailTable();
  EXPECT_EQ(tail.lastIndex(), 15);
  EXPECT_EQ(tail.fieldCount(), 8);
  struct Line {
    const DataSheetTemplateTable& table;
    int index;
    const char* text;
    int control;
  } lines[] = {
      {head, 2, "<土質名称>%s</土質名称>", 1002},
      {head, 7, "<試験方法>%s</試験方法>", 1066},
      {head, 9, "<試料の使用方法>%s</試料の使用方法>", 1035},
      {head, 17, "<突固め層数>%s</突固め層数>", 1000},
      {head, 23, "<モールド質量>%s</モールド質量>", 1009},
      {head, 24, "</モールド>", 0},
      {meas, 1, "<測定No>%s</測定No>", 1016},
      {meas, 7, "<容器No>%s</容器No>", 1021},
      {meas, 14, "<容器No>%s</容器No>", 1026},
      {meas, 18, "<w>%s</w>", 1030},
      {meas, 19, "</含水比>", 0},
      {tail, 2, "<最適含水比>%s</最適含水比>", 1032},
      {tail, 3, "<グラフ DTD_version=\"04\">", 0},
      {tail, 10, "<イメージファイル名>%s</イメージファイル名>", 0},
      {tail, 14, "<コメント>%s</コメント>", 1095},
      {tail, 15, "</突固めによる土の締固め試験データシート情報>", 0},
  };
  for (const auto& l : lines) {
    EXPECT_EQ(l.table.templateAt(l.index), l.text) << l.index;
    // Control 0 is expected for tag-only lines and also for the image file name line, which has a
    // %s value but no form control.
    EXPECT_EQ(l.table.controlOfField(l.table.fieldIndex(l.index)), l.control) << l.index;
  }
  // Grid column k is measurement field k.
  const GridProfile& grid = cmpct::MeasurementGrid();
  ASSERT_EQ(static_cast<int>(grid.columns.size()), 15);
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(grid.column(k).controlId, meas.controlOfField(k)) << k;
  EXPECT_EQ(grid.column(15).editKind, 2);

  std::set<int> ids;
  for (const auto& spec : cmpct::FormLayout())
    if (spec.id > 0) {
      // insert reports false on a repeated id, so a control listed twice in the layout fails here.
      EXPECT_TRUE(ids.insert(spec.id).second) << spec.id;
    }
  for (int k = 1; k <= head.fieldCount(); ++k) EXPECT_TRUE(ids.count(head.controlOfField(k))) << k;
  // These are controls the head table does not bind but the form must still carry, among them
  // measurement and tail controls.
  for (int id : {1016, 1030, 1031, 1032, 1034, 1037, 1062, 1063, 1064, 1065, 1068, 1081, 1087, 1089, 1095, 1180, 1181})
    EXPECT_TRUE(ids.count(id)) << id;
}

TEST(Cmpct, MeasurementWriteOrder) {
  struct Case {
    std::vector<std::string> numbers;
    std::vector<int> order;
  } cases[] = {
      {{"3", "1", "2"}, {1, 2, 0}},
      // An empty number first counts as 0 and stays first...
      {{"", "2", "1"}, {0, 2, 1}},
      // ...unless a later row has a negative number.
      {{"", "2", "-1"}, {2, 0, 1}},
      // An empty number further down never undercuts the candidate.
      {{"5", "", "3"}, {2, 0, 1}},
      // Equal numbers keep their order; integer values ("1.9" is 1).
      {{"2", "1.9", "1", "2"}, {1, 2, 0, 3}},
      {{"x", "0", ""}, {0, 1, 2}},
      {{}, {}},
  };
  // Each order lists row indices in write order. Tracing {"5", "", "3"}: row 0 (5) is the
  // candidate, row 1's empty number is passed over, and row 2's 3 undercuts it, so row 2 goes
  // first. Row 0 then beats the empty row 1.
  for (const auto& c : cases) EXPECT_EQ(cmpct::MeasurementWriteOrder(c.numbers), c.order);
}

TEST(Cmpct, LoadedGraphSummaryStopsPastFiveBytes) {
  std::string s;
  for (const char* line : {"<グラフ DTD_version=\"04\">\r\n", "<グラフ基本情報>\r\n", "<グラフ番号>12</グラフ番号>\r\n",
                           "<繰返し番号>3</繰返し番号>\r\n", "<グラフタイトル>a&amp;b</グラフタイトル>\r\n",
                           "<グラフの向き>0</グラフの向き>\r\n"})
    cmpct::AddToLoadedGraphSummary(s, line);
  // A value is added only while the summary is at most five bytes long. "12 3 " is exactly five
  // bytes, so the title still goes in. Once the summary is "12 3 a&b ", the orientation is left
  // out. Tag-only lines add nothing.
  EXPECT_EQ(s, "12 3 a&b ");
  s.clear();
  for (const char* line : {"<グラフ番号>1</グラフ番号>\r\n", "<繰返し番号>1</繰返し番号>\r\n",
                           "<グラフタイトル>乾燥密度</グラフタイトル>\r\n", "<グラフの向き>0</グラフの向き>\r\n"})
    cmpct::AddToLoadedGraphSummary(s, line);
  EXPECT_EQ(s, "1 1 乾燥密度 ");
}
