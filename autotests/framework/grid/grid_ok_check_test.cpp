// OK's check of the used records (the profile's usedRecordKey): a record
// holding text but not its key is refused, named and shown; blank records,
// keyed ones and the program's own texts pass.
#include "grid_holder.h"

namespace grid_test {
namespace {

// Rows of four fields; the key (when the test sets one) in field 2.
GridProfile rows(UsedRecordKey key) {
  GridProfile p;
  p.records = 6;
  p.fields = 4;
  p.columns = {{1, 1000, 60, "A"}, {1, 1001, 60, "深さ"}, {1, 1002, 60, "B"}, {2, 1003, 60, "記事"}};
  p.keyKind = KeyKind::Real;
  p.keyField = 2;
  p.keyRules = {{2, true, true}};
  p.addButton = kAdd;
  p.overwriteButton = kOverwrite;
  p.deleteButton = kDelete;
  p.firstField = 1000;
  p.usedRecordKey = std::move(key);
  return p;
}

GridProfile columns(UsedRecordKey key) {
  GridProfile p = rows(std::move(key));
  p.shape = GridShape::ColumnRecords;
  p.columnRules = ColumnRules::FormView;
  p.recordHeadings = {"  1", "  2", "  3", "  4", "  5", "  6"};
  return p;
}

using GridOkCheck = GridTest;

TEST_F(GridOkCheck, TheFirstUsedRecordWithoutItsKey) {
  const UsedRecordKey number{{2}, true, {}, 906};
  const UsedRecordKey anyOfThree{{2, 1, 3}, false, {}, 906};
  const UsedRecordKey ignoring{{2}, false, {1, 3}, 906};
  struct Case {
    const char* what;
    UsedRecordKey key;
    GridRecords records;
    int expected;
  } cases[] = {
      {"the check off", {}, {{"a", "", "", "x"}}, 0},
      {"every record keyed", number, {{"a", "1", "", ""}, {"", "-2.5", "", ""}}, 0},
      {"blank records between pass", number, {{"a", "1", "", ""}, {"", "", "", ""}, {"", "2", "", ""}}, 0},
      {"an empty key", number, {{"a", "1", "", ""}, {"", "", "", "x"}}, 2},
      {"a key that is no number", number, {{"a", "abc", "", ""}}, 1},
      {"the first of two", number, {{"a", "1", "", ""}, {"b", "", "", ""}, {"c", "", "", ""}}, 2},
      {"one of three fields will do", anyOfThree, {{"r", "", "", "3.6"}, {"", "", "", "3.6"}}, 2},
      {"any text will do", ignoring, {{"", "abc", "", ""}}, 0},
      {"texts the program fills in", ignoring, {{"1", "", "2", ""}, {"1", "", "", "x"}}, 2},
  };
  for (const Case& c : cases) {
    for (const GridProfile& p : {rows(c.key), columns(c.key)}) {
      GridHolder h(p);
      h.open(c.records);
      EXPECT_EQ(h.grid.FirstRecordWithoutKey(), c.expected) << c.what;
    }
  }
}

TEST_F(GridOkCheck, OkRefusesARowWithoutItsKeyAndShowsIt) {
  GridHolder h(rows({{2}, true, {}, 906}));
  h.open({{"a", "1", "", ""}, {"b", "2", "", ""}, {"", "", "", "x"}});
  h.clickCell(1, 1);
  h.command(plat::IDOK);
  EXPECT_EQ(h.saved, 0);
  ASSERT_EQ(backend.messages.size(), 1u);
  EXPECT_EQ(backend.messages[0].number, 906);
  EXPECT_EQ(backend.messages[0].text, "3 番目に番号がありません");
  backend.messages.clear();
  // The row is current, selected alone and shown; its key field has the focus.
  EXPECT_EQ(h.grid.state().currentRow, 3);
  EXPECT_EQ(h.grid.GetSelectedRow(), 2);
  EXPECT_FALSE(h.list().selected[0]);
  EXPECT_EQ(h.fields(), (std::vector<std::string>{"", "", "", "x"}));
  EXPECT_EQ(h.focusId(), 1001);
  EXPECT_FALSE(h.item(kAdd).enabled);
  // Keyed there, the row passes.
  h.type(1001, "3");
  h.leave();
  EXPECT_EQ(h.cell(3, 2), "3");
  h.command(plat::IDOK);
  EXPECT_EQ(takeMessages(), std::vector<int>{});
  EXPECT_EQ(h.saved, 1);
}

TEST_F(GridOkCheck, OkRefusesAColumnWithoutItsKeyAndShowsIt) {
  GridHolder h(columns({{2}, true, {}, 906}), HolderGeometry{.listWidth = 130});
  h.open({{"a", "1", "", ""}, {"b", "2", "", ""}, {"c", "3", "", ""}, {"", "", "y", ""}});
  h.command(plat::IDOK);
  EXPECT_EQ(h.saved, 0);
  EXPECT_EQ(takeMessages(), std::vector<int>{906});
  EXPECT_EQ(h.grid.state().currentColumn, 4);
  EXPECT_EQ(h.fields(), (std::vector<std::string>{"", "", "y", ""}));
  EXPECT_EQ(h.focusId(), 1001);
  const plat::Rect r = h.list().cellRect(0, 3);  // scrolled into view
  EXPECT_GE(r.left, h.list().rect.left);
  EXPECT_LE(r.right, h.list().rect.right);
}

TEST_F(GridOkCheck, AnEditedCellEndsFirst) {
  GridHolder h(rows({{2}, true, {}, 906}));
  h.open({{"a", "1", "", ""}});
  h.dblClickCell(2, 4);
  h.typeHere("x");
  h.command(plat::IDOK);  // the pointer on the cell: only the editing ends
  EXPECT_EQ(h.saved, 0);
  EXPECT_EQ(takeMessages(), std::vector<int>{});
}

}  // namespace
}  // namespace grid_test
