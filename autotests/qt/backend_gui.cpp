// The projection of each control kind and the way a person's Qt input comes
// back into the model: the same state changes and notifications, in the
// same order, as the headless driver gives.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>

#include "framework/keys/enter_key.h"
#include "gui_support.h"
#include "platform/qt/qt_fonts.h"

using namespace gui_test;
using plat::ControlKind;
using Log = std::vector<std::string>;

namespace {

class BackendGui : public ::testing::Test {
protected:
  void SetUp() override { plat::Backend::setCurrent(&backend); }
  void TearDown() override {
    if (opened) backend.windowClosed(window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    plat::Backend::setCurrent(nullptr);
  }

  void open(const plat::Layout& layout, std::function<void()> before = {}) {
    window.createControls(layout);
    for (auto& c : window.controls())
      if (c->id > 0) window.logAll(c->id);
    if (before) before();
    backend.windowOpened(window);
    opened = true;
    host = backend.clientWidget(window);
    host->resize(420, 320);
    host->show();
    host->activateWindow();
    ASSERT_TRUE(waitActive(host));
    QCoreApplication::processEvents();
  }

  template <class T = QWidget>
  T* w(int id) {
    T* widget = qobject_cast<T*>(backend.controlWidget(window, id));
    EXPECT_NE(widget, nullptr) << id;
    return widget;
  }
  void click(int id) { QTest::mouseClick(w(id), Qt::LeftButton, {}, centreOf(w(id))); }

  plat::QtBackend backend;
  LoggedWindow window;
  QWidget* host = nullptr;
  bool opened = false;
};

plat::ControlSpec edit(int id, int y, unsigned flags = 0) { return {ControlKind::Edit, id, "", 10, y, 120, 21, flags}; }

TEST_F(BackendGui, TypedKeysBecomeTheModelTextWithChangeAndModelChangesDoNotEcho) {
  open({edit(1001, 10), edit(1002, 40), edit(1003, 70, plat::style::ReadOnly), edit(1004, 100)},
       [&] { window.item(1004).limitText = 4; });
  click(1001);
  EXPECT_EQ(window.take(), (Log{"1001 SetFocus"}));
  EXPECT_EQ(QApplication::focusWidget(), w(1001));
  QTest::keyClicks(QApplication::focusWidget(), "12.5");
  EXPECT_EQ(window.getText(1001), "12.5");
  EXPECT_EQ(window.take(), Log(4, "1001 Change"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  EXPECT_EQ(window.getText(1001), "2.");
  EXPECT_EQ(window.take(), (Log{"1001 Change", "1001 Change"}));

  click(1002);
  EXPECT_EQ(window.take(), (Log{"1001 KillFocus", "1002 SetFocus"}));
  // The model sets texts: the widgets follow and report nothing back.
  window.setText(1002, "abc");
  window.setTextSilently(1001, "x");
  EXPECT_EQ(w<QLineEdit>(1002)->text(), "abc");
  EXPECT_EQ(w<QLineEdit>(1001)->text(), "x");
  EXPECT_EQ(window.take(), (Log{"1002 Change"}));  // the model's own notification only

  // A read-only edit takes no typing.
  click(1003);
  QTest::keyClicks(QApplication::focusWidget(), "z");
  EXPECT_EQ(window.getText(1003), "");
  // The text limit counts code page 932 bytes.
  click(1004);
  window.take();
  QTest::keyClicks(QApplication::focusWidget(), "abc");
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("あい"));
  QApplication::sendEvent(QApplication::focusWidget(), &commit);
  EXPECT_EQ(window.getText(1004), "abc");
  EXPECT_EQ(w<QLineEdit>(1004)->text(), "abc");
  window.setTextSilently(1004, "ab");
  QApplication::sendEvent(QApplication::focusWidget(), &commit);
  EXPECT_EQ(window.getText(1004), "abあ");
}

TEST_F(BackendGui, AProgramsTextIsSeenFromItsStartAndTypingGoesOnAtItsEnd) {
  open({edit(1001, 10), {ControlKind::Edit, 1002, "", 10, 40, 30, 21}});
  // Longer than the field: its first digits show, not its last.
  window.setText(1002, "123456789");
  EXPECT_EQ(w<QLineEdit>(1002)->cursorPosition(), 0);
  // The program moves the focus there: what is typed goes on at the end.
  backend.dispatch([&] { window.setFocus(1002); });
  ASSERT_EQ(QApplication::focusWidget(), w(1002));
  QTest::keyClicks(QApplication::focusWidget(), "0");
  EXPECT_EQ(window.getText(1002), "1234567890");
}

TEST_F(BackendGui, TabAndThePreTranslateHookGoThroughTheModel) {
  open({edit(1001, 10), edit(1002, 40), {ControlKind::Button, 1003, "B", 10, 70, 80, 24}});
  std::vector<int> seen;
  window.preTranslate = [&](const plat::KeyEvent& k) {
    seen.push_back(k.key ? k.key : k.chars[0]);
    return k.chars == "x";  // swallowed: never typed
  };
  click(1001);
  window.take();
  QTest::keyClicks(QApplication::focusWidget(), "yxy");
  EXPECT_EQ(window.getText(1001), "yy");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(window.focusId(), 1002);
  EXPECT_EQ(QApplication::focusWidget(), w(1002));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w(1003));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(window.focusId(), 1002);
  EXPECT_EQ(QApplication::focusWidget(), w(1002));
  EXPECT_EQ(seen, (std::vector<int>{'y', 'x', 'y', plat::vk::Tab, plat::vk::Tab, plat::vk::Tab}));
  EXPECT_EQ(window.take(), (Log{"1001 Change", "1001 Change", "1001 KillFocus", "1002 SetFocus", "1002 KillFocus",
                                "1003 SetFocus", "1003 KillFocus", "1002 SetFocus"}));
}

// In the real window too, Tab stops once at a radio group, at its checked
// button, and Enter's move to the next field (次に移動) passes the group
// and a check box: the next value typed lands in the next field.
TEST_F(BackendGui, TabStopsOnceAtARadioGroupAndEnterGoesOnToTheNextField) {
  open({edit(1001, 10),
        {ControlKind::RadioButton, 1012, "甲", 10, 40, 60, 20, plat::style::Group},
        {ControlKind::RadioButton, 1013, "乙", 80, 40, 60, 20},
        {ControlKind::RadioButton, 1014, "丙", 150, 40, 60, 20},
        {ControlKind::CheckBox, 1015, "自動", 10, 65, 90, 20},
        edit(1002, 90)},
       [&] { window.setCheck(1013, 1); });
  window.preTranslate = [&](const plat::KeyEvent& k) {
    return vemtra::HandleFormEnterKey(window, k, vemtra::kEnterNextField);
  };
  click(1001);
  std::vector<int> stops;
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    stops.push_back(window.focusId());
    EXPECT_EQ(QApplication::focusWidget(), w(window.focusId()));
  }
  for (int i = 0; i < 2; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    stops.push_back(window.focusId());
  }
  EXPECT_EQ(stops, (std::vector<int>{1013, 1015, 1002, 1015, 1013}));
  EXPECT_EQ(window.getCheck(1013), 1);

