// The column-records shape hosted by a form view: its record rules (add,
// overwrite, column delete), the Enter-direction radios, the key policies
// of Down, the kill-focus family, the captions and the click hook.
#include "grid_holder.h"

namespace grid_test {
namespace {

namespace vk = plat::vk;

constexpr int kDownRadio = 1171, kAcrossRadio = 1172, kDownPicture = 1173, kAcrossPicture = 1174;

// Three samples of four items, keyed by item 1 (text), as the form views
// configure it.
GridProfile samples(int records = 3) {
  GridProfile p;
  p.shape = GridShape::ColumnRecords;
  p.columnRules = ColumnRules::FormView;
  p.columnKeys = ColumnKeys::Plain;
  p.records = records;
  p.fields = 4;
  p.columns = {{1, 1000, 1, "No."}, {1, 1001, 1, "ma"}, {1, 1002, 1, "mb"}, {2, 1003, 1, "w"}};
  p.captions = {{1200, "No. cap"}};
  p.recordHeadings = NumberedHeadings(records, 5);
  p.keyKind = KeyKind::Text;
  p.keyLabel = "No.";
  p.duplicateQuestion = 4000;
  p.deleteQuestion = 1013;
  p.addButton = kAdd;
  p.overwriteButton = kOverwrite;
  p.deleteButton = kDelete;
  p.movePrevButton = kPrev;
  p.moveNextButton = kNext;
  p.firstField = 1000;
  p.addToggleField = 1000;
  p.addToggleToTop = true;
  return p;
}

std::vector<std::string> column(GridHolder& h, int col) {
  std::vector<std::string> out;
  for (int f = 1; f <= 4; ++f) out.push_back(h.cell(f, col));
  return out;
}
using Column = std::vector<std::string>;
const Column kBlank{"", "", "", ""};

class GridViewColumns : public GridTest {
protected:
  std::vector<std::string> takeTexts() {
    std::vector<std::string> out;
    for (auto& m : backend.messages) out.push_back(m.text);
    backend.messages.clear();
    return out;
  }
};

TEST_F(GridViewColumns, HeadingsAndStartState) {
  EXPECT_EQ(NumberedHeadings(7, 5),
            (std::vector<std::string>{"  1", "  2", "  3", "  4", "  5", " (6)", " (7)"}));
  GridHolder h(samples());
  h.build();
  h.createControls({{plat::ControlKind::Static, 1200, "", 200, 10, 60, 17, 0}});
  h.grid.StartUp({{"1", "a", "b", "c"}});
  EXPECT_EQ(h.getText(1200), "No. cap");  // the caption from the item table
  EXPECT_EQ(h.grid.state().currentRow, 1);
  EXPECT_EQ(h.grid.state().currentColumn, 1);  // also with samples loaded
}

// A form view may start without a current column when the sheet brought
// records (column 1 on an empty grid).
TEST_F(GridViewColumns, StartColumnWhenEmptyOnly) {
  for (const bool loaded : {false, true}) {
    GridProfile p = samples();
    p.startColumn = StartColumn::FirstWhenEmpty;
    GridHolder h(p);
    h.open(loaded ? GridRecords{{"1", "a", "b", "c"}} : GridRecords{});
    EXPECT_EQ(h.grid.state().currentRow, 1) << loaded;
    EXPECT_EQ(h.grid.state().currentColumn, loaded ? 0 : 1) << loaded;
  }
}

// Add: anything entered goes after the last used column; nothing entered
// says nothing; a full grid says 902; a duplicate key asks 4000.
TEST_F(GridViewColumns, AddRules) {
  struct Case {
    const char* what;
    Column staged;
    GridRecords loaded;
    std::vector<int> answers;
    std::vector<int> messages;
    int usedAfter;
  } cases[] = {
      {"nothing entered", kBlank, {{"1", "a", "b", "c"}}, {}, {}, 1},
      {"no key, some value", {"", "x", "", ""}, {{"1", "a", "b", "c"}}, {}, {}, 2},
      {"a key that is no number", {"P-1", "", "", ""}, {}, {}, {}, 1},
      {"full", {"9", "", "", ""}, {{"1"}, {"2"}, {"3"}}, {}, {902}, 3},
      {"duplicate, Yes", {"2", "x", "", ""}, {{"1"}, {"2"}}, {plat::IDYES}, {4000}, 2},
      {"duplicate, No", {"2", "x", "", ""}, {{"1"}, {"2"}}, {plat::IDNO}, {4000}, 3},
      {"two empty keys", {"", "x", "", ""}, {{"", "a"}}, {plat::IDYES}, {4000}, 1},
  };
  for (const auto& c : cases) {
    GridHolder h(samples());
    h.open(c.loaded);
    h.fill(c.staged);
    backend.answers.assign(c.answers.begin(), c.answers.end());
    h.click(kAdd);
    EXPECT_EQ(takeMessages(), c.messages) << c.what;
    EXPECT_EQ(h.grid.GetLastUsedColumn(), c.usedAfter) << c.what;
    EXPECT_EQ(h.grid.state().changed, 1) << c.what;  // every add sets it
    EXPECT_EQ(h.focusId(), 1000) << c.what;
  }
  GridHolder h(samples());
  h.open({{"1"}, {"2"}});
  h.fill({"2", "", "", ""});
  backend.answers = {plat::IDYES};
  h.click(kAdd);
  EXPECT_EQ(takeTexts(), std::vector<std::string>{"No. が同じデータがあります. ｢上書き｣を選択して下さい\n"
                                                  "[いいえ］はデータ追加強行. あとで どれか削除して下さい）"});
}

TEST_F(GridViewColumns, OverwriteRules) {
  struct Case {
    const char* what;
    int clickColumn;  // 0: none clicked (column 1 from the start-up)
    Column staged;
    int result;
    std::vector<int> messages;
    int written;  // the column that took the entries, 0 none
    int currentAfter;
  } cases[] = {
      {"key of another column", 1, {"2", "x", "y", "z"}, 0, {}, 2, 2},
      {"key of the last used column", 1, {"3", "x", "y", "z"}, 1, {}, 3, 4},
      {"unknown key", 1, {"7", "x", "", ""}, 9, {907}, 0, 1},
      {"nothing entered", 2, kBlank, 9, {}, 0, 2},
      {"empty key: an empty key cell never matches", 1, {"", "x", "", ""}, 9, {907}, 0, 1},
  };
  for (const auto& c : cases) {
    GridHolder h(samples(4));
    h.open({{"1", "a", "b", "c"}, {"2", "d", "e", "f"}, {"3", "g", "h", "i"}});
    if (c.clickColumn) h.clickCell(1, c.clickColumn);
    h.fill(c.staged);
    EXPECT_EQ(h.grid.OverwriteRecord(h.grid.state().currentRow, h.grid.state().currentColumn, 1), c.result)
        << c.what;
    EXPECT_EQ(takeMessages(), c.messages) << c.what;
    for (int col = 1; col <= 3; ++col) {
      if (col == c.written) {
        EXPECT_EQ(column(h, col), c.staged) << c.what;
      } else {
        EXPECT_NE(column(h, col)[1], "x") << c.what;
      }
    }
    EXPECT_EQ(h.grid.state().currentColumn, c.currentAfter) << c.what;
  }
  // Column out of range: 905; an empty grid takes the entries into the
  // current column without a word.
  GridHolder h(samples());
  h.open();
  h.grid.state().currentColumn = 0;
  h.fill({"1", "x", "", ""});
  EXPECT_EQ(h.grid.OverwriteRecord(1, 0, 1), 9);
  EXPECT_EQ(takeMessages(), std::vector<int>{905});
  h.clickCell(1, 2);
  h.fill({"1", "x", "", ""});
  EXPECT_EQ(h.grid.OverwriteRecord(1, 2, 1), 0);
  EXPECT_EQ(column(h, 2), (Column{"1", "x", "", ""}));
  EXPECT_TRUE(takeMessages().empty());
}

TEST_F(GridViewColumns, OverwriteButtonLeavesTheColumnMovedOn) {
  GridHolder h(samples());
  h.open({{"1", "a", "b", "c"}, {"2", "d", "e", "f"}});
  h.clickCell(3, 2);
  EXPECT_EQ(h.fields(), (std::vector<std::string>{"2", "d", "e", "f"}));
  h.fill({"2", "x", "y", "z"});
  h.click(kOverwrite);
  EXPECT_EQ(column(h, 2), (Column{"2", "x", "y", "z"}));
  EXPECT_EQ(h.fields(), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(h.grid.state().currentColumn, 3);  // on past the last used column
  EXPECT_EQ(h.grid.state().currentRow, 0);
  EXPECT_EQ(h.grid.GetSelectedRow(), -1);
  EXPECT_TRUE(h.item(kAdd).enabled);
  EXPECT_EQ(h.focusId(), 1000);
  // A refused overwrite keeps the fields.
  h.fill({"8", "p", "", ""});
  h.click(kOverwrite);
  EXPECT_EQ(takeMessages(), std::vector<int>{907});
  EXPECT_EQ(h.fields(), (std::vector<std::string>{"8", "p", "", ""}));
}

TEST_F(GridViewColumns, DeleteAsksOnceBlanksAndIgnoresNoColumn) {
  GridHolder h(samples());
  h.open({{"1", "a", "b", "c"}, {"2", "d", "e", "f"}, {"3", "g", "h", "i"}});
  h.clickCell(1, 2);
  backend.answers = {plat::IDNO};
  h.click(kDelete);
  EXPECT_EQ(takeMessages(), std::vector<int>{1013});
  EXPECT_EQ(column(h, 2)[0], "2");
  backend.answers = {plat::IDCANCEL};
  h.click(kDelete);
  EXPECT_EQ(takeMessages(), std::vector<int>{1013});
  backend.answers = {plat::IDYES};
  h.click(kDelete);
  EXPECT_EQ(takeMessages(), std::vector<int>{1013});
  EXPECT_EQ(column(h, 2), kBlank);
  EXPECT_EQ(column(h, 3)[0], "3");  // nothing shifts
  EXPECT_EQ(h.grid.GetLastUsedColumn(), 3);
  EXPECT_FALSE(h.item(kAdd).enabled);  // a cell is still current
  EXPECT_EQ(h.focusId(), 1000);
  h.clickCell(1, 1);
  h.click(kDelete);  // asked no more
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_EQ(column(h, 1), kBlank);
  // No column current: nothing happens, and no message.
  h.grid.state().currentColumn = 0;
  h.click(kDelete);
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_EQ(column(h, 3)[0], "3");
}

TEST_F(GridViewColumns, KeyEntryLeftTogglesAddAndScrollsToTheTop) {
  GridHolder h(samples(), {.listWidth = 300, .visibleRows = 2});
  h.open({{"1", "a", "b", "c"}});
  h.list().scrollBy(0, 2 * 17);
  ASSERT_EQ(h.list().geometry.topIndex, 2);
  h.grid.ShowRecord(1);
  h.list().scrollBy(0, 2 * 17 - h.list().geometry.topIndex * 17);
  h.setFocus(1000);
  h.leave();
  EXPECT_FALSE(h.item(kAdd).enabled);  // a stored record is shown
  EXPECT_EQ(h.list().geometry.topIndex, 0);
  EXPECT_EQ(h.item(kLabels).geometry.topIndex, 0);
  h.grid.ClearFields();  // none is
  h.setFocus(1000);
  h.leave();
  EXPECT_TRUE(h.item(kAdd).enabled);
}

TEST_F(GridViewColumns, ScrollRulesMoveTheGridDownOrBackToTheTop) {
  GridProfile p = samples();
  p.fields = 12;
  for (int f = 5; f <= 12; ++f) p.columns.push_back({1, 1000 + f - 1, 1, "i" + std::to_string(f)});
  p.scrollRules = {{1010, 5}, {1011, 8}, {1003, 0}};
  GridHolder h(p, {.listWidth = 300, .visibleRows = 4});
  h.open();
  h.setFocus(1010);
  h.leave();
  EXPECT_EQ(h.list().geometry.topIndex, 5);
  EXPECT_EQ(h.item(kLabels).geometry.topIndex, 5);
  h.setFocus(1010);
  h.leave();  // the top row is no longer above row 5
  EXPECT_EQ(h.list().geometry.topIndex, 5);
  h.setFocus(1011);
  h.leave();  // above row 8: down by 8
  EXPECT_EQ(h.list().geometry.topIndex, 8);
  h.setFocus(1003);
  h.leave();
  EXPECT_EQ(h.list().geometry.topIndex, 0);
  EXPECT_EQ(h.item(kLabels).geometry.topIndex, 0);
}

TEST_F(GridViewColumns, AnEnableOnlyKeyEntryNeverDisablesAdd) {
  GridProfile p = samples();
  p.addToggle = AddToggle::EnableOnly;
  GridHolder h(p, {.listWidth = 300, .visibleRows = 2});
  h.open({{"1", "a", "b", "c"}});
  h.grid.ShowRecord(1);
  h.setFocus(1000);
  h.leave();
  EXPECT_TRUE(h.item(kAdd).enabled);
  h.enable(kAdd, false);
  h.setFocus(1000);
  h.leave();
  EXPECT_FALSE(h.item(kAdd).enabled);  // a stored record is shown: left as it is
  h.grid.ClearFields();
  h.setFocus(1000);
  h.leave();
  EXPECT_TRUE(h.item(kAdd).enabled);
}

TEST_F(GridViewColumns, EnterDirectionRadios) {
  GridProfile p = samples();
  p.enterDownRadio = kDownRadio;
  p.enterAcrossRadio = kAcrossRadio;
  p.enterDownPicture = kDownPicture;
  p.enterAcrossPicture = kAcrossPicture;
  for (int b : {0, 1}) {
    CurrentRun().g_nGridEnterDirection = b;
    GridHolder h(p);
    h.build();
    h.createControls({{plat::ControlKind::RadioButton, kDownRadio, "", 300, 10, 16, 17, plat::style::Group},
                      {plat::ControlKind::RadioButton, kAcrossRadio, "", 340, 10, 16, 17, 0},
                      {plat::ControlKind::Static, kDownPicture, "↓", 320, 10, 16, 17, 0},
                      {plat::ControlKind::Static, kAcrossPicture, "→", 360, 10, 16, 17, 0}});
    h.grid.StartUp();  // the start-up shows b
    EXPECT_EQ(h.getCheck(kDownRadio), b) << b;
    EXPECT_EQ(h.getCheck(kAcrossRadio), 1 - b) << b;
    EXPECT_EQ(h.item(kDownPicture).enabled, b == 1) << b;
    EXPECT_EQ(h.item(kAcrossPicture).enabled, b == 0) << b;
    h.clickButton(b ? kAcrossRadio : kDownRadio);  // a click changes b at once
    EXPECT_EQ(CurrentRun().g_nGridEnterDirection, 1 - b) << b;
    EXPECT_EQ(h.getCheck(kDownRadio), 1 - b) << b;
    EXPECT_EQ(h.item(kDownPicture).enabled, b == 0) << b;
    EXPECT_EQ(h.item(kAcrossPicture).enabled, b == 1) << b;
  }
}

TEST_F(GridViewColumns, ClickHookRunsAfterTheRecordIsShown) {
  GridHolder h(samples());
  std::string seen;
  h.grid.hooks.afterClick = [&] { seen = h.getText(1000) + "@" + std::to_string(h.grid.state().currentColumn); };
  h.open({{"1", "a", "b", "c"}, {"2", "d", "e", "f"}});
  h.clickCell(2, 2);
  EXPECT_EQ(seen, "2@2");
}

// The keys over b, c, d and the three policies of Down: a 4 x 3 grid, all
// rows in view.
TEST_F(GridViewColumns, KeysOverTheSettingsAndPolicies) {
  struct Case {
    ColumnKeys keys;
    int b, c, d;  // -1: every value
    int row, col;
    int key;
    int toRow, toCol;  // 0, 0: editing ended
    int kind0Row;   // an item row of edit kind 0 (0 none)
    bool formItem;  // a kind-0 form item after the grid's rows
  } cases[] = {
      // Enter across: the next column, then the next row in the last column
      // (d = 0) or in column 1 (d = 1), stopping at the last cell.
      {ColumnKeys::Plain, 0, -1, -1, 2, 1, vk::Return, 2, 2, 0, false},
      {ColumnKeys::Plain, 0, -1, 0, 2, 3, vk::Return, 3, 3, 0, false},
      {ColumnKeys::Plain, 0, -1, 1, 2, 3, vk::Return, 3, 1, 0, false},
      {ColumnKeys::Plain, 0, -1, -1, 4, 3, vk::Return, 0, 0, 0, false},
      {ColumnKeys::Plain, 0, -1, 0, 1, 3, vk::Return, 3, 3, 2, false},  // over the kind-0 row 2
      // Down, and Enter with b = 1: at the last item the last item (c = 0)
      // or item 1 (c = 1) of the next column; the last column stops.
      {ColumnKeys::Plain, 1, -1, -1, 1, 2, vk::Return, 2, 2, 0, false},
      {ColumnKeys::Plain, -1, 0, -1, 4, 1, vk::Down, 4, 2, 0, false},
      {ColumnKeys::Plain, -1, 1, -1, 4, 1, vk::Down, 1, 2, 0, false},
      {ColumnKeys::ScrollToTop, -1, 1, -1, 4, 1, vk::Down, 1, 2, 0, false},
      {ColumnKeys::SkipOnDown, -1, 1, -1, 4, 2, vk::Down, 1, 3, 0, false},
      {ColumnKeys::Plain, 1, -1, -1, 4, 3, vk::Return, 0, 0, 0, false},
      {ColumnKeys::Plain, -1, -1, -1, 4, 3, vk::Down, 0, 0, 0, false},
      // Only skip-on-Down passes kind-0 rows with Down, and stops at the
      // end of the item table.
      {ColumnKeys::Plain, -1, -1, -1, 1, 1, vk::Down, 2, 1, 2, false},
      {ColumnKeys::SkipOnDown, -1, -1, -1, 1, 1, vk::Down, 3, 1, 2, false},
      {ColumnKeys::SkipOnDown, -1, 0, -1, 4, 1, vk::Down, 4, 2, 0, true},
      {ColumnKeys::SkipOnDown, 1, 1, -1, 3, 1, vk::Return, 1, 2, 4, false},
  };
  for (const auto& c : cases)
    for (int b = 0; b <= 1; ++b)
      for (int cc = 0; cc <= 1; ++cc)
        for (int d = 0; d <= 1; ++d) {
          if ((c.b >= 0 && b != c.b) || (c.c >= 0 && cc != c.c) || (c.d >= 0 && d != c.d)) continue;
          if (c.key == vk::Return && c.b < 0) continue;
          CurrentRun().g_nGridEnterDirection = b;
          CurrentRun().g_nGridAtLastRow = cc;
          CurrentRun().g_nGridAtLastColumn = d;
          GridProfile p = samples();
          p.columnKeys = c.keys;
          if (c.kind0Row) p.columns[c.kind0Row - 1].editKind = 0;
          if (c.formItem) p.formItems = {{0, 1010, 1, "extra"}};
          std::string what = "policy " + std::to_string(static_cast<int>(c.keys)) + " flags " + std::to_string(b) +
                             std::to_string(cc) + std::to_string(d) + " at " + std::to_string(c.row) + "," +
                             std::to_string(c.col) + " key " + std::to_string(c.key);
          GridHolder h(p, {.listWidth = 300, .visibleRows = 4});
          h.open({{"1", "a1", "b1", "w1"}, {"2", "a2", "b2", "w2"}, {"3", "a3", "b3", "w3"}});
          h.dblClickCell(c.row, c.col);
          ASSERT_TRUE(h.editor().visible) << what;
          h.typeHere("t");
          h.key(c.key);
          EXPECT_EQ(h.cell(c.row, c.col), "t") << what;
          const GridState& s = h.grid.state();
          std::pair<int, int> at = h.editor().visible ? std::make_pair(s.currentRow, s.currentColumn)
                                                      : std::make_pair(0, s.editing);
          EXPECT_EQ(at, std::make_pair(c.toRow, c.toCol)) << what;
        }
}

// Skip-on-Down from the last visible row over a kind-0 row below it: the
// rows passed over come into view and the next editable row opens.
TEST_F(GridViewColumns, SkipOnDownOpensARowBelowTheRowsPassed) {
  GridProfile p = samples();
  p.columnKeys = ColumnKeys::SkipOnDown;
  p.columns[2].editKind = 0;
  GridHolder h(p, {.listWidth = 300, .visibleRows = 2});
  h.open({{"1", "a1", "b1", "w1"}});
  h.dblClickCell(2, 1);
  ASSERT_EQ(h.list().geometry.topIndex, 0);
  h.typeHere("t");
  h.key(vk::Down);
  EXPECT_EQ(h.cell(2, 1), "t");
  ASSERT_TRUE(h.editor().visible);
  EXPECT_EQ(h.grid.state().currentRow, 4);
  EXPECT_EQ(h.grid.state().editing, 1);
  h.typeHere("u");
  h.key(vk::Up);
  EXPECT_EQ(h.cell(4, 1), "u");  // typed into the row that opened
}

// Down at the last item with c = 1: the scroll-to-top policies bring the
// grid back to its top first; the plain one leaves it where it is.
TEST_F(GridViewColumns, DownToTheNextColumnScrollsByPolicy) {
  CurrentRun().g_nGridAtLastRow = 1;
  for (ColumnKeys keys : {ColumnKeys::Plain, ColumnKeys::ScrollToTop, ColumnKeys::SkipOnDown}) {
    GridProfile p = samples();
    p.columnKeys = keys;
    GridHolder h(p, {.listWidth = 300, .visibleRows = 2});
    h.open({{"1", "a1", "b1", "w1"}, {"2", "a2", "b2", "w2"}});
    h.dblClickCell(4, 1);
    ASSERT_GT(h.list().geometry.topIndex, 0);
    h.key(vk::Down);
    EXPECT_EQ(h.grid.state().currentRow, 1);
    if (keys == ColumnKeys::Plain) {
      EXPECT_GT(h.list().geometry.topIndex, 0);
      EXPECT_FALSE(h.editor().visible);  // row 1 is out of view
    } else {
      EXPECT_EQ(h.list().geometry.topIndex, 0);
      EXPECT_TRUE(h.editor().visible);
      EXPECT_EQ(h.grid.state().currentColumn, 2);
    }
  }
}

}  // namespace
}  // namespace grid_test
