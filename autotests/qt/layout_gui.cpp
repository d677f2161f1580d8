// Every program's form and the dialogs its push buttons and menu open, as the
// Qt backend shows them in the form fonts: each label, button, check box and
// frame caption shows its whole text, and no other control covers or touches a
// label's text; a control that starts in a frame lies wholly in it, below its
// caption; no two controls cover each other; the window shows them all, and a
// dialog no wide band of empty space below them; a list shows each entry whole
// (or scrolls to it), a list that is no grid each of its columns inside it, and
// a grid sized for its rows all of them above its horizontal scroll bar; the
// label list of a column grid shows, without scroll bars of its own, a label
// for every row its grid shows; a dialog opens over its owner, centred on it,
// on the screen; no picture frame stands empty; the tab order of blocks side by
// side runs down each block; the tour meets every dialog of the program table;
// and the numbers of the program's fixture sheets fit their fields. With a
// fixture sheet loaded and values typed, every value can be read where it
// stands, or as far as the room beside its control goes (a form stays where
// it is drawn): a combo's items, a field's value, a grid's headings and
// cells.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "fixture_drives.h"
#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/app/program_table.h"
#include "framework/view/data_sheet_view.h"
#include "gui_support.h"
#include "platform/text/cp932.h"
#include "support/test_support.h"
#include "tools/program/qt_program.h"
#include "tools/screenshots/dialog_tour.h"

namespace fs = std::filesystem;

