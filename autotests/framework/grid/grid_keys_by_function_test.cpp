// The list grid's profile values for keyed records beyond a plain field: a
// key computed from the record, a field-sync tolerance apart from the add's,
// whole loads of sheets larger than the grid, and the reload that puts texts
// in without the holder's cell setter.
#include <cmath>

#include "grid_holder.h"

namespace grid_test {
namespace {

// Records keyed by the sum of fields 1 and 2; a record with an empty field 1
// has no key.
GridProfile summedKey(int records = 4) {
  GridProfile p;
  p.records = records;
  p.fields = 3;
  p.columns = {{1, 1000, 60, "A"}, {1, 1001, 60, "B"}, {2, 1002, 60, "C"}};
  p.keyKind = KeyKind::Computed;
  p.keyOf = [](const GridRecordTexts& r) { return std::atof(r[1].c_str()) + std::atof(r[2].c_str()); };
  p.hasKey = [](const GridRecordTexts& r) { return !r[1].empty(); };
  p.keyLabel = "A+B";
  p.addButton = kAdd;
  p.overwriteButton = kOverwrite;
  p.deleteButton = kDelete;
  p.firstField = 1000;
  return p;
}

using GridKeysByFunctionTest = GridTest;

TEST_F(GridKeysByFunctionTest, AComputedKeyFindsItsRecordAndStopsAtOneWithout) {
  GridProfile p = summedKey();
  p.keyParts = {1, 2};
  GridHolder h(p);
  h.open({{"1", "2", "x"}, {"", "9", "gap"}, {"4", "0", "y"}});
  h.grid.state().currentRow = 0;
  // With no record current, typed in either order: one part names nothing;
  // both name row 1 (2 + 1), which is shown, and add goes off (no twin).
  h.type(1001, "1");
  h.type(1000, "2");
  EXPECT_EQ(h.getText(1002), "");
  EXPECT_TRUE(h.item(kAdd).enabled);
  h.leave();
  EXPECT_EQ(h.getText(1002), "x");
  EXPECT_FALSE(h.item(kAdd).enabled);
  EXPECT_EQ(takeMessages(), (std::vector<int>{}));
  EXPECT_EQ(h.cell(4, 1), "");
  // Row 2 has no key: the search ends there, so 4 + 0 is not found.
  h.fill({"3", "1", "z"});
  h.click(kOverwrite);
  EXPECT_EQ(takeMessages(), (std::vector<int>{907}));
  h.type(1000, "0");
  h.type(1001, "3");
  h.type(1002, "over row 1");
  h.click(kOverwrite);
  EXPECT_EQ(takeMessages(), (std::vector<int>{}));
  EXPECT_EQ(h.cell(1, 1), "0");
  EXPECT_EQ(h.cell(1, 3), "over row 1");
  EXPECT_EQ(h.cell(4, 1), "");
}

TEST_F(GridKeysByFunctionTest, AComputedKeySearchMayPassOverRecordsWithout) {
  GridProfile p = summedKey();
  p.keySearchPassesNonNumbers = true;
  GridHolder h(p);
  h.open({{"1", "2", "x"}, {"", "9", "gap"}, {"4", "0", "y"}});
  h.grid.state().currentRow = 0;
  // Row 3's key below the keyless row 2 is found by the add and by 上書き.
  backend.answers.push_back(plat::IDYES);
  h.fill({"3", "1", "same key as row 3"});
  h.click(kAdd);
  EXPECT_EQ(takeMessages(), (std::vector<int>{4002}));
  EXPECT_EQ(h.cell(4, 3), "");
  h.fill({"3", "1", "over row 3"});
  h.click(kOverwrite);
  EXPECT_EQ(takeMessages(), (std::vector<int>{}));
  EXPECT_EQ(h.cell(3, 3), "over row 3");
  EXPECT_EQ(h.cell(2, 3), "gap");
}

TEST_F(GridKeysByFunctionTest, TheFieldSyncHasItsOwnTolerance) {
  GridProfile p = summedKey();
  p.keyKind = KeyKind::Real;
  p.keyField = 1;
  p.fieldSyncTolerance = 0.0001;
  GridHolder h(p);
  h.open({{"60", "", "a"}});
  h.clickCell(1, 1);
  h.type(1000, "60.00005");
  h.type(1002, "b");
  h.leave();
  EXPECT_EQ(h.cell(1, 1), "60.00005");  // within 0.0001: the same record
  h.type(1000, "60.001");
  h.type(1002, "c");
  h.leave();
  // A changed key is taken only by add or overwrite; the record gets back
  // what it held when it was clicked.
  EXPECT_EQ(h.cell(1, 1), "60");
  EXPECT_EQ(h.cell(1, 3), "a");
}

TEST_F(GridKeysByFunctionTest, ASheetLargerThanTheGridLoadsWhole) {
  GridProfile p = summedKey(3);
  p.keepExtraRecords = true;
  int setterCalls = 0;
  GridHolder h(p);
  h.grid.hooks.setCellText = [&](int row, int column, const std::string& text) {
    ++setterCalls;
    return h.grid.SetCellText(row, column, text);
  };
  h.open({{"1", "", "a"}, {"2", "", "b"}, {"3", "", "c"}, {"4", "", "d"}, {"5", "", "e"}});
  EXPECT_EQ(takeMessages(), std::vector<int>{});  // nothing to report: nothing is cut
  EXPECT_EQ(setterCalls, 0);                      // the reload bypasses the cell setter
  EXPECT_EQ(h.grid.GetLastUsedRow(), 5);
  EXPECT_EQ(h.grid.Field(5, 3), "e");
  EXPECT_EQ(h.grid.state().currentRow, 0);
  h.clickCell(5, 1);
  EXPECT_EQ(h.grid.state().currentRow, 0);  // a row beyond the grid never becomes current
  h.fill({"9", "", "f"});
  h.click(kAdd);
  EXPECT_EQ(takeMessages(), (std::vector<int>{902}));
  // Deleting a row shrinks the list back towards the grid's rows.
  h.clickCell(1, 1);
  h.click(kDelete);
  EXPECT_EQ(h.list().rowCount(), 4);
  EXPECT_EQ(h.grid.Field(4, 3), "e");
  // A row within the grid's rows still follows the entry fields.
  h.clickCell(1, 1);
  h.type(1002, "typed");
  h.leave();
  EXPECT_EQ(h.cell(1, 3), "typed");
}

// A holder whose rows follow the fields only while they fit the grid (the
// graph-information dialog).
TEST_F(GridKeysByFunctionTest, AFieldSyncLimitHoldsWhileMoreRecordsAreUsed) {
  GridProfile p = summedKey(3);
  p.keepExtraRecords = true;
  p.fieldSyncUsedLimit = 3;
  GridHolder h(p);
  h.open({{"1", "", "a"}, {"2", "", "b"}, {"3", "", "c"}, {"4", "", "d"}});
  h.clickCell(1, 1);
  h.type(1002, "typed");
  h.leave();
  EXPECT_EQ(h.cell(1, 3), "a");
  h.clickCell(4, 1);  // beyond the grid's rows: never current
  h.click(kDelete);   // nothing selected: nothing deleted
  EXPECT_EQ(h.grid.GetLastUsedRow(), 4);
  h.list().selectRow(3);
  h.click(kDelete);  // the fourth record goes: the rows fit again
  EXPECT_EQ(h.list().rowCount(), 3);
  h.clickCell(1, 1);
  h.type(1002, "typed");
  h.leave();
  EXPECT_EQ(h.cell(1, 3), "typed");
}

}  // namespace
}  // namespace grid_test
