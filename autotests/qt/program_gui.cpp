// Programs on the Qt backend driven by real Qt input: the shell (title,
// frame, menu, about box, close box) and Wsolc from a fixture drive to the
// sheet OK writes, byte for byte the sheet its headless scenario expects.
#include <QCloseEvent>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableView>

#include <filesystem>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/app/program_table.h"
#include "framework/view/data_sheet_view.h"
#include "gui_support.h"
#include "platform/text/cp932.h"
#include "support/test_support.h"
#include "tools/program/qt_program.h"

using namespace gui_test;

namespace {

using testing_support::readHostFile;

// The first line (code page 932, shown as UTF-8) where a written sheet
// differs from the one expected; empty when they are the same.
std::string firstDifference(const std::string& written, const std::string& expected) {
  if (written == expected) return {};
  size_t at = 0, line = 1;
  while (at < written.size() && at < expected.size() && written[at] == expected[at])
    if (written[at++] == '\n') line++;
  size_t start = written.rfind('\n', at == 0 ? 0 : at - 1);
  start = start == std::string::npos || at == 0 ? 0 : start + 1;
  size_t end = written.find('\n', at);
  return "line " + std::to_string(line) + ": " + plat::decodeCp932(written.substr(start, end - start));
}

// A program id of the table whose module is not built: the bare shell.
vemtra::ProgramModule shellOf(const char* id) {
  static const plat::StringTable none;
  vemtra::ProgramModule m;
  m.id = id;
  m.strings = &none;
  m.createView = [] { return std::make_unique<vemtra::CDataSheetView>(); };
  return m;
}

void showAndActivate(vemtra::QtProgram& program) {
  program.frame().activateWindow();
  ASSERT_TRUE(waitActive(&program.frame()));
  QCoreApplication::processEvents();
}

TEST(ProgramGui, TheShellShowsItsTitleFrameAndMenuAndTheAboutBox) {
  testing_support::TempDrives drives;
  vemtra::ProgramModule shell = shellOf("Trxun");
  vemtra::QtProgram program(shell, plat::Point{1024, 768});
  bool ended = false;
  program.setOnEnded([&] { ended = true; });
  ASSERT_TRUE(program.start());
  showAndActivate(program);
  QMainWindow& frame = program.frame();
  EXPECT_EQ(frame.windowTitle(), QString::fromUtf8("Trxun 不飽和土の三軸圧縮試験 Vemtra2026"));
  // The size rule on a 1024 x 768 screen: 921 x 691 at (20, 20), outer size.
  EXPECT_EQ(frame.frameGeometry(), QRect(20, 20, 921, 691));

  std::vector<std::string> menus, items;
  QAction* about = nullptr;
  for (QAction* popup : frame.menuBar()->actions()) {
    menus.push_back(popup->text().toStdString());
    for (QAction* a : popup->menu()->actions()) {
      items.push_back(a->text().toStdString());
      if (a->text() == QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報(&A)")) about = a;
    }
  }
  EXPECT_EQ(menus, (std::vector<std::string>{"ﾌｧｲﾙ(&F)", "設定(&S)", "ﾍﾙﾌﾟ(&H)"}));
  EXPECT_EQ(items, (std::vector<std::string>{"ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", "キーの動作(&E)", "ﾊﾞｰｼﾞｮﾝ情報(&A)",
                                             "操作＆ヘルプ(&H)"}));
  ASSERT_NE(about, nullptr);
  QString caption;
  bool okFocused = false;
  later([&] {
    auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(waitActive(dlg));
    caption = dlg->windowTitle();
    okFocused = QApplication::focusWidget() &&
                QApplication::focusWidget() == program.backend().controlWidget(*program.backend().top(), plat::IDOK);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  about->trigger();
  EXPECT_EQ(caption, QString::fromUtf8("Trxunのﾊﾞｰｼﾞｮﾝ情報"));
  EXPECT_TRUE(okFocused);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(program.running());

  // The close box ends the program.
  frame.close();
  EXPECT_FALSE(program.running());
  EXPECT_TRUE(ended);
  EXPECT_FALSE(frame.isVisible());
}

class WsolcGui : public ::testing::Test {
protected:
  void SetUp() override {
    module = vemtra::findModule("Wsolc");
    if (!module) GTEST_SKIP() << "Wsolc is not built";
    drives.copyDrive('C', "lab-physical/Wsolc/fixtures/loc/c");
  }
  void start(const char* fixtureD) {
    drives.copyDrive('D', fixtureD);
    program = std::make_unique<vemtra::QtProgram>(*module, plat::Point{1024, 768});
    ASSERT_TRUE(program->start());
    showAndActivate(*program);
  }
  void TearDown() override {
    program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QWidget* widget(int id) { return program->backend().controlWidget(*program->app().view(), id); }
  // Clicks a field and types into it: ASCII by keys, other text as an input
  // method's committed conversion.
  void type(int id, const QString& text) {
    windowClick(widget(id), centreOf(widget(id)));
    ASSERT_EQ(program->app().view()->focusId(), id);
    QWidget* fw = QApplication::focusWidget();
    bool ascii = true;
    for (QChar ch : text) ascii = ascii && ch.unicode() < 0x80;
    if (ascii) {
      QTest::keyClicks(fw, text);
    } else {
      QInputMethodEvent compose(text, {});
      QApplication::sendEvent(fw, &compose);
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QApplication::sendEvent(fw, &commit);
    }
  }
  std::string sheet() { return readHostFile(drives.hostPath('D', "Brenhol/Vemtra2017/A2017/Wsolc.tmp")); }
  std::string expected(const char* name) {
    return readHostFile(testing_support::autotestsDir() + "/lab-physical/Wsolc/expected/" + name);
  }

  testing_support::TempDrives drives;
  const vemtra::ProgramModule* module = nullptr;
  std::unique_ptr<vemtra::QtProgram> program;
};

TEST_F(WsolcGui, TypedByKeysAndOkWritesTheSheetOfTheHeadlessScenario) {
  start("lab-physical/Wsolc/fixtures/new/d");
  EXPECT_EQ(qobject_cast<QLineEdit*>(widget(1089))->text(), QString::fromUtf8("No.1 試料ア"));
  // Shown, the form has its first tab stop focused, as a form view does.
  vemtra::CDataSheetView& view = *program->app().view();
  EXPECT_EQ(view.focusId(), view.nextTabStop(0));
  EXPECT_EQ(QApplication::focusWidget(), widget(view.nextTabStop(0)));
  const std::pair<int, const char*> steps[] = {
      {1002, "No.5"}, {1006, "10"},   {1011, "12"},   {1018, "瓶Ａ"},    {1024, "1.5"},
      {1044, "0.7"},  {1059, "0.2"},  {1065, "0.25"}, {1095, "<a & b>"},
  };
  for (auto [id, text] : steps) type(id, QString::fromUtf8(text));
  EXPECT_EQ(program->app().view()->getText(1018), "瓶Ａ");
  windowClick(widget(1000), centreOf(widget(1000)));
  EXPECT_FALSE(program->running());
  EXPECT_FALSE(program->frame().isVisible());
  EXPECT_EQ(sheet(), expected("typed.tmp"));
}

TEST_F(WsolcGui, EnterMovesToTheNextFieldButNotWhileAConversionIsOpen) {
  start("lab-physical/Wsolc/fixtures/enter1/d");
  windowClick(widget(1002), centreOf(widget(1002)));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(program->app().view()->focusId(), 1003);
  EXPECT_EQ(QApplication::focusWidget(), widget(1003));
  QInputMethodEvent compose(QString::fromUtf8("しけん"), {});
  QApplication::sendEvent(QApplication::focusWidget(), &compose);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(program->app().view()->focusId(), 1003);
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("試験"));
  QApplication::sendEvent(QApplication::focusWidget(), &commit);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(program->app().view()->getText(1003), "試験");
  EXPECT_EQ(program->app().view()->focusId(), 1004);
}

TEST_F(WsolcGui, EnterPressesOkWhenSetSoAndAcceleratorsLeaveTheClipboardKeys) {
  start("lab-physical/Wsolc/fixtures/enter0/d");
  type(1002, "K-1");
  QWidget* fw = QApplication::focusWidget();
  // Ctrl+A, Ctrl+C, End, Shift+Insert: the edit's own; Ctrl+S: nothing.
  QTest::keyClick(fw, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(fw, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(fw, Qt::Key_End);
  QTest::keyClick(fw, Qt::Key_Insert, Qt::ShiftModifier);
  QTest::keyClick(fw, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(program->app().view()->getText(1002), "K-1K-1");
  QTest::keyClick(fw, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(program->app().view()->getText(1002), "K-1");
  EXPECT_TRUE(program->running());
  QTest::keyClick(fw, Qt::Key_Return);
  EXPECT_FALSE(program->running());
  EXPECT_NE(sheet().find(plat::encodeCp932("<容器No>K-1</容器No>")), std::string::npos);
}

// The window system's close box (Alt+F4 too) while an input method still
// converts text in a field: the text goes into the field first, so the close
// box asks what Cancel asks; No keeps the text, and OK writes it once.
TEST_F(WsolcGui, TheCloseBoxWhileAConversionIsOpenAsksAndNoKeepsTheText) {
  start("lab-physical/Wsolc/fixtures/new/d");
  windowClick(widget(1095), centreOf(widget(1095)));
  ASSERT_EQ(QApplication::focusWidget(), widget(1095));
  QInputMethodEvent compose(QString::fromUtf8("すなしつ"), {});
  QApplication::sendEvent(widget(1095), &compose);
  ASSERT_TRUE(program->backend().composing());
  {
    BoxAnswerer answer("いいえ");
    QCloseEvent close;
    QApplication::sendEvent(program->frame().windowHandle(), &close);
    EXPECT_FALSE(close.isAccepted());
    ASSERT_EQ(answer.shown.size(), 1u);
    EXPECT_EQ(answer.shown[0].text, "データが変更されましたが、キャンセルしてよいのですか？");
  }
  ASSERT_TRUE(program->running());
  EXPECT_TRUE(program->frame().isVisible());
  EXPECT_FALSE(program->backend().composing());
  EXPECT_EQ(program->app().view()->getText(1095), "すなしつ");
  // The input method's own commit, answering the request later, adds nothing.
  QInputMethodEvent late;
  late.setCommitString(QString::fromUtf8("すなしつ"));
  QApplication::sendEvent(widget(1095), &late);
  EXPECT_EQ(program->app().view()->getText(1095), "すなしつ");
  windowClick(widget(1000), centreOf(widget(1000)));
  EXPECT_FALSE(program->running());
  const std::string written = sheet();
  const std::string comment = plat::encodeCp932("<コメント>すなしつ</コメント>");
  size_t at = written.find(comment);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(written.find(plat::encodeCp932("すなしつ"), at + comment.size()), std::string::npos);
}

}  // namespace


namespace {

// The grid of a program's form (list 1087), shown, and its cell editor (1180).
struct FormGrid {
  explicit FormGrid(vemtra::QtProgram& program)
      : view(*program.app().view()),
        table(qobject_cast<QTableView*>(program.backend().controlWidget(view, 1087))),
        editor(program.backend().controlWidget(view, 1180)) {}
  QPoint cellAt(int row, int col) const { return table->visualRect(table->model()->index(row, col)).center(); }
  plat::Window& view;
  QTableView* table;
  QWidget* editor;
};

// Trxun on its full sheet, shown; its sheet as it was before.
class TrxunGui : public ::testing::Test {
protected:
  void SetUp() override {
    const vemtra::ProgramModule* module = vemtra::findModule("Trxun");
    if (!module) GTEST_SKIP() << "Trxun is not built";
    drives.copyDrive('C', "lab-mechanical/Trxun/fixtures/full/c");
    sheetPath = drives.hostPath('C', "Brenhol/Vemtra2026/A2026/Trxun.tmp");
    before = readHostFile(sheetPath);
    program = std::make_unique<vemtra::QtProgram>(*module, plat::Point{1024, 768});
    ASSERT_TRUE(program->start());
    showAndActivate(*program);
    grid = std::make_unique<FormGrid>(*program);
    ASSERT_NE(grid->table, nullptr);
  }
  void TearDown() override {
    grid.reset();
    program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  testing_support::TempDrives drives;
  std::string sheetPath, before;
  std::unique_ptr<vemtra::QtProgram> program;
  std::unique_ptr<FormGrid> grid;
};

// A cell of the form's grid edited in place with the mouse and keys;
// Cancel asks first and writes nothing.
TEST_F(TrxunGui, ACellOfTheFormsGridIsEditedInPlaceAndCancelAsks) {
  plat::Window& view = grid->view;
  QTableView* table = grid->table;
  auto cellAt = [&](int row, int col) { return grid->cellAt(row, col); };
  windowDoubleClick(table->viewport(), cellAt(1, 1));
  QWidget* editor = grid->editor;
  ASSERT_TRUE(editor->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), editor);
  // The pointer is hidden while the cell is typed in.
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor, "999");
  windowClick(table->viewport(), cellAt(0, 0));
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(view.item(1087).cell(1, 1), "999");
  EXPECT_EQ(table->model()->data(table->model()->index(1, 1)).toString(), "999");

  BoxAnswerer answer("はい");
  QWidget* cancel = program->backend().controlWidget(view, 1017);
  windowClick(cancel, centreOf(cancel));
  ASSERT_EQ(answer.shown.size(), 1u);
  EXPECT_EQ(answer.shown[0].caption, "Trxun");
  EXPECT_EQ(answer.shown[0].text, "データが変更されましたが、キャンセルしてよいのですか？");
  EXPECT_EQ(answer.shown[0].buttons, (std::vector<std::string>{"はい", "いいえ"}));
  EXPECT_FALSE(program->running());
  EXPECT_EQ(readHostFile(sheetPath), before);
}

// The close box and the menu's exit item of the real window ask what Cancel
// asks after a change: No keeps the program open, Yes closes it and
// nothing is written.
TEST_F(TrxunGui, TheCloseBoxAndTheExitItemAskWhatCancelAsks) {
  bool ended = false;
  program->setOnEnded([&] { ended = true; });
  windowDoubleClick(grid->table->viewport(), grid->cellAt(1, 1));
  QTest::keyClick(grid->editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(grid->editor, "999");
  windowClick(grid->table->viewport(), grid->cellAt(0, 0));
  ASSERT_EQ(grid->view.item(1087).cell(1, 1), "999");

  QMainWindow& frame = program->frame();
  const std::string question = "データが変更されましたが、キャンセルしてよいのですか？";
  {
    BoxAnswerer answer("いいえ");
    EXPECT_FALSE(frame.close());
    ASSERT_EQ(answer.shown.size(), 1u);
    EXPECT_EQ(answer.shown[0].text, question);
  }
  EXPECT_TRUE(program->running());
  EXPECT_TRUE(frame.isVisible());

  QAction* exitItem = nullptr;
  for (QAction* popup : frame.menuBar()->actions())
    for (QAction* a : popup->menu()->actions())
      if (a->text() == QString::fromUtf8("ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)")) exitItem = a;
  ASSERT_NE(exitItem, nullptr);
  {
    BoxAnswerer answer("いいえ");
    exitItem->trigger();
    ASSERT_EQ(answer.shown.size(), 1u);
    EXPECT_EQ(answer.shown[0].text, question);
  }
  EXPECT_TRUE(program->running());

  {
    BoxAnswerer answer("はい");
    EXPECT_TRUE(frame.close());
    ASSERT_EQ(answer.shown.size(), 1u);
  }
  EXPECT_FALSE(program->running());
  EXPECT_TRUE(ended);
  EXPECT_FALSE(frame.isVisible());
  EXPECT_EQ(readHostFile(sheetPath), before);
}

// What an input method commits into the read-only fields (the sample
// number, which has the focus at start-up, and the consolidation stages of
// the specimen a grid click shows) goes nowhere: OK writes the sheet as it
// was.
TEST_F(TrxunGui, AnInputMethodsTextInAReadOnlyFieldReachesNoSheet) {
  plat::Window& view = grid->view;
  auto control = [&](int id) { return program->backend().controlWidget(view, id); };
  auto convert = [](QWidget* edit) {
    QInputMethodEvent compose(QString::fromUtf8("すなしつ"), {});
    QApplication::sendEvent(edit, &compose);
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("すなしつ"));
    QApplication::sendEvent(edit, &commit);
  };
  ASSERT_EQ(view.focusId(), 1089);
  ASSERT_EQ(QApplication::focusWidget(), control(1089));
  convert(control(1089));
  EXPECT_EQ(view.getText(1089), "No.3 試料ウ");

  windowClick(grid->table->viewport(), grid->cellAt(0, 0));
  const std::string stages = view.getText(1050);
  ASSERT_FALSE(stages.empty());
  windowClick(control(1050), centreOf(control(1050)));
  ASSERT_EQ(view.focusId(), 1050);
  convert(control(1050));
  EXPECT_EQ(view.getText(1050), stages);
  windowClick(control(1053), centreOf(control(1053)));

  BoxAnswerer answer("OK");
  windowClick(control(1016), centreOf(control(1016)));
  EXPECT_TRUE(answer.shown.empty());
  EXPECT_FALSE(program->running());
  EXPECT_EQ(firstDifference(readHostFile(sheetPath), before), "");
}

// Swsnd on its full sheet, shown, with すなしつ being converted (preedit,
// not committed) in the editor of the first row's remark cell.
void composeInSwsndsFirstRemark(testing_support::TempDrives& drives, vemtra::QtProgram& program) {
  drives.copyDrive('C', "field-sounding/Swsnd/fixtures/loc/c");
  drives.copyDrive('D', "field-sounding/Swsnd/fixtures/full/d");
  ASSERT_TRUE(program.start());
  showAndActivate(program);
  FormGrid grid(program);
  ASSERT_NE(grid.table, nullptr);
  windowDoubleClick(grid.table->viewport(), grid.cellAt(0, 5));
  ASSERT_TRUE(grid.editor->isVisible());
  ASSERT_EQ(QApplication::focusWidget(), grid.editor);
  QInputMethodEvent compose(QString::fromUtf8("すなしつ"), {});
  QApplication::sendEvent(grid.editor, &compose);
  ASSERT_TRUE(program.backend().composing());
}

// Swsnd: a remark still being converted by an input method when the cell
// editor is left goes into the cell as typed, once, and OK writes it: the
// pointer leaving the grid, and a click into another row.
TEST(SwsndGui, TextBeingConvertedInACellReachesTheCellWhenTheEditorIsLeft) {
  const vemtra::ProgramModule* module = vemtra::findModule("Swsnd");
  if (!module) GTEST_SKIP() << "Swsnd is not built";
  enum class Leave { PointerOutOfTheGrid, ClickOnAnotherRow };
  for (Leave leave : {Leave::PointerOutOfTheGrid, Leave::ClickOnAnotherRow}) {
    SCOPED_TRACE(leave == Leave::PointerOutOfTheGrid ? "pointer out of the grid" : "click on another row");
    testing_support::TempDrives drives;
    vemtra::QtProgram program(*module, plat::Point{1024, 768});
    composeInSwsndsFirstRemark(drives, program);
    if (HasFatalFailure()) return;
    FormGrid grid(program);
    QWidget* viewport = grid.table->viewport();
    QWidget* editor = grid.editor;
    QTest::mouseMove(viewport, grid.cellAt(2, 2));  // over the list: the conversion stays open
    EXPECT_TRUE(program.backend().composing());
    EXPECT_TRUE(editor->isVisible());
    QWidget* ok = program.backend().controlWidget(grid.view, 1000);
    if (leave == Leave::PointerOutOfTheGrid) QTest::mouseMove(ok, centreOf(ok));
    else windowClick(viewport, grid.cellAt(2, 0));
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(program.backend().composing());
    // The input method's own commit, answering the request to commit later
    // (as fcitx5 does), reaches the edit it composed in.
    QInputMethodEvent late;
    late.setCommitString(QString::fromUtf8("すなしつ"));
    QApplication::sendEvent(editor, &late);
    EXPECT_EQ(grid.view.item(1087).cell(0, 5), "ストンすなしつ");
    windowClick(ok, centreOf(ok));
    EXPECT_FALSE(program.running());
    EXPECT_NE(readHostFile(drives.hostPath('D', "Brenhol/Vemtra2017/A2017/Swsnd.tmp"))
                  .find(plat::encodeCp932("<記事>ストンすなしつ</記事>")),
              std::string::npos);
  }
}

// The close box while a cell's editor holds text being converted: the text
// goes into the cell before the question, and No keeps it there.
TEST(SwsndGui, TheCloseBoxWhileACellIsConvertedAsksAndNoKeepsTheText) {
  const vemtra::ProgramModule* module = vemtra::findModule("Swsnd");
  if (!module) GTEST_SKIP() << "Swsnd is not built";
  testing_support::TempDrives drives;
  vemtra::QtProgram program(*module, plat::Point{1024, 768});
  composeInSwsndsFirstRemark(drives, program);
  if (HasFatalFailure()) return;
  FormGrid grid(program);
  {
    BoxAnswerer answer("いいえ");
    QCloseEvent close;
    QApplication::sendEvent(program.frame().windowHandle(), &close);
    EXPECT_FALSE(close.isAccepted());
    ASSERT_EQ(answer.shown.size(), 1u);
    EXPECT_EQ(answer.shown[0].text, "データが変更されましたが、キャンセルしてよいのですか？");
  }
  ASSERT_TRUE(program.running());
  EXPECT_EQ(grid.view.item(1087).cell(0, 5), "ストンすなしつ");
}

}  // namespace
