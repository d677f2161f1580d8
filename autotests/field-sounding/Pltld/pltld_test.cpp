/*
 * Tests Pltld's cycle labels, the start time shown for a grid row, and how reading rows are
 * grouped into written blocks. It also checks that the cycle table, the reading grid and the form
 * layout agree on field and control ids. A first test runs the program's scenarios in every time
 * zone and expects the same files in each.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "autotests/support/test_support.h"
#include "autotests/support/zone_scenarios.h"
#include "programs/field-sounding/Pltld/pltld_cycles.h"
#include "programs/field-sounding/Pltld/pltld_tables.h"

using namespace vemtra;
using namespace vemtra::pltld;

namespace {


}  // namespace

// Clock times are minutes of a day: the scenarios write the same files in
// every time zone.
TEST(Pltld, ScenariosGiveTheSameFilesInEveryTimeZone) {
  testing_support::expectScenariosInEveryTimeZone("field-sounding/Pltld");
}

TEST(Pltld, CycleNumbers) {
  // A preload label reads 0, a numbered cycle label gives its number, and a plain number is cut to
  // its whole part; an empty or main-load label reads 999.
  const std::pair<const char*, const char*> cases[] = {
      {"予備載荷", "0"}, {"第1サイクル", "1"}, {"第6サイクル", "6"}, {"12", "12"}, {"12.7", "12"},
      {"第サイクル", "0"}, {"", "999"}, {"本載荷", "999"}, {"-20", "-20"}, {"予備 第3", "0"},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(GetCycleNumber(text), number) << text;
}

TEST(Pltld, StartTimeShownForARow) {
  struct Case {
    const char* time;
    const char* elapsed;
    const char* start;
  } cases[] = {
      {"10.30", "30", "10.00"}, {"0.10", "30", "23.40"}, {"10.3", "0", "10.30"}, {"25", "0", ""},
      {"25.30", "30", "1.00"},  {"", "30", ""},          {"10.30", "", ""},      {"10.75", "5", ""},
  };
  // The start is the row's time less the elapsed minutes. "0.10" less 30 wraps to "23.40", "25.30"
  // less 30 gives "1.00", and "10.3" reads as 10.30; a minute of 75, or an empty time or elapsed,
  // gives nothing.
  for (const auto& c : cases) EXPECT_EQ(ComputeStartTime(c.time, c.elapsed), c.start) << c.time << " " << c.elapsed;
}

TEST(Pltld, ReadingBlocks) {
  // Each row is its grid row, its cycle and its clock time; grid row 4 is absent.
  const std::vector<ReadingRow> rows = {{1, "1", "10.30"}, {2, "1", "10.00"}, {3, "2", "11.00"}, {5, "1", "9.50"}};
  // Grid order: each run of one cycle a block.
  const auto unsorted = ReadingWriteSteps(rows, false);
  // Unsorted, row 5 starts a fresh cycle-1 block because row 3's cycle 2 broke the run of cycle 1.
  ASSERT_EQ(unsorted.size(), 4u);
  EXPECT_TRUE(unsorted[0].opensBlock && !unsorted[0].closesBlock);
  EXPECT_TRUE(!unsorted[1].opensBlock && unsorted[1].closesBlock);
  EXPECT_TRUE(unsorted[2].opensBlock && unsorted[2].closesBlock);
  EXPECT_TRUE(unsorted[3].opensBlock && unsorted[3].closesBlock);
  // Sorted: one block a cycle, by time.
  const auto sorted = ReadingWriteSteps(rows, true);
  std::vector<int> order;
  for (const auto& s : sorted) order.push_back(s.row);
  // Cycle 1's rows by time (9.50, 10.00, 10.30 are rows 5, 2, 1), then cycle 2's row 3.
  EXPECT_EQ(order, (std::vector<int>{5, 2, 1, 3}));
  EXPECT_TRUE(sorted[0].opensBlock && !sorted[0].closesBlock);
  EXPECT_TRUE(!sorted[2].opensBlock && sorted[2].closesBlock);
  EXPECT_TRUE(sorted[3].opensBlock && sorted[3].closesBlock);
}

TEST(Pltld, TablesGridAndForm) {
  const DataSheetTemplateTable& cycle = CycleTable();
  EXPECT_EQ(cycle.lastIndex(), 26);
  EXPECT_EQ(cycle.fieldCount(), 15);
  EXPECT_EQ(cycle.templateAt(26), "</サイクル>");
  EXPECT_EQ(cycle.templateAt(25), "</測定>");
  // Index 21 of the 27 template lines is field 13.
  EXPECT_EQ(cycle.fieldIndex(21), 13);  // the fourth gauge's reading
  EXPECT_EQ(GeneralTable().fieldCount(), 11);
  EXPECT_EQ(ResultsTable().templateAt(5), "</測定結果>");
  const GridProfile& grid = ReadingGrid();
  ASSERT_EQ(static_cast<int>(grid.columns.size()), kColumns);
  // Grid column k and the cycle table's field k name the same control from column 1 on; column 0
  // is not compared.
  for (int k = 1; k < kColumns; ++k) EXPECT_EQ(grid.column(k).controlId, cycle.controlOfField(k)) << k;
  std::set<int> ids;
  // Every positive form id is unique, so that every grid column and each listed id below can be
  // looked up on the form.
  for (const auto& spec : FormLayout())
    if (spec.id > 0) {
      EXPECT_TRUE(ids.insert(spec.id).second) << spec.id;
    }
  for (const auto& c : grid.columns) EXPECT_TRUE(ids.count(c.controlId)) << c.controlId;
  for (int id : {1000, 1063, 1039, 1040, 1041, 1043, 1044, 1064, 1065, 1068, 1081, 1087, 1095, 1104, 1105, 1180})
    EXPECT_TRUE(ids.count(id)) << id;
}
