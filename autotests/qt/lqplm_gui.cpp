// Lqplm's two grids share one cell editor: with real Qt input (clicks that
// move the pointer between the grids, typing, Enter) each typed text lands
// in the grid whose cell was double-clicked, and OK writes both.
#include <QApplication>
#include <QMainWindow>
#include <QTableView>
#include <QTest>

#include <fstream>
#include <sstream>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/view/data_sheet_view.h"
#include "gui_support.h"
#include "platform/text/cp932.h"
#include "support/test_support.h"
#include "tools/program/qt_program.h"

using namespace gui_test;

namespace {

// The test is skipped, not failed, when findModule finds no Lqplm module in this build.
TEST(LqplmGui, EachTypedCellLandsInTheGridThatOpenedTheEditor) {
  const vemtra::ProgramModule* module = vemtra::findModule("Lqplm");
  if (!module) GTEST_SKIP() << "Lqplm is not built";
  testing_support::TempDrives drives;
  // The sheet that OK writes is read back later from this temporary C drive, at the path that
  // hostPath maps.
  drives.copyDrive('C', "lab-physical/Lqplm/fixtures/new/c");
  vemtra::QtProgram program(*module, plat::Point{1024, 768});
  ASSERT_TRUE(program.start());
  program.frame().activateWindow();
  ASSERT_TRUE(waitActive(&program.frame()));
  QCoreApplication::processEvents();
  plat::Window& view = *program.app().view();
  auto* liquid = qobject_cast<QTableView*>(program.backend().controlWidget(view, 1087));
  auto* plastic = qobject_cast<QTableView*>(program.backend().controlWidget(view, 1088));
  ASSERT_NE(liquid, nullptr);
  ASSERT_NE(plastic, nullptr);
  // Returns the centre of the cell's visual rectangle in viewport coordinates, so each click lands
  // inside that cell.
  auto cellAt = [](QTableView* t, int row, int col) { return t->visualRect(t->model()->index(row, col)).center(); };
  QWidget* editor = program.backend().controlWidget(view, 1180);

  windowDoubleClick(liquid->viewport(), cellAt(liquid, 0, 0));
  ASSERT_TRUE(editor->isVisible());
  QTest::keyClicks(editor, "30");
  // Straight to a cell of the other grid: the liquid-limit cell is committed first.
  windowDoubleClick(plastic->viewport(), cellAt(plastic, 0, 1));
  ASSERT_TRUE(editor->isVisible());
  QTest::keyClicks(editor, "P2");
  // Enter commits "P2" and moves the editor down one row in the same column, which is why "12.5"
  // is checked at cell (1, 1).
  QTest::keyClick(editor, Qt::Key_Return);  // down the trial
  QTest::keyClicks(editor, "12.5");
  // A single click on the other grid closes the editor and commits "12.5" without opening a new
  // editor.
  windowClick(liquid->viewport(), cellAt(liquid, 2, 3));
  EXPECT_FALSE(editor->isVisible());

  EXPECT_EQ(view.item(1087).cell(0, 0), "30");
  EXPECT_EQ(view.item(1088).cell(0, 1), "P2");
  EXPECT_EQ(view.item(1088).cell(1, 1), "12.5");
  // These empty cells show that no typed text leaked into the other grid or into neighbouring
  // cells.
  EXPECT_EQ(view.item(1088).cell(0, 0), "");
  EXPECT_EQ(view.item(1087).cell(0, 1), "");
  EXPECT_EQ(view.item(1087).cell(1, 0), "");
  // Checks the Qt model as well as the view's item, so both sides of the grid agree.
  EXPECT_EQ(plastic->model()->data(plastic->model()->index(1, 1)).toString(), "12.5");

  QWidget* ok = program.backend().controlWidget(view, 1000);
  windowClick(ok, centreOf(ok));
  EXPECT_FALSE(program.running());
  std::ifstream in(drives.hostPath('C', "Brenhol/Vemtra2026/A2026/Lqplm.tmp"), std::ios::binary);
  std::ostringstream sheet;
  sheet << in.rdbuf();
  // The sheet is stored in CP932, so it is decoded before it is compared with the UTF-8 literals.
  const std::string text = plat::decodeCp932(sheet.str());
  EXPECT_NE(text.find("<落下回数>30</落下回数>\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("<塑性限界試験>\r\n<塑性限界試験_容器No></塑性限界試験_容器No>"), std::string::npos) << text;
  // Column 1's two cells are written as adjacent elements, with the row-0 value before the row-1
  // value.
  EXPECT_NE(text.find("<塑性限界試験_容器No>P2</塑性限界試験_容器No>\r\n<塑性限界試験_ma>12.5</塑性限界試験_ma>"),
            std::string::npos)
      << text;
}

}  // namespace