namespace {

QString describe(const QWidget* w) {
  QString text;
  if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
  else if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
  else if (auto* g = qobject_cast<const QGroupBox*>(w)) text = g->title();
  QRect r = w->geometry();
  return QString("%1 \"%2\" at %3,%4 %5x%6")
      .arg(w->metaObject()->className(), text)
      .arg(r.x())
      .arg(r.y())
      .arg(r.width())
      .arg(r.height());
}

QString describe(const QRect& r) { return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// The controls of a window of the model: the children of its canvas.
std::vector<QWidget*> controlsOf(QWidget* canvas) {
  std::vector<QWidget*> out;
  for (QObject* o : canvas->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && !w->isHidden()) out.push_back(w);
  }
  return out;
}

bool isFrame(const QWidget* w) {
  // Group boxes hold other controls; plain frames (a list's border, a
  // picture) lie under or around them.
  return qobject_cast<const QGroupBox*>(w) ||
         (qobject_cast<const QFrame*>(w) && !qobject_cast<const QLabel*>(w) &&
          !qobject_cast<const QAbstractScrollArea*>(w));
}

// The width of a text in a font: its advance, or its ink where a glyph
// reaches past its advance (an apostrophe after a Greek letter, say).
int textWidth(const QFontMetrics& fm, const QString& text) {
  return std::max(fm.horizontalAdvance(text), fm.boundingRect(text).right() + 1);
}

// Where a label's text is drawn: from its top left, as wide as its longest
// line and as tall as its lines, in the form's font (a label that wraps
// fills its rectangle).
QRect textRect(const QLabel* l, const QFont& formFont) {
  const QFontMetrics fm(formFont);
  if (l->wordWrap()) return l->geometry();
  int width = 0;
  const QStringList lines = l->text().split('\n');
  for (const QString& line : lines) width = std::max(width, textWidth(fm, line));
  QRect text(l->geometry().topLeft(), QSize(width, fm.height() * static_cast<int>(lines.size())));
  if (l->alignment() & Qt::AlignHCenter) text.moveLeft(l->x() + (l->width() - width) / 2);
  return text;
}

// A label's text and the two clear pixels it needs after it.
QRect textRectAndClearance(const QLabel* l, const QFont& formFont) { return textRect(l, formFont).adjusted(0, 0, 2, 0); }

// Inside a group box's frame lines and below its caption, in its parent's
// coordinates: the style draws the top line under the caption.
QRect insideFrame(const QGroupBox* g) {
  QStyleOptionGroupBox opt;
  opt.initFrom(g);
  opt.text = g->title();
  opt.lineWidth = 1;
  opt.midLineWidth = 0;
  opt.textAlignment = g->alignment();
  opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  opt.features = QStyleOptionFrame::None;
  const QRect caption = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
  const int top = g->title().isEmpty() ? 1 : caption.bottom() + 2;
  return QRect(g->x() + 1, g->y() + top, g->width() - 2, g->height() - top - 1);
}

// The one-column list at the left of another list, level with it: the
// label list of a column grid and its data list.
std::vector<std::pair<QTableView*, QTableView*>> labelLists(const std::vector<QWidget*>& controls) {
  std::vector<std::pair<QTableView*, QTableView*>> out;
  for (QWidget* a : controls) {
    auto* labels = qobject_cast<QTableView*>(a);
    if (!labels || !labels->model() || labels->model()->columnCount() != 1) continue;
    for (QWidget* b : controls) {
      auto* data = qobject_cast<QTableView*>(b);
      if (!data || data == labels || std::abs(data->y() - labels->y()) > 2) continue;
      const int gap = data->x() - (labels->x() + labels->width());
      if (gap >= -2 && gap <= 8) out.push_back({labels, data});
    }
  }
  return out;
}

// Rows a list shows whole below its header.
int wholeRowsShown(QTableView* t) {
  const int rowHeight = std::max(1, t->verticalHeader()->defaultSectionSize());
  return t->viewport()->height() / rowHeight;
}

// Where the rows of a list end, in its window's coordinates: the bottom of
// its viewport (above a horizontal scroll bar).
int rowsBottom(QTableView* t) { return t->y() + t->viewport()->geometry().bottom(); }

// A list whose horizontal scroll bar stands where its last rows would
// show: it shows all its rows but a few. A list of many rows that scrolls
// down to them hides more (a quarter of them and more, in this suite); one
// that hides only a few was sized for them all, or for them all without
// the bar.
bool scrollBarHidesARow(QTableView* t) {
  constexpr int kFewRows = 3;
  if (!t->horizontalScrollBar()->isVisible() || !t->model()) return false;
  const int hidden = t->model()->rowCount() - wholeRowsShown(t);
  return hidden > 0 && hidden <= kFewRows;
}

// Faults of the lists of a window: an entry cut, a label list with scroll
// bars of its own or fewer labels than its grid shows rows.
std::vector<std::string> listFaults(const QString& window, const std::vector<QWidget*>& controls) {
  std::vector<std::string> faults;
  auto fault = [&](const QString& what) { faults.push_back((window + ": " + what).toStdString()); };
  for (QWidget* w : controls) {
    auto* t = qobject_cast<QTableView*>(w);
    if (!t || !t->model()) continue;
    // A column as wide as its longest entry, or the list scrolls to it.
    const int margin = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
    const QFontMetrics fm(t->font());
    for (int c = 0; c < t->model()->columnCount(); ++c) {
      QString longest;
      int need = 0;
      for (int r = 0; r < t->model()->rowCount(); ++r) {
        const QString text = t->model()->index(r, c).data().toString();
        if (textWidth(fm, text) + margin > need) need = textWidth(fm, text) + margin, longest = text;
      }
      if (!longest.isEmpty() && need > t->columnWidth(c))
        fault(QString("entry cut in column %1 (%2 wide, needs %3): \"%4\" in the list at %5")
                  .arg(c + 1)
                  .arg(t->columnWidth(c))
                  .arg(need)
                  .arg(longest, describe(t->geometry())));
    }
  }
  // No list of lines scrolls sideways: each line fits its width (the help
  // text's lines, a dictionary's words).
  for (QWidget* w : controls) {
    QList<QListWidget*> lists = w->findChildren<QListWidget*>();
    if (auto* l = qobject_cast<QListWidget*>(w)) lists << l;
    for (QListWidget* l : lists) {
      const QFontMetrics fm(l->font());
      const int room = l->viewport()->width() - 2 * (l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1);
      for (int r = 0; r < l->count(); ++r)
        if (textWidth(fm, l->item(r)->text()) > room)
          fault(QString("line %1 cut (%2 wide, the list shows %3): \"%4\" in the list at %5")
                    .arg(r + 1)
                    .arg(textWidth(fm, l->item(r)->text()))
                    .arg(room)
                    .arg(l->item(r)->text(), describe(w->geometry())));
    }
  }
  for (QWidget* w : controls) {
    auto* t = qobject_cast<QTableView*>(w);
    if (!t || !t->model()) continue;
    // A list that is no grid (no grid lines: a reference list to click)
    // shows every column whole: none ends past its right edge.
    if (!t->showGrid() && t->horizontalHeader()) {
      for (int c = 0; c < t->model()->columnCount(); ++c) {
        const int end = t->horizontalHeader()->sectionPosition(c) + t->columnWidth(c);
        if (end > t->viewport()->width())
          fault(QString("column %1 \"%2\" ends at %3, past the right edge (%4) of the list at %5")
                    .arg(c + 1)
                    .arg(t->model()->headerData(c, Qt::Horizontal).toString())
                    .arg(end)
                    .arg(t->viewport()->width())
                    .arg(describe(t->geometry())));
      }
    }
    // A grid sized for its rows shows them all above its horizontal scroll
    // bar.
    if (scrollBarHidesARow(t))
      fault(QString("the horizontal scroll bar of the grid at %1 takes the place of a row (%2 of %3 rows shown)")
                .arg(describe(t->geometry()))
                .arg(wholeRowsShown(t))
                .arg(t->model()->rowCount()));
  }
  for (auto [labels, data] : labelLists(controls)) {
    if (labels->verticalScrollBar()->isVisible() || labels->horizontalScrollBar()->isVisible())
      fault("the label list at " + describe(labels->geometry()) + " shows scroll bars of its own");
    const int want = std::min(labels->model()->rowCount(), wholeRowsShown(data));
    if (wholeRowsShown(labels) < want)
      fault(QString("the label list at %1 shows %2 labels, its grid %3 rows")
                .arg(describe(labels->geometry()))
                .arg(wholeRowsShown(labels))
                .arg(want));
    // Each label beside its row: the labels end where the grid's rows do,
    // not beside its scroll bar.
    if (rowsBottom(labels) > rowsBottom(data) + 1)
      fault(QString("the label list at %1 runs %2 pixels past its grid's rows (beside its scroll bar)")
                .arg(describe(labels->geometry()))
                .arg(rowsBottom(labels) - rowsBottom(data)));
  }
  return faults;
}

// Faults of one window: texts cut or covered, controls past their frame,
// overlaps, empty pictures.
std::vector<std::string> layoutFaults(const QString& window, QWidget* canvas) {
  std::vector<std::string> faults;
  auto fault = [&](const QString& what) { faults.push_back((window + ": " + what).toStdString()); };
  const std::vector<QWidget*> controls = controlsOf(canvas);
  const QFont formFont = canvas->font();
  for (QWidget* w : controls) {
    const QFontMetrics fm = w->fontMetrics();
    int need = 0;
    if (auto* l = qobject_cast<QLabel*>(w)) {
      need = textRect(l, formFont).width();
      if (fm.height() * static_cast<int>(l->text().count('\n') + 1) > l->height())
        fault("text taller than its label: " + describe(w));
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
      need = fm.horizontalAdvance(b->text()) + 6;
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
      need = w->sizeHint().width();
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      need = fm.horizontalAdvance(g->title()) + 16;
    } else if (w->metaObject() == &QFrame::staticMetaObject &&
               static_cast<QFrame*>(w)->frameShape() != QFrame::Box) {
      // (A list's border is a box; any other plain frame is a picture.)
      fault("an empty picture frame: " + describe(w));
    }
    if (need > w->width())
      fault(QString("text cut (needs %1): ").arg(need) + describe(w));
  }
  // No other control covers any of a label's text, or touches it.
  for (QWidget* w : controls) {
    auto* l = qobject_cast<QLabel*>(w);
    if (!l || l->text().isEmpty()) continue;
    const QRect text = textRectAndClearance(l, formFont);
    for (QWidget* other : controls)
      if (other != w && !isFrame(other) && other->geometry().intersects(text) &&
          !other->geometry().intersects(w->geometry()))  // (an overlap, below, else)
        fault("covers the text of " + describe(w) + ": " + describe(other));
  }
  // A control that starts inside a frame lies wholly inside it, below its
  // caption; so does a list's border, clear of the frame's lines.
  auto listBorder = [](const QWidget* c) {
    auto* f = qobject_cast<const QFrame*>(c);
    return f && f->metaObject() == &QFrame::staticMetaObject && f->frameShape() == QFrame::Box;
  };
  for (QWidget* w : controls) {
    auto* g = qobject_cast<QGroupBox*>(w);
    if (!g) continue;
    const QRect inside = insideFrame(g);
    for (QWidget* c : controls) {
      if (c == g || (isFrame(c) && !listBorder(c)) || !g->geometry().contains(c->geometry().topLeft())) continue;
      if (!inside.contains(c->geometry())) fault("not inside (below its caption) " + describe(g) + ": " + describe(c));
    }
  }
  // No two controls cover each other.
  for (size_t i = 0; i < controls.size(); ++i)
    for (size_t j = i + 1; j < controls.size(); ++j) {
      QWidget* a = controls[i];
      QWidget* b = controls[j];
      if (isFrame(a) || isFrame(b)) continue;
      if (a->geometry().intersects(b->geometry())) fault("overlap: " + describe(a) + " and " + describe(b));
    }
  std::vector<std::string> lists = listFaults(window, controls);
  faults.insert(faults.end(), lists.begin(), lists.end());
  return faults;
}

// A list that does not show all its rows takes the room under it: between
// it and the next control below it (or the bottom of its frame or of the
// window) lies no band wider than `maxBand` pixels.
std::vector<std::string> bandFaults(const QString& window, QWidget* canvas, QSize shown, int maxBand) {
  std::vector<std::string> faults;
  const std::vector<QWidget*> controls = controlsOf(canvas);
  // The bottom of what the window shows (its buttons' row, say).
  int lowest = 0;
  for (QWidget* c : controls) lowest = std::max(lowest, c->geometry().bottom() + 1);
  for (QWidget* w : controls) {
    auto* list = qobject_cast<QAbstractScrollArea*>(w);
    if (!list || qobject_cast<QPlainTextEdit*>(w) || !list->verticalScrollBar()->isVisible()) continue;
    const QRect r = w->geometry();
    int below = std::min(shown.height(), lowest);
    for (QWidget* c : controls) {
      if (c == w) continue;
      const QRect o = c->geometry();
      if (o.right() < r.left() || o.left() > r.right()) continue;
      if (o.top() > r.bottom()) below = std::min(below, o.top());
      else if (isFrame(c) && o.contains(r)) below = std::min(below, o.bottom());
    }
    if (below - r.bottom() - 1 > maxBand)
      faults.push_back(QString("%1: %2 empty pixels below the list at %3, which scrolls")
                           .arg(window)
                           .arg(below - r.bottom() - 1)
                           .arg(describe(r))
                           .toStdString());
    // Nor, a grid, an empty area beside it, right of it (or of the frame it
    // stands in) to the window's edge, as high as more than a third of it.
    if (!qobject_cast<QTableView*>(w)) continue;
    QRect frame = r;
    for (QWidget* c : controls)
      if (auto* g = qobject_cast<QGroupBox*>(c); g && g->geometry().contains(r) && g->width() < shown.width() / 2)
        frame = frame.united(g->geometry());
    int emptyTop = r.top();
    for (QWidget* c : controls) {
      const QRect o = c->geometry();
      if (c == w || o.right() <= frame.right() || o.bottom() < r.top() || o.top() > r.bottom()) continue;
      emptyTop = std::max(emptyTop, o.bottom() + 1);
    }
    const int emptyWidth = shown.width() - frame.right() - 1, emptyHeight = r.bottom() - emptyTop + 1;
    if (emptyWidth > 200 && emptyHeight > std::max(maxBand, r.height() / 3))
      faults.push_back(QString("%1: an empty area of %2x%3 pixels beside the list at %4, which scrolls")
                           .arg(window)
                           .arg(emptyWidth)
                           .arg(emptyHeight)
                           .arg(describe(r))
                           .toStdString());
  }
  return faults;
}

// Faults of a window shown at its size: its controls all in sight (and, in
// a dialog, no wide band of empty space below them), then the faults of its
// controls.
std::vector<std::string> windowFaults(const QString& window, QWidget* top) {
  auto* area = top->findChild<QScrollArea*>();
  if (!area || !area->widget()) return {window.toStdString() + ": no client area"};
  std::vector<std::string> faults = layoutFaults(window, area->widget());
  QRect used;
  for (QWidget* w : controlsOf(area->widget())) used |= w->geometry();
  QSize need(used.right() + 1, used.bottom() + 1), shown = area->viewport()->size();
  if (need.width() > shown.width() || need.height() > shown.height())
    faults.push_back(QString("%1: the controls need %2x%3, the window shows %4x%5")
                         .arg(window)
                         .arg(need.width())
                         .arg(need.height())
                         .arg(shown.width())
                         .arg(shown.height())
                         .toStdString());
  // A dialog is as tall as what it shows, with a margin; in a form or a
  // dialog a list that scrolls leaves no band of that size under it.
  constexpr int kMaxMargin = 40;
  if (qobject_cast<QDialog*>(top) && shown.height() - need.height() > kMaxMargin)
    faults.push_back(QString("%1: %2 empty pixels below the controls")
                         .arg(window)
                         .arg(shown.height() - need.height())
                         .toStdString());
  std::vector<std::string> bands = bandFaults(window, area->widget(), shown, kMaxMargin);
  faults.insert(faults.end(), bands.begin(), bands.end());
  return faults;
}

// A dialog opens over its owner, centred on it, as far as the screen
// allows, wherever the window system would put it: the dialog is placed
// (not left to the window system, which may put it in a corner) and its
// middle is the owner's middle, unless that would take it off the screen.
std::vector<std::string> placementFaults(const QString& window, QDialog& dialog) {
  QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
  if (!owner) return {window.toStdString() + ": the dialog has no owner"};
  const QRect d = dialog.frameGeometry(), o = owner->frameGeometry();
  const QRect screen = owner->screen()->availableGeometry();
  QRect want(QPoint(0, 0), d.size());
  want.moveCenter(o.center());
  want.moveLeft(std::max(screen.left(), std::min(want.left(), screen.right() + 1 - want.width())));
  want.moveTop(std::max(screen.top(), std::min(want.top(), screen.bottom() + 1 - want.height())));
  if (!dialog.testAttribute(Qt::WA_Moved) || (d.topLeft() - want.topLeft()).manhattanLength() > 2)
    return {QString("%1: opens at %2, its owner is at %3 (the screen %4)")
                .arg(window, describe(d), describe(o), describe(screen))
                .toStdString()};
  return {};
}

// The key-settings dialog: its title centred over the groups; the groups
// of the grids and, where the program has the loading-stage grid, its note
// shown.
std::vector<std::string> keyDialogFaults(const QString& window, QDialog& dialog, const vemtra::ProgramInfo& info) {
  std::vector<std::string> faults;
  auto shown = [&](const QString& text) {
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
      if (w->isHidden()) continue;
      if (auto* l = qobject_cast<QLabel*>(w); l && l->text() == text) return w;
      if (auto* g = qobject_cast<QGroupBox*>(w); g && g->title() == text) return w;
    }
    return static_cast<QWidget*>(nullptr);
  };
  auto* title = qobject_cast<QLabel*>(shown("Enterキー (Returnキー) "));
  if (!title || !(title->alignment() & Qt::AlignHCenter))
    faults.push_back((window + ": the title \"Enterキー (Returnキー) \" is not centred").toStdString());
  if (info.keyStageNote)
    for (const char* text : {"データ一覧リストボックス内での動作", "載荷段階毎のデータ入力画面の列単位リストボックス"})
      if (!shown(QString::fromUtf8(text))) faults.push_back((window + ": \"" + text + "\" is hidden").toStdString());
  return faults;
}