  click(1001);
  QTest::keyClicks(QApplication::focusWidget(), "1");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(window.focusId(), 1002);
  EXPECT_EQ(QApplication::focusWidget(), w(1002));
  QTest::keyClicks(QApplication::focusWidget(), "2");
  EXPECT_EQ(window.getText(1001), "1");
  EXPECT_EQ(window.getText(1002), "2");
}

TEST_F(BackendGui, EnterPressesTheDefaultButtonAsAClickDoesTheEntryEndedFirst) {
  open({edit(1001, 10), edit(1002, 40), {ControlKind::Button, 1003, "OK", 10, 70, 80, 24, plat::style::DefaultButton}});
  // A click on the button, then Enter in the edit: the same steps, the
  // edit's kill-focus before the click; the window stays open, and the
  // focus goes back to the edit Enter was pressed in.
  const Log byClick = {"1001 KillFocus", "1003 SetFocus", "1003 Click"};
  click(1001);
  window.take();
  click(1003);
  EXPECT_EQ(window.take(), byClick);
  click(1001);
  window.take();
  QTest::keyClick(w(1001), Qt::Key_Return);
  Log back = byClick;
  back.insert(back.end(), {"1003 KillFocus", "1001 SetFocus"});
  EXPECT_EQ(window.take(), back);
  EXPECT_EQ(window.focusId(), 1001);
  EXPECT_EQ(QApplication::focusWidget(), w(1001));

  // A kill-focus that refuses the entry and keeps the focus: no press.
  window.bind(1002, plat::Notify::KillFocus, [this] {
    window.log.push_back("1002 KillFocus");
    if (window.getText(1002) == "x") window.setFocus(1002);
  });
  click(1002);
  QTest::keyClicks(w(1002), "x");
  window.take();
  QTest::keyClick(w(1002), Qt::Key_Return);
  EXPECT_EQ(window.focusId(), 1002);
  EXPECT_EQ(window.take(), (Log{"1002 KillFocus", "1003 KillFocus", "1002 SetFocus"}));
}

TEST_F(BackendGui, ClicksOnCheckBoxesAndRadioButtonsChangeTheModelFirst) {
  open({{ControlKind::CheckBox, 1010, "二状態", 10, 10, 120, 20},
        {ControlKind::CheckBox, 1011, "三状態", 10, 35, 120, 20, plat::style::ThreeState},
        {ControlKind::RadioButton, 1012, "甲", 10, 60, 60, 20, plat::style::Group},
        {ControlKind::RadioButton, 1013, "乙", 80, 60, 60, 20},
        {ControlKind::RadioButton, 1014, "丙", 150, 60, 60, 20},
        {ControlKind::RadioButton, 1015, "別の組", 10, 85, 90, 20, plat::style::Group}});
  // Each handler sees the new state already.
  std::vector<int> states;
  window.bind(1011, plat::Notify::Click, [&] { states.push_back(window.getCheck(1011)); });
  click(1010);
  EXPECT_EQ(window.getCheck(1010), 1);
  EXPECT_TRUE(w<QCheckBox>(1010)->isChecked());
  QTest::keyClick(w(1010), Qt::Key_Space);  // the focused check box toggles by Space
  EXPECT_EQ(window.getCheck(1010), 0);
  EXPECT_EQ(window.take(), (Log{"1010 SetFocus", "1010 Click", "1010 Click"}));
  for (int i = 0; i < 3; ++i) click(1011);
  EXPECT_EQ(states, (std::vector<int>{1, 2, 0}));
  window.setCheck(1011, 2);
  EXPECT_EQ(w<QCheckBox>(1011)->checkState(), Qt::PartiallyChecked);

  window.setCheck(1015, 1);
  click(1013);
  click(1014);
  EXPECT_EQ(window.getCheck(1012), 0);
  EXPECT_EQ(window.getCheck(1013), 0);
  EXPECT_EQ(window.getCheck(1014), 1);
  EXPECT_EQ(window.getCheck(1015), 1);  // another group
  EXPECT_FALSE(w<QRadioButton>(1013)->isChecked());
  EXPECT_TRUE(w<QRadioButton>(1014)->isChecked());
  // Arrows move through the group (round), checking as they go.
  window.take();
  QTest::keyClick(w(1014), Qt::Key_Down);
  EXPECT_EQ(window.focusId(), 1012);
  EXPECT_EQ(window.getCheck(1012), 1);
  EXPECT_EQ(window.getCheck(1014), 0);
  QTest::keyClick(w(1012), Qt::Key_Left);
  EXPECT_EQ(window.getCheck(1014), 1);
  EXPECT_EQ(QApplication::focusWidget(), w(1014));
  EXPECT_EQ(window.take(), (Log{"1014 KillFocus", "1012 SetFocus", "1012 Click", "1012 KillFocus", "1014 SetFocus",
                                "1014 Click"}));
}

TEST_F(BackendGui, ComboAndListSelectionsSetTheSelectionAndNotify) {
  open({{ControlKind::Combo, 1020, "", 10, 10, 120, 120, plat::style::DropDownList},
        {ControlKind::Combo, 1021, "", 10, 40, 120, 120},
        {ControlKind::ListBox, 1022, "", 150, 10, 120, 100}},
       [&] {
         for (int id : {1020, 1021, 1022})
           for (const char* s : {"砂", "粘土", "礫"}) window.addString(id, s);
       });
  // Chosen in the dropped-down list (its keys are the list's own).
  auto* combo = w<QComboBox>(1020);
  click(1020);
  ASSERT_TRUE(QApplication::activePopupWidget() != nullptr);
  QAbstractItemView* view = combo->view();
  QTest::keyClick(view, Qt::Key_Down);
  QTest::keyClick(view, Qt::Key_Down);
  QTest::keyClick(view, Qt::Key_Return);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(window.getCurSel(1020), 2);
  EXPECT_EQ(window.getText(1020), "礫");
  EXPECT_EQ(window.take(), (Log{"1020 SetFocus", "1020 SelChange"}));
  // Up and Down go through the model.
  QTest::keyClick(combo, Qt::Key_Up);
  EXPECT_EQ(window.getCurSel(1020), 1);
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_EQ(window.take(), (Log{"1020 SelChange"}));

  // The edit part of a drop-down combo takes typing.
  click(1021);
  QTest::keyClicks(QApplication::focusWidget(), "ab");
  EXPECT_EQ(window.getText(1021), "ab");
  EXPECT_EQ(window.take(), (Log{"1020 KillFocus", "1021 SetFocus", "1021 Change", "1021 Change"}));
  // Its list drops down from the arrow; a choice there sets the selection
  // and the edit part's text.
  auto* dropDown = w<QComboBox>(1021);
  EXPECT_EQ(dropDown->completer(), nullptr);  // a typed text is never completed
  QStyleOptionComboBox arrowOption;
  arrowOption.initFrom(dropDown);
  arrowOption.editable = true;
  arrowOption.subControls = QStyle::SC_All;
  QRect arrow = dropDown->style()->subControlRect(QStyle::CC_ComboBox, &arrowOption, QStyle::SC_ComboBoxArrow, dropDown);
  QTest::mouseClick(dropDown, Qt::LeftButton, {}, arrow.center());
  ASSERT_TRUE(QApplication::activePopupWidget() != nullptr);
  QTest::keyClick(dropDown->view(), Qt::Key_Down);
  QTest::keyClick(dropDown->view(), Qt::Key_Return);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_GE(dropDown->currentIndex(), 0);
  EXPECT_EQ(window.getCurSel(1021), dropDown->currentIndex());
  EXPECT_EQ(window.getText(1021), dropDown->currentText().toStdString());
  EXPECT_EQ(dropDown->lineEdit()->text(), dropDown->currentText());
  EXPECT_EQ(window.take(), (Log{"1021 SelChange"}));

  auto* list = w<QListWidget>(1022);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(window.getCurSel(1022), 1);
  EXPECT_EQ(window.take(), (Log{"1021 KillFocus", "1022 SetFocus", "1022 SelChange"}));
  window.setCurSel(1022, 2);
  EXPECT_EQ(list->currentRow(), 2);
  window.resetContent(1022);
  window.addString(1022, "一");
  EXPECT_EQ(list->count(), 1);
  EXPECT_EQ(window.take(), Log{});
}

TEST_F(BackendGui, AListThatTakesTheFocusSelectsNothingByItself) {
  open({{ControlKind::ListBox, 1022, "", 10, 10, 120, 100}, edit(1001, 120)},
       [&] {
         for (const char* s : {"0.00", "0.05", "0.10"}) window.addString(1022, s);
       });
  auto* list = w<QListWidget>(1022);
  // The program gives the list the focus (it is a dialog's first control).
  backend.dispatch([&] { window.setFocus(1022); });
  ASSERT_EQ(QApplication::focusWidget(), list);
  QCoreApplication::processEvents();
  EXPECT_EQ(window.getCurSel(1022), -1);
  EXPECT_TRUE(list->selectedItems().isEmpty());
  EXPECT_EQ(window.take(), (Log{"1022 SetFocus"}));
  // A person's key chooses.
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_GE(window.getCurSel(1022), 0);
  EXPECT_EQ(list->currentRow(), window.getCurSel(1022));
  EXPECT_EQ(window.take(), (Log{"1022 SelChange"}));
  // The program's choice shows as chosen, and its clearing as nothing chosen.
  window.setCurSel(1022, 2);
  EXPECT_EQ(list->currentRow(), 2);
  EXPECT_TRUE(list->item(2)->isSelected());
  window.setCurSel(1022, -1);
  EXPECT_TRUE(list->selectedItems().isEmpty());
  EXPECT_EQ(window.take(), Log{});
}

plat::Layout listLayout() {
  return {{ControlKind::ListView, 1030, "", 10, 10, 250, 20 + 17 * 5},
          {ControlKind::Edit, 1180, "", 0, 0, 10, 17, plat::style::Hidden}};
}

void fillList(plat::Control& c, int rows) {
  c.columns = {{"No.", 60}, {"深さ", 90}, {"備考", 120}};
  for (int r = 0; r < rows; ++r) {
    c.insertRow(r);
    for (int col = 0; col < 3; ++col) c.setCell(r, col, std::to_string(r + 1) + "-" + std::to_string(col + 1));
  }
  c.gridLines = true;
  c.fullRowSelect = true;
}

TEST_F(BackendGui, AReportListLiesWhereTheModelSaysItsCellsAre) {
  open(listLayout(), [&] { fillList(window.item(1030), 12); });
  auto* table = w<QTableView>(1030);
  plat::Control& c = window.item(1030);
  QWidget* canvas = table->parentWidget();
  auto cellOnCanvas = [&](int row, int col) {
    QRect r = table->visualRect(table->model()->index(row, col));
    return QRect(table->viewport()->mapTo(canvas, r.topLeft()), r.size());
  };
  auto cellOfModel = [&](int row, int col) {
    plat::Rect m = c.cellRect(row, col);
    return QRect(m.left, m.top, m.width() - 1, m.height() - 1);  // inside the grid lines
  };
  for (auto [row, col] : {std::pair{0, 0}, {2, 1}, {4, 2}})
    EXPECT_EQ(cellOnCanvas(row, col), cellOfModel(row, col)) << row << "," << col;
  EXPECT_EQ(table->model()->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("深さ"));
  EXPECT_EQ(table->model()->data(table->model()->index(3, 2)).toString(), "4-3");

  // Scrolled by the model: the list follows; the cells are still where the model has them.
  c.ensureVisible(8);
  backend.controlChanged(window, c);
  EXPECT_EQ(table->verticalScrollBar()->value(), 4);
  EXPECT_EQ(cellOnCanvas(6, 1), cellOfModel(6, 1));
  plat::Rect m = c.cellRect(6, 1);

  // A cell editor moved over a cell and shown lies on top of it.
  plat::Control& e = window.item(1180);
  e.rect = {m.left + 3, m.top, m.right, m.bottom};
  e.text = "6-2";
  window.show(1180, true);
  window.setFocus(1180);
  QWidget* editor = w(1180);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->geometry(), QRect(m.left + 3, m.top, m.width() - 3, m.height()));
  EXPECT_EQ(canvas->childAt(editor->geometry().center()), editor);
  EXPECT_EQ(QApplication::focusWidget(), editor);
  EXPECT_EQ(w<QLineEdit>(1180)->text(), "6-2");
}

