// The grid model: start-up, cell primitives, records by number, overflow at
// load, OK and Cancel of a grid dialog.
#include "grid_holder.h"
#include "platform/ui/fit_widths.h"
#include "support/fixed_width_measure.h"

namespace grid_test {
namespace {

GridProfile specimens(int records = 8) {
  GridProfile p;
  p.records = records;
  p.fields = 4;
  p.columns = {{1, 1000, 60, "No."}, {1, 1001, 60, "A"}, {0, 1002, 60, "B"}, {2, 1003, 60, "C"}};
  p.keyKind = KeyKind::Text;
  p.keyRules = {{1, true, false, -10}};
  p.keyRangeMessage = 4010;
  p.keyLabel = "供試体No.";
  p.addButton = kAdd;
  p.overwriteButton = kOverwrite;
  p.deleteButton = kDelete;
  p.movePrevButton = kPrev;
  p.moveNextButton = kNext;
  p.firstField = 1000;
  return p;
}

using GridModel = GridTest;

TEST_F(GridModel, StartUpBuildsTheFixedGridAndPointsAtTheFirstFreeRow) {
  struct Case {
    int loaded;
    int currentRow;  // 0: full
  } cases[] = {{0, 1}, {3, 4}, {7, 8}, {8, 0}};
  for (const auto& c : cases) {
    GridHolder h(specimens());
    GridRecords recs;
    for (int i = 1; i <= c.loaded; ++i) recs.push_back({std::to_string(i), "a", "b", "c"});
    h.open(recs);
    const GridState& s = h.grid.state();
    EXPECT_EQ(h.list().rowCount(), 8) << c.loaded;
    EXPECT_EQ(h.list().columnCount(), 4);
    EXPECT_EQ(h.list().columns[0].heading, "No.");
    EXPECT_TRUE(h.list().gridLines && h.list().fullRowSelect);
    EXPECT_EQ(s.currentRow, c.currentRow) << c.loaded;
    EXPECT_EQ(h.grid.GetSelectedRow(), c.currentRow - 1) << c.loaded;
    EXPECT_EQ(s.currentColumn, 1);
    EXPECT_EQ(s.mouseZone, zone::Initial);
    EXPECT_EQ(s.editClosed, 1);
    EXPECT_EQ(s.editing, 0);
    EXPECT_EQ(s.changed, 0);
    EXPECT_EQ(h.list().usedRowCount(), c.loaded);
    EXPECT_EQ(s.listRect, h.list().rect);
  }
  EXPECT_TRUE(backend.messages.empty());
}

// A column shows its entry field's values and holds the widest value its
// field declares; the field takes it. When the window widens its controls
// after the start-up, the grid takes the list's and frame's new places (a
// click beside the list is told from one on it by them).
TEST_F(GridModel, ColumnsHoldTheirFieldsValuesAndTheGridFollowsAWidenedList) {
  GridProfile p = specimens();
  p.columns[0].widest = "2024-03-01";
  GridHolder h(p, {.listWidth = 270, .visibleRows = 5});
  h.open({{"1", "a", "b", "c"}});
  EXPECT_EQ(h.list().columns[0].widestText, "2024-03-01");
  EXPECT_EQ(h.list().columns[1].sources, std::vector<int>{1001});
  EXPECT_EQ(h.item(1000).widestText, "2024-03-01");
  ASSERT_TRUE(plat::FitWidths(h, testing_support::FixedWidthMeasure()));
  EXPECT_EQ(h.list().columns[0].width, 76);
  EXPECT_GT(h.list().rect.width(), 270);
  EXPECT_EQ(h.grid.state().listRect, h.list().rect);
  EXPECT_EQ(h.grid.state().listWidth, h.list().rect.width());
  EXPECT_EQ(h.grid.state().frameRect, h.item(kFrame).rect);
}

TEST_F(GridModel, AFieldWithoutControlGetsNoColumnAndIsNeverTouched) {
  GridProfile p = specimens();
  p.columns[2].controlId = 0;  // field 3
  GridHolder h(p, {.listWidth = 300, .visibleRows = 5, .extraEdit = 1002});
  h.open({{"1", "a", "b", "c"}});
  ASSERT_EQ(h.list().columnCount(), 3);
  EXPECT_EQ(h.list().columns[2].heading, "C");
  EXPECT_EQ(h.cell(1, 3), "c");  // field 4 sits in the third list column
  EXPECT_EQ(h.grid.Field(1, 3), "");
  EXPECT_EQ(h.grid.ListColumnOf(3), -1);

  h.setText(1002, "keep");
  h.fill({"2", "x", "z"});
  h.click(kAdd);
  EXPECT_EQ(h.cell(2, 1), "2");
  EXPECT_EQ(h.cell(2, 3), "z");
  EXPECT_EQ(h.getText(1002), "keep");  // neither cleared nor read
  h.clickCell(1, 1);
  EXPECT_EQ(h.getText(1002), "keep");
  EXPECT_EQ(h.fields(), (std::vector<std::string>{"1", "a", "c"}));
}

TEST_F(GridModel, CellPrimitives) {
  GridHolder h(specimens());
  h.open({{"1", "a", "", ""}, {"", "", "", ""}, {"3", "", "", "c"}});
  EXPECT_EQ(h.grid.GetLastUsedRow(), 3);  // a position: the blank row 2 counts
  EXPECT_EQ(h.grid.UsedRecordCount(), 2);
  EXPECT_EQ(h.grid.SetCellText(2, 1, "x"), 1);
  EXPECT_EQ(h.grid.CellText(2, 1), "x");
  EXPECT_EQ(h.grid.SetCellText(8, 0, "x"), 0);  // no such row
  EXPECT_EQ(h.grid.CellText(20, 0), "");
  // The grid has its fixed size: an insert is refused with 901.
  EXPECT_EQ(h.grid.SetCell(3, 0, "new"), 0);
  EXPECT_EQ(takeMessages(), std::vector<int>{901});
  EXPECT_EQ(h.list().rowCount(), 8);
}

TEST_F(GridModel, ARefusedInsertCanBeReportedWith4001) {
  GridProfile p = specimens(3);
  p.insertFailShows4001 = true;
  GridHolder h(p);
  h.open();
  EXPECT_EQ(h.grid.SetCell(0, 0, "x"), 1);
  EXPECT_EQ(takeMessages(), std::vector<int>{4001});
  EXPECT_EQ(h.list().rowCount(), 3);
}

TEST_F(GridModel, ACodedComboPickMovesOnToTheNextField) {
  GridHolder h(specimens());
  h.addControl(plat::ControlKind::Combo, 1078).items = {"1 摩擦試験", "2 乱さない試験"};
  BindSelChangeFocusNext(h, 1078, 1001);
  h.open();
  h.setFocus(1078);
  h.key(plat::vk::Down);
  EXPECT_EQ(h.getText(1078), "1 摩擦試験");
  EXPECT_EQ(h.focusId(), 1001);
}

TEST_F(GridModel, DeleteSelectedRowKeepsTheRowCount) {
  GridHolder h(specimens(4));
  h.open({{"1"}, {"2"}, {"3"}, {"4"}});
  EXPECT_EQ(h.grid.DeleteSelectedRow(), 0);  // full grid: nothing selected
  h.list().selectRow(3);
  EXPECT_EQ(h.grid.DeleteSelectedRow(), 1);
  EXPECT_EQ(h.list().rowCount(), 4);
  EXPECT_EQ(h.cell(3, 1), "3");
  EXPECT_EQ(h.cell(4, 1), "");
  EXPECT_EQ(h.grid.GetSelectedRow(), -1);
  h.list().selectRow(0);
  EXPECT_EQ(h.grid.DeleteSelectedRow(), 1);
  EXPECT_EQ(h.cell(1, 1), "2");
  EXPECT_EQ(h.grid.state().currentRow, 0);
}

// A sheet with more records than the grid holds is shown as far as it fits
// and the user is told what is not shown; nothing crashes.
TEST_F(GridModel, OverflowAtLoadIsReportedOnce) {
  GridRecords recs;
  for (int i = 1; i <= 11; ++i) recs.push_back({std::to_string(i), "a", "b", "c"});
  GridHolder h(specimens(8));
  h.open(recs);
  EXPECT_EQ(h.list().rowCount(), 8);
  EXPECT_EQ(h.cell(8, 1), "8");
  EXPECT_EQ(h.grid.state().droppedOnLoad, 3);
  ASSERT_EQ(backend.messages.size(), 1u);
  EXPECT_NE(backend.messages[0].text.find("11 件中 8 件"), std::string::npos) << backend.messages[0].text;
  EXPECT_NE(backend.messages[0].text.find("3 件"), std::string::npos);
  EXPECT_EQ(h.grid.state().currentRow, 0);
  // The full grid still works: an add is refused with 902.
  h.fill({"12", "a", "b", "c"});
  h.click(kAdd);
  EXPECT_EQ(backend.messages.back().number, 902);
}

TEST_F(GridModel, OverflowWhenAHolderFillsCellByCell) {
  GridHolder h(specimens(3));
  h.build();
  h.grid.CreateGrid();
  for (int r = 0; r < 5; ++r) {
    h.grid.SetCell(r, 0, std::to_string(r + 1));
    h.grid.SetCell(r, 1, "x");
  }
  EXPECT_TRUE(backend.messages.empty());  // told once, at the end of the load
  h.grid.FinishStartUp();
  ASSERT_EQ(backend.messages.size(), 1u);
  EXPECT_EQ(backend.messages[0].number, 0);
  EXPECT_NE(backend.messages[0].text.find("5 件中 3 件"), std::string::npos) << backend.messages[0].text;
  EXPECT_EQ(h.list().rowCount(), 3);
  EXPECT_EQ(h.cell(3, 1), "3");
}

TEST_F(GridModel, OverflowOfAColumnGrid) {
  GridProfile p;
  p.shape = GridShape::ColumnRecords;
  p.records = 3;
  p.fields = 2;
  p.columns = {{1, 1000, 1, "n"}, {1, 1001, 1, "a"}};
  GridHolder h(p);
  h.open({{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}});
  EXPECT_EQ(h.list().columnCount(), 3);
  EXPECT_EQ(h.cell(2, 3), "c");
  EXPECT_EQ(h.grid.state().droppedOnLoad, 1);
  EXPECT_EQ(h.list().usedRowCount(), 3);  // used records, for expect-rows
  ASSERT_EQ(backend.messages.size(), 1u);
  EXPECT_NE(backend.messages[0].text.find("4 件中 3 件"), std::string::npos);
}

TEST_F(GridModel, OkClickedWhileEditingStoresTheCellAndCloses) {
  GridHolder h(specimens());
  h.open({{"1", "a", "b", "c"}});
  h.dblClickCell(1, 2);
  ASSERT_EQ(h.grid.state().editing, 1);
  h.typeHere("typed");
  h.click(plat::IDOK);  // the editor loses the focus, the pointer leaves the grid
  EXPECT_EQ(h.cell(1, 2), "typed");
  EXPECT_TRUE(h.ended());
  EXPECT_EQ(h.saved, 1);
}

// Once the editor is closed, the first OK closes, the pointer still over
// the list.
TEST_F(GridModel, TheFirstOkAfterTheEditorClosedCloses) {
  GridHolder h(specimens());
  h.open({{"1", "a", "b", "c"}});
  h.dblClickCell(1, 2);
  h.typeHere("typed");
  h.key(plat::vk::Tab);  // stores the cell; the grid is still being navigated
  EXPECT_EQ(h.cell(1, 2), "typed");
  ASSERT_EQ(h.grid.state().editing, 1);
  h.command(plat::IDOK);  // the pointer still rests over the list
  EXPECT_TRUE(h.ended());
  EXPECT_EQ(h.grid.state().editing, 0);
  EXPECT_EQ(h.saved, 1);
}

// Enter as the dialog's OK: once Tab closed the editor, the first Enter
// closes the dialog and opens no cell again.
TEST_F(GridModel, TheFirstEnterAfterTheEditorClosedIsOk) {
  CurrentRun().g_nEnterKeyAction = 0;
  GridHolder h(specimens());
  h.open({{"1", "a", "b", "c"}});
  h.dblClickCell(1, 2);
  h.typeHere("typed");
  h.key(plat::vk::Tab);
  ASSERT_FALSE(h.editor().visible);
  h.key(plat::vk::Return);
  EXPECT_TRUE(h.ended());
  EXPECT_EQ(h.cell(1, 2), "typed");
  EXPECT_EQ(h.saved, 1);
}

TEST_F(GridModel, OkWithThePointerInTheEditorKeepsEditing) {
  GridHolder h(specimens());
  h.open({{"1", "a", "b", "c"}});
  h.dblClickCell(1, 2);
  // Enter in the editor: the next cell opens and the dialog sees its OK.
  h.key(plat::vk::Return);
  EXPECT_FALSE(h.ended());
  EXPECT_EQ(h.grid.state().editing, 1);
  EXPECT_EQ(h.grid.state().mouseZone, zone::List);
  EXPECT_TRUE(h.editor().visible);
}

TEST_F(GridModel, CancelAsksOnlyWhenChangedWithARecord) {
  {
    GridHolder h(specimens());
    h.open({{"1", "a", "b", "c"}});
    h.click(plat::IDCANCEL);
    EXPECT_TRUE(h.ended());
    EXPECT_TRUE(backend.messages.empty());
  }
  {
    GridHolder h(specimens());
    h.open({{"1", "a", "b", "c"}});
    // A cell editor left with nothing typed is no change.
    h.dblClickCell(1, 2);
    h.leave();
    EXPECT_EQ(h.grid.state().changed, 0);
    h.dblClickCell(1, 2);
    h.typeHere("z");
    h.leave();
    backend.answers = {plat::IDNO, plat::IDYES};
    h.click(plat::IDCANCEL);
    EXPECT_FALSE(h.ended());
    h.click(plat::IDCANCEL);
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(takeMessages(), (std::vector<int>{130, 130}));
    EXPECT_EQ(h.grid.state().changed, 0);
  }
  {
    // Changed, but no record left: closes at once.
    GridHolder h(specimens());
    h.open({{"1", "a", "b", "c"}});
    h.clickCell(1, 1);
    h.click(kDelete);
    EXPECT_EQ(h.grid.state().changed, 1);
    h.click(plat::IDCANCEL);
    EXPECT_TRUE(h.ended());
    EXPECT_TRUE(backend.messages.empty());
  }
}

// Typing over a shown record's fields is work that only add or overwrite
// keep: a changed key never reaches its row by leaving the field, and a
// field not left yet has not either. Cancel asks for either, in both
// shapes; looking at a record, or typing its text back, asks nothing.
TEST_F(GridModel, CancelAsksAfterTypingIntoTheShownRecord) {
  GridProfile columns = specimens(4);
  columns.shape = GridShape::ColumnRecords;
  columns.recordHeadings = {"  1", "  2", "  3", "  4"};
  for (const GridProfile& p : {specimens(), columns}) {
    // Record 1 shown: a click on its first cell (row 1, or field row 1 of
    // column 1).
    auto show = [](GridHolder& h) { h.clickCell(1, 1); };
    {
      GridHolder h(p);
      h.open({{"1", "a", "b", "c"}});
      show(h);
      h.click(plat::IDCANCEL);
      EXPECT_TRUE(h.ended());
      EXPECT_TRUE(backend.messages.empty());
    }
    for (int field : {1000, 1001}) {
      GridHolder h(p);
      h.open({{"1", "a", "b", "c"}});
      show(h);
      h.typeText(field, "9");
      if (field == 1000) h.leave();  // the key stays out of its record
      backend.answers = {plat::IDNO};
      h.command(plat::IDCANCEL);
      EXPECT_FALSE(h.ended());
      EXPECT_EQ(takeMessages(), (std::vector<int>{130})) << field;
      EXPECT_EQ(h.grid.Field(1, 1), "1");
      h.typeText(field, field == 1000 ? "1" : "a");
      h.command(plat::IDCANCEL);
      EXPECT_TRUE(h.ended());
      EXPECT_TRUE(backend.messages.empty());
    }
  }
}

}  // namespace
}  // namespace grid_test