// Runs of fields whose tab order is as listed (other controls may come
// between): the containers of a water-content block side by side are
// typed one after the other, each from top to bottom, as the sheet holds
// them.
struct TabRun {
  const char* program;
  int dialog;
  std::vector<int> ids;
};

const std::vector<TabRun>& tabRuns() {
  static const std::vector<TabRun> runs = [] {
    std::vector<TabRun> r;
    // Cbrlb's specimen-set dialog: its list of entry fields.
    std::vector<int> cbr;
    for (int id = 1002; id <= 1063; ++id) cbr.push_back(id);
    for (int id : {1069, 1070, 1071, 1072, 1073, 1074, 1075, 1079, 1076, 1077, 1080, 1081, 1082, 1083, 1084, 1085,
                   1086, 1088})
      cbr.push_back(id);
    r.push_back({"Cbrlb", 131, cbr});
    // Grdtn's water-content blocks of three samples.
    const std::vector<int> whole = {1002, 1003, 1004, 1006, 1007, 1010, 1011, 1012,
                                    1013, 1014, 1015, 1000, 1001, 1005, 1008, 1009};
    r.push_back({"Grdtn", 134, whole});
    r.push_back({"Grdtn", 134, {1033, 1034, 1035, 1036, 1037, 1038, 1039, 1040, 1041, 1042, 1043, 1044, 1045, 1046,
                                1047, 1048}});
    r.push_back({"Grdtn", 135, whole});
    return r;
  }();
  return runs;
}

