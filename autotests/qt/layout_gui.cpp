// Every program's form and the dialogs its push buttons and menu open, as
// the Qt backend shows them in the form fonts: each label, button, check box
// and frame caption shows its whole text, no control runs past the frame it
// starts in, no two controls cover each other, the window shows them all;
// and the numbers of the program's fixture sheets fit their fields.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>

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

// Faults of one window: texts cut, controls past their frame, overlaps.
std::vector<std::string> layoutFaults(const QString& window, QWidget* canvas) {
  std::vector<std::string> faults;
  auto fault = [&](const QString& what) { faults.push_back((window + ": " + what).toStdString()); };
  const std::vector<QWidget*> controls = controlsOf(canvas);
  for (QWidget* w : controls) {
    const QFontMetrics fm = w->fontMetrics();
    int need = 0;
    if (auto* l = qobject_cast<QLabel*>(w)) {
      for (const QString& line : l->text().split('\n')) need = std::max(need, fm.horizontalAdvance(line));
      if (fm.height() * static_cast<int>(l->text().count('\n') + 1) > l->height())
        fault("text taller than its label: " + describe(w));
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
      need = fm.horizontalAdvance(b->text()) + 6;
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
      need = w->sizeHint().width();
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      need = fm.horizontalAdvance(g->title()) + 16;
    }
    if (need > w->width()) fault(QString("text cut (needs %1): ").arg(need) + describe(w));
  }
  // A control that starts inside a frame ends inside it.
  for (QWidget* g : controls) {
    if (!qobject_cast<QGroupBox*>(g)) continue;
    for (QWidget* w : controls) {
      if (w == g || isFrame(w) || !g->geometry().contains(w->geometry().topLeft())) continue;
      if (!g->geometry().contains(w->geometry())) fault("runs past " + describe(g) + ": " + describe(w));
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
  return faults;
}

// Faults of a window shown at its size: its controls all in sight, then
// the faults of its controls.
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
  return faults;
}

// The drive map the demo runs on: location files naming D:\Brenhol\Vemtra20xx,
// the demo base folder (word lists, soil names, help texts) and the site file.
void layOutDemo(const testing_support::TempDrives& drives) {
  const fs::path base = fs::path(testing_support::autotestsDir()) / ".." / "demo" / "base";
  for (const char* edition : {"2017", "2026"}) {
    const std::string folder = std::string("Brenhol/Vemtra") + edition;
    drives.writeBytes('C', std::string("Brenhol/Kesta") + edition + ".whr",
                      plat::encodeCp932(std::string("D:\\Brenhol\\Vemtra") + edition + "\r\n"));
    for (const auto& e : fs::recursive_directory_iterator(base)) {
      if (!e.is_regular_file()) continue;
      std::string rel = fs::relative(e.path(), base).string();
      if (rel[0] == 'A' && rel.rfind(std::string("A") + edition + "/", 0) != 0) continue;  // other edition
      std::ifstream in(e.path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      drives.writeBytes('D', folder + "/" + rel, bytes.str());
    }
    drives.writeBytes('D', folder + "/A" + edition + "/VeskSiti.tmp",
                      plat::encodeCp932("デモ現場\r\nT-1\r\n1.00\r\n1.50\r\n"));
  }
}

TEST(LayoutGui, EveryFormAndDialogShowsItsTextsWholeAndNothingOverlaps) {
  std::vector<std::string> ids = vemtra::registeredPrograms();
  if (ids.empty()) GTEST_SKIP() << "no program is built";
  // Message boxes a button raises (a missing entry, say) are answered.
  QTimer answering;
  QObject::connect(&answering, &QTimer::timeout, [] { vemtra::answerMessageBox(); });
  answering.start(10);
  std::vector<std::string> faults;
  for (const std::string& id : ids) {
    testing_support::TempDrives drives;
    layOutDemo(drives);
    const vemtra::ProgramModule* module = vemtra::findModule(id);
    vemtra::QtProgram program(*module, plat::Point{1024, 768});
    vemtra::cancelEachDialog(program, [&](plat::Dialog& dlg, QDialog& widget) {
      auto more = windowFaults(QString::fromStdString(id) + " dialog " + QString::number(dlg.resourceId()), &widget);
      faults.insert(faults.end(), more.begin(), more.end());
    });
    ASSERT_TRUE(program.start()) << id;
    QApplication::processEvents();
    auto more = windowFaults(QString::fromStdString(id) + " form", &program.frame());
    faults.insert(faults.end(), more.begin(), more.end());
    // The dialogs of the form's push buttons, then of the menu.
    vemtra::openEachDialog(program);
  }
  std::string all;
  for (const auto& f : faults) all += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " layout fault(s):" << all;
}


// The program's fixture sheets ("<Id>.tmp").
std::vector<std::string> fixtureSheets(const std::string& id) {
  std::vector<std::pair<uintmax_t, std::string>> found;
  for (const auto& group : fs::directory_iterator(testing_support::autotestsDir())) {
    const fs::path fixtures = group.path() / id / "fixtures";
    if (!fs::is_directory(fixtures)) continue;
    for (const auto& e : fs::recursive_directory_iterator(fixtures))
      if (e.is_regular_file() && e.path().filename() == id + ".tmp") found.push_back({e.file_size(), e.path().string()});
  }
  std::sort(found.rbegin(), found.rend());
  std::vector<std::string> sheets;
  for (auto& f : found) sheets.push_back(f.second);
  return sheets;
}

// Numbers wider than the field that shows them (a person would see only
// their first digits). Free texts (a comment, a summary of readings) may run
// on. Cmpct's field of the mould-and-sample mass stands under its grid
// column, whose width (44) the column table gives: a mass of six characters
// ("6012.5") is one digit wider.
std::vector<std::string> valueFaults(const std::string& name, vemtra::QtProgram& program) {
  static const QRegularExpression number("^[-+]?[0-9]*\\.?[0-9]+$");
  const std::set<std::pair<std::string, int>> columnWide = {{"Cmpct", 1017}};
  std::vector<std::string> faults;
  vemtra::CDataSheetView& view = *program.app().view();
  for (const auto& c : view.controls()) {
    auto* e = qobject_cast<QLineEdit*>(program.backend().controlWidget(view, c->id));
    if (c->kind != plat::ControlKind::Edit || c->id <= 0 || !e || e->isHidden()) continue;
    if (!number.match(e->text()).hasMatch() || columnWide.count({program.app().info().id, c->id})) continue;
    // The frame and the edit's own margin of 2 on each side.
    const int room = e->width() - 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) - 4;
    const int need = e->fontMetrics().horizontalAdvance(e->text());
    if (need > room)
      faults.push_back(name + ": " + std::to_string(c->id) + " \"" + e->text().toStdString() + "\" (" +
                       std::to_string(need) + " px) in a field with room for " + std::to_string(room) + " px");
  }
  return faults;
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
      const std::string edition = std::to_string(vemtra::findProgram(id)->edition);
      std::ifstream in(sheet, std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      drives.writeBytes('D', "Brenhol/Vemtra" + edition + "/A" + edition + "/" + id + ".tmp", bytes.str());
      answered = 0;
      vemtra::QtProgram program(*vemtra::findModule(id), plat::Point{1024, 768});
      ASSERT_TRUE(program.start()) << id;
      QApplication::processEvents();
      if (answered > 0) continue;
      vemtra::CDataSheetView& view = *program.app().view();
      // A grid's first record goes into its entry fields, as a click on it does.
      for (const auto& c : view.controls()) {
        if (c->kind != plat::ControlKind::ListView || !c->visible || c->rowCount() == 0) continue;
        const int list = c->id;
        program.backend().dispatch([&view, list] {
          view.find(list)->selectRow(0);
          plat::NotifyInfo at{0, 0, 0, {}};
          view.notify(list, plat::Notify::ItemChanged, at);
          view.notify(list, plat::Notify::Click, at);
        });
      }
      QApplication::processEvents();
      for (const auto& f : valueFaults(id, program))
        if (std::find(faults.begin(), faults.end(), f) == faults.end()) faults.push_back(f);
    }
  }
  std::string all;
  for (const auto& f : faults) all += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " value(s) wider than their field:" << all;
}

}  // namespace
