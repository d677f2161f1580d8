// Esc while a combo's list is open in a program's dialog closes only the
// list, as on a form: the dialog stays open, and the next Esc is the
// dialog's Cancel as before (with its question once something was typed).
#include <QComboBox>
#include <QDialog>
#include <QMainWindow>
#include <QStyleOptionComboBox>
#include <QAbstractItemView>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/view/data_sheet_view.h"
#include "gui_support.h"
#include "support/test_support.h"
#include "tools/program/qt_program.h"

using namespace gui_test;

namespace {

// A program's dialog opened by a button of its form, and a combo in it.
struct ComboDialogCase {
  const char* name;
  const char* program;
  std::vector<std::pair<char, const char*>> drives;  // fixture folders below autotests/
  int dialogButton;
  int combo;
  int field;  // an edit of the dialog to type into
};

const ComboDialogCase kCases[] = {
    {"SndrpMeasurementSoilName", "Sndrp", {{'C', "field-sounding/Sndrp/fixtures/full/c"}}, 1000, 1064, 1003},
    {"CydefSpecimenDisplacementGaugeKind", "Cydef", {{'C', "lab-mechanical/Cydef/fixtures/full/c"}}, 1097, 1067, 1010},
    {"PzmtrGraphOrientation",
     "Pzmtr",
     {{'C', "field-groundwater/Pzmtr/fixtures/loc/c"}, {'D', "field-groundwater/Pzmtr/fixtures/full/d"}},
     1025,
     1029,
     1005},
};

// Keys as the keyboard gives them: to the window that has the focus (Qt
// hands them to an open list).
void pressEscape(QWidget* inWindow) { QTest::keyClick(inWindow->window()->windowHandle(), Qt::Key_Escape); }

// The dialog's OK or Cancel has ended it (its window goes once its loop ends).
bool ended(plat::Window* window) {
  auto* dialog = dynamic_cast<plat::Dialog*>(window);
  return dialog && dialog->ended();
}

// Ends a dialog that a failed check left open (Cancel, its question answered Yes).
void closeIfOpen(plat::QtBackend& backend, plat::Window* dlg) {
  if (ended(dlg)) return;
  BoxAnswerer yes("はい");
  backend.dispatch([dlg] { dlg->notify(plat::IDCANCEL, plat::Notify::Click); });
}

// Opens the combo's list with a click on its arrow, as a person does.
bool openList(QComboBox* combo) {
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.editable = combo->isEditable();
  option.subControls = QStyle::SC_All;
  windowClick(combo,
              combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo).center());
  return QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000);
}

// Starts the case's program on its fixture, opens its dialog with a click
// on the form's button and runs `inDialog` while the dialog is shown (a
// dialog it leaves open is cancelled). True when the form is on top again.
bool runInDialog(const ComboDialogCase& c,
                 const std::function<void(plat::QtBackend&, plat::Window* dlg, QDialog* shown)>& inDialog) {
  testing_support::TempDrives drives;
  for (const auto& [letter, fixture] : c.drives) drives.copyDrive(letter, fixture);
  vemtra::QtProgram program(*vemtra::findModule(c.program), plat::Point{1024, 768});
  if (!program.start()) return false;
  program.frame().activateWindow();
  if (!waitActive(&program.frame())) return false;
  plat::QtBackend& backend = program.backend();
  vemtra::CDataSheetView& view = *program.app().view();
  later([&] {
    plat::Window* dlg = backend.top();
    QDialog* shown = dlg ? backend.dialogWidget(*dlg) : nullptr;
    if (!shown || !waitActive(shown)) {
      ADD_FAILURE() << "the dialog is not shown";
      return;
    }
    inDialog(backend, dlg, shown);
    closeIfOpen(backend, dlg);
  });
  QWidget* button = backend.controlWidget(view, c.dialogButton);
  windowClick(button, centreOf(button));
  return backend.top() == &view;
}

class ComboPopupGui : public testing::TestWithParam<ComboDialogCase> {
protected:
  void SetUp() override {
    if (!vemtra::findModule(GetParam().program)) GTEST_SKIP() << GetParam().program << " is not built";
  }
};