std::vector<std::string> tabOrderFaults(const std::string& program, plat::Dialog& dlg) {
  std::vector<int> order;
  for (int id = dlg.nextTabStop(0); id > 0 && std::find(order.begin(), order.end(), id) == order.end();
       id = dlg.nextTabStop(id))
    order.push_back(id);
  std::vector<std::string> faults;
  for (const TabRun& run : tabRuns()) {
    if (run.program != program || run.dialog != dlg.resourceId()) continue;
    auto at = order.begin();
    for (int id : run.ids) {
      at = std::find(at, order.end(), id);
      if (at == order.end()) {
        faults.push_back(program + " dialog " + std::to_string(run.dialog) + ": " + std::to_string(id) +
                         " is out of its place in the tab order");
        break;
      }
    }
  }
  return faults;
}

using gui_test::fixtureSheets;
using gui_test::layOutDemo;
using gui_test::putSheet;

TEST(LayoutGui, EveryFormAndDialogShowsItsTextsWholeAndNothingOverlaps) {
  std::vector<std::string> ids = vemtra::registeredPrograms();
  if (ids.empty()) GTEST_SKIP() << "no program is built";
  // Message boxes a button raises (a missing entry, say) are answered.
  gui_test::EveryBoxAnswered answering;
  std::vector<std::string> faults;
  for (const std::string& id : ids) {
    testing_support::TempDrives drives;
    layOutDemo(drives);
    const vemtra::ProgramModule* module = vemtra::findModule(id);
    vemtra::QtProgram program(*module, plat::Point{1024, 768});
    std::set<int> met;
    // Each dialog, the form, then the dialogs of the form's push buttons
    // and of the menu.
    auto lookAtDialog = [&](plat::Dialog& dlg, QDialog& widget) {
      met.insert(dlg.resourceId());
      const QString name = QString::fromStdString(id) + " dialog " + QString::number(dlg.resourceId());
      for (auto more : {windowFaults(name, &widget), placementFaults(name, widget), tabOrderFaults(id, dlg)})
        faults.insert(faults.end(), more.begin(), more.end());
      if (dlg.resourceId() == vemtra::findProgram(id)->keyDialog) {
        auto more = keyDialogFaults(name, widget, *vemtra::findProgram(id));
        faults.insert(faults.end(), more.begin(), more.end());
      }
    };
    auto lookAtForm = [&] {
      auto more = windowFaults(QString::fromStdString(id) + " form", &program.frame());
      faults.insert(faults.end(), more.begin(), more.end());
    };
    ASSERT_TRUE(vemtra::tourProgram(program, lookAtDialog, lookAtForm)) << id;
    // The tour meets the about box, the help, key-settings and graph dialogs.
    const vemtra::ProgramInfo& info = *vemtra::findProgram(id);
    for (int d : {100, info.helpDialog, info.keyDialog, info.graphDialog})
      if (d > 0 && !met.count(d)) faults.push_back(id + ": the tour does not open dialog " + std::to_string(d));
  }
  std::string all;
  for (const auto& f : faults) all += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " layout fault(s):" << all;
}

