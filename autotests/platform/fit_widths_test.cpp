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

// A fit run again (the form's start-up run again) starts from the layout:
// the room the numbers took is shared anew with the values now held, the
// values first.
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

// A preview (packed readings, a summary its dialog shows whole) keeps the
// width its layout gives it, whatever it holds and whatever the room: it
// shows its values as far as that goes, and nothing is fitted for it.
TEST_F(FitWidthsTest, APreviewKeepsItsLaidOutWidth) {
  window.createControls({
      {ControlKind::Edit, 80, "", 0, 0, 60, 21, plat::style::ReadOnly | plat::style::Preview},
      {ControlKind::Button, 81, "データ", 64, 0, 50, 23},
      {ControlKind::Edit, 82, "", 0, 30, 60, 21, plat::style::ReadOnly, "0"},  // a summary that is no preview
  });
  for (int id : {80, 82}) window.setText(id, "2024-03-04,9:30,0,5.000;2024-03-04,9:30,0.1,4.950");
  EXPECT_TRUE(window.item(80).preview);
  EXPECT_TRUE(plat::ShowsItsValues(window, window.item(80), testing_support::FixedWidthMeasure()));
  EXPECT_TRUE(fit(400));
  EXPECT_EQ(at(80), (plat::Rect{0, 0, 60, 21}));
  EXPECT_EQ(at(81), (plat::Rect{64, 0, 114, 23}));
  EXPECT_EQ(at(82).width(), 349) << "a long value that is no preview shown whole where the room lets it";
}

// What the controls show for certain would take some beyond the room: none
// of those and of what pushes them moves, each widens into the room beside
// it, as far as its neighbour on its row (4 pixels before it); a row that
// keeps within the room is fitted as ever.
TEST_F(FitWidthsTest, BeyondTheRoomNoControlMoves) {
  window.createControls({
      {ControlKind::Static, 90, "とても長い見出し", 0, 3, 40, 17},  // needs 106
      {ControlKind::Edit, 91, "", 44, 0, 36, 21, 0, "25 mm"},       // needs 41
      {ControlKind::Button, 92, "OK", 110, 0, 40, 23},
      {ControlKind::Static, 93, "とても長い見出し", 0, 43, 40, 17},
      {ControlKind::Edit, 94, "", 44, 40, 36, 21, 0, "0"},
  });
  EXPECT_TRUE(fit(160));
  EXPECT_EQ(at(90), (plat::Rect{0, 3, 40, 20}));
  EXPECT_EQ(at(91), (plat::Rect{44, 0, 85, 21}));
  EXPECT_EQ(at(92), (plat::Rect{110, 0, 150, 23}));
  EXPECT_EQ(at(93), (plat::Rect{0, 43, 106, 60}));
  EXPECT_EQ(at(94), (plat::Rect{110, 40, 146, 61}));
}

// Once the window is shown, a value that comes (a record clicked) widens
// what holds it where it stands, into the room beside it: up to its
// neighbour on its row, the inside of its frame, the window's right edge;
// nothing moves or narrows, a preview keeps its width, and a second widening
// for nothing new changes nothing.
TEST_F(FitWidthsTest, AValueThatComesLaterWidensOnlyIntoTheRoomBesideIt) {
  namespace st = plat::style;
  window.createControls({
      {ControlKind::Edit, 100, "", 0, 0, 40, 21, 0, "0"},
      {ControlKind::Edit, 101, "", 100, 0, 40, 21, 0, "0"},
      {ControlKind::GroupBox, -1, "枠", 0, 30, 120, 50},
      {ControlKind::Edit, 102, "", 8, 50, 40, 21, 0, "0"},
      {ControlKind::Edit, 103, "", 0, 90, 40, 21, st::ReadOnly | st::Preview},
      {ControlKind::Edit, 104, "", 0, 120, 40, 21, 0, "0"},
      {ControlKind::Edit, 105, "", 60, 120, 40, 21, st::Hidden},  // (shown elsewhere at times)
  });
  EXPECT_FALSE(fit(200));
  for (int id : {100, 101, 102, 103, 104}) window.setText(id, "1,2,3,4,5,6,7,8,9");  // needs 125
  EXPECT_FALSE(plat::ShowsItsValues(window, window.item(100), testing_support::FixedWidthMeasure()));
  EXPECT_TRUE(plat::WidenInPlace(window, testing_support::FixedWidthMeasure(), 200));
  EXPECT_EQ(at(100), (plat::Rect{0, 0, 96, 21})) << "up to its neighbour, 4 pixels before it";
  EXPECT_EQ(at(101), (plat::Rect{100, 0, 200, 21})) << "up to the window's edge";
  EXPECT_EQ(window.controls()[2]->rect, (plat::Rect{0, 30, 120, 80}));
  EXPECT_EQ(at(102), (plat::Rect{8, 50, 114, 71})) << "up to the inside of its frame";
  EXPECT_EQ(at(103), (plat::Rect{0, 90, 40, 111}));
  EXPECT_EQ(at(104), (plat::Rect{0, 120, 125, 141})) << "over a hidden control";
  EXPECT_EQ(at(105), (plat::Rect{60, 120, 100, 141}));
  EXPECT_FALSE(plat::WidenInPlace(window, testing_support::FixedWidthMeasure(), 200));
}

// A list whose columns it shows whole widens for a value of a column as far
// as the room beside it goes, the column taking what the list shows of it;
// a list that scrolls sideways gives a column what it needs and keeps its
// width.
TEST_F(FitWidthsTest, AListWidensInPlaceForItsColumns) {
  window.createControls({
      {ControlKind::ListView, 110, "", 0, 0, 100, 100},
      {ControlKind::Button, 111, "OK", 150, 0, 40, 23},
      {ControlKind::ListView, 112, "", 0, 120, 60, 100},
  });
  plat::Control& shown = window.item(110);
  plat::Control& scrolled = window.item(112);
  shown.columns = {{"a", 40, "0"}, {"b", 40, "0"}};
  scrolled.columns = {{"a", 40, "0"}, {"b", 40, "0"}};
  EXPECT_FALSE(fit(300));
  for (plat::Control* list : {&shown, &scrolled}) {
    list->insertRow(0);
    list->setCell(0, 1, "12345678901");  // needs 83
  }
  EXPECT_TRUE(plat::WidenInPlace(window, testing_support::FixedWidthMeasure(), 300));
  EXPECT_EQ(shown.columns[1].width, 83);
  EXPECT_EQ(shown.rect, (plat::Rect{0, 0, 143, 100}));
  EXPECT_EQ(scrolled.columns[1].width, 83);
  EXPECT_EQ(scrolled.rect, (plat::Rect{0, 120, 60, 220}));
  shown.setCell(0, 0, "1234567890123");  // needs 97: 3 pixels of room are left
  EXPECT_TRUE(plat::WidenInPlace(window, testing_support::FixedWidthMeasure(), 300));
  EXPECT_EQ(shown.columns[0].width, 43);
  EXPECT_EQ(shown.rect.right, 146);
  EXPECT_EQ(at(111), (plat::Rect{150, 0, 190, 23}));
}

}  // namespace