TEST_F(BackendGui, ClicksOnAListSelectAndReportTheCellScrollingReportsTheTopRow) {
  open(listLayout(), [&] { fillList(window.item(1030), 12); });
  auto* table = w<QTableView>(1030);
  plat::Control& c = window.item(1030);
  auto at = [&](int row, int col) {
    return table->visualRect(table->model()->index(row, col)).center();
  };
  windowClick(table->viewport(), at(2, 1));
  EXPECT_EQ(c.selectedRow(), 2);
  EXPECT_EQ(window.take(), (Log{"1030 SetFocus", "1030 ItemChanged 2,1", "1030 Click 2,1"}));
  windowDoubleClick(table->viewport(), at(3, 2));
  EXPECT_EQ(window.take(), (Log{"1030 ItemChanged 3,2", "1030 Click 3,2", "1030 DblClick 3,2"}));
  // The pointer position the handlers read is the click's, in screen terms.
  plat::Rect cell = c.cellRect(3, 2);
  plat::Point p = window.screenToClient(backend.cursorPos());
  EXPECT_TRUE(cell.contains(p)) << p.x << "," << p.y;

  // Keys in the list go to the model: Down moves the selection.
  QTest::keyClick(table, Qt::Key_Down);
  EXPECT_EQ(c.selectedRow(), 4);
  EXPECT_EQ(window.take(), (Log{"1030 KeyDown", "1030 ItemChanged 4,-1"}));

  // The scroll bar moved by the person: the model's top row and Scroll.
  table->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  table->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(c.geometry.topIndex, 2);
  EXPECT_EQ(window.take(), (Log{"1030 Scroll", "1030 Scroll"}));
  windowClick(table->viewport(), at(2, 0));
  EXPECT_EQ(c.selectedRow(), 2);
  EXPECT_EQ(window.take(), (Log{"1030 ItemChanged 2,0", "1030 Click 2,0"}));
  // Below the last row: the selection goes, the click has no row.
  while (c.rowCount() > 3) c.deleteRow(c.rowCount() - 1);
  c.geometry.topIndex = 0;
  backend.controlChanged(window, c);
  windowClick(table->viewport(), QPoint(20, table->viewport()->height() - 3));
  EXPECT_EQ(c.selectedRow(), -1);
  EXPECT_EQ(window.take(), (Log{"1030 ItemChanged", "1030 Click"}));
}

