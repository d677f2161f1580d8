// Cyliq's grid follows the entries: leaving the specimen number brings it
// back to its top row, leaving the sketch name scrolls it two rows down
// while its top row is one of the first two; the label list stays level.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/app/run_state.h"
#include "platform/headless/headless_backend.h"
#include "programs/lab-mechanical/Cyliq/cyliq_view.h"

using namespace vemtra;

namespace {

class CyliqGrid : public ::testing::Test {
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

TEST_F(CyliqGrid, LeavingTheNumberOrTheSketchScrollsTheGrid) {
  CCyliqView view;
  view.CreateForm();
  view.grid().StartUp({{"1", "10.0"}});
  plat::Control& list = view.grid().list();
  const plat::Control& labels = view.item(1182);
  ASSERT_GT(list.rowCount(), list.rowsPerPage() + 4);
  const int step = std::max(1, list.geometry.rowHeight);

  list.scrollBy(0, 5 * step);
  ASSERT_EQ(list.geometry.topIndex, 5);
  view.setFocus(1010);
  view.setFocus(1011);
  EXPECT_EQ(list.geometry.topIndex, 0);
  EXPECT_EQ(labels.geometry.topIndex, 0);

  view.setFocus(1042);
  view.setFocus(1041);
  EXPECT_EQ(list.geometry.topIndex, 2);
  EXPECT_EQ(labels.geometry.topIndex, 2);
  // From the third row on it stays where it is.
  view.setFocus(1042);
  view.setFocus(1041);
  EXPECT_EQ(list.geometry.topIndex, 2);
}

}  // namespace
