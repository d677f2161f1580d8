#include <gtest/gtest.h>

#include <set>

#include "framework/app/run_state.h"
#include "framework/readings/readings_text.h"
#include "platform/headless/headless_backend.h"
#include "programs/lab-mechanical/Trxun/trxun_sheet.h"
#include "programs/lab-mechanical/Trxun/trxun_tables.h"
#include "programs/lab-mechanical/Trxun/trxun_view.h"

using namespace vemtra;

// A stage's fields go through the stage text and come back as the writer
// reads them: every value whole, a comma, double quote, "$" or line break
// included, and no field ever shifts.
TEST(Trxun, StageFieldsSurviveTheStageText) {
  struct Case {
    std::vector<std::string> in;
    std::vector<std::string> out;
  } cases[] = {
      {{"1", "50", ""}, {"1", "50", ""}},
      {{"1", "1,5", "x"}, {"1", "1,5", "x"}},
      {{"2", ",", ",,"}, {"2", ",", ",,"}},
      {{"3", "a\"b", "c"}, {"3", "a\"b", "c"}},
      {{"4", "\"1,5", "c"}, {"4", "\"1,5", "c"}},
      {{"5", "l1\r\nl2", "$"}, {"5", "l1\r\nl2", "$"}},
  };
  for (const auto& c : cases) {
    const std::string text = trxun::JoinStageFields(c.in);
    EXPECT_EQ(SplitCommaFields(text), c.out) << text;
    const std::vector<Reading> groups = ReadingGroups(text + text, 3);
    ASSERT_EQ(groups.size(), 2u) << text;
    EXPECT_EQ(groups[1], c.out) << text;
  }
}

// Every field of the specimen grid and of the sheet's header and trailer
// has its own control on the form.
TEST(Trxun, EveryBoundFieldHasItsControl) {
  resetRunState();
  plat::HeadlessBackend backend;
  plat::Backend::setCurrent(&backend);
  {
    CTrxunView view;
    view.CreateForm();
    std::set<int> ids;
    for (const auto& c : view.controls()) {
      if (c->id > 0) {
        EXPECT_TRUE(ids.insert(c->id).second) << c->id;
      }
    }
    for (const auto& col : trxun::SpecimenGridProfile().columns) EXPECT_TRUE(ids.count(col.controlId)) << col.header;
    for (const DataSheetTemplateTable* t : {&trxun::HeaderTable(), &trxun::TrailerTable()})
      for (int k = 1; k <= t->fieldCount(); ++k) {
        EXPECT_TRUE(ids.count(t->controlOfField(k))) << k;
      }
    for (int id : {1089, 1090, 1091, 1087, 1180, 1181, 1020, 1071, 1019, 1072, 1073, 1074, 1104, 1105, 1018, 1076,
                   1016, 1017})
      EXPECT_TRUE(ids.count(id)) << id;
    // The specimen block takes the grid's 36 columns, the stage block column 30.
    const DataSheetTemplateTable& spec = trxun::SpecimenTable();
    EXPECT_EQ(spec.lastIndex(), 60);
    EXPECT_EQ(spec.controlOfField(spec.fieldIndex(1)), 1);
    EXPECT_EQ(spec.controlOfField(spec.fieldIndex(36)), 29);
    EXPECT_EQ(spec.fieldIndex(39), trxun::FirstStageTableField());
    for (int i = 39; i <= 50; ++i) EXPECT_EQ(spec.controlOfField(spec.fieldIndex(i)), 30) << i;
    EXPECT_EQ(spec.controlOfField(spec.fieldIndex(53)), 31);
    EXPECT_EQ(spec.controlOfField(spec.fieldIndex(59)), 36);
  }
  plat::Backend::setCurrent(nullptr);
  resetRunState();
}
