// A list grid on the Qt backend: a cell edited in place with a real
// double-click, typing and Enter; the editor lies over the cell it edits;
// a load reaches the list's view in one step.
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>

#include <ostream>
#include <vector>

#include "framework/grid/grid_holder.h"
#include "gui_support.h"

using namespace gui_test;

namespace {

class GridGui : public ::testing::Test {
protected:
  void SetUp() override {
    vemtra::resetRunState();
    plat::Backend::setCurrent(&backend);
    plat::installStringTable(&grid_test::gridStrings(), "Test");
    vemtra::CurrentRun().g_nEnterKeyAction = 1;
  }
  void TearDown() override {
    plat::installStringTable(nullptr, {});
    plat::Backend::setCurrent(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    vemtra::resetRunState();
  }
  plat::QtBackend backend;
};

vemtra::GridProfile fourFields() {
  vemtra::GridProfile p;
  p.records = 12;
  p.fields = 4;
  p.columns = {{1, 1000, 60, "No."}, {1, 1001, 60, "A"}, {0, 1002, 60, "B"}, {2, 1003, 60, "C"}};
  p.keyKind = vemtra::KeyKind::Text;
  p.keyRules = {{1, true, false, -10}};
  p.addButton = grid_test::kAdd;
  p.overwriteButton = grid_test::kOverwrite;
  p.deleteButton = grid_test::kDelete;
  p.firstField = 1000;
  return p;
}

TEST_F(GridGui, ACellIsEditedInPlaceWithADoubleClickTypingAndEnter) {
  grid_test::GridHolder h(fourFields());
  h.open({{"1", "a1", "b", "c1"}, {"2", "a2", "b", "c2"}, {"3", "a3", "b", "c3"}});
  BoxAnswerer answer("はい");
  struct Seen {
    QRect editor, cellBelow;
    bool onTop = false, focused = false;
  } first, second;
  auto look = [&](Seen& s, int row, int col) {
    QWidget* editor = backend.controlWidget(h, grid_test::kEditor);
    plat::Rect cell = h.list().cellRect(row - 1, col - 1);
    s.editor = editor->isVisible() ? editor->geometry() : QRect();
    // 3 pixels in from the cell's left edge, the column's width wide.
    s.cellBelow = QRect(cell.left + 3, cell.top, cell.width(), cell.height());
    s.onTop = editor->parentWidget()->childAt(s.editor.center()) == editor;
    s.focused = QApplication::focusWidget() == editor;
  };
  later([&] {
    ASSERT_TRUE(waitActive(backend.dialogWidget(h)));
    auto* table = qobject_cast<QTableView*>(backend.controlWidget(h, grid_test::kList));
    QRect cell = table->visualRect(table->model()->index(1, 1));
    windowDoubleClick(table->viewport(), cell.center());
    look(first, 2, 2);
    QTest::keyClicks(QApplication::focusWidget(), "xyz");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // on to field 4 (field 3 is not edited)
    look(second, 2, 4);
    QTest::keyClicks(QApplication::focusWidget(), "9");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // ends editing, then the dialog's Cancel
  });
  EXPECT_EQ(h.doModal(), plat::IDCANCEL);
  EXPECT_EQ(first.editor, first.cellBelow);
  EXPECT_TRUE(first.onTop);
  EXPECT_TRUE(first.focused);
  EXPECT_EQ(second.editor, second.cellBelow);
  EXPECT_TRUE(second.focused);
  EXPECT_EQ(h.cell(2, 2), "a2xyz");
  EXPECT_EQ(h.cell(2, 4), "c29");
  EXPECT_EQ(h.cell(2, 3), "b");
  // Cancel after a change asks first (answered Yes here).
  ASSERT_EQ(answer.shown.size(), 1u);
  EXPECT_EQ(answer.shown[0].text, "データが変更されましたが、キャンセルしてよいのですか？");
}

// With Enter pressing OK and the pointer still over the grid: Enter inside
// the open editor only ends the editing (the dialog stays), and once the
// editor is closed the first Enter is the dialog's OK.
TEST_F(GridGui, AfterACellEditTheFirstEnterWithTheEditorClosedIsOk) {
  vemtra::CurrentRun().g_nEnterKeyAction = 0;
  grid_test::GridHolder h(fourFields());
  h.open({{"1", "a1", "b", "c1"}, {"2", "a2", "b", "c2"}, {"3", "a3", "b", "c3"}});
  BoxAnswerer answer("はい");
  bool openAfterEnterInEditor = false;
  int pressesToClose = 0;
  later([&] {
    ASSERT_TRUE(waitActive(backend.dialogWidget(h)));
    auto* table = qobject_cast<QTableView*>(backend.controlWidget(h, grid_test::kList));
    QRect cell = table->visualRect(table->model()->index(1, 1));
    windowDoubleClick(table->viewport(), cell.center());
    QTest::keyClicks(QApplication::focusWidget(), "xyz");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // on to field 4
    openAfterEnterInEditor = !h.ended();
    QTest::keyClicks(QApplication::focusWidget(), "9");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the editor closes
    QTest::mouseMove(table->viewport(), cell.center());
    while (!h.ended() && pressesToClose < 5 && QApplication::focusWidget()) {
      ++pressesToClose;
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    if (!h.ended()) backend.dispatch([&h] { h.notify(plat::IDCANCEL, plat::Notify::Click); });
  });
  EXPECT_EQ(h.doModal(), plat::IDOK);
  EXPECT_TRUE(openAfterEnterInEditor);
  EXPECT_EQ(pressesToClose, 1);
  EXPECT_TRUE(answer.shown.empty());
  EXPECT_EQ(h.cell(2, 2), "a2xyz");
  EXPECT_EQ(h.cell(2, 4), "c29");
}

// The rectangle of cells one dataChanged names: rows top..bottom, columns left..right.
struct Cells {
  int top, left, bottom, right;
  bool operator==(const Cells&) const = default;
  friend void PrintTo(const Cells& c, std::ostream* os) {
    *os << "rows " << c.top << ".." << c.bottom << ", columns " << c.left << ".." << c.right;
  }
};
std::vector<Cells> cellsOf(QSignalSpy& spy) {
  std::vector<Cells> out;
  for (const auto& args : spy) {
    QModelIndex a = args[0].toModelIndex(), b = args[1].toModelIndex();
    out.push_back({a.row(), a.column(), b.row(), b.column()});
  }
  spy.clear();
  return out;
}

// A list's view takes the model's changes once when the model's reaction
// to an input ends: a grid loaded cell by cell reaches its view in one
// step, and a changed cell reaches it as that cell.
TEST_F(GridGui, AGridLoadedCellByCellReachesItsViewInOneStepAndACellAsThatCell) {
  vemtra::GridProfile p;
  p.records = 300;
  p.fields = 3;
  p.columns = {{1, 1000, 60, "No."}, {1, 1001, 60, "A"}, {1, 1002, 60, "B"}};
  grid_test::GridHolder h(p);
  h.build();
  backend.windowOpened(h);
  auto* table = qobject_cast<QTableView*>(backend.controlWidget(h, grid_test::kList));
  ASSERT_NE(table, nullptr);
  QAbstractItemModel* model = table->model();
  QSignalSpy resets(model, &QAbstractItemModel::modelReset);
  QSignalSpy inserts(model, &QAbstractItemModel::rowsInserted);
  QSignalSpy changes(model, &QAbstractItemModel::dataChanged);

  vemtra::GridRecords records;
  for (int r = 1; r <= 250; ++r) records.push_back({std::to_string(r), "a" + std::to_string(r), "b"});
  backend.dispatch([&] {
    h.grid.StartUp(records);
    EXPECT_EQ(model->rowCount(), 0);  // the view hears of it once, at the end
  });
  EXPECT_EQ(resets.count(), 1);  // the columns came: the view takes the list anew
  EXPECT_EQ(inserts.count(), 0);
  EXPECT_EQ(cellsOf(changes), std::vector<Cells>{});
  EXPECT_EQ(model->rowCount(), 300);
  EXPECT_EQ(model->data(model->index(249, 1)).toString(), "a250");

  // Two cells of one field: the rectangle around them, not the list.
  backend.dispatch([&] {
    h.grid.SetField(10, 2, "x");
    h.grid.SetField(12, 2, "y");
  });
  EXPECT_EQ(cellsOf(changes), (std::vector<Cells>{{9, 1, 11, 1}}));
  EXPECT_EQ(model->data(model->index(11, 1)).toString(), "y");
  // A new selection: the rows whose look changed (the one selected at the
  // start, after the last used row, and the new one), every column.
  backend.dispatch([&] {
    h.list().selectRow(5);
    backend.controlChanged(h, h.list());
  });
  EXPECT_EQ(cellsOf(changes), (std::vector<Cells>{{5, 0, 250, 2}}));
  // A row added at the end: one insertion, no cell told twice.
  backend.dispatch([&] {
    h.list().insertRow(300);
    backend.controlChanged(h, h.list());
  });
  EXPECT_EQ(inserts.count(), 1);
  EXPECT_EQ(cellsOf(changes), std::vector<Cells>{});
  EXPECT_EQ(resets.count(), 1);
  // Outside a reaction to input, a change reaches the view at once.
  h.grid.SetField(1, 3, "z");
  EXPECT_EQ(cellsOf(changes), (std::vector<Cells>{{0, 2, 0, 2}}));
  backend.windowClosed(h);
}

// A grid that keeps every record read, more than its rows: the view shows
// them all; a real click on a row beyond the grid's rows makes no row
// current and a double-click there opens no editor; a delete shrinks the
// view back towards the grid's rows.
TEST_F(GridGui, AGridHoldingMoreRowsThanItsCapacityShowsAndKeepsThemAll) {
  vemtra::GridProfile p = fourFields();
  p.records = 4;
  p.keepExtraRecords = true;
  grid_test::GridHolder h(p);
  vemtra::GridRecords records;
  for (int r = 1; r <= 7; ++r) records.push_back({std::to_string(r), "a" + std::to_string(r), "b", "c"});
  h.open(records);
  struct Seen {
    int rows = 0, afterDelete = 0, currentBeyond = -1, currentWithin = -1;
    bool editorShown = true;
    QString lastCell;
  } seen;
  later([&] {
    ASSERT_TRUE(waitActive(backend.dialogWidget(h)));
    auto* table = qobject_cast<QTableView*>(backend.controlWidget(h, grid_test::kList));
    QAbstractItemModel* model = table->model();
    auto clickRow = [&](int row) {
      table->scrollTo(model->index(row, 0));
      windowClick(table->viewport(), table->visualRect(model->index(row, 1)).center());
      QTest::qWait(QApplication::doubleClickInterval() + 50);  // the next click is a click of its own
    };
    seen.rows = model->rowCount();
    seen.lastCell = model->data(model->index(6, 1)).toString();
    clickRow(5);
    seen.currentBeyond = h.grid.state().currentRow;
    clickRow(0);
    seen.currentWithin = h.grid.state().currentRow;
    // (The holder's delete button lies under its "↑": pressed as one input.)
    backend.dispatch([&] { h.notify(grid_test::kDelete, plat::Notify::Click); });
    seen.afterDelete = model->rowCount();
    table->scrollTo(model->index(5, 0));
    windowDoubleClick(table->viewport(), table->visualRect(model->index(5, 1)).center());
    seen.editorShown = backend.controlWidget(h, grid_test::kEditor)->isVisible();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  BoxAnswerer answer("はい");
  EXPECT_EQ(h.doModal(), plat::IDCANCEL);
  EXPECT_EQ(seen.rows, 7);  // not padded, not cut
  EXPECT_EQ(seen.lastCell, "a7");
  EXPECT_EQ(seen.currentBeyond, 0);
  EXPECT_EQ(seen.currentWithin, 1);
  EXPECT_FALSE(seen.editorShown);
  EXPECT_EQ(seen.afterDelete, 6);
  EXPECT_EQ(h.grid.Field(6, 2), "a7");
}

}  // namespace