// The room a line edit gives its text: inside its frame and its own margin
// of 2 on each side.
int lineTextRoom(QLineEdit* e) {
  return e->width() - (e->hasFrame() ? 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0) - 4;
}

// The right edge of what a window shows of its canvas, less the canvas's
// margin: no control widens beyond it.
int shownRight(QWidget* top) {
  auto* area = top->findChild<QScrollArea*>();
  return area ? area->viewport()->width() - 8 : 0;
}

// Whether a control has room beside it to stand wider where it is: up to
// the next control on its row (keeping 4 pixels before it, or the room
// between them where less), the inside of the frame that holds it (6
// pixels) and `windowRight`. Once a window is shown nothing moves, and a
// control widens only into that room: a value that comes later is cut
// where its control has none.
bool hasRoomBeside(QWidget* w, int windowRight) {
  const QRect r = w->geometry();
  int right = std::max(windowRight, r.right() + 1);
  for (QObject* o : w->parentWidget()->children()) {
    auto* other = qobject_cast<QWidget*>(o);
    if (!other || other == w || other->isHidden()) continue;
    const QRect g = other->geometry();
    if (g.top() > r.bottom() || r.top() > g.bottom() || g.right() < r.left() || r.contains(g)) continue;
    if (isFrame(other) && g.contains(r))
      right = std::min(right, g.right() - std::min(g.right() - r.right(), 6) + 1);
    else if (g.left() > r.right())
      right = std::min(right, g.left() - std::min(g.left() - r.right() - 1, 4));
    else
      right = r.right() + 1;
  }
  return right > r.right() + 1;
}

// Numbers wider than the field that shows them (a person would see only
// their first digits). Free texts (a comment, a summary of readings) may
// run on.
std::vector<std::string> valueFaults(const std::string& name, vemtra::QtProgram& program) {
  static const QRegularExpression number("^[-+]?[0-9]*\\.?[0-9]+$");
  std::vector<std::string> faults;
  vemtra::CDataSheetView& view = *program.app().view();
  for (const auto& c : view.controls()) {
    auto* e = qobject_cast<QLineEdit*>(program.backend().controlWidget(view, c->id));
    if (c->kind != plat::ControlKind::Edit || c->id <= 0 || !e || e->isHidden()) continue;
    if (!number.match(e->text()).hasMatch()) continue;
    const int room = lineTextRoom(e);
    const int need = e->fontMetrics().horizontalAdvance(e->text());
    if (need > room)
      faults.push_back(name + ": " + std::to_string(c->id) + " \"" + e->text().toStdString() + "\" (" +
                       std::to_string(need) + " px) in a field with room for " + std::to_string(room) + " px");
  }
  return faults;
}

// The first record of each grid of a window shown in its entry fields, as
// a click on it shows it.
void showFirstRecords(vemtra::QtProgram& program, plat::Window& window) {
  for (const auto& c : window.controls()) {
    if (c->kind != plat::ControlKind::ListView || !c->visible || c->rowCount() == 0) continue;
    const int list = c->id;
    program.backend().dispatch([&window, list] {
      window.find(list)->selectRow(0);
      plat::NotifyInfo at{0, 0, 0, {}};
      window.notify(list, plat::Notify::ItemChanged, at);
      window.notify(list, plat::Notify::Click, at);
    });
  }
  QApplication::processEvents();
}

TEST(LayoutGui, TheNumbersOfTheFixtureSheetsFitTheirFields) {
  std::vector<std::string> ids = vemtra::registeredPrograms();
  if (ids.empty()) GTEST_SKIP() << "no program is built";
  int answered = 0;
  QTimer answering;
  QObject::connect(&answering, &QTimer::timeout, [&answered] {
    if (vemtra::answerMessageBox()) answered++;
  });
  answering.start(10);
  std::vector<std::string> faults;
  for (const std::string& id : ids) {
    // Each sheet the program reads without a word (a sheet larger than a
    // grid, say, has its own message).
    for (const std::string& sheet : fixtureSheets(id)) {
      testing_support::TempDrives drives;
      layOutDemo(drives);
      putSheet(drives, id, sheet);
      answered = 0;
      vemtra::QtProgram program(*vemtra::findModule(id), plat::Point{1024, 768});
      ASSERT_TRUE(program.start()) << id;
      QApplication::processEvents();
      if (answered > 0) continue;
      showFirstRecords(program, *program.app().view());
      for (const auto& f : valueFaults(id, program))
        if (std::find(faults.begin(), faults.end(), f) == faults.end()) faults.push_back(f);
    }
  }
  std::string all;
  for (const auto& f : faults) all += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " value(s) wider than their field:" << all;
}