// The list closes and the dialog stays; Esc then closes the dialog at once.
TEST_P(ComboPopupGui, EscClosesOnlyTheOpenListThenTheDialog) {
  const ComboDialogCase& c = GetParam();
  bool listClosed = false, stayed = false, closedByEsc = false;
  EXPECT_TRUE(runInDialog(c, [&](plat::QtBackend& backend, plat::Window* dlg, QDialog* shown) {
    auto* combo = qobject_cast<QComboBox*>(backend.controlWidget(*dlg, c.combo));
    if (!combo || !openList(combo)) {
      ADD_FAILURE() << "the list did not open";
      return;
    }
    pressEscape(shown);
    QCoreApplication::processEvents();
    listClosed = QApplication::activePopupWidget() == nullptr;
    stayed = !ended(dlg) && shown->isVisible();
    if (!stayed) return;
    pressEscape(shown);
    closedByEsc = ended(dlg);
  }));
  EXPECT_TRUE(listClosed);
  EXPECT_TRUE(stayed) << "Esc closed the dialog with its list open";
  EXPECT_TRUE(closedByEsc);
}

// With a field typed into, the Esc that closes the list asks nothing; the
// next one asks Cancel's question, whose No keeps the dialog open.
TEST_P(ComboPopupGui, AfterTypingEscClosesTheListAndThenAsksCancelsQuestion) {
  const ComboDialogCase& c = GetParam();
  bool stayed = false, stayedAfterNo = false;
  std::vector<ShownBox> questions;
  EXPECT_TRUE(runInDialog(c, [&](plat::QtBackend& backend, plat::Window* dlg, QDialog* shown) {
    QWidget* field = backend.controlWidget(*dlg, c.field);
    windowClick(field, centreOf(field));
    QTest::keyClicks(QApplication::focusWidget(), "7");
    auto* combo = qobject_cast<QComboBox*>(backend.controlWidget(*dlg, c.combo));
    if (!combo || !openList(combo)) {
      ADD_FAILURE() << "the list did not open";
      return;
    }
    {
      BoxAnswerer none("いいえ");
      pressEscape(shown);
      QCoreApplication::processEvents();
      stayed = !ended(dlg) && none.shown.empty();
    }
    if (!stayed) return;
    BoxAnswerer no("いいえ");
    pressEscape(shown);
    questions = no.shown;
    stayedAfterNo = !ended(dlg);
  }));
  EXPECT_TRUE(stayed) << "Esc closed (or asked to close) the dialog with its list open";
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].text, "データが変更されましたが、キャンセルしてよいのですか？");
  EXPECT_TRUE(stayedAfterNo);
}

// A combo's open list is as wide as its longest item, also where the
// combo is narrower (Phelc's standard solutions): no item is cut short.
TEST(ComboListGui, TheOpenListIsAsWideAsItsLongestItem) {
  if (!vemtra::findModule("Phelc")) GTEST_SKIP() << "Phelc is not built";
  testing_support::TempDrives drives;
  drives.copyDrive('C', "lab-physical/Phelc/fixtures/full/c");
  vemtra::QtProgram program(*vemtra::findModule("Phelc"), plat::Point{1024, 768});
  ASSERT_TRUE(program.start());
  program.frame().activateWindow();
  ASSERT_TRUE(waitActive(&program.frame()));
  auto* combo = qobject_cast<QComboBox*>(program.backend().controlWidget(*program.app().view(), 1064));
  ASSERT_TRUE(combo);
  int longest = 0;
  for (int i = 0; i < combo->count(); ++i)
    longest = std::max(longest, combo->view()->fontMetrics().horizontalAdvance(combo->itemText(i)));
  ASSERT_GT(longest, combo->width()) << "the items fit the combo: nothing to see";
  ASSERT_TRUE(openList(combo));
  EXPECT_GE(combo->view()->viewport()->width(), longest);
  combo->hidePopup();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ComboPopupGui, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ComboDialogCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
