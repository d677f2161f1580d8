// A person's click gives the clicked field the focus the first time,
// whatever field the focus leaves: typing then goes into the field clicked,
// and the field left keeps its text and selection (leaving a combo chooses
// nothing in it). On a form and in a modal dialog of the backend, and in
// Cydef on a loaded sheet.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QMainWindow>
#include <QStyleOptionComboBox>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/view/data_sheet_view.h"
#include "gui_support.h"
#include "platform/text/cp932.h"
#include "support/test_support.h"
#include "tools/program/qt_program.h"

using namespace gui_test;
using plat::ControlKind;
using Log = std::vector<std::string>;

namespace {

constexpr int kCombo = 1010;
constexpr int kEdit = 1005;
const char* const kItems[] = {"乱さない試料", "乱した試料", "締め固めた試料"};

// The combo that holds the focus before the click, and its value.
struct ComboCase {
  const char* name;
  unsigned style;  // 0: drop-down (with an edit part), or style::DropDownList
  bool chosen;     // chosen from the list; else set as its text, as a loaded sheet sets it
};

const ComboCase kCases[] = {
    {"drop-down holding a loaded text", 0, false},
    {"drop-down holding an item chosen from its list", 0, true},
    {"drop-down list holding a chosen item", plat::style::DropDownList, true},
};

// The combo (first in the tab order, so the focus starts there), the edit
// below it, OK and Cancel; the combo holds its second item, and the
// window's log hears what the combo and the edit are told.
void build(plat::Window& w, const ComboCase& c, Log& log) {
  w.createControls({{ControlKind::Combo, kCombo, "", 10, 10, 160, 120, c.style},
                    {ControlKind::Edit, kEdit, "", 10, 50, 120, 21},
                    {ControlKind::Button, plat::IDOK, "OK", 10, 90, 80, 24, plat::style::DefaultButton},
                    {ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", 100, 90, 80, 24}});
  for (const char* item : kItems) w.addString(kCombo, item);
  if (c.chosen)
    w.setCurSel(kCombo, 1);
  else
    w.setText(kCombo, kItems[1]);
  const std::pair<plat::Notify, const char*> kinds[] = {{plat::Notify::KillFocus, "KillFocus"},
                                                        {plat::Notify::SetFocus, "SetFocus"},
                                                        {plat::Notify::Change, "Change"},
                                                        {plat::Notify::SelChange, "SelChange"}};
  for (int id : {kCombo, kEdit})
    for (const auto& kind : kinds) {
      const std::string line = std::to_string(id) + " " + kind.second;
      w.bind(id, kind.first, [&log, line] { log.push_back(line); });
    }
}

// With the focus in the combo: a click into the edit, as the window
// system delivers it, then "77" typed; what the person expects after it.
void clickAwayAndType(plat::QtBackend& backend, plat::Window& w, const ComboCase& c, Log& log) {
  SCOPED_TRACE(c.name);
  ASSERT_EQ(w.focusId(), kCombo);
  auto* combo = qobject_cast<QComboBox*>(backend.controlWidget(w, kCombo));
  ASSERT_NE(combo, nullptr);
  QWidget* before = QApplication::focusWidget();
  ASSERT_TRUE(before == combo || combo->isAncestorOf(before));
  log.clear();
  QWidget* edit = backend.controlWidget(w, kEdit);
  windowClick(edit, centreOf(edit));
  QTest::keyClicks(QApplication::focusWidget(), "77");

  EXPECT_EQ(w.focusId(), kEdit);
  EXPECT_EQ(QApplication::focusWidget(), edit);
  EXPECT_EQ(w.getText(kEdit), "77");
  EXPECT_EQ(log, (Log{"1010 KillFocus", "1005 SetFocus", "1005 Change", "1005 Change"}));
  // The combo keeps its value, as the model and as shown, and counts no change.
  EXPECT_EQ(w.getText(kCombo), kItems[1]);
  EXPECT_EQ(w.getCurSel(kCombo), c.chosen ? 1 : -1);
  EXPECT_EQ(w.item(kCombo).personEdits, 0);
  EXPECT_EQ(combo->currentText(), QString::fromUtf8(kItems[1]));
  EXPECT_EQ(combo->currentIndex(), w.getCurSel(kCombo));
}

class ComboDialog : public plat::Dialog {
public:
  ComboDialog(const ComboCase& c, Log& log) : plat::Dialog(140), case_(c), log_(log) {}

protected:
  void create() override {
    caption = "Cydef > 供試体";
    rect = {0, 0, 260, 160};
    build(*this, case_, log_);
  }

private:
  const ComboCase& case_;
  Log& log_;
};

class ClickFocusGui : public ::testing::Test {
protected:
  void SetUp() override { plat::Backend::setCurrent(&backend); }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    plat::Backend::setCurrent(nullptr);
  }
  plat::QtBackend backend;

  // Opens `window` as a form on the screen; whether it became active.
  bool openForm(plat::Window& window) {
    backend.windowOpened(window);
    QWidget* host = backend.clientWidget(window);
    host->resize(300, 200);
    host->show();
    host->activateWindow();
    return waitActive(host);
  }
};

TEST_F(ClickFocusGui, AClickFromAComboIntoAnEditOfAFormFocusesTheEditTheFirstTime) {
  for (const ComboCase& c : kCases) {
    plat::Window window;
    Log log;
    build(window, c, log);
    ASSERT_TRUE(openForm(window));
    backend.dispatch([&] { window.setFocus(kCombo); });
    clickAwayAndType(backend, window, c, log);
    backend.windowClosed(window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(ClickFocusGui, AClickFromAComboIntoAnEditOfADialogFocusesTheEditTheFirstTime) {
  for (const ComboCase& c : kCases) {
    Log log;
    ComboDialog dlg(c, log);
    later([&] {
      QDialog* shown = backend.dialogWidget(dlg);
      if (shown && waitActive(shown))
        clickAwayAndType(backend, dlg, c, log);
      else
        ADD_FAILURE() << c.name << ": the dialog is not shown";
      backend.dispatch([&] { dlg.endDialog(plat::IDCANCEL); });
    });
    dlg.doModal();
    EXPECT_EQ(backend.top(), nullptr);
  }
}

// Opening a drop-down combo's list and closing it unused (Esc) chooses
// nothing either, nor does the click that then leaves the combo.
TEST_F(ClickFocusGui, OpeningAndClosingTheListOfAComboWithALoadedTextChoosesNothing) {
  const ComboCase& loaded = kCases[0];
  plat::Window window;
  Log log;
  build(window, loaded, log);
  ASSERT_TRUE(openForm(window));
  backend.dispatch([&] { window.setFocus(kCombo); });
  log.clear();
  auto* combo = qobject_cast<QComboBox*>(backend.controlWidget(window, kCombo));
  QStyleOptionComboBox arrowOption;
  arrowOption.initFrom(combo);
  arrowOption.editable = true;
  arrowOption.subControls = QStyle::SC_All;
  QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &arrowOption, QStyle::SC_ComboBoxArrow, combo);
  windowClick(combo, arrow.center());
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  QTest::keyClick(combo->view(), Qt::Key_Escape);
  ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(window.getCurSel(kCombo), -1);
  EXPECT_EQ(window.item(kCombo).personEdits, 0);
  clickAwayAndType(backend, window, loaded, log);
  backend.windowClosed(window);
}

// Cydef on its full sheet starts with the focus in 試料の状態, a drop-down
// combo holding the sheet's text: the first click goes into ρs, what is
// typed goes there, and OK writes the sheet as it was but for ρs.
TEST(ClickFocusProgramGui, CydefsFirstClickFromTheLoadedComboTypesIntoTheFieldClicked) {
  const vemtra::ProgramModule* module = vemtra::findModule("Cydef");
  if (!module) GTEST_SKIP() << "Cydef is not built";
  testing_support::TempDrives drives;
  drives.copyDrive('C', "lab-mechanical/Cydef/fixtures/full/c");
  const std::string sheetPath = drives.hostPath('C', "Brenhol/Vemtra2017/A2017/Cydef.tmp");
  std::string expected = testing_support::readHostFile(sheetPath);
  const std::string rho = "<" + plat::encodeCp932("土粒子の密度") + ">2.685";
  ASSERT_NE(expected.find(rho), std::string::npos);
  expected.insert(expected.find(rho) + rho.size(), "77");
  {
    vemtra::QtProgram program(*module, plat::Point{1024, 768});
    ASSERT_TRUE(program.start());
    program.frame().activateWindow();
    ASSERT_TRUE(waitActive(&program.frame()));
    QCoreApplication::processEvents();
    vemtra::CDataSheetView& view = *program.app().view();
    ASSERT_EQ(view.focusId(), 1010);
    ASSERT_EQ(view.getText(1010), "乱さない試料");
    QWidget* field = program.backend().controlWidget(view, 1005);
    windowClick(field, QPoint(field->width() - 4, field->height() / 2));
    EXPECT_EQ(view.focusId(), 1005);
    QTest::keyClicks(QApplication::focusWidget(), "77");
    EXPECT_EQ(view.getText(1005), "2.68577");
    EXPECT_EQ(view.getText(1010), "乱さない試料");
    QWidget* ok = program.backend().controlWidget(view, 1062);
    windowClick(ok, centreOf(ok));
    EXPECT_FALSE(program.running());
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const std::string written = testing_support::readHostFile(sheetPath);
  EXPECT_TRUE(written == expected) << "it begins:\n" << plat::decodeCp932(written.substr(0, 300));
}

}  // namespace