// A value of a few characters (a number, a date, a word, a code) shows
// whole wherever it stands; a longer one (a summary, packed readings, a
// remark) as far as the window has room.
bool isShortValue(const QString& text) { return text.size() <= 16; }

// The width a list asks of a cell or heading before it elides its text:
// the text's advances, not rounded.
int elidedBelow(const QFont& font, const QString& text) {
  return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

// The room a combo gives the text of its edit part.
int comboTextRoom(QComboBox* combo) {
  QStyleOptionComboBox opt;
  opt.initFrom(combo);
  opt.editable = combo->isEditable();
  opt.rect = combo->rect();
  return combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo).width() - 4;
}

// How much wider a window's controls could stand than they do: a dialog as
// wide as the screen lets it be, a form as its frame shows it (the canvas
// holds the controls and a margin).
int roomLeft(QWidget* top, QWidget* canvas) {
  if (qobject_cast<QDialog*>(top)) return top->screen()->geometry().width() * 95 / 100 - canvas->width();
  auto* area = top->findChild<QScrollArea*>();
  return area ? area->viewport()->width() - canvas->width() : 0;
}

// Values that cannot be read where they stand: a combo's item (a coded
// combo's code, all that it keeps) or text wider than its edit part, a
// field's value wider than the field, a grid's heading or cell that its
// list elides (the list's cell is its column less the grid's line). A value
// may be cut where it is a preview of packed readings (it keeps its
// width), or a long value (a summary, a remark) where the window has not
// the room left (`roomLeft`) to show it whole, or its control no room
// beside it (`hasRoomBeside`: the window's edge at `windowRight`); none in
// a list that scrolls sideways. A short value (a number) always shows
// whole: the layout gives it the room.
std::vector<std::string> valueFitFaults(const QString& window, QWidget* canvas, const std::set<QWidget*>& codeCombos,
                                        const std::set<QWidget*>& previews, int roomLeft, int windowRight) {
  std::vector<std::string> faults;
  auto fault = [&](const QString& what) { faults.push_back((window + ": " + what).toStdString()); };
  const std::vector<QWidget*> controls = controlsOf(canvas);
  auto mayBeCut = [&](QWidget* w, const QString& text, int missing) {
    return previews.count(w) || (!isShortValue(text) && (missing > roomLeft || !hasRoomBeside(w, windowRight)));
  };
  for (QWidget* w : controls) {
    const QFontMetrics fm(w->font());
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
      const int room = comboTextRoom(combo);
      QStringList texts;
      for (int i = 0; i < combo->count(); ++i)
        texts << (codeCombos.count(w) ? combo->itemText(i).section(' ', 0, 0) : combo->itemText(i));
      if (combo->isEditable()) texts << combo->currentText();
      for (const QString& t : texts)
        if (textWidth(fm, t) > room)
          fault(QString("\"%1\" (%2 px) in a combo with room for %3 px: %4")
                    .arg(t)
                    .arg(textWidth(fm, t))
                    .arg(room)
                    .arg(describe(w)));
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
      const QString text = e->text();
      if (textWidth(fm, text) > lineTextRoom(e) && !mayBeCut(w, text, textWidth(fm, text) - lineTextRoom(e)))
        fault(QString("\"%1\" (%2 px) in a field with room for %3 px: %4")
                  .arg(text)
                  .arg(textWidth(fm, text))
                  .arg(lineTextRoom(e))
                  .arg(describe(w)));
    } else if (auto* t = qobject_cast<QTableView*>(w); t && t->model()) {
      const int headerMargin = 2 * t->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, t);
      const int cellMargin = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
      const int gridLine = t->showGrid() ? 1 : 0;
      for (int c = 0; c < t->model()->columnCount(); ++c) {
        if (t->isColumnHidden(c)) continue;
        QStringList texts;
        if (t->horizontalHeader()->isVisible()) texts << t->model()->headerData(c, Qt::Horizontal).toString();
        for (int r = 0; r < t->model()->rowCount(); ++r) texts << t->model()->index(r, c).data().toString();
        // The widest text cut, once a column.
        int widest = t->columnWidth(c);
        QString cut;
        for (int k = 0; k < texts.size(); ++k) {
          const bool heading = k == 0 && t->horizontalHeader()->isVisible();
          const QString& text = texts[k];
          const int need = heading ? elidedBelow(t->horizontalHeader()->font(), text) + headerMargin
                                   : elidedBelow(t->font(), text) + cellMargin + gridLine;
          if (!t->horizontalScrollBar()->isVisible() && mayBeCut(t, text, need - t->columnWidth(c))) continue;
          if (need > widest) widest = need, cut = (heading ? "heading \"" : "\"") + text + "\"";
        }
        if (!cut.isEmpty())
          fault(QString("%1 cut (column %2 is %3 wide, needs %4) in the list at %5")
                    .arg(cut)
                    .arg(c + 1)
                    .arg(t->columnWidth(c))
                    .arg(widest)
                    .arg(describe(t->geometry())));
      }
    }
  }
  return faults;
}

// The combos of a window that keep only their items' codes.
std::set<QWidget*> codeCombosOf(vemtra::QtProgram& program, const plat::Window& window) {
  std::set<QWidget*> combos;
  for (const auto& c : window.controls())
    if (c->holdsCode) combos.insert(program.backend().controlWidget(window, c->id));
  return combos;
}

// The previews of packed readings of a window.
std::set<QWidget*> previewsOf(vemtra::QtProgram& program, const plat::Window& window) {
  std::set<QWidget*> previews;
  for (const auto& c : window.controls())
    if (c->preview) previews.insert(program.backend().controlWidget(window, c->id));
  return previews;
}

