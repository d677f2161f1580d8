// A report list's cells: every change is counted, and the cells as they
// stood are kept by the first change after they were asked for.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/control.h"

namespace {

plat::Control ListOfTwoRows() {
  plat::Control l(plat::ControlKind::ListView, 1087);
  l.columns = {{"a", 40}, {"b", 40}};
  l.insertRow(0);
  l.insertRow(1);
  l.setCell(0, 0, "1.00");
  l.setCell(1, 1, "2");
  return l;
}

TEST(ListCells, EveryChangeCountsAndTheFirstKeepsTheCellsAsTheyStood) {
  const std::pair<const char*, std::function<void(plat::Control&)>> changes[] = {
      {"a cell set", [](plat::Control& l) { l.setCell(1, 0, "x"); }},
      {"a row inserted", [](plat::Control& l) { l.insertRow(0); }},
      {"a row deleted", [](plat::Control& l) { l.deleteRow(0); }},
      {"every row deleted", [](plat::Control& l) { l.deleteAllRows(); }},
  };
  for (const auto& [what, change] : changes) {
    plat::Control l = ListOfTwoRows();
    const plat::CellRows before = l.rows;
    const unsigned count = l.cellChanges;
    l.keepCellsAtNextChange();
    EXPECT_EQ(l.cellsBeforeChange, nullptr) << what;
    change(l);
    EXPECT_EQ(l.cellChanges, count + 1) << what;
    ASSERT_NE(l.cellsBeforeChange, nullptr) << what;
    EXPECT_EQ(*l.cellsBeforeChange, before) << what;
    // A later change keeps what the first one found.
    l.insertRow(0);
    l.setCell(0, 1, "later");
    EXPECT_EQ(*l.cellsBeforeChange, before) << what;
  }
}

TEST(ListCells, NothingIsKeptUnlessAskedOrBeforeAnyChange) {
  plat::Control l = ListOfTwoRows();
  l.setCell(0, 0, "3.00");
  EXPECT_EQ(l.cellsBeforeChange, nullptr);
  l.keepCellsAtNextChange();
  (void)l.cell(0, 0);
  l.scrollBy(0, 0);
  EXPECT_EQ(l.cellsBeforeChange, nullptr);
}

}  // namespace
