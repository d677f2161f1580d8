// In-place editing and the mouse: where the editor opens (or why not), what
// a commit stores, the pointer zone, clicks and double-clicks.
#include "framework/grid/cursor_display.h"
#include "grid_holder.h"

namespace grid_test {
namespace {

GridProfile table(int records = 12) {
  GridProfile p;
  p.records = records;
  p.fields = 4;
  p.columns = {{1, 1000, 60, "No."}, {1, 1001, 60, "A"}, {0, 1002, 60, "B"}, {2, 1003, 60, "C"}};
  p.keyKind = KeyKind::Text;
  p.keyRules = {{1, true, false, -10}};
  p.addButton = kAdd;
  p.overwriteButton = kOverwrite;
  p.deleteButton = kDelete;
  p.firstField = 1000;
  return p;
}

GridRecords numbered(int n) {
  GridRecords r;
  for (int i = 1; i <= n; ++i) r.push_back({std::to_string(i), "a" + std::to_string(i), "b", "c" + std::to_string(i)});
  return r;
}

using GridEdit = GridTest;

// The list shows 5 rows; it is scrolled so that rows 4 to 8 are visible.
TEST_F(GridEdit, BeginCellEditResultsOnAScrolledList) {
  struct Case {
    int row, col;
    int result;
    int topAfter;  // 0-based top index afterwards
  } cases[] = {
      {5, 2, 0, 3},   // visible
      {9, 1, 0, 4},   // one below the visible rows: scrolled by one row
      {3, 1, 0, 2},   // one above: scrolled back by one row
      {10, 1, 2, 3},  // two below: not reachable
      {2, 1, 2, 3},   // two above
      {0, 1, 8, 3},  {13, 1, 8, 3}, {5, 0, 8, 3}, {5, 5, 8, 3},  // outside the grid
  };
  for (const auto& c : cases) {
    GridHolder h(table());
    h.open(numbered(12));
    h.list().scrollBy(0, 3 * 17);
    ASSERT_EQ(h.list().geometry.topIndex, 3);
    int result = h.grid.BeginCellEdit(c.row, c.col);
    EXPECT_EQ(result, c.result) << c.row << "," << c.col;
    EXPECT_EQ(h.grid.state().editClosed, c.result) << c.row << "," << c.col;
    EXPECT_EQ(h.list().geometry.topIndex, c.topAfter) << c.row << "," << c.col;
    EXPECT_EQ(h.editor().visible, c.result == 0) << c.row << "," << c.col;
    if (c.result == 0) {
      EXPECT_EQ(h.focusId(), kEditor);
      EXPECT_EQ(h.getText(kEditor), h.cell(c.row, c.col));
      // Over the cell, 3 pixels in from the cell's left edge.
      plat::Rect cell = h.list().cellRect(c.row - 1, c.col - 1);
      EXPECT_EQ(h.editor().rect, (plat::Rect{cell.left + 3, cell.top, cell.left + 3 + 60, cell.bottom}));
      EXPECT_EQ(backend.cursorPos(), h.clientToScreen({cell.left + 4, cell.top + 1}));
      EXPECT_EQ(h.grid.state().mouseZone, zone::Editor);
      EXPECT_EQ(h.grid.state().changed, 0);  // opening the editor changes nothing
      EXPECT_FALSE(CursorShown());  // hidden while the editor has the focus
    } else {
      EXPECT_EQ(h.grid.state().changed, 0);
    }
  }
}

// A list 130 pixels wide shows two of its four 60-pixel columns: the
// editor scrolls its column into view, whole beside the scroll bar.
TEST_F(GridEdit, TheEditorBringsItsColumnIntoView) {
  struct Case {
    int records;  // 3: no vertical scroll bar
    int scrollX;
    int col;
    int left, width;  // editor, relative to the list's left edge
    int scrolled;     // the list's scroll afterwards
  } cases[] = {
      {12, 30, 1, 3, 60, 0},   // half scrolled out on the left: back to the column's start
      {12, 57, 1, 3, 60, 0},   // 3 pixels left
      {12, 0, 2, 50, 60, 13},  // cut by the scroll bar (130 - 23): scrolled to its end
      {3, 0, 2, 63, 60, 0},    // no scroll bar: the whole column fits (limit 127)
      {12, 0, 3, 50, 60, 73},  // wholly right of the view
      {12, 110, 4, 73, 37, 110},  // the last column: as far as the list scrolls, cut by the bar
  };
  for (const auto& c : cases) {
    GridHolder h(table(c.records), {.listWidth = 130});
    h.open(numbered(c.records));
    h.list().scrollBy(c.scrollX, 0);
    EXPECT_EQ(h.grid.BeginCellEdit(1, c.col), begin_edit::Shown) << c.scrollX << " col " << c.col;
    EXPECT_EQ(h.editor().rect.left - h.list().rect.left, c.left) << c.scrollX << " col " << c.col;
    EXPECT_EQ(h.editor().rect.width(), c.width) << c.scrollX << " col " << c.col;
    EXPECT_EQ(h.list().geometry.scrollX, c.scrolled) << c.scrollX << " col " << c.col;
  }
}

TEST_F(GridEdit, DefaultTextIsProposedForAnEmptyCellOfItsFields) {
  GridProfile p = table();
  p.defaultTextFields = {1};
  GridHolder h(p);
  h.grid.hooks.defaultCellText = [](int row, int col) { return "next" + std::to_string(row) + std::to_string(col); };
  h.open(numbered(2));
  EXPECT_EQ(h.grid.BeginCellEdit(3, 1), 0);
  EXPECT_EQ(h.getText(kEditor), "next31");
  h.leave();
  EXPECT_EQ(h.grid.BeginCellEdit(2, 1), 0);  // not empty: its own text
  EXPECT_EQ(h.getText(kEditor), "2");
  h.leave();
  EXPECT_EQ(h.grid.BeginCellEdit(3, 2), 0);  // not a default-text field
  EXPECT_EQ(h.getText(kEditor), "");
}

TEST_F(GridEdit, LeavingTheEditorStoresTheTextOnceAndShowsTheRecord) {
  struct Leave {
    const char* how;
    std::function<void(GridHolder&)> act;
  } ways[] = {
      {"tab", [](GridHolder& h) { h.key(plat::vk::Tab); }},
      {"entry field", [](GridHolder& h) { h.setFocus(1001); }},
      {"button", [](GridHolder& h) { h.click(kOverwrite); }},
      {"list click", [](GridHolder& h) { h.clickCell(5, 1); }},
      {"background click", [](GridHolder& h) { h.grid.OnLButtonDown(); }},
  };
  for (const auto& w : ways) {
    GridHolder h(table());
    h.open(numbered(3));
    h.dblClickCell(2, 2);
    ASSERT_TRUE(h.editor().visible) << w.how;
    EXPECT_EQ(h.getText(kEditor), "a2");
    h.typeHere("typed");
    w.act(h);
    EXPECT_EQ(h.cell(2, 2), "typed") << w.how;
    EXPECT_FALSE(h.editor().visible) << w.how;
    EXPECT_EQ(h.getText(kEditor), "") << w.how;
    EXPECT_EQ(h.grid.state().editClosed, 1) << w.how;
    EXPECT_TRUE(CursorShown()) << w.how;
  }
  // The committed record is shown in the entry fields.
  GridHolder h(table());
  h.open(numbered(3));
  h.dblClickCell(2, 4);
  h.typeHere("new");
  h.key(plat::vk::Tab);
  EXPECT_EQ(h.fields(), (std::vector<std::string>{"2", "a2", "b", "new"}));
  EXPECT_EQ(h.grid.GetSelectedRow(), 1);
}

// A begin that was refused leaves editing at 1 with the editor hidden and
// empty; the next key must not store that empty editor into the cell.
TEST_F(GridEdit, ARefusedBeginNeverBlanksTheCell) {
  for (int k : {plat::vk::Up, plat::vk::Down, plat::vk::Return, plat::vk::Tab, plat::vk::Escape, 0}) {
    GridHolder h(table(), {.listWidth = 130});
    h.open(numbered(3));
    h.list().columns[0].width = 3;  // column 1 is 3 pixels wide
    plat::Rect sliver = h.list().cellRect(1, 0);
    plat::Point p{h.list().rect.left + 1, sliver.top + 5};
    h.setFocus(kList);
    h.list().selectRow(1);
    h.notify(kList, plat::Notify::Click, {1, 0, 0, p});
    h.notify(kList, plat::Notify::DblClick, {1, 0, 0, p});
    ASSERT_EQ(h.grid.state().editing, 1);
    ASSERT_EQ(h.grid.state().editClosed, begin_edit::TooNarrow);
    ASSERT_FALSE(h.editor().visible);
    if (k) h.key(k);
    else h.grid.CommitCellEdit();
    EXPECT_EQ(h.cell(2, 1), "2") << k;
    EXPECT_EQ(h.cell(1, 1), "1") << k;
    EXPECT_EQ(h.cell(3, 1), "3") << k;
  }
}

TEST_F(GridEdit, ThePointerZone) {
  GridHolder h(table());
  h.open(numbered(12));
  auto open = [&] {
    h.dblClickCell(2, 2);
    h.typeHere("typed");
    h.grid.TrackPointer();  // the pointer jumped into the editor
    ASSERT_EQ(h.grid.state().mouseZone, zone::Editor);
  };
  open();
  // Over the list, not scrolled: editing goes on.
  h.grid.OnSetCursor({150, 120});
  EXPECT_EQ(h.grid.state().mouseZone, zone::List);
  EXPECT_TRUE(h.editor().visible);
  EXPECT_TRUE(CursorShown());
  // Scrolled by the wheel with the pointer over the list: stored and closed.
  h.list().scrollBy(0, 17);
  h.grid.OnSetCursor({150, 120});
  EXPECT_FALSE(h.editor().visible);
  EXPECT_EQ(h.cell(2, 2), "typed");
  EXPECT_EQ(h.grid.state().editing, 0);
  h.list().scrollBy(0, -17);

  open();
  h.grid.OnSetCursor({15, 25});  // inside the frame only
  EXPECT_EQ(h.grid.state().mouseZone, zone::Outside);
  EXPECT_TRUE(h.editor().visible);
  h.grid.OnSetCursor({600, 400});  // out of the grid area
  EXPECT_EQ(h.grid.state().mouseZone, zone::Outside);
  EXPECT_FALSE(h.editor().visible);
  EXPECT_EQ(h.grid.state().editClosed, 1);
  EXPECT_EQ(h.grid.state().editing, 0);
  EXPECT_EQ(h.cell(2, 2), "typed");
  EXPECT_EQ(h.focusId(), kList);

  // Editor closed, editing still being navigated: leaving the list ends it.
  h.grid.state().editing = 1;
  h.grid.OnSetCursor({150, 120});
  EXPECT_EQ(h.grid.state().editing, 1);
  h.grid.OnSetCursor({600, 400});
  EXPECT_EQ(h.grid.state().editing, 0);
}

TEST_F(GridEdit, ClicksAndDoubleClicks) {
  GridProfile p = table();
  p.dblClickNeedsEditKind = true;
  p.messageField = 3;
  GridHolder h(p);
  h.open(numbered(3));
  h.clickCell(2, 1);
  EXPECT_EQ(h.grid.state().currentRow, 2);
  EXPECT_FALSE(h.item(kAdd).enabled);
  EXPECT_EQ(h.fields(), (std::vector<std::string>{"2", "a2", "b", "c2"}));
  // The message field answers with 134; the editor stays shut.
  h.dblClickCell(2, 3);
  EXPECT_EQ(takeMessages(), std::vector<int>{134});
  EXPECT_FALSE(h.editor().visible);
  EXPECT_EQ(h.grid.state().editing, 0);
  // An editable field opens; the row is deselected while it is edited.
  h.dblClickCell(3, 4);
  EXPECT_TRUE(h.editor().visible);
  EXPECT_EQ(h.grid.state().currentRow, 3);
  EXPECT_EQ(h.grid.state().currentColumn, 4);
  EXPECT_EQ(h.grid.GetSelectedRow(), -1);
  // A click that hits no row after an edit selects the current row again.
  h.setFocus(kList);
  h.list().selectRow(-1);  // a click beside the rows leaves none selected
  h.notify(kList, plat::Notify::Click, {-1, -1, 0, {150, 130}});
  EXPECT_EQ(h.grid.GetSelectedRow(), 2);
  EXPECT_EQ(h.grid.state().editing, 0);
  // A double-click below the rows empties the fields.
  h.notify(kList, plat::Notify::DblClick, {-1, -1, 0, {150, 130}});
  EXPECT_EQ(h.fields(), (std::vector<std::string>{"", "", "", ""}));

  // Without the form view's rule every field opens, kind 0 too.
  GridHolder d(table());
  d.open(numbered(3));
  d.dblClickCell(1, 3);
  EXPECT_TRUE(d.editor().visible);
  EXPECT_TRUE(backend.messages.empty());
}

TEST(CursorDisplay, ShowAndHideKeepTheCounterAroundZero) {
  vemtra::resetRunState();
  EXPECT_EQ(CursorDisplayCount(), 0);
  SetCursorVisible(0);
  EXPECT_EQ(CursorDisplayCount(), -1);
  SetCursorVisible(0);
  EXPECT_EQ(CursorDisplayCount(), -2);  // already hidden: one lower
  SetCursorVisible(1);
  EXPECT_EQ(CursorDisplayCount(), 0);
  SetCursorVisible(1);
  EXPECT_EQ(CursorDisplayCount(), 0);  // never above 0
  SetCursorVisible(0);
  EXPECT_EQ(CursorDisplayCount(), -1);
  vemtra::resetRunState();
}

}  // namespace
}  // namespace grid_test