// The widest texts a window's fields and grid columns name (a value with
// its unit, a date), each wider than what shows it.
std::vector<std::string> widestTextFaults(const QString& name, vemtra::QtProgram& program, const plat::Window& window) {
  std::vector<std::string> faults;
  auto fault = [&](const QString& what) { faults.push_back((name + ": " + what).toStdString()); };
  for (const auto& c : window.controls()) {
    QWidget* w = program.backend().controlWidget(window, c->id);
    if (!w || c->id <= 0) continue;
    const QFontMetrics fm(w->font());
    if (auto* e = qobject_cast<QLineEdit*>(w); e && !c->widestText.empty()) {
      const QString text = QString::fromStdString(c->widestText);
      if (textWidth(fm, text) > lineTextRoom(e))
        fault(QString("%1 is made for \"%2\" and has room for %3 px").arg(c->id).arg(text).arg(lineTextRoom(e)));
    } else if (auto* combo = qobject_cast<QComboBox*>(w); combo && !c->widestText.empty()) {
      const QString text = QString::fromStdString(c->widestText);
      if (textWidth(fm, text) > comboTextRoom(combo))
        fault(QString("%1 is made for \"%2\" and has room for %3 px").arg(c->id).arg(text).arg(comboTextRoom(combo)));
    } else if (auto* t = qobject_cast<QTableView*>(w)) {
      const int margin = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
      for (size_t k = 0; k < c->columns.size(); ++k) {
        std::vector<std::string> texts = {c->columns[k].widestText};
        for (int id : c->columns[k].sources)
          if (const plat::Control* field = window.find(id)) texts.push_back(field->widestText);
        for (const std::string& text : texts)
          if (!text.empty() &&
              textWidth(fm, QString::fromStdString(text)) + margin > t->columnWidth(static_cast<int>(k)))
            fault(QString("column %1 of %2 is made for \"%3\" and is %4 wide")
                      .arg(k + 1)
                      .arg(c->id)
                      .arg(QString::fromStdString(text))
                      .arg(t->columnWidth(static_cast<int>(k))));
      }
    }
  }
  return faults;
}

// Values a person puts in a field, or in a cell of a grid's first row
// (column >= 0), as the programs' own examples and limits allow, that no
// fixture sheet holds: a word of the geology, a capacity with its unit, an
// elapsed time of years in seconds, a reading of three decimals. (`window`:
// the dialog's resource, 0 for the form.)
struct TypedValue {
  const char* program;
  int window;
  int control;
  int column;
  const char* text;
};
const TypedValue kTypedValues[] = {
    {"Rkprm", 0, 1077, -1, "花崗岩 & 片麻岩"}, {"Cydef", 132, 1008, -1, "50 N・m"}, {"Pzmtr", 0, 1087, 2, "7390000.5"},
    {"Trxun", 0, 1087, 1, "10.052"},           {"Ucmpr", 0, 1087, 1, "10.052"},
};

void typeValues(vemtra::QtProgram& program, plat::Window& window, const std::string& id, int resource) {
  for (const TypedValue& v : kTypedValues) {
    if (v.program != id || v.window != resource || !window.find(v.control)) continue;
    program.backend().dispatch([&window, v] {
      plat::Control& c = *window.find(v.control);
      if (v.column < 0) {
        window.setTextSilently(v.control, v.text);
      } else {
        c.setCell(0, v.column, v.text);
        window.backend().controlChanged(window, c);
      }
    });
  }
  QApplication::processEvents();
}

// The faults of values that cannot be read where they stand, in every form
// and dialog a program's tour meets on the drive map `drives` holds: a
// combo's items and text, a field's value, a grid's headings and cells
// (its first record shown, the values above typed), and the widest text a
// field or column is made for.
std::vector<std::string> valueFaultsOfTour(const std::string& id) {
  std::vector<std::string> faults;
  auto note = [&faults](const std::vector<std::string>& more) {
    for (const auto& f : more)
      if (std::find(faults.begin(), faults.end(), f) == faults.end()) faults.push_back(f);
  };
  vemtra::QtProgram program(*vemtra::findModule(id), plat::Point{1024, 768});
  auto look = [&](plat::Window& window, QWidget& top, const QString& name, int resource) {
    showFirstRecords(program, window);
    typeValues(program, window, id, resource);
    auto* area = top.findChild<QScrollArea*>();
    if (area && area->widget())
      note(valueFitFaults(name, area->widget(), codeCombosOf(program, window), previewsOf(program, window),
                          roomLeft(&top, area->widget()), shownRight(&top)));
    note(widestTextFaults(name, program, window));
  };
  auto lookAtDialog = [&](plat::Dialog& dlg, QDialog& widget) {
    look(dlg, widget, QString::fromStdString(id) + " dialog " + QString::number(dlg.resourceId()), dlg.resourceId());
  };
  auto lookAtForm = [&] { look(*program.app().view(), program.frame(), QString::fromStdString(id) + " form", 0); };
  if (!vemtra::tourProgram(program, lookAtDialog, lookAtForm)) faults.push_back(id + ": the tour did not start");
  return faults;
}

using gui_test::listed;