TEST_F(BackendGui, AnInputMethodsKeysNeverReachTheModel) {
  open({edit(1001, 10), edit(1002, 40)});
  std::vector<int> keys;
  window.preTranslate = [&](const plat::KeyEvent& k) {
    keys.push_back(k.key);
    return false;
  };
  click(1001);
  window.take();
  QWidget* fw = QApplication::focusWidget();
  QInputMethodEvent compose(QString::fromUtf8("かんじ"), {});
  QApplication::sendEvent(fw, &compose);
  QTest::keyClick(fw, Qt::Key_Return);  // confirming the conversion
  QTest::keyClick(fw, Qt::Key_Tab);
  EXPECT_EQ(keys, std::vector<int>{});
  EXPECT_EQ(window.focusId(), 1001);
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("漢字"));
  QApplication::sendEvent(fw, &commit);
  EXPECT_EQ(window.getText(1001), "漢字");
  EXPECT_EQ(window.take(), (Log{"1001 Change"}));
  // After the conversion Enter is the form's again.
  QTest::keyClick(fw, Qt::Key_Return);
  EXPECT_EQ(keys, std::vector<int>{plat::vk::Return});
}

TEST_F(BackendGui, TextBeingConvertedGoesIntoItsEditBeforeAClickElsewhere) {
  open({edit(1001, 10), edit(1002, 40)});
  click(1001);
  window.take();
  QInputMethodEvent compose(QString::fromUtf8("かんじ"), {});
  QApplication::sendEvent(w(1001), &compose);
  // The pointer moving off a plain edit leaves the conversion open.
  QTest::mouseMove(host, QPoint(300, 200));
  EXPECT_TRUE(backend.composing());
  EXPECT_EQ(window.getText(1001), "");
  windowClick(w(1002), centreOf(w(1002)));  // as the window system delivers it
  EXPECT_FALSE(backend.composing());
  EXPECT_EQ(window.getText(1001), "かんじ");
  EXPECT_EQ(window.take(), (Log{"1001 Change", "1001 KillFocus", "1002 SetFocus"}));
  // A wheel turn elsewhere (it would scroll a grid's list) commits it too.
  QApplication::sendEvent(w(1002), &compose);
  QPoint at = host->mapTo(host->window(), QPoint(300, 200));
  QWheelEvent wheel(at, host->mapToGlobal(QPoint(300, 200)), {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase,
                    false);
  QApplication::sendEvent(host->window()->windowHandle(), &wheel);
  EXPECT_FALSE(backend.composing());
  EXPECT_EQ(window.getText(1002), "かんじ");
}

// An input method that answers the request to commit later, with its own
// commit of the same text (fcitx5 does): the text goes in once, and what is
// typed after it goes on as usual.
TEST_F(BackendGui, TextBeingConvertedGoesInOnceWhenTheInputMethodCommitsItLate) {
  open({edit(1001, 10), edit(1002, 40)});
  // The input method's answer reaches the edit it composed in, or the one
  // that has the focus by then.
  for (int answeredIn : {1001, 1002}) {
    SCOPED_TRACE(answeredIn);
    window.setTextSilently(1001, "");
    click(1001);
    QInputMethodEvent compose(QString::fromUtf8("すなしつ"), {});
    QApplication::sendEvent(w(1001), &compose);
    windowClick(w(1002), centreOf(w(1002)));
    EXPECT_EQ(window.getText(1001), "すなしつ");
    window.take();
    QInputMethodEvent late;
    late.setCommitString(QString::fromUtf8("すなしつ"));
    QApplication::sendEvent(w(answeredIn), &late);
    EXPECT_EQ(window.getText(1001), "すなしつ");
    EXPECT_EQ(window.getText(1002), "");
    EXPECT_EQ(w<QLineEdit>(1001)->text(), QString::fromUtf8("すなしつ"));
    EXPECT_EQ(window.take(), Log{});
  }
  // The same word composed and committed again is typed again.
  QInputMethodEvent again(QString::fromUtf8("すなしつ"), {});
  QApplication::sendEvent(w(1002), &again);
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("すなしつ"));
  QApplication::sendEvent(w(1002), &commit);
  EXPECT_EQ(window.getText(1002), "すなしつ");
}

