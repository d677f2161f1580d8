// The column-records shape: label list, column add / overwrite / blanking /
// moves with their ask-once questions, horizontal scrolling by columns.
#include "grid_holder.h"

namespace grid_test {
namespace {

// A stage dialog: 6 records of 4 fields, key "n" (0 to 9999); 200 pixels
// show three and a third of the 60-pixel record columns, 3 of the 4 rows.
GridProfile stages() {
  GridProfile p;
  p.shape = GridShape::ColumnRecords;
  p.records = 6;
  p.fields = 4;
  p.columns = {{1, 1000, 1, "n"}, {1, 1001, 1, "σr"}, {1, 1002, 1, "Ua"}, {2, 1003, 1, "Vt"}};
  p.recordHeadings = {"  1", "  2", "  3", "  4", "  5", "  6"};
  p.keyKind = KeyKind::Text;
  p.keyRules = {{1, true, false, 0, 9999}};
  p.keyLabel = "n";
  p.addButton = kAdd;
  p.overwriteButton = kOverwrite;
  p.deleteButton = kDelete;
  p.movePrevButton = kPrev;
  p.moveNextButton = kNext;
  p.firstField = 1000;
  return p;
}
const HolderGeometry kNarrow{.listWidth = 200, .visibleRows = 3};

std::vector<std::string> column(GridHolder& h, int col) {
  std::vector<std::string> out;
  for (int f = 1; f <= 4; ++f) out.push_back(h.cell(f, col));
  return out;
}

using GridColumns = GridTest;

TEST_F(GridColumns, StartUpBuildsBothLists) {
  GridHolder h(stages(), kNarrow);
  h.open();
  const plat::Control& labels = h.item(kLabels);
  ASSERT_EQ(labels.columnCount(), 1);
  EXPECT_EQ(labels.columns[0].heading, "項目");
  EXPECT_EQ(labels.columns[0].width, 72);
  ASSERT_EQ(labels.rowCount(), 4);
  EXPECT_EQ(labels.cell(1, 0), "σr");
  EXPECT_EQ(h.list().columnCount(), 6);
  EXPECT_EQ(h.list().columns[5].heading, "  6");
  EXPECT_EQ(h.list().rowCount(), 4);
  EXPECT_EQ(h.grid.state().currentRow, 1);
  EXPECT_EQ(h.grid.state().currentColumn, 1);  // empty grid
  EXPECT_EQ(h.grid.state().askDelete, 1);
  EXPECT_EQ(h.grid.state().askMove, 1);
  EXPECT_EQ(h.list().usedRowCount(), 0);

  GridHolder loaded(stages(), kNarrow);
  loaded.open({{"1", "a", "b", "c"}});
  EXPECT_EQ(loaded.grid.state().currentColumn, 0);
  EXPECT_EQ(loaded.list().usedRowCount(), 1);
}

TEST_F(GridColumns, AddGoesAfterTheLastUsedColumnAndComesIntoView) {
  GridHolder h(stages(), kNarrow);
  h.open({{"1", "a", "b", "c"}, {"", "", "", ""}, {"3", "a", "b", "c"}});
  h.list().scrollBy(0, 17);  // the data list scrolled down a row
  h.fill({"4", "x", "y", "z"});
  h.click(kAdd);
  EXPECT_EQ(column(h, 4), (std::vector<std::string>{"4", "x", "y", "z"}));
  EXPECT_EQ(column(h, 2), (std::vector<std::string>{"", "", "", ""}));  // blank columns are not reused
  EXPECT_EQ(h.grid.state().currentColumn, 4);
  EXPECT_EQ(h.grid.OnCustomDrawGrid(3), kCurrentColumnColour);
  EXPECT_EQ(h.grid.OnCustomDrawGrid(2), kWindowColour);
  plat::Rect r = h.list().cellRect(0, 3);
  EXPECT_GE(r.left, h.list().rect.left);
  EXPECT_LE(r.right, h.list().rect.right);
  EXPECT_EQ(h.list().geometry.topIndex, 0);  // back at the first field row
  EXPECT_EQ(h.item(kLabels).geometry.topIndex, 0);
  EXPECT_EQ(h.fields(), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(h.focusId(), 1000);
  EXPECT_EQ(h.list().usedRowCount(), 3);
  EXPECT_EQ(h.grid.state().changed, 1);
}

TEST_F(GridColumns, AddMessages) {
  struct Case {
    const char* what;
    std::vector<std::string> staged;
    int records;  // loaded
    std::vector<int> answers;
    std::vector<int> messages;
    bool added;
  } cases[] = {
      {"empty", {"", "", "", ""}, 1, {}, {903}, false},
      {"key not a number", {"n1", "x", "", ""}, 1, {}, {903}, false},
      {"key out of range", {"10000", "x", "", ""}, 1, {}, {4012}, false},
      {"duplicate, Yes", {"1", "x", "", ""}, 1, {plat::IDYES}, {4002}, false},
      {"duplicate, No", {"1", "x", "", ""}, 1, {plat::IDNO}, {4002}, true},
      {"full", {"9", "x", "", ""}, 6, {}, {902}, false},
  };
  for (const auto& c : cases) {
    backend.messages.clear();
    GridRecords recs;
    for (int i = 1; i <= c.records; ++i) recs.push_back({std::to_string(i), "a", "b", "c"});
    GridHolder h(stages(), kNarrow);
    h.open(recs);
    h.fill(c.staged);
    backend.answers.assign(c.answers.begin(), c.answers.end());
    h.click(kAdd);
    EXPECT_EQ(takeMessages(), c.messages) << c.what;
    EXPECT_EQ(h.grid.GetLastUsedColumn(), c.records + (c.added ? 1 : 0)) << c.what;
  }
}

TEST_F(GridColumns, OverwriteFindsTheColumnByItsKey) {
  GridHolder h(stages(), kNarrow);
  h.open({{"1", "a", "b", "c"}, {"2", "d", "e", "f"}});
  h.clickCell(2, 1);
  EXPECT_EQ(h.grid.state().currentColumn, 1);
  EXPECT_EQ(h.grid.state().currentRow, 2);
  EXPECT_EQ(h.grid.GetSelectedRow(), -1);  // no row selection in this shape
  EXPECT_EQ(h.fields(), (std::vector<std::string>{"1", "a", "b", "c"}));
  h.fill({"2", "x", "y", "z"});
  EXPECT_EQ(h.grid.OverwriteRecord(2, 1, 1), 1);
  EXPECT_EQ(column(h, 2), (std::vector<std::string>{"2", "x", "y", "z"}));
  EXPECT_EQ(column(h, 1), (std::vector<std::string>{"1", "a", "b", "c"}));
  EXPECT_EQ(h.grid.state().currentColumn, 2);  // the written column becomes current
  // Through the button: cleared, nothing current, add enabled.
  h.fill({"1", "p", "q", "r"});
  h.click(kOverwrite);
  EXPECT_EQ(column(h, 1), (std::vector<std::string>{"1", "p", "q", "r"}));
  EXPECT_EQ(h.fields(), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(h.grid.state().currentColumn, 0);
  EXPECT_EQ(h.grid.state().currentRow, 0);
  EXPECT_TRUE(h.item(kAdd).enabled);
  EXPECT_TRUE(backend.messages.empty());
  // Now no column is current: 905 for a key no column has (a stored key
  // left in its field shows its column, which then is current).
  h.fill({"9", "p", "q", "r"});
  h.click(kOverwrite);
  EXPECT_EQ(takeMessages(), std::vector<int>{905});
  // A key no column has: 907 with the key label.
  h.clickCell(1, 2);
  h.fill({"7", "p", "q", "r"});
  h.click(kOverwrite);
  ASSERT_EQ(backend.messages.size(), 1u);
  EXPECT_EQ(backend.messages[0].text, "上書きできません、同じ n がありません.");
}

TEST_F(GridColumns, OverwriteOnAnEmptyGridWritesTheClickedColumn) {
  GridHolder h(stages(), kNarrow);
  h.open();
  h.clickCell(1, 3);
  h.fill({"5", "x", "y", "z"});
  h.click(kOverwrite);
  EXPECT_TRUE(backend.messages.empty());
  EXPECT_EQ(column(h, 3), (std::vector<std::string>{"5", "x", "y", "z"}));
}

TEST_F(GridColumns, DeleteAsksOnceAndBlanksTheColumn) {
  GridHolder h(stages(), kNarrow);
  h.open({{"1", "a", "b", "c"}, {"2", "d", "e", "f"}, {"3", "g", "h", "i"}});
  h.clickCell(1, 2);
  backend.answers = {plat::IDNO};
  h.click(kDelete);
  EXPECT_EQ(column(h, 2)[0], "2");
  backend.answers = {plat::IDCANCEL};
  h.click(kDelete);
  EXPECT_EQ(column(h, 2)[0], "2");
  backend.answers = {plat::IDYES};
  h.click(kDelete);
  EXPECT_EQ(column(h, 2), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(column(h, 3)[0], "3");  // later records stay where they are
  EXPECT_EQ(takeMessages(), (std::vector<int>{1093, 1093, 1093}));
  EXPECT_EQ(backend.messages.size(), 0u);
  EXPECT_FALSE(h.item(kAdd).enabled);  // a cell is still current
  EXPECT_EQ(h.focusId(), 1000);
  EXPECT_EQ(h.grid.state().changed, 1);
  h.clickCell(1, 3);
  h.click(kDelete);  // asked no more
  EXPECT_TRUE(backend.messages.empty());
  EXPECT_EQ(column(h, 3)[0], "");
  h.fill({"4", "x", "", ""});
  h.click(kOverwrite);  // (leaving the key field filled the blank column first)
  EXPECT_EQ(column(h, 3)[0], "4");
  h.click(kDelete);  // nothing is current after an overwrite
  EXPECT_EQ(takeMessages(), std::vector<int>{4018});
}

TEST_F(GridColumns, MovesSwapColumnsAfterOneQuestion) {
  GridHolder h(stages(), kNarrow);
  GridRecords recs;
  for (int i = 1; i <= 6; ++i) recs.push_back({std::to_string(i), "a", "b", "c"});
  h.open(recs);
  h.clickCell(1, 1);
  h.click(kPrev);  // column 1: nothing, no question
  h.clickCell(1, 6);
  h.click(kNext);  // the last column: nothing, no question
  EXPECT_TRUE(backend.messages.empty());
  h.clickCell(1, 2);
  h.fill({"typed", "", "", ""});
  backend.answers = {plat::IDNO};
  h.click(kNext);
  EXPECT_EQ(h.cell(1, 2), "2");
  backend.answers = {plat::IDYES};
  h.click(kNext);
  EXPECT_EQ(h.cell(1, 2), "3");
  EXPECT_EQ(h.cell(1, 3), "2");
  EXPECT_EQ(h.grid.state().currentColumn, 3);
  EXPECT_EQ(h.getText(1000), "typed");  // the fields are not touched
  EXPECT_EQ(takeMessages(), (std::vector<int>{1014, 1014}));
  h.click(kPrev);  // no question any more, for either direction
  h.click(kPrev);
  EXPECT_TRUE(backend.messages.empty());
  EXPECT_EQ(h.cell(1, 1), "2");
  EXPECT_EQ(h.cell(1, 2), "1");
  EXPECT_EQ(h.cell(1, 3), "3");
  EXPECT_EQ(h.grid.state().currentColumn, 1);
  EXPECT_EQ(h.grid.state().changed, 1);
  // A fresh opening asks again.
  GridHolder again(stages(), kNarrow);
  again.open(recs);
  again.clickCell(1, 3);
  backend.answers = {plat::IDYES};
  again.click(kPrev);
  EXPECT_EQ(takeMessages(), std::vector<int>{1015});
}

TEST_F(GridColumns, TheLabelListFollowsTheDataList) {
  GridHolder h(stages(), kNarrow);
  h.open({{"1", "a", "b", "c"}});
  h.list().scrollBy(0, 17);
  ASSERT_EQ(h.list().geometry.topIndex, 1);
  h.grid.OnMouseMove({5, 5});
  EXPECT_EQ(h.item(kLabels).geometry.topIndex, 1);
  h.list().scrollBy(0, -17);
  h.setFocus(1000);
  h.setFocus(kList);  // the list getting the focus
  EXPECT_EQ(h.item(kLabels).geometry.topIndex, 0);
  h.list().scrollBy(0, 17);
  h.key(plat::vk::Right);  // a key in the list
  EXPECT_EQ(h.item(kLabels).geometry.topIndex, 1);
}

TEST_F(GridColumns, EnsureColumnVisibleScrollsByWholeColumns) {
  struct Case {
    int scrollX, column, after;
  } cases[] = {
      {0, 3, 0},     // in view
      {0, 4, 60},    // right edge 240 > 200: one column
      {0, 6, 160},   // as far as the list goes
      {100, 1, 0},   // column 1: back to the start
      {160, 2, 100}, // wholly left: whole columns back
      {100, 2, 100}, // partly in view: no scroll
  };
  for (const auto& c : cases) {
    GridHolder h(stages(), kNarrow);
    h.open();
    h.list().scrollBy(c.scrollX, 0);
    h.grid.EnsureColumnVisible(c.column);
    EXPECT_EQ(h.list().geometry.scrollX, c.after) << c.scrollX << " " << c.column;
  }
}

TEST_F(GridColumns, LeavingAFieldUpdatesTheCurrentColumn) {
  GridHolder h(stages(), kNarrow);
  h.open({{"1", "a", "b", "c"}, {"2", "d", "e", "f"}});
  h.clickCell(3, 2);
  h.type(1001, "changed");
  h.leave();
  EXPECT_EQ(h.cell(2, 2), "changed");
  // Another key: not taken over, and what was typed over the column was the
  // next record's: the column gets back what it held when it was clicked.
  h.type(1000, "8");
  h.type(1003, "zz");
  h.leave();
  EXPECT_EQ(column(h, 2), (std::vector<std::string>{"2", "d", "e", "f"}));
}

TEST_F(GridColumns, AFieldWithANegativeKindOpensWithoutTheEditor) {
  GridProfile p = stages();
  p.columns[1].editKind = -1;
  CurrentRun().g_nGridEnterDirection = 1;
  GridHolder h(p, kNarrow);
  h.open({{"1", "a", "b", "c"}});
  h.dblClickCell(2, 1);
  EXPECT_EQ(h.grid.state().editing, 1);
  EXPECT_EQ(h.grid.state().editClosed, 0);
  EXPECT_FALSE(h.editor().visible);
  h.key(plat::vk::Down);
  EXPECT_EQ(h.cell(2, 1), "a");  // nothing was stored from the hidden editor
  EXPECT_TRUE(h.editor().visible);
  EXPECT_EQ(h.grid.state().currentRow, 3);
}

}  // namespace
}  // namespace grid_test
