// The grid holders of the mechanical programs pass the pointer's moves and
// clicks on their background to their grid: moving the pointer out of the
// grid area, or clicking beside the controls, stores the cell being edited
// and closes its editor; in the column grid every move keeps the label rows
// level with the data rows.
#include <gtest/gtest.h>

#include <functional>

#include "framework/app/run_state.h"
#include "platform/headless/headless_backend.h"
#include "programs/lab-mechanical/Cmpct/cmpct_view.h"
#include "programs/lab-mechanical/Trxun/stage_dlg.h"
#include "programs/lab-mechanical/Trxun/trxun_view.h"

using namespace vemtra;

namespace {

constexpr int kList = 1087, kEditor = 1180;
constexpr plat::Point kFarAway{5000, 5000};

class GridPointer : public ::testing::Test {
protected:
  void SetUp() override {
    resetRunState();
    plat::Backend::setCurrent(&backend_);
  }
  void TearDown() override {
    plat::Backend::setCurrent(nullptr);
    resetRunState();
  }

  // Double-clicks cell (row, column) of the list (1-based, the list's own
  // rows and columns) and types into the editor that opens.
  static void typeInCell(plat::Window& w, CListGrid& grid, int row, int column, const std::string& text) {
    w.setFocus(kList);
    grid.list().selectRow(row - 1);
    const plat::NotifyInfo info{row - 1, column - 1, 0, {}};
    w.notify(kList, plat::Notify::Click, info);
    w.notify(kList, plat::Notify::DblClick, info);
    ASSERT_TRUE(w.item(kEditor).visible);
    ASSERT_EQ(w.focusId(), kEditor);
    w.setTextSilently(kEditor, text);
    w.notify(kEditor, plat::Notify::Change);
  }

  // Both ways of leaving a cell with the pointer store it and end the editing.
  static void checkPointerEndsEditing(plat::Window& w, CListGrid& grid, int row, int column) {
    const int list0Row = row - 1, list0Col = column - 1;
    typeInCell(w, grid, row, column, "moved");
    w.onPointerMove(kFarAway);
    EXPECT_FALSE(w.item(kEditor).visible);
    EXPECT_EQ(grid.list().cell(list0Row, list0Col), "moved");
    EXPECT_EQ(grid.state().editing, 0);
    EXPECT_EQ(grid.state().mouseZone, 4);

    typeInCell(w, grid, row, column, "clicked");
    w.onBackgroundClick(kFarAway);
    EXPECT_FALSE(w.item(kEditor).visible);
    EXPECT_EQ(grid.list().cell(list0Row, list0Col), "clicked");
    EXPECT_EQ(grid.state().editing, 0);
  }

  plat::HeadlessBackend backend_;
};

TEST_F(GridPointer, FormViews) {
  {
    CTrxunView view;
    view.CreateForm();
    view.grid().StartUp({{"1", "50"}});
    SCOPED_TRACE("Trxun");
    checkPointerEndsEditing(view, view.grid(), 1, 2);
  }
  {
    CCmpctView view;
    view.CreateForm();
    view.grid().StartUp({{"1", "3800"}});
    SCOPED_TRACE("Cmpct");
    checkPointerEndsEditing(view, view.grid(), 1, 2);
  }
}

TEST_F(GridPointer, StageDialogOfTrxun) {
  CConsolidationStageDlg dlg;
  dlg.m_strStageText = "1,50,,,,,,,,,,,";
  backend_.setPump([&](const std::function<bool()>&) {
    CListGrid& grid = dlg.grid();
    // Field row 2 of stage column 1.
    checkPointerEndsEditing(dlg, grid, 2, 1);
    // The label list out of level with the data list: the next move brings
    // it back.
    plat::Control& labels = dlg.item(1182);
    labels.geometry.topIndex = 2;
    dlg.onPointerMove({0, 0});
    EXPECT_EQ(labels.geometry.topIndex, grid.list().geometry.topIndex);
    // The label list has no scroll bars; a data list that shows fewer rows
    // than it (a scroll bar across the data) scrolls further, and the label
    // list follows it to the last row.
    EXPECT_FALSE(labels.scrollBars);
    grid.list().geometry.topIndex = grid.list().rowCount() - 1;
    dlg.onPointerMove({0, 0});
    EXPECT_EQ(labels.geometry.topIndex, grid.list().rowCount() - 1);
    dlg.endDialog(plat::IDCANCEL);
  });
  dlg.doModal();
}

}  // namespace