TEST_F(BackendGui, ClipboardAndUndoKeysWorkInAnEdit) {
  open({edit(1001, 10), edit(1002, 40)});
  click(1001);
  QWidget* fw = QApplication::focusWidget();
  QTest::keyClicks(fw, "12");
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* want;
  } steps[] = {
      {Qt::Key_A, Qt::ControlModifier, "12"},          {Qt::Key_Insert, Qt::ControlModifier, "12"},  // copy
      {Qt::Key_End, Qt::NoModifier, "12"},             {Qt::Key_Insert, Qt::ShiftModifier, "1212"},  // paste
      {Qt::Key_V, Qt::ControlModifier, "121212"},      {Qt::Key_Z, Qt::ControlModifier, "1212"},     // undo
      {Qt::Key_A, Qt::ControlModifier, "1212"},        {Qt::Key_Delete, Qt::ShiftModifier, ""},      // cut
      {Qt::Key_V, Qt::ControlModifier, "1212"},        {Qt::Key_A, Qt::ControlModifier, "1212"},
      {Qt::Key_X, Qt::ControlModifier, ""},            {Qt::Key_Backspace, Qt::AltModifier, "1212"},  // undo
  };
  for (const auto& s : steps) {
    QTest::keyClick(fw, s.key, s.mods);
    EXPECT_EQ(window.getText(1001), s.want) << s.key;
  }
  // A copy in one edit pastes into another.
  click(1002);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(window.getText(1002), "1212");
}

