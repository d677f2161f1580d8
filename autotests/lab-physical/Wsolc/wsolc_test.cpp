/*
 * Checks the Wsolc sheet template table against fixed expectations and against the form layout.
 * Selected template lines must have the expected text and map to the expected control. Every
 * field's control must appear on the form exactly once.
 */
#include <gtest/gtest.h>

#include <set>

#include "programs/lab-physical/Wsolc/wsolc_tables.h"

using namespace vemtra;

TEST(Wsolc, TemplateTableAndForm) {
  const DataSheetTemplateTable& t = wsolc::SheetTable();
  // Indexes 0 to 105 make 106 lines, of which 65 are fields; the remaining 41 are tag lines whose
  // expected control is 0 in the table below.
  EXPECT_EQ(t.lastIndex(), 105);
  EXPECT_EQ(t.fieldCount(), 65);
  EXPECT_EQ(t.valueTemplateCount(), 65);
  struct Line {
    int index;
    const char* text;
    int control;
  } lines[] = {
      {0, "<試験情報>", 0},           {2, "<容器No>%s</容器No>", 1002}, {14, "</含水比>", 0},
      {16, "<容器No>%s</容器No>", 1012}, {22, "<平均含水比>%s</平均含水比>", 1017},
      {29, "<換算係数>%s</換算係数>", 1023}, {33, "<Cna>%s</Cna>", 1024}, {60, "<Sso4>%s</Sso4>", 1041},
      {63, "<サンプル>", 0},           {65, "<Cna>%s</Cna>", 1042},   {92, "<Sso4>%s</Sso4>", 1059},
      {95, "<平均値>", 0},             {101, "<平均値Sso4>%s</平均値Sso4>", 1065}, {103, "</試験情報>", 0},
      {104, "<コメント>%s</コメント>", 1095}, {105, "</土の水溶性成分試験データシート情報>", 0},
  };
  for (const auto& l : lines) {
    EXPECT_EQ(t.templateAt(l.index), l.text) << l.index;
    EXPECT_EQ(t.controlOfField(t.fieldIndex(l.index)), l.control) << l.index;
  }
  // Every field has its own control on the form, each id once.
  std::set<int> ids;
  // Only ids above 0 count, so entries with id 0 or less may repeat without failing the uniqueness
  // check.
  for (const auto& spec : wsolc::FormLayout())
    if (spec.id > 0) {
      EXPECT_TRUE(ids.insert(spec.id).second) << spec.id;
    }
  for (int k = 1; k <= t.fieldCount(); ++k) EXPECT_TRUE(ids.count(t.controlOfField(k))) << k;
  for (int id : {1000, 1001, 1066, 1089, 1090, 1091}) EXPECT_TRUE(ids.count(id)) << id;
}
