/*
 * Checks that Cnsil's recorded scenarios write the same files in every time zone, and checks its
 * header, stage and trailer template tables against the form. It also checks how ParseSheet reads
 * a CP932 sheet into stage values, reading texts, control values and the raw graph section, and
 * how StageReadingGroups splits a reading text into four-field groups.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>

#include "autotests/support/test_support.h"
#include "autotests/support/zone_scenarios.h"
#include "platform/text/cp932.h"
#include "programs/lab-mechanical/Cnsil/cnsil_sheet.h"
#include "programs/lab-mechanical/Cnsil/cnsil_tables.h"

using namespace vemtra;
using namespace vemtra::cnsil;

namespace {



// Test sheets are written as UTF-8 and converted to CP932, the encoding ParseSheet is given.
std::string sheet(const std::string& utf8Lines) { return plat::encodeCp932(utf8Lines); }

}  // namespace

// Clock times are plain minutes of a day: the scenarios (among them readings
// on 2024-03-10 across 2 o'clock, when New York's clocks jump) write the same
// files in every time zone.
TEST(Cnsil, ScenariosGiveTheSameFilesInEveryTimeZone) {
  testing_support::expectScenariosInEveryTimeZone("lab-mechanical/Cnsil");
}

TEST(Cnsil, TemplateTables) {
  DataSheetTemplateTable& h = HeaderTable();
  // The index map is built before fieldIndex and controlOfField are queried on this table.
  h.BuildIndexMap();
  EXPECT_EQ(h.lastIndex(), 60);
  EXPECT_EQ(h.fieldCount(), 40);
  EXPECT_EQ(h.valueTemplateCount(), 40);
  EXPECT_EQ(h.templateAt(2), "<土質名称>%s</土質名称>");
  EXPECT_EQ(h.controlOfField(h.fieldIndex(2)), kSoilName);
  EXPECT_EQ(h.templateAt(18), "<高さ>%s</高さ>");
  EXPECT_EQ(h.controlOfField(h.fieldIndex(18)), 1000);
  EXPECT_EQ(h.templateAt(59), "<初期含水比_平均含水比>%s</初期含水比_平均含水比>");
  EXPECT_EQ(h.controlOfField(h.fieldIndex(59)), 1039);

  DataSheetTemplateTable& s = StageTable();
  s.BuildIndexMap();
  EXPECT_EQ(s.fieldCount(), kStageFields);
  EXPECT_EQ(s.templateAt(0), "<載荷>");
  // Template 4 of a stage is the field that holds the stage's readings text.
  EXPECT_EQ(s.fieldIndex(4), kReadingsField);
  EXPECT_EQ(s.templateAt(27), "<圧密度100読み>%s</圧密度100読み>");
  EXPECT_EQ(s.fieldIndex(27), 27);
  EXPECT_EQ(s.templateAt(s.lastIndex()), "</載荷>");

  const DataSheetTemplateTable& t = TrailerTable();
  EXPECT_EQ(t.templateAt(3), "</試験結果>");
  EXPECT_EQ(t.templateAt(4), "</試験情報>");
  EXPECT_EQ(t.templateAt(t.lastIndex()), "</土の段階載荷による圧密試験データシート情報>");

  // Every control a table or the grid names is on the form, each id once.
  std::set<int> ids;
  for (const auto& spec : FormLayout()) {
    if (spec.id > 0) {
      EXPECT_TRUE(ids.insert(spec.id).second) << spec.id;
    }
  }
  for (int k = 1; k <= h.fieldCount(); ++k) EXPECT_TRUE(ids.count(h.controlOfField(k))) << k;
  for (const auto& c : StageGridProfile().columns) EXPECT_TRUE(ids.count(c.controlId)) << c.controlId;
  for (int id : {1062, 1063, 1064, 1065, 1068, 1074, 1075, 1078, 1079, 1080, 1081, 1087, 1089, 1090, 1091, 1095, 1180})
    EXPECT_TRUE(ids.count(id)) << id;
}

TEST(Cnsil, ReaderTakesStagesReadingsResultsAndGraphLines) {
  const std::string graph =
      "<グラフ DTD_version=\"04\">\r\n<グラフ基本情報>\r\n<グラフ番号>2</グラフ番号>\r\n</グラフ基本情報>\r\n</グラフ>\r\n";
  // Stage values are indexed by stage field number: field 1 holds 載荷段階, field 3 holds 室温 and field
  // 5 holds 圧密圧力.
  const SheetContents c = ParseSheet(sheet(
      "<試験情報>\r\n<試料情報>\r\n<土質名称>粘土  </土質名称>\r\n<液性限界/>\r\n</試料情報>\r\n"
      // A stage block without readings.
      "<載荷>\r\n<載荷段階>1</載荷段階>\r\n<室温>20</室温>\r\n<圧密圧力>9.8</圧密圧力>\r\n</載荷>\r\n"
      // Four readings; the cell shows the first three.
      "<載荷>\r\n<載荷段階>2</載荷段階>\r\n"
      "<圧密量測定>\r\n<測定時刻>9:00</測定時刻>\r\n<経過時間>0</経過時間>\r\n</圧密量測定>\r\n"
      "<圧密量測定>\r\n<測定年月日>d</測定年月日>\r\n<経過時間>1</経過時間>\r\n<変位計の読み>a &amp; b</変位計の読み>\r\n</圧密量測定>\r\n"
      "<圧密量測定>\r\n</圧密量測定>\r\n"
      "<圧密量測定>\r\n<経過時間>9</経過時間>\r\n</圧密量測定>\r\n"
      "<圧密圧力>19.6</圧密圧力>\r\n<圧密度100読み>4.5</圧密度100読み>\r\n</載荷>\r\n"
      "\r\n<試験結果>\r\n<圧縮指数>0.5</圧縮指数>\r\n<圧密降伏応力>80</圧密降伏応力>\r\n</試験結果>\r\n" +
      graph + "</試験情報>\r\n<コメント>ok</コメント>\r\n"));
  ASSERT_EQ(c.stages.size(), 2u);
  EXPECT_EQ(c.stages[0][1], "1");
  EXPECT_EQ(c.stages[0][3], "20");
  EXPECT_EQ(c.stages[0][5], "9.8");
  EXPECT_EQ(c.readings[0], "");
  EXPECT_EQ(c.stages[1][5], "19.6");
  EXPECT_EQ(c.stages[1][27], "4.5");
  // Each reading block gives four fields. The first has time 9:00 and elapsed 0, the second has
  // date d, elapsed 1 and the decoded "a & b", the empty block gives four empty fields, and the
  // last has elapsed 9. The full text keeps all four groups, but the stage cell holds only the
  // first three.
  EXPECT_EQ(c.readings[1], ",9:00,0,,d,,1,a & b,,,,,,,9,,");
  EXPECT_EQ(c.stages[1][kReadingsField], ",9:00,0,,d,,1,a & b,,,,,");
  const std::vector<std::pair<int, std::string>> controls = {
      {kSoilName, "粘土"}, {1005, ""}, {kCc, "0.5"}, {kPc, "80"}, {kComment, "ok"}};
  // Controls come in sheet order. The trailing spaces of 粘土 are trimmed, and the self-closing 液性限界
  // tag still gives control 1005 an empty value.
  EXPECT_EQ(c.controls, controls);
  ASSERT_TRUE(c.graphSection);
  EXPECT_EQ(*c.graphSection, plat::encodeCp932(graph));
  // The graph section is kept as its raw CP932 lines, and the summary is the content of its first
  // tag without the angle brackets.
  EXPECT_EQ(c.graphSummary, "グラフ DTD_version=\"04\"");

  // Results straight after the header; no graph section.
  const SheetContents r = ParseSheet(sheet(
      "<試験情報>\r\n<試験結果>\r\n<圧縮指数>0.3</圧縮指数>\r\n</試験結果>\r\n</試験情報>\r\n<コメント></コメント>\r\n"));
  EXPECT_TRUE(r.stages.empty());
  EXPECT_FALSE(r.graphSection);
  const std::vector<std::pair<int, std::string>> results = {{kCc, "0.3"}, {kComment, ""}};
  // An empty comment still produces an entry with an empty value.
  EXPECT_EQ(r.controls, results);
}

TEST(Cnsil, StageReadingGroupsLeaveOutBlankReadings) {
  EXPECT_TRUE(StageReadingGroups("").empty());
  EXPECT_TRUE(StageReadingGroups(",,,,").empty());
  const std::vector<Reading> groups = StageReadingGroups("d,9:00,0,1,,,,,x,9:05");
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0], (Reading{"d", "9:00", "0", "1"}));
  // Groups are four fields long. The all-empty second group is dropped, and the short trailing
  // "x,9:05" is padded with two empty fields.
  EXPECT_EQ(groups[1], (Reading{"x", "9:05", "", ""}));
}