// Every program with its largest fixture sheet, the demo's word lists and
// the values above typed.
TEST(LayoutGui, EveryValueOfTheFixtureSheetsCanBeReadWhereItStands) {
  std::vector<std::string> ids = vemtra::registeredPrograms();
  if (ids.empty()) GTEST_SKIP() << "no program is built";
  gui_test::EveryBoxAnswered answering;
  std::vector<std::string> faults;
  for (const std::string& id : ids) {
    testing_support::TempDrives drives;
    layOutDemo(drives);
    const std::vector<std::string> sheets = fixtureSheets(id);
    if (!sheets.empty()) putSheet(drives, id, sheets.front());
    for (const auto& f : valueFaultsOfTour(id))
      if (std::find(faults.begin(), faults.end(), f) == faults.end()) faults.push_back(f);
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " value(s) cut where they stand:" << listed(faults);
}

// Fixture drive maps whose values are the longest their forms and dialogs
// show, beside the largest sheets above: readings packed into one column or
// one summary box, a heading of one character over a column of numbers,
// words of a dictionary in a grid's column, a graph's title, the values of
// a record's dialog.
struct FullSheet {
  const char* program;
  const char* fixture;             // below autotests/, the folder of its drive letters
  const char* location = nullptr;  // the same of the drive of the location file, where apart
};
const FullSheet kFullSheets[] = {
    {"Cydef", "lab-mechanical/Cydef/fixtures/full"}, {"Trxun", "lab-mechanical/Trxun/fixtures/full"},
    {"Prsmt", "field-sounding/Prsmt/fixtures/full"}, {"Cbrlb", "lab-mechanical/Cbrlb/fixtures/full"},
    {"Cnsil", "lab-mechanical/Cnsil/fixtures/full"}, {"Grdtn", "lab-physical/Grdtn/fixtures/full"},
    {"Trxcp", "lab-mechanical/Trxcp/fixtures/full"},
    // A grid of fifteen columns of numbers across the form.
    {"Cmpct", "lab-mechanical/Cmpct/fixtures/full", "lab-mechanical/Cmpct/fixtures/loc"},
};

TEST(LayoutGui, TheLongestValuesCanBeReadWhereTheyStand) {
  gui_test::EveryBoxAnswered answering;
  std::vector<std::string> faults;
  for (const FullSheet& sheet : kFullSheets) {
    if (!vemtra::findModule(sheet.program)) continue;
    testing_support::TempDrives drives;
    for (const char* folder : {sheet.location, sheet.fixture}) {
      if (!folder) continue;
      for (const auto& e : fs::directory_iterator(fs::path(testing_support::autotestsDir()) / folder)) {
        const std::string letter = e.path().filename().string();
        if (e.is_directory() && letter.size() == 1)
          drives.copyDrive(static_cast<char>(std::toupper(letter[0])), std::string(folder) + "/" + letter);
      }
    }
    for (const auto& f : valueFaultsOfTour(sheet.program))
      if (std::find(faults.begin(), faults.end(), f) == faults.end()) faults.push_back(f);
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " value(s) cut where they stand:" << listed(faults);
}

// A value that comes after the window was shown widens what shows it too,
// as far as the room beside it goes, and moves nothing: Trxun's graph
// summary, which the graph dialog's OK writes (the first graph's number,
// repetition, title, orientation and image file in one), after a person
// picked a title from the dialog's list, typed a repetition number and
// added the graph, on a desk's screen; the comment after it on its row
// stays where it is.
TEST(LayoutGui, AValueWrittenAfterTheStartIsShownAsFarAsTheRoomBesideIt) {
  if (!vemtra::findModule("Trxun")) GTEST_SKIP() << "Trxun is not built";
  constexpr int kGraphButton = 1018, kGraphSummary = 1076, kTitleList = 1077, kRepetition = 1001, kAdd = 1072;
  testing_support::TempDrives drives;
  drives.copyDrive('C', "lab-mechanical/Trxun/fixtures/full/c");
  vemtra::QtProgram program(*vemtra::findModule("Trxun"), plat::Point{1920, 1080});
  ASSERT_TRUE(program.start());
  program.frame().activateWindow();
  ASSERT_TRUE(gui_test::waitActive(&program.frame()));
  plat::QtBackend& backend = program.backend();
  vemtra::CDataSheetView& view = *program.app().view();
  auto* summary = qobject_cast<QLineEdit*>(backend.controlWidget(view, kGraphSummary));
  ASSERT_NE(summary, nullptr);
  const QString before = summary->text();
  QWidget* canvas = program.frame().findChild<QScrollArea*>()->widget();
  std::map<QWidget*, QRect> places;
  for (QWidget* w : controlsOf(canvas)) places[w] = w->geometry();
  gui_test::later([&] {
    plat::Window* dlg = backend.top();
    QDialog* shown = dlg ? backend.dialogWidget(*dlg) : nullptr;
    ASSERT_TRUE(shown && gui_test::waitActive(shown));
    auto* titles = qobject_cast<QTableView*>(backend.controlWidget(*dlg, kTitleList));
    ASSERT_NE(titles, nullptr);
    gui_test::windowClick(titles->viewport(), titles->visualRect(titles->model()->index(0, 1)).center());
    QTest::keyClicks(backend.controlWidget(*dlg, kRepetition), "2");
    QWidget* add = backend.controlWidget(*dlg, kAdd);
    gui_test::windowClick(add, gui_test::centreOf(add));
    QWidget* ok = backend.controlWidget(*dlg, plat::IDOK);
    gui_test::windowClick(ok, gui_test::centreOf(ok));
  });
  QWidget* button = backend.controlWidget(view, kGraphButton);
  gui_test::windowClick(button, gui_test::centreOf(button));
  QApplication::processEvents();
  ASSERT_EQ(backend.top(), &view) << "the graph dialog is still open";
  const QString text = summary->text();
  ASSERT_NE(text, before) << "the dialog's OK wrote no summary";
  EXPECT_TRUE(textWidth(summary->fontMetrics(), text) <= lineTextRoom(summary) ||
              !hasRoomBeside(summary, shownRight(&program.frame())))
      << "\"" << text.toStdString() << "\" in a field of " << summary->width() << " pixels";
  std::vector<std::string> faults = layoutFaults("Trxun form", canvas);
  for (const auto& [w, was] : places) {
    const QRect now = w->geometry();
    if (now.topLeft() != was.topLeft() || now.height() != was.height() || now.width() < was.width())
      faults.push_back((describe(w) + " stood at " + describe(was)).toStdString());
  }
  EXPECT_TRUE(faults.empty()) << listed(faults);
}

}  // namespace
