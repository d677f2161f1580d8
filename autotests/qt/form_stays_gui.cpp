// A form stays where it is drawn. On each program's fullest fixture, every
// control of the form and of each dialog the tour opens lies inside its
// window as it opens, which shows them all without scrolling; a person's
// click on each record of each grid there shows the record (its values and
// summaries in the entry fields) and moves no control: each keeps its place
// and height and widens only into room that no other control takes, none
// leaves the window, and a press at the middle of a control lands on it. A
// preview of packed readings keeps its width. Cnsil's stage and Trxcp's
// specimen with their readings in particular: a press on a field there
// types into it.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "fixture_drives.h"
#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/view/data_sheet_view.h"
#include "gui_support.h"
#include "support/test_support.h"
#include "tools/program/qt_program.h"
#include "tools/screenshots/dialog_tour.h"

namespace {

using Places = std::map<QWidget*, QRect>;

// The widgets of a window's controls shown on its canvas, and where they
// stand.
Places placesOf(QWidget* canvas) {
  Places places;
  for (QObject* o : canvas->children())
    if (auto* w = qobject_cast<QWidget*>(o); w && !w->isHidden()) places[w] = w->geometry();
  return places;
}

QString describe(QWidget* w, const QRect& r) {
  QString text;
  if (auto* l = qobject_cast<QLabel*>(w))
    text = l->text();
  else if (auto* b = qobject_cast<QAbstractButton*>(w))
    text = b->text();
  else if (auto* g = qobject_cast<QGroupBox*>(w))
    text = g->title();
  else if (auto* e = qobject_cast<QLineEdit*>(w))
    text = e->text().left(12);
  return QString("%1 \"%2\" at %3,%4 %5x%6")
      .arg(w->metaObject()->className(), text)
      .arg(r.x())
      .arg(r.y())
      .arg(r.width())
      .arg(r.height());
}

// A frame that holds controls, or lies round one (a list's border).
bool holdsOthers(QWidget* w) {
  return qobject_cast<QGroupBox*>(w) ||
         (qobject_cast<QFrame*>(w) && !qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractScrollArea*>(w));
}

// Controls that moved, changed their height or narrowed since `before`, or
// widened over another control (other than a frame round them).
std::vector<QString> movedFaults(const Places& before, const Places& after) {
  std::vector<QString> faults;
  for (const auto& [w, was] : before) {
    auto now = after.find(w);
    if (now == after.end()) continue;
    const QRect& r = now->second;
    if (r.topLeft() != was.topLeft() || r.height() != was.height() || r.width() < was.width()) {
      faults.push_back(describe(w, was) + " moved to " + describe(w, r));
      continue;
    }
    if (r.width() == was.width()) continue;
    const QRect grown(was.right() + 1, was.top(), r.width() - was.width(), was.height());
    for (const auto& [other, at] : after)
      if (other != w && at.intersects(grown) && !at.contains(was))
        faults.push_back(describe(w, r) + " widened over " + describe(other, at));
  }
  return faults;
}

// What the window shows of its client area, in its canvas's coordinates.
QRect shownPart(QScrollArea* area) { return QRect(-area->widget()->pos(), area->viewport()->size()); }
bool scrolls(QScrollArea* area) {
  return area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible();
}

// Controls outside what the window shows of its client area (all, or those
// not outside it in `before` too), a window that scrolls (and did not in
// `before`), and presses at the middle of a control that takes them that
// land on another.
std::vector<QString> shownFaults(QScrollArea* area, const Places* before = nullptr, bool scrolledBefore = false) {
  std::vector<QString> faults;
  QWidget* canvas = area->widget();
  const QRect shown = shownPart(area);
  if (scrolls(area) && !scrolledBefore)
    faults.push_back(QString("the window scrolls: it shows %1x%2 of %3x%4")
                         .arg(shown.width())
                         .arg(shown.height())
                         .arg(canvas->width())
                         .arg(canvas->height()));
  for (const auto& [w, r] : placesOf(canvas)) {
    auto was = before ? before->find(w) : Places::const_iterator();
    if (!shown.contains(r) && (!before || was == before->end() || shown.contains(was->second)))
      faults.push_back(describe(w, r) + " lies outside the window");
    if (holdsOthers(w) || w->testAttribute(Qt::WA_TransparentForMouseEvents)) continue;  // (a frame, a label)
    QWidget* hit = canvas->childAt(r.center());
    if (hit != w && !w->isAncestorOf(hit))
      faults.push_back("a press on " + describe(w, r) + " lands on " +
                       (hit ? describe(hit, hit->geometry()) : QString("the window")));
  }
  return faults;
}

// The cells a person clicks to show each record of a grid: the first
// column wide enough of each used row, or the first row of each used
// column of a grid of column records.
std::vector<QModelIndex> recordCells(const plat::Control& list, QTableView* t) {
  std::vector<QModelIndex> cells;
  if (!t->model()) return cells;
  if (list.usedRows >= 0) {
    for (int k = 0; k < list.usedRows && k < t->model()->columnCount(); ++k)
      if (!t->isColumnHidden(k) && t->columnWidth(k) > 0) cells.push_back(t->model()->index(0, k));
    return cells;
  }
  int column = 0;
  while (column < t->model()->columnCount() && (t->isColumnHidden(column) || t->columnWidth(column) < 12)) ++column;
  for (int r = 0; r < list.usedRowCount() && r < t->model()->rowCount(); ++r)
    cells.push_back(t->model()->index(r, column));
  return cells;
}

// Clicks each record of each grid of `window` (shown in `top`), as a
// person clicks it, and notes the faults each click brings.
void clickEachRecord(vemtra::QtProgram& program, plat::Window& window, QWidget& top, const QString& name,
                     std::set<std::string>& faults) {
  auto* area = top.findChild<QScrollArea*>();
  if (!area || !area->widget()) return;
  auto note = [&](const QString& what, const std::vector<QString>& found) {
    for (const QString& f : found) faults.insert((name + what + ": " + f).toStdString());
  };
  // The window as it opens, then as the window system shows it (its
  // frame's borders known): what a click brings is told from that.
  note("", shownFaults(area));
  QApplication::processEvents();
  std::vector<int> lists;
  for (const auto& c : window.controls())
    if (c->kind == plat::ControlKind::ListView && c->visible && c->scrollBars && c->id > 0) lists.push_back(c->id);
  for (int id : lists) {
    auto* t = qobject_cast<QTableView*>(program.backend().controlWidget(window, id));
    const plat::Control* list = window.find(id);
    if (!t || !list || !t->isVisible()) continue;
    const std::vector<QModelIndex> cells = recordCells(*list, t);
    for (size_t k = 0; k < cells.size(); ++k) {
      if (!program.running() || window.ended() || !t->isVisible()) return;
      t->scrollTo(cells[k]);
      QApplication::processEvents();
      const Places before = placesOf(area->widget());
      const bool scrolledBefore = scrolls(area);
      gui_test::windowClick(t->viewport(), t->visualRect(cells[k]).center());
      QApplication::processEvents();
      if (!program.running() || window.ended()) return;
      const QString what = QString(", record %1 of %2").arg(k + 1).arg(id);
      note(what, movedFaults(before, placesOf(area->widget())));
      note(what, shownFaults(area, &before, scrolledBefore));
    }
  }
}

using gui_test::listed;

TEST(FormStays, AClickOnEachRecordOfTheFullestFixturesMovesNoControl) {
  std::vector<std::string> ids = vemtra::registeredPrograms();
  if (ids.empty()) GTEST_SKIP() << "no program is built";
  gui_test::EveryBoxAnswered answering;
  std::set<std::string> faults;
  for (const std::string& id : ids) {
    testing_support::TempDrives drives;
    gui_test::layOutDemo(drives);
    if (!gui_test::putFullestFixture(drives, id)) continue;
    vemtra::QtProgram program(*vemtra::findModule(id), plat::Point{1024, 768});
    auto lookAtDialog = [&](plat::Dialog& dlg, QDialog& widget) {
      clickEachRecord(program, dlg, widget, QString::fromStdString(id) + " dialog " + QString::number(dlg.resourceId()),
                      faults);
    };
    auto lookAtForm = [&] {
      clickEachRecord(program, *program.app().view(), program.frame(), QString::fromStdString(id) + " form", faults);
    };
    ASSERT_TRUE(vemtra::tourProgram(program, lookAtDialog, lookAtForm)) << id;
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " fault(s):" << listed(faults);
}

// A program started on its fullest fixture, shown on a screen of 1024 x 768.
class FullFixture {
public:
  explicit FullFixture(const std::string& id) {
    gui_test::layOutDemo(drives_);
    gui_test::putFullestFixture(drives_, id);
    program_ = std::make_unique<vemtra::QtProgram>(*vemtra::findModule(id), plat::Point{1024, 768});
  }
  bool start() {
    if (!program_->start()) return false;
    program_->frame().activateWindow();
    return gui_test::waitActive(&program_->frame());
  }
  vemtra::QtProgram& program() { return *program_; }
  plat::QtBackend& backend() { return program_->backend(); }
  QWidget* widget(plat::Window& window, int id) { return backend().controlWidget(window, id); }
  // Clicks the middle of a control's widget as a person does.
  void click(plat::Window& window, int id) {
    QWidget* w = widget(window, id);
    ASSERT_NE(w, nullptr) << id;
    gui_test::windowClick(w, gui_test::centreOf(w));
    QApplication::processEvents();
  }
  // Clicks a cell of a list.
  void clickCell(plat::Window& window, int list, int row, int column) {
    auto* t = qobject_cast<QTableView*>(widget(window, list));
    ASSERT_NE(t, nullptr) << list;
    const QModelIndex cell = t->model()->index(row, column);
    t->scrollTo(cell);
    gui_test::windowClick(t->viewport(), t->visualRect(cell).center());
    QApplication::processEvents();
  }

private:
  testing_support::TempDrives drives_;
  std::unique_ptr<vemtra::QtProgram> program_;
};

// Cnsil's first stage clicked: its readings come into 圧密量, which keeps
// its width; データ, P圧 and the fields after them stay where they are
// drawn, and the window scrolls nowhere.
TEST(FormStays, CnsilsStageClickedMovesNoField) {
  if (!vemtra::findModule("Cnsil")) GTEST_SKIP() << "Cnsil is not built";
  constexpr int kStageList = 1087, kReadings = 1043, kDataButton = 1078, kPressure = 1044;
  FullFixture run("Cnsil");
  ASSERT_TRUE(run.start());
  vemtra::CDataSheetView& view = *run.program().app().view();
  auto* area = run.program().frame().findChild<QScrollArea*>();
  ASSERT_TRUE(area && area->widget());
  const Places before = placesOf(area->widget());
  const QRect readings = run.widget(view, kReadings)->geometry();
  run.clickCell(view, kStageList, 0, 1);
  ASSERT_FALSE(view.getText(kReadings).empty()) << "the stage's readings were not shown";
  EXPECT_EQ(run.widget(view, kReadings)->geometry(), readings);
  for (int id : {kDataButton, kPressure})
    EXPECT_EQ(run.widget(view, id)->geometry(), before.at(run.widget(view, id))) << id;
  std::vector<QString> faults = movedFaults(before, placesOf(area->widget()));
  for (const QString& f : shownFaults(area)) faults.push_back(f);
  std::set<std::string> all;
  for (const QString& f : faults) all.insert(f.toStdString());
  EXPECT_TRUE(all.empty()) << listed(all);
}

// Trxcp's specimen dialog, a specimen with readings clicked: the 圧密過程
// and 軸圧縮過程 previews keep their widths, nothing moves, OK and ｷｬﾝｾﾙ
// stay in view; a press on σa-σr then types into it.
TEST(FormStays, TrxcpsSpecimenClickedLeavesEachFieldWhereItIsDrawn) {
  if (!vemtra::findModule("Trxcp")) GTEST_SKIP() << "Trxcp is not built";
  constexpr int kSpecimenButton = 1078, kSpecimenList = 1087, kConsolidationText = 1074, kAxialText = 1075,
                kAxialButton = 1078, kStressDifference = 1084;
  FullFixture run("Trxcp");
  ASSERT_TRUE(run.start());
  vemtra::CDataSheetView& view = *run.program().app().view();
  std::set<std::string> faults;
  bool looked = false;
  gui_test::later([&] {
    plat::Window* dlg = run.backend().top();
    QDialog* shown = dlg ? run.backend().dialogWidget(*dlg) : nullptr;
    ASSERT_TRUE(shown && gui_test::waitActive(shown));
    auto* area = shown->findChild<QScrollArea*>();
    ASSERT_TRUE(area && area->widget());
    const Places before = placesOf(area->widget());
    const QRect consolidation = run.widget(*dlg, kConsolidationText)->geometry();
    const QRect axial = run.widget(*dlg, kAxialText)->geometry();
    run.clickCell(*dlg, kSpecimenList, 0, 1);
    EXPECT_FALSE(dlg->getText(kAxialText).empty()) << "the specimen's readings were not shown";
    EXPECT_EQ(run.widget(*dlg, kConsolidationText)->geometry(), consolidation);
    EXPECT_EQ(run.widget(*dlg, kAxialText)->geometry(), axial);
    for (const QString& f : movedFaults(before, placesOf(area->widget()))) faults.insert(f.toStdString());
    for (const QString& f : shownFaults(area)) faults.insert(f.toStdString());
    EXPECT_EQ(run.widget(*dlg, kAxialButton)->geometry(), before.at(run.widget(*dlg, kAxialButton)));
    run.click(*dlg, kStressDifference);
    EXPECT_EQ(dlg->focusId(), kStressDifference);
    if (QWidget* typedInto = QApplication::focusWidget()) QTest::keyClicks(typedInto, "98.7");
    EXPECT_NE(dlg->getText(kStressDifference).find("98.7"), std::string::npos) << dlg->getText(kStressDifference);
    looked = true;
    dlg->endDialog(plat::IDCANCEL);
    run.backend().sync();
  });
  run.click(view, kSpecimenButton);
  EXPECT_TRUE(looked);
  EXPECT_TRUE(faults.empty()) << listed(faults);
}

}  // namespace
