// Torsh's tables as the sheet lays them out, and the entries whose leaving
// brings the next items of the specimen grid into view.
#include <gtest/gtest.h>

#include "framework/app/run_state.h"
#include "platform/headless/headless_backend.h"
#include "programs/lab-mechanical/Torsh/torsh_tables.h"
#include "programs/lab-mechanical/Torsh/torsh_view.h"

using namespace vemtra;

namespace {

TEST(Torsh, SheetTablesHoldTheirTemplatesAndFields) {
  const DataSheetTemplateTable& block = torsh::SpecimenTable();
  EXPECT_EQ(block.lastIndex(), 56);
  EXPECT_EQ(block.fieldCount(), 39);
  EXPECT_EQ(block.templateAt(1), "<供試体No>%s</供試体No>");
  EXPECT_EQ(block.templateAt(55), "<供試体スケッチ>%s</供試体スケッチ>");
  EXPECT_EQ(block.fieldIndex(55), 39);
  const DataSheetTemplateTable& tail = torsh::TailTable();
  EXPECT_EQ(tail.lastIndex(), 29);
  EXPECT_EQ(tail.fieldCount(), 18);
  EXPECT_EQ(tail.templateAt(25), "<グラフ DTD_version=\"04\">");
  EXPECT_EQ(tail.templateAt(26), "</グラフ>");
  EXPECT_EQ(torsh::HeadTable().lastIndex(), 11);
  EXPECT_EQ(torsh::HeadTable().fieldCount(), 9);
}

class TorshScroll : public ::testing::Test {
protected:
  void SetUp() override {
    resetRunState();
    plat::Backend::setCurrent(&backend_);
  }
  void TearDown() override {
    plat::Backend::setCurrent(nullptr);
    resetRunState();
  }
  plat::HeadlessBackend backend_;
};

// Each entry left with the grid at a given top row: where the grid's top
// row is then, the label list level with it.
TEST_F(TorshScroll, LeavingAnEntryBringsTheNextItemsIntoView) {
  CTorshView view;
  view.CreateForm();
  view.grid().StartUp({});
  plat::Control& list = view.item(1087);
  plat::Control& labels = view.item(1182);
  struct Case {
    int entry, topBefore, topAfter;
  };
  const Case cases[] = {
      {1027, 0, 2},  {1027, 2, 2},   {1031, 2, 7},   {1031, 5, 5},  {1035, 0, 6},   {1041, 3, 13},
      {1041, 10, 10}, {1045, 0, 15}, {1049, 0, 20},  {1049, 20, 20}, {1021, 12, 0}, {1025, 7, 0},
      {1011, 9, 0},  {1012, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    list.geometry.topIndex = c.topBefore;
    view.setFocus(c.entry);
    view.setFocus(1107);
    EXPECT_EQ(list.geometry.topIndex, c.topAfter);
    if (c.topAfter != c.topBefore) {
      EXPECT_EQ(labels.geometry.topIndex, c.topAfter);
    }
  }
}

}  // namespace
