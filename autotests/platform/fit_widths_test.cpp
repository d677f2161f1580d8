// Controls widened to what they hold (plat::FitWidths), measured by a fixed
// measure (support/fixed_width_measure.h).
#include "platform/ui/fit_widths.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/ui/window.h"
#include "support/fixed_width_measure.h"

namespace {

using plat::ControlKind;

class FitWidthsTest : public ::testing::Test {
protected:
  void SetUp() override { plat::Backend::setCurrent(&backend); }
  void TearDown() override { plat::Backend::setCurrent(nullptr); }

  bool fit(int maxRight = 0) { return plat::FitWidths(window, testing_support::FixedWidthMeasure(), maxRight); }
  plat::Rect at(int id) { return window.item(id).rect; }

  plat::HeadlessBackend backend;
  plat::Window window;
};

TEST(LaidOutNumber, HoldsTheCharactersItsWidthHeldADateFromTen) {
  const std::pair<int, const char*> cases[] = {
      {9, ""},        {16, "0."},        {34, "0000."},      {38, "0000."},
      {40, "00000."}, {62, "00000000."}, {68, "0000/00/00"}, {400, "0000/00/00"},
  };
  for (const auto& [width, number] : cases) EXPECT_EQ(plat::LaidOutNumber(width), number) << width;
}

// A field widened to its widest text pushes what follows on its row, after
// the row's own room beyond 4 pixels is used up; its caption above keeps
// its left edge; the rows above and below stay, but a field of one width
// stacked under it widens with it; nothing that fits changes.
TEST_F(FitWidthsTest, AFieldWidensAndWhatFollowsOnItsRowMoves) {
  window.createControls({
      {ControlKind::Static, 10, "容量", 8, 8, 40, 17},
      {ControlKind::Edit, 11, "", 8, 26, 36, 21, 0, "50 cm3"},  // needs 48
      {ControlKind::Static, 12, "kN", 48, 29, 20, 17},          // 4 after the field
      {ControlKind::Edit, 13, "", 100, 26, 60, 21, 0, "1"},     // 32 beyond the unit
      {ControlKind::Edit, 14, "", 8, 52, 36, 21, 0, "1"},       // stacked, one width
      {ControlKind::Edit, 15, "", 48, 52, 60, 21, 0, "1"},      // right of it
      {ControlKind::Static, 16, "次", 8, 90, 40, 17},           // a row further down
  });
  EXPECT_TRUE(fit());
  EXPECT_EQ(at(11), (plat::Rect{8, 26, 56, 47}));
  EXPECT_EQ(at(12), (plat::Rect{60, 29, 80, 46}));
  EXPECT_EQ(at(13), (plat::Rect{100, 26, 160, 47})) << "the room before it took the push";
  EXPECT_EQ(at(14).width(), 48);
  EXPECT_EQ(at(15).left, 60);
  EXPECT_EQ(at(10), (plat::Rect{8, 8, 48, 25}));
  EXPECT_EQ(at(16), (plat::Rect{8, 90, 48, 107}));
  EXPECT_FALSE(fit()) << "a second fit changes nothing";
}

// A frame grows round what grows in it, and what stands right of the frame
// moves with its edge; a combo is as wide as its longest item, at most
// twice its laid-out width, a coded one as its longest code.
TEST_F(FitWidthsTest, AFrameGrowsRoundItsFieldsAndCombosHoldTheirItems) {
  window.createControls({
      {ControlKind::GroupBox, -1, "条件", 0, 0, 120, 60},
      {ControlKind::Combo, 20, "", 8, 20, 70, 160},
      {ControlKind::Static, 21, "右", 124, 20, 30, 17},
      {ControlKind::Combo, 22, "", 8, 100, 40, 160},
      {ControlKind::Combo, 23, "", 60, 100, 40, 160},
  });
  for (const char* item : {"電磁流量計", "水道メーターです"}) window.addString(20, item);  // 104 + 24
  window.addString(22, "とても長い長い長い項目");                                          // 143 + 24: capped
  for (const char* item : {"1  しゅう酸塩", "12  ほう酸塩"}) window.addString(23, item);
  window.item(23).holdsCode = true;  // "12": 14 + 24
  EXPECT_TRUE(fit());
  EXPECT_EQ(at(20).width(), 128);
  EXPECT_EQ(at(20).bottom, 180) << "its dropped list stays";
  EXPECT_EQ(window.item(-1).rect.right, 142) << "the frame keeps 6 of its room inside";
  EXPECT_EQ(at(21).left, 146);
  EXPECT_EQ(at(22).width(), 80);
  EXPECT_EQ(at(23).left, 92);
  EXPECT_EQ(at(23).width(), 40);
}

// A list's columns grow to their headings and widest values (a column of a
// combo's field to its items); the fields under them stay under them, and
// a list whose columns fitted it grows to keep them in sight, while one
// that scrolled sideways keeps its width.
TEST_F(FitWidthsTest, ColumnsGrowAndTheirEntryFieldsStayUnderThem) {
  window.createControls({
      {ControlKind::Edit, 30, "", 8, 8, 40, 21, 0, "2024-03-01"},
      {ControlKind::Combo, 31, "", 48, 8, 60, 160},
      {ControlKind::Edit, 32, "", 108, 8, 40, 21},
      {ControlKind::ListView, 33, "", 8, 40, 164, 100},
      {ControlKind::Edit, 34, "", 8, 40, 40, 17, plat::style::Hidden},  // its cell editor
      {ControlKind::ListView, 35, "", 8, 200, 60, 100},
  });
  window.addString(31, "ろ紙");
  window.addString(31, "ポーラスストーン");  // 104 + 6 in a cell; in the combo 128, at most 120
  plat::Control& list = window.item(33);
  list.columns = {{"年月日", 40, "", {30}}, {"フィルター", 60, "", {31}}, {"w", 40, "", {32}}};
  window.item(35).columns = {{"a", 40}, {"b", 40}};  // wider than the list
  EXPECT_TRUE(fit());
  EXPECT_EQ(list.columns[0].width, 76);
  EXPECT_EQ(list.columns[1].width, 120) << "as wide as its combo";
  EXPECT_EQ(list.columns[2].width, 48) << "a number of its width: 00000.";
  EXPECT_EQ(at(30), (plat::Rect{8, 8, 84, 29}));
  EXPECT_EQ(at(31).left, 84);
  EXPECT_EQ(at(31).width(), 120);
  EXPECT_EQ(at(32), (plat::Rect{204, 8, 252, 29}));
  EXPECT_EQ(list.rect.width(), 76 + 120 + 48 + 24);
  EXPECT_EQ(at(34).left, 8);
  EXPECT_EQ(window.item(35).rect.width(), 60);
}

// With a room, what the controls show for certain is given whole, and the
// numbers of their widths as much as the room keeps.
TEST_F(FitWidthsTest, TheRoomLimitsTheNumbersNotWhatIsShownForCertain) {
  window.createControls({
      {ControlKind::Edit, 40, "", 0, 0, 36, 21},               // a number, 0000.: needs 41
      {ControlKind::Edit, 41, "", 40, 0, 36, 21, 0, "25 mm"},  // needs 41
      {ControlKind::Edit, 42, "", 80, 0, 36, 21},
  });
  EXPECT_TRUE(fit(130));
  EXPECT_EQ(at(41).width(), 41);
  EXPECT_LE(at(42).right, 130);
  EXPECT_GT(at(40).width(), 36);
  EXPECT_LT(at(40).width(), 41);
}

// A field that reaches the window's right edge (a comment) keeps that edge
// when its caption pushes it, giving up room it does not need.
TEST_F(FitWidthsTest, AFieldReachingTheRightEdgeKeepsIt) {
  window.createControls({
      {ControlKind::Static, 50, "とても長い見出し", 8, 3, 40, 17},  // needs 106
      {ControlKind::Edit, 51, "", 52, 0, 248, 21},
      {ControlKind::Button, 52, "OK", 240, 30, 60, 25},
  });
  EXPECT_TRUE(fit());
  EXPECT_EQ(at(50).width(), 106);
  EXPECT_EQ(at(51), (plat::Rect{118, 0, 300, 21}));
}

// A field and a column show the values they hold: one of a few characters
// whole, whatever the room; a longer one as far as the room goes, before
// the numbers of the laid-out widths get any of it. A column with a heading
// is one, however narrow it was laid out.
TEST_F(FitWidthsTest, ValuesShowWholeAndALongOneBeforeTheNumbers) {
  window.createControls({
      {ControlKind::Edit, 60, "", 0, 0, 36, 21},   // a short value: 1000.5 needs 48
      {ControlKind::Edit, 61, "", 40, 0, 36, 21},  // a number, 0000.: needs 41
      {ControlKind::Edit, 62, "", 80, 0, 36, 21},  // a long value
      {ControlKind::ListView, 63, "", 0, 40, 60, 100},
  });
  window.setText(60, "1000.5");
  window.setText(62, "1,2,3,4,5,6,7,8,9");  // 17 characters: needs 125
  plat::Control& list = window.item(63);
  list.scrollBars = false;  // (a list that shows its columns whole)
  list.columns = {{"0", 10, "0000/00/00"}};
  list.scrollBars = true;
  list.insertRow(0);
  list.setCell(0, 0, "10.2");
  EXPECT_TRUE(fit(140));
  EXPECT_EQ(at(60).width(), 48) << "a short value whatever the room";
  EXPECT_EQ(at(61).width(), 36) << "the number gets no room the long value needs";
  EXPECT_EQ(at(62).right, 140) << "the long value as far as the room goes";
  EXPECT_EQ(list.columns[0].width, 76) << "a column of one character's heading";
}

// A value that comes after a fit is fitted for again from the layout: the
// room the numbers took is shared anew, the value first (the backend fits
// again when a value does not show whole: plat::ShowsItsValues).
TEST_F(FitWidthsTest, AValueThatComesLaterTakesTheRoomFromTheNumbers) {
  window.createControls({
      {ControlKind::Edit, 70, "", 0, 0, 36, 21},   // a number: needs 41
      {ControlKind::Edit, 71, "", 40, 0, 36, 21},  // its value comes later
      {ControlKind::Edit, 72, "", 80, 0, 20, 21, 0, "0"},
  });
  plat::LaidOutWidths laidOut;
  EXPECT_TRUE(plat::FitWidths(window, testing_support::FixedWidthMeasure(), 110, &laidOut));
  EXPECT_EQ(at(70).width(), 41);
  window.setText(71, "1,2,3,4,5,6,7,8,9");
  EXPECT_FALSE(plat::ShowsItsValues(window, window.item(71), testing_support::FixedWidthMeasure()));
  EXPECT_TRUE(plat::FitWidths(window, testing_support::FixedWidthMeasure(), 110, &laidOut));
  EXPECT_EQ(at(70).width(), 36) << "the number gave its room back";
  EXPECT_EQ(at(71).left, 40);
  EXPECT_EQ(at(72).right, 110);
  EXPECT_FALSE(plat::FitWidths(window, testing_support::FixedWidthMeasure(), 110, &laidOut))
      << "fitting again for nothing new changes nothing";
}

}  // namespace