// A read-only edit takes no text from a person, whatever brings it: keys,
// an input method's commit, its composition (the input method is off there,
// so nothing it composes shows in the field), the clipboard, a drop; nor
// does the model take a typed text for it from any backend or driver. It
// still takes the focus, and its text can be selected and copied; the
// program's own text goes in as ever.
TEST_F(BackendGui, AReadOnlyEditTakesNoTextFromAPerson) {
  open({edit(1001, 10), edit(1002, 40, plat::style::ReadOnly),
        {ControlKind::Edit, 1003, "", 10, 70, 120, 60, plat::style::ReadOnly | plat::style::Multiline}});
  click(1001);
  QTest::keyClicks(QApplication::focusWidget(), "clip");
  for (int id : {1002, 1003}) {
    SCOPED_TRACE(id);
    window.setText(id, "No.1");
    QApplication::clipboard()->setText("pasted");
    click(id);
    ASSERT_EQ(window.focusId(), id);
    QWidget* fw = QApplication::focusWidget();
    ASSERT_EQ(fw, w(id));
    auto shown = [&] { return id == 1003 ? w<QPlainTextEdit>(id)->toPlainText() : w<QLineEdit>(id)->text(); };
    window.take();
    const QImage looked = fw->grab().toImage();

    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(fw, &query);
    EXPECT_FALSE(query.value(Qt::ImEnabled).toBool());
    QInputMethodEvent compose(QString::fromUtf8("すなしつ"), {});
    QApplication::sendEvent(fw, &compose);
    EXPECT_FALSE(backend.composing());
    EXPECT_TRUE(fw->grab().toImage() == looked) << "the composition shows in the field";
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("すなしつ"));
    QApplication::sendEvent(fw, &commit);

    QTest::keyClicks(fw, "z");
    QTest::keyClick(fw, Qt::Key_Backspace);
    QTest::keyClick(fw, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(fw, Qt::Key_Insert, Qt::ShiftModifier);
    QWidget* dropTarget = id == 1003 ? w<QPlainTextEdit>(id)->viewport() : fw;
    QMimeData dropped;
    dropped.setText("dropped");
    const QPoint at = dropTarget->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(dropTarget, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(dropTarget, &move);
    QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(dropTarget, &drop);
    backend.dispatch([&] { window.typeText(id, "typed"); });

    EXPECT_EQ(window.getText(id), "No.1");
    EXPECT_EQ(window.item(id).personEdits, 0);
    EXPECT_EQ(shown().toStdString(), "No.1");
    EXPECT_TRUE(fw->grab().toImage() == looked) << "the field looks different";
    EXPECT_EQ(window.take(), Log{});
    // Selected and copied all the same.
    QTest::keyClick(fw, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(fw, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "No.1");
    window.setTextSilently(id, "No.2");
    EXPECT_EQ(shown().toStdString(), "No.2");
  }
  // An edit that takes typing takes the input method's text as before.
  click(1001);
  QWidget* fw = QApplication::focusWidget();
  QInputMethodQueryEvent query(Qt::ImEnabled);
  QApplication::sendEvent(fw, &query);
  EXPECT_TRUE(query.value(Qt::ImEnabled).toBool());
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("砂"));
  QApplication::sendEvent(fw, &commit);
  EXPECT_EQ(window.getText(1001), "clip砂");
}

TEST_F(BackendGui, MessageBoxesShowTheProgramsCaptionAndJapaneseButtons) {
  struct Case {
    plat::MsgButtons buttons;
    std::vector<std::string> shown;
    const char* answer;
    bool escapeFirst;
    int want;
    bool escapeKeepsOpen;
  } cases[] = {
      {plat::MsgButtons::OK, {"OK"}, "OK", true, plat::IDOK, false},
      {plat::MsgButtons::OKCancel, {"OK", "キャンセル"}, "OK", true, plat::IDCANCEL, false},
      {plat::MsgButtons::YesNo, {"はい", "いいえ"}, "いいえ", true, plat::IDNO, true},
      {plat::MsgButtons::YesNo, {"はい", "いいえ"}, "はい", false, plat::IDYES, false},
      {plat::MsgButtons::YesNoCancel, {"はい", "いいえ", "キャンセル"}, "いいえ", false, plat::IDNO, false},
      // Esc answers No where No keeps everything (nothing is clicked).
      {plat::MsgButtons::YesNoEscapeNo, {"はい", "いいえ"}, "はい", true, plat::IDNO, false},
  };
  for (const auto& c : cases) {
    BoxAnswerer answer(c.answer, c.escapeFirst);
    int got = backend.messageBox("Wsolc", "データが変更されましたが、\n<キャンセル>してよいのですか？", c.buttons, 130);
    EXPECT_EQ(got, c.want);
    ASSERT_EQ(answer.shown.size(), 1u);
    EXPECT_EQ(answer.shown[0].caption, "Wsolc");
    EXPECT_EQ(answer.shown[0].text, "データが変更されましたが、\n<キャンセル>してよいのですか？");
    EXPECT_EQ(answer.shown[0].buttons, c.shown);
    EXPECT_EQ(answer.escapeKeptItOpen, c.escapeKeepsOpen);
  }
}

// A modal dialog of the model with one edit, OK (default) and Cancel.
class SmallDialog : public plat::Dialog {
public:
  SmallDialog() : plat::Dialog(140) {}
  int oks = 0;

protected:
  void create() override {
    caption = "Wsolc > 入力";
    rect = {0, 0, 260, 120};
    createControls({{ControlKind::Static, -1, "値", 10, 13, 40, 17},
                    {ControlKind::Edit, 1001, "", 50, 10, 120, 21},
                    {ControlKind::Button, plat::IDOK, "OK", 40, 60, 80, 24, plat::style::DefaultButton},
                    {ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", 130, 60, 80, 24}});
  }
  void onOK() override {
    oks++;
    if (getText(1001).empty()) return;  // stays open until a value is typed
    endDialog(plat::IDOK);
  }
};

TEST_F(BackendGui, AModalDialogRunsUntilTheModelEndsIt) {
  SmallDialog dlg;
  QDialog* shown = nullptr;
  QString title;
  later([&] {
    shown = backend.dialogWidget(dlg);
    ASSERT_NE(shown, nullptr);
    title = shown->windowTitle();
    ASSERT_TRUE(waitActive(shown));
    QWidget* e = backend.controlWidget(dlg, 1001);
    EXPECT_EQ(QApplication::focusWidget(), e);  // the first tab stop
    QTest::keyClick(e, Qt::Key_Return);          // the default button: refused while empty
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(dlg.oks, 1);
    QTest::keyClicks(e, "42");
    QTest::keyClick(e, Qt::Key_Return);
  });
  EXPECT_EQ(dlg.doModal(), plat::IDOK);
  EXPECT_EQ(title, QString::fromUtf8("Wsolc > 入力"));
  EXPECT_EQ(dlg.getText(1001), "42");
  EXPECT_EQ(dlg.oks, 2);
  EXPECT_EQ(backend.top(), nullptr);

  // The close box is the dialog's Cancel; so is Esc.
  SmallDialog again;
  later([&] { backend.dialogWidget(again)->close(); });
  EXPECT_EQ(again.doModal(), plat::IDCANCEL);
  SmallDialog third;
  later([&] { QTest::keyClick(backend.controlWidget(third, 1001), Qt::Key_Escape); });
  EXPECT_EQ(third.doModal(), plat::IDCANCEL);
}

TEST_F(BackendGui, TheFormsFontsAreTheIpaFonts) {
  EXPECT_EQ(QFontInfo(QApplication::font()).family(), "IPAPGothic");
  EXPECT_EQ(QApplication::font().pixelSize(), 12);
  // A dialog whose resource names the fixed font at 10 points.
  window.fontName = "ＭＳ ゴシック";
  window.fontPoints = 10;
  open({edit(1001, 10)});
  QFontInfo shown(w(1001)->font());
  EXPECT_EQ(shown.family(), "IPAGothic");
  EXPECT_EQ(shown.pixelSize(), 13);
}

TEST_F(BackendGui, ThePointerAndClicksOnTheBackgroundReachTheWindow) {
  plat::ControlSpec list = listLayout()[0];
  list.y = 40;
  open({edit(1001, 10), list, {ControlKind::Static, -1, "ラベル", 10, 200, 80, 17}},
       [&] { fillList(window.item(1030), 3); });
  QTest::mouseMove(host, QPoint(200, 250));
  QTest::mouseMove(w(1001), QPoint(5, 5));
  ASSERT_GE(window.pointer.size(), 2u);
  EXPECT_EQ(window.pointer.back(), (plat::Point{15, 15}));
  EXPECT_EQ(window.screenToClient(backend.cursorPos()), (plat::Point{15, 15}));
  // On the form and on a label: the background; on an edit: the edit's.
  windowClick(host, QPoint(200, 180));
  windowClick(host, QPoint(20, 205));
  windowClick(w(1001), QPoint(5, 5));
  windowClick(host, QPoint(380, 300));  // beyond the form
  EXPECT_EQ(window.take(), (Log{"background 200,180", "background 20,205", "1001 SetFocus"}));

  // A column its owner colours (a grid's current record).
  window.item(1030).columnColour = [](int col) { return col == 1 ? 0xFFC090u : 0xFFFFFFu; };
  auto* model = w<QTableView>(1030)->model();
  EXPECT_EQ(model->data(model->index(0, 1), Qt::BackgroundRole).value<QColor>(), QColor(0x90, 0xC0, 0xFF));
  EXPECT_EQ(model->data(model->index(2, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
}

}  // namespace

