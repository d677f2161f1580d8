/*
 * Checks Cnscr's header and trailer template tables against the lines and controls they must hold,
 * and checks that the form carries each bound control once. It also checks that a graph section
 * fed line by line through SectionFiles yields a comma-separated summary of its first values.
 */
#include <gtest/gtest.h>

#include <set>

#include "programs/lab-mechanical/Cnscr/cnscr_tables.h"

using namespace vemtra;

TEST(Cnscr, TemplateTablesAndForm) {
  const DataSheetTemplateTable& h = cnscr::HeaderTable();
  EXPECT_EQ(h.lastIndex(), 34);
  EXPECT_EQ(h.fieldCount(), 22);
  // Each of the 22 header fields has its own value template.
  EXPECT_EQ(h.valueTemplateCount(), 22);
  struct Line {
    int index;
    const char* text;
    int control;
  } lines[] = {
      {0, "<試験情報>", 0},          {2, "<土粒子の密度>%s</土粒子の密度>", 1002}, {7, "<試験機No>%s</試験機No>", 1005},
      {10, "<圧密に要した時間>%s</圧密に要した時間>", 1008}, {18, "<実質高さ>%s</実質高さ>", 1014},
      {25, "<飽和度>%s</飽和度>", 1019}, {29, "<背圧>%s</背圧>", 1021},   {33, "<圧密降伏応力>%s</圧密降伏応力>", 1023},
      {34, "</試験結果>", 0},
  };
  for (const auto& l : lines) {
    EXPECT_EQ(h.templateAt(l.index), l.text) << l.index;
    EXPECT_EQ(h.controlOfField(h.fieldIndex(l.index)), l.control) << l.index;
  }
  const DataSheetTemplateTable& t = cnscr::TrailerTable();
  EXPECT_EQ(t.lastIndex(), 2);
  EXPECT_EQ(t.fieldCount(), 1);
  EXPECT_EQ(t.templateAt(2), "</土の定ひずみ速度載荷による圧密試験データシート情報>");
  // The trailer's only field sits at template 1 and is bound to control 1095.
  EXPECT_EQ(t.controlOfField(t.fieldIndex(1)), 1095);

  std::set<int> ids;
  for (const auto& spec : cnscr::FormLayout())
    if (spec.id > 0) {
      EXPECT_TRUE(ids.insert(spec.id).second) << spec.id;
    }
  for (int k = 1; k <= h.fieldCount(); ++k) EXPECT_TRUE(ids.count(h.controlOfField(k))) << k;
  for (int id : {1000, 1001, 1041, 1085, 1089, 1090, 1091, 1095}) EXPECT_TRUE(ids.count(id)) << id;
}

TEST(Cnscr, LoadedGraphSummaryTakesTheFirstFourValues) {
  SectionFiles s({cnscr::GraphSection()});
  // BeginSplit comes before any line is fed. Summary(0) then reads the summary of the single
  // section given.
  s.BeginSplit();
  for (const char* line : {"<グラフ DTD_version=\"04\">\r\n", "<グラフ基本情報>\r\n", "<グラフ番号>1</グラフ番号>\r\n",
                           "<繰返し番号/>\r\n", "<繰返し番号>1</繰返し番号>\r\n",
                           "<グラフタイトル>a &amp; b</グラフタイトル>\r\n", "<グラフの向き>0</グラフの向き>\r\n",
                           "<イメージファイル名>GR0101.TIF</イメージファイル名>\r\n"})
    s.FeedLine(line);
  // The self-closing repeat tag adds no value, entities are decoded, and the image file name is
  // left out as a fifth value.
  EXPECT_EQ(s.Summary(0), "1,1,a & b,0,");
}
