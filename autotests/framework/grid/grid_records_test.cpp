// Entry fields and record operations of the row shape: add, overwrite,
// delete, move and the field sync, with every key kind and the messages.
#include "grid_holder.h"

namespace grid_test {
namespace {

// Takes the profile by value and adds the five record buttons plus first field 1000, so every key
// profile below has the same button set. Tests click kAdd, kOverwrite, kDelete, kPrev and kNext,
// and expect the focus back on 1000 after an add or delete.
GridProfile withButtons(GridProfile p) {
  p.addButton = kAdd;
  p.overwriteButton = kOverwrite;
  p.deleteButton = kDelete;
  p.movePrevButton = kPrev;
  p.moveNextButton = kNext;
  p.firstField = 1000;
  return p;
}

// Trxun's form view: a text key that must be a number of at least -10.
GridProfile textKey(int records = 6) {
  // Three fields with the key rule on field 1 and a minimum of -10. A range failure is reported as
  // 4010 with keyLabel in its text. The records argument sets the grid size: textKey(12) makes the
  // list scroll, and textKey(3) fills it with three records.
  GridProfile p;
  p.records = records;
  p.fields = 3;
  p.columns = {{1, 1000, 60, "No."}, {1, 1001, 60, "A"}, {2, 1002, 60, "B"}};
  p.keyKind = KeyKind::Text;
  p.keyRules = {{1, true, false, -10}};
  p.keyRangeMessage = 4010;
  p.keyLabel = "供試体No.";
  return withButtons(p);
}

// The same as textKey, but the key is compared as an integer. So a staged "01" duplicates an
// existing "1", which the text key treats as different.
GridProfile integerKey() {
  GridProfile p = textKey();
  p.keyKind = KeyKind::Integer;
  return p;
}

// A time-reading dialog: field 2 is the elapsed time, a real number >= -2.
GridProfile realKey() {
  // The key sits in field 2 (keyField) and is compared as a real number. In the duplicate cases, 1
  // and 1.0000001 count as the same key, while 1 and 1.00001 count as different.
  GridProfile p;
  p.records = 6;
  p.fields = 3;
  p.columns = {{1, 1000, 60, "日付"}, {1, 1001, 60, "経過時間"}, {2, 1002, 60, "読み"}};
  p.keyKind = KeyKind::Real;
  p.keyField = 2;
  p.keyRules = {{2, true, true, -2}};
  p.keyLabel = "経過時間";
  return withButtons(p);
}

// The graph dialog: graph number 0..9000 and repetition number 0..9999.
GridProfile pairKey() {
  // Two key rules, on fields 1 and 2, with ranges 0..9000 and 0..9999. The pair matches as
  // integers, so "01","2" duplicates "1","2". The third column's control is 1003, the id the
  // coded-field test types into.
  GridProfile p;
  p.records = 6;
  p.fields = 3;
  p.columns = {{1, 1000, 60, "グラフ番号"}, {1, 1001, 60, "繰返し番号"}, {2, 1003, 200, "グラフタイトル"}};
  p.keyKind = KeyKind::IntegerPair;
  p.keyRules = {{1, true, false, 0, 9000}, {2, true, false, 0, 9999}};
  p.keyLabel = "番号n,m";
  return withButtons(p);
}

// A specimen dialog without a key.
GridProfile noKey() {
  // With no key rules, adds never ask about duplicates, overwrite writes the selected row, and
  // validation accepts a record holding only field 3.
  GridProfile p = textKey();
  p.keyKind = KeyKind::None;
  p.keyRules.clear();
  return p;
}

using GridRecordsTest = GridTest;

// Row 2 of the loaded data is blank. An add still goes after the last used position (row 4) and
// does not fill the gap. It then clears the fields, drops the current row and selection, refocuses
// 1000 and sets changed.
TEST_F(GridRecordsTest, AddAppendsAfterTheLastUsedRow) {
  GridHolder h(textKey());
  h.open({{"1", "a", "b"}, {"", "", ""}, {"3", "c", "d"}});
  h.fill({"4", "x", "y"});
  h.click(kAdd);
  EXPECT_EQ(h.cell(4, 1), "4");  // after the last used row; the blank row 2 is not reused
  EXPECT_EQ(h.cell(2, 1), "");
  EXPECT_EQ(h.fields(), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(h.grid.state().currentRow, 0);
  EXPECT_EQ(h.grid.GetSelectedRow(), -1);
  EXPECT_EQ(h.focusId(), 1000);
  EXPECT_EQ(h.grid.state().changed, 1);
  EXPECT_TRUE(backend.messages.empty());
}

// With 7 records loaded, the add writes row 8. A topIndex of 3 (0-based) puts that new row at the
// bottom of the 5 visible rows.
TEST_F(GridRecordsTest, AddScrollsTheNewRowIntoView) {
  GridHolder h(textKey(12));  // 5 rows visible
  GridRecords recs;
  for (int i = 1; i <= 7; ++i) recs.push_back({std::to_string(i), "a", "b"});
  h.open(recs);
  h.fill({"8", "x", "y"});
  h.click(kAdd);
  EXPECT_EQ(h.list().geometry.topIndex, 3);  // rows 4 to 8 shown
}

// Each case loads one record and stages a second. It runs twice, once with the question answered
// Yes and once with No.
TEST_F(GridRecordsTest, DuplicateKeysAskWithEveryKeyKind) {
  struct Case {
    const char* kind;
    GridProfile profile;
    std::vector<std::string> existing, staged;
    bool asks;
  } cases[] = {
      {"text", textKey(), {"1", "a", "b"}, {"1", "x", "y"}, true},
      {"text differs", textKey(), {"1", "a", "b"}, {"01", "x", "y"}, false},
      {"integer", integerKey(), {"1", "a", "b"}, {"01", "x", "y"}, true},
      {"real", realKey(), {"d", "1", "b"}, {"e", "1.0000001", "y"}, true},
      {"real apart", realKey(), {"d", "1", "b"}, {"e", "1.00001", "y"}, false},
      {"pair", pairKey(), {"1", "2", "t"}, {"01", "2", "u"}, true},
      {"pair differs", pairKey(), {"1", "2", "t"}, {"1", "3", "u"}, false},
      {"no key", noKey(), {"1", "a", "b"}, {"1", "a", "b"}, false},
  };
  for (const auto& c : cases)
    for (int answer : {plat::IDYES, plat::IDNO}) {
      // The fixture's backend outlives each holder, so messages from the previous pass are cleared
      // first.
      backend.messages.clear();
      GridHolder h(c.profile);
      h.open({c.existing});
      h.fill(c.staged);
      backend.answers = {answer};
      h.click(kAdd);
      // Success is judged by row 2's first cell, the row an accepted add must fill.
      bool added = !h.cell(2, 1).empty();
      if (c.asks) {
        ASSERT_EQ(backend.messages.size(), 1u) << c.kind;
        EXPECT_EQ(backend.messages[0].number, 4002) << c.kind;
        EXPECT_EQ(backend.messages[0].text.rfind(c.profile.keyLabel + "同じデータがあります", 0), 0u) << c.kind;
        EXPECT_EQ(added, answer == plat::IDNO) << c.kind;  // Yes refuses, No adds
        // A refused add leaves the staged fields in place; an accepted one clears them.
        EXPECT_EQ(h.fields().empty() || h.fields()[0].empty(), answer == plat::IDNO) << c.kind;
      } else {
        EXPECT_TRUE(backend.messages.empty()) << c.kind;
        EXPECT_TRUE(added) << c.kind;
        // No question was asked, so the unused answer is dropped here rather than left queued.
        backend.answers.clear();
      }
      // With these profiles' default refusedAddSetsChanged, changed is 1 even after a refused add.
      EXPECT_EQ(h.grid.state().changed, 1) << c.kind;
    }
}

// The search for key 5 stops at row 2's empty key, so row 3's 5 is never reached. The add goes in
// without a question, at row 4.
TEST_F(GridRecordsTest, AnEmptyRealKeyEndsTheDuplicateSearch) {
  GridHolder h(realKey());
  h.open({{"d", "0.1", "r"}, {"d", "", "r"}, {"d", "5", "r"}});
  h.fill({"e", "5", "x"});
  h.click(kAdd);
  EXPECT_TRUE(backend.messages.empty());  // the 5 below the empty key is not found
  EXPECT_EQ(h.cell(4, 2), "5");
}

// With keySearchPassesNonNumbers set, the search steps over the empty key and finds row 3's 5. It
// asks 4002, and the Yes answer refuses the add, leaving row 4 empty.
TEST_F(GridRecordsTest, ARealKeySearchCanPassOverKeysThatAreNotNumbers) {
  GridProfile p = realKey();
  p.keySearchPassesNonNumbers = true;
  GridHolder h(p);
  h.open({{"d", "0.1", "r"}, {"d", "", "r"}, {"d", "5", "r"}});
  h.fill({"e", "5", "x"});
  backend.answers = {plat::IDYES};
  h.click(kAdd);
  ASSERT_EQ(backend.messages.size(), 1u);
  EXPECT_EQ(backend.messages[0].number, 4002);
  EXPECT_EQ(h.cell(4, 2), "");
}

// Two refusals per setting: all-empty fields (903, acknowledged with OK) and a duplicate 5 (4002,
// answered Yes). changed ends as the flag says.
TEST_F(GridRecordsTest, ARefusedAddChangesNothingWhereTheHolderSaysSo) {
  for (bool setsChanged : {true, false}) {
    GridProfile p = realKey();
    p.refusedAddSetsChanged = setsChanged;
    GridHolder h(p);
    h.open({{"d", "5", "r"}});
    for (const std::vector<std::string>& staged : {std::vector<std::string>{"", "", ""},
                                                    std::vector<std::string>{"e", "5", "x"}}) {
      backend.messages.clear();
      backend.answers = {staged[0].empty() ? plat::IDOK : plat::IDYES};
      // Reset before each refusal so that only that refusal decides the value.
      h.grid.state().changed = 0;
      h.fill(staged);
      h.click(kAdd);
      EXPECT_EQ(backend.messages.size(), 1u);  // 903, or 4002 answered Yes
      EXPECT_EQ(h.grid.state().changed, setsChanged ? 1 : 0) << staged[0];
    }
    // A valid key 6 is accepted and sets changed whatever the flag.
    h.fill({"e", "6", "x"});
    h.click(kAdd);
    EXPECT_EQ(h.grid.state().changed, 1);
  }
}

// Each case stages fields into an empty grid and clicks add. A message number of 0 means one row
// is written and nothing is shown.
TEST_F(GridRecordsTest, ValidationMessages) {
  struct Case {
    const char* what;
    GridProfile profile;
    std::vector<std::string> staged;
    int message;  // 0: accepted
    std::string text;
  } cases[] = {
      {"all empty", textKey(), {"", "", ""}, 903, "データが無い、または不正です."},
      {"key not a number", textKey(), {"abc", "a", ""}, 903, ""},
      {"key missing", textKey(), {"", "a", ""}, 903, ""},
      {"key below -10", textKey(), {"-11", "a", ""}, 4010, "入力データが不適当です.\n (供試体No.)"},
      {"key -10", textKey(), {"-10", "a", ""}, 0, ""},
      {"real key below -2", realKey(), {"d", "-2.5", ""}, 4012, "数値が異常です"},
      {"graph number 9001", pairKey(), {"9001", "1", "t"}, 4012, ""},
      {"repetition 10000", pairKey(), {"1", "10000", "t"}, 4012, ""},
      {"repetition missing", pairKey(), {"1", "", "t"}, 903, ""},
      {"no key rule", noKey(), {"", "", "z"}, 0, ""},
  };
  for (const auto& c : cases) {
    backend.messages.clear();
    GridHolder h(c.profile);
    h.open();
    h.fill(c.staged);
    h.click(kAdd);
    if (c.message == 0) {
      EXPECT_TRUE(backend.messages.empty()) << c.what;
      EXPECT_EQ(h.list().usedRowCount(), 1) << c.what;
      continue;
    }
    ASSERT_EQ(backend.messages.size(), 1u) << c.what;
    EXPECT_EQ(backend.messages[0].number, c.message) << c.what;
    // Texts are compared only where a case gives one; the rest check the number alone.
    if (!c.text.empty()) {
      EXPECT_EQ(backend.messages[0].text, c.text) << c.what;
    }
    EXPECT_EQ(h.list().usedRowCount(), 0) << c.what;
    // A refused record is not cleared, so the user can correct it.
    EXPECT_EQ(h.fields(), c.staged) << c.what;  // the fields stay for correction
  }
}

// Two ways to be full: a 3-row grid with 3 records, or a 5-row grid whose addLimit of 3 is reached
// first. Both report 902 and keep the fields.
TEST_F(GridRecordsTest, AFullGridRefusesTheAdd) {
  GridProfile limited = textKey(5);
  limited.addLimit = 3;  // refused earlier than the grid's size
  struct Case {
    GridProfile profile;
    int used;
  } cases[] = {{textKey(3), 3}, {limited, 3}};
  for (const auto& c : cases) {
    backend.messages.clear();
    GridRecords recs;
    for (int i = 1; i <= c.used; ++i) recs.push_back({std::to_string(i), "a", "b"});
    GridHolder h(c.profile);
    h.open(recs);
    h.fill({"9", "x", "y"});
    h.click(kAdd);
    EXPECT_EQ(takeMessages(), std::vector<int>{902});
    EXPECT_EQ(h.fields(), (std::vector<std::string>{"9", "x", "y"}));
    EXPECT_EQ(h.list().usedRowCount(), c.used);
  }
}

// Overwrite finds its row by key, not by selection. With row 1 clicked and row 2's key staged, row
// 2 is written. The real key matches within its tolerance (1.0000004 against 1). noKey falls back
// to the clicked row.
TEST_F(GridRecordsTest, OverwriteFindsTheRecordByItsKey) {
  struct Case {
    const char* kind;
    GridProfile profile;
    GridRecords recs;
    int click;  // the selected row
    std::vector<std::string> staged;
    int writtenRow;
  } cases[] = {
      {"text", textKey(), {{"1", "a", "b"}, {"2", "c", "d"}}, 1, {"2", "new", "n"}, 2},
      {"real", realKey(), {{"d", "0.5", "b"}, {"d", "1", "c"}}, 1, {"e", "1.0000004", "n"}, 2},
      {"pair", pairKey(), {{"1", "1", "t"}, {"1", "2", "u"}}, 1, {"1", "2", "new"}, 2},
      {"no key: the selected row", noKey(), {{"1", "a", "b"}, {"2", "c", "d"}}, 2, {"7", "new", "n"}, 2},
  };
  for (const auto& c : cases) {
    GridHolder h(c.profile);
    h.open(c.recs);
    h.clickCell(c.click, 1);
    // While a clicked row is current, add is disabled. The overwrite re-enables it below, together
    // with clearing the fields and selection.
    EXPECT_FALSE(h.item(kAdd).enabled) << c.kind;
    h.fill(c.staged);
    h.click(kOverwrite);
    EXPECT_TRUE(backend.messages.empty()) << c.kind;
    std::vector<std::string> row;
    for (int f = 1; f <= 3; ++f) row.push_back(h.cell(c.writtenRow, f));
    EXPECT_EQ(row, c.staged) << c.kind;
    EXPECT_EQ(h.fields(), (std::vector<std::string>{"", "", ""})) << c.kind;
    EXPECT_EQ(h.grid.state().currentRow, 0) << c.kind;
    EXPECT_EQ(h.grid.GetSelectedRow(), -1) << c.kind;
    EXPECT_TRUE(h.item(kAdd).enabled) << c.kind;
    EXPECT_EQ(h.grid.state().changed, 1) << c.kind;
  }
}

// 904 when there is no record at all; 907, with the key label in the text, when the key matches
// nothing and no row is selected.
TEST_F(GridRecordsTest, OverwriteMessages) {
  {
    GridHolder h(textKey());
    h.open();
    h.fill({"1", "a", "b"});
    h.click(kOverwrite);  // no record yet
    EXPECT_EQ(takeMessages(), std::vector<int>{904});
    EXPECT_EQ(h.list().usedRowCount(), 0);
    EXPECT_EQ(h.fields(), (std::vector<std::string>{"1", "a", "b"}));
  }
  {
    GridHolder h(textKey());
    h.open({{"1", "a", "b"}});
    h.fill({"5", "a", "b"});
    h.click(kOverwrite);  // nothing selected, a key no record has
    ASSERT_EQ(backend.messages.size(), 1u);
    EXPECT_EQ(backend.messages[0].number, 907);
    EXPECT_EQ(backend.messages[0].text, "上書きできません、同じ 供試体No. がありません.");
    backend.messages.clear();
    // A current row outside the grid.
    EXPECT_EQ(h.grid.OverwriteRecord(7, 1, 1), 0);
    EXPECT_EQ(h.grid.OverwriteRecord(0, 1, 1), 0);
    EXPECT_EQ(takeMessages(), (std::vector<int>{905, 905}));
    EXPECT_EQ(h.cell(1, 2), "a");
  }
}

// Delete asks nothing. It shifts the rows below up, keeps the row count at 4, clears the fields,
// re-enables add and refocuses 1000.
TEST_F(GridRecordsTest, DeleteRemovesTheSelectedRowWithoutAQuestion) {
  GridHolder h(textKey(4));
  h.open({{"1", "a", "b"}, {"2", "c", "d"}, {"3", "e", "f"}});
  h.clickCell(2, 1);
  h.click(kDelete);
  EXPECT_TRUE(backend.messages.empty());
  EXPECT_EQ(h.list().rowCount(), 4);
  EXPECT_EQ(h.cell(2, 1), "3");
  EXPECT_EQ(h.cell(3, 1), "");
  EXPECT_EQ(h.fields(), (std::vector<std::string>{"", "", ""}));
  EXPECT_TRUE(h.item(kAdd).enabled);
  EXPECT_EQ(h.focusId(), 1000);
  EXPECT_EQ(h.grid.state().changed, 1);
  // The first delete cleared the selection, so this click changes nothing.
  h.click(kDelete);  // nothing selected: nothing happens
  EXPECT_EQ(h.cell(1, 1), "1");
}

// Prev on the first row and Next on the last used row do nothing, and changed stays 0. Prev on row
// 3 swaps whole records with row 2, and the selection follows. Then Prev moves "3" to row 1, and
// Next returns it to row 2.
TEST_F(GridRecordsTest, MovesShiftTheSelectedRow) {
  GridHolder h(textKey());
  h.open({{"1", "a", "b"}, {"2", "c", "d"}, {"3", "e", "f"}});
  h.clickCell(1, 1);
  h.click(kPrev);  // the first row: nothing
  EXPECT_EQ(h.cell(1, 1), "1");
  EXPECT_EQ(h.grid.state().changed, 0);
  h.clickCell(3, 1);
  h.click(kNext);  // the last used row: nothing
  EXPECT_EQ(h.cell(3, 1), "3");
  EXPECT_EQ(h.cell(4, 1), "");
  h.click(kPrev);
  EXPECT_EQ(h.cell(2, 1), "3");
  EXPECT_EQ(h.cell(2, 3), "f");
  EXPECT_EQ(h.cell(3, 1), "2");
  EXPECT_EQ(h.grid.GetSelectedRow(), 1);
  EXPECT_EQ(h.grid.state().changed, 1);
  EXPECT_EQ(h.fields(), (std::vector<std::string>{"3", "e", "f"}));  // fields unchanged
  h.click(kPrev);
  h.click(kNext);
  EXPECT_EQ(h.cell(1, 1), "1");
  EXPECT_EQ(h.cell(2, 1), "3");
  EXPECT_EQ(h.grid.GetSelectedRow(), 1);
  EXPECT_TRUE(backend.messages.empty());
}

// The record shown in the fields stays the current one when it moves, so a
// field edit afterwards changes that record and not its new neighbour.
TEST_F(GridRecordsTest, AFieldEditAfterAMoveChangesTheMovedRecord) {
  // After Prev, record "2" sits in row 1. The edit to field 1001 lands there, not on record "1",
  // which is now in row 2.
  GridHolder h(noKey());
  h.open({{"1", "a", "b"}, {"2", "c", "d"}});
  h.clickCell(2, 1);
  h.click(kPrev);
  h.type(1001, "changed");
  h.leave();
  EXPECT_EQ(h.cell(1, 2), "changed");
  EXPECT_EQ(h.cell(2, 2), "a");
}

// addToggleField is the key field 1000. A field edit on the clicked row is written back when the
// field is left, while the key still matches that row.
TEST_F(GridRecordsTest, LeavingAFieldUpdatesTheSelectedRecordWhileItsKeyHolds) {
  GridProfile p = textKey();
  p.addToggleField = 1000;
  GridHolder h(p);
  h.open({{"1", "a", "b"}, {"", "c", "d"}});
  h.clickCell(1, 1);
  h.type(1001, "a2");
  h.leave();
  EXPECT_EQ(h.cell(1, 2), "a2");
  EXPECT_EQ(h.grid.state().changed, 1);
  // A new key is not taken over by leaving the field: the typing was the
  // next record's, the record gets back what it held when it was clicked,
  // and add adds the fields.
  h.type(1000, "9");
  // The key now reads 9. Leaving restores row 1 to its clicked-time "1","a", even though it had
  // been given "a2", and enables add for the new key.
  h.type(1001, "a3");
  h.leave();
  EXPECT_EQ(h.cell(1, 1), "1");
  EXPECT_EQ(h.cell(1, 2), "a");
  EXPECT_TRUE(h.item(kAdd).enabled);
  // A record whose key cell is empty takes the fields, key included.
  h.clickCell(2, 2);
  // Row 2 has an empty key cell, so leaving writes the fields into it, the new key 5 included.
  h.type(1000, "5");
  h.leave();
  EXPECT_EQ(h.cell(2, 1), "5");
  // With no record current the key field enables add again.
  h.click(kOverwrite);
  // The overwrite above cleared the current row. A key typed now writes nowhere and re-enables
  // add.
  h.type(1000, "6");
  h.leave();
  EXPECT_TRUE(h.item(kAdd).enabled);
  EXPECT_EQ(h.cell(2, 1), "5");
}

// itemDataField 3 stores field 3's text as the row's item data, separate from the cell. ItemData
// takes 0-based rows, while clickCell takes 1-based ones. After SetCellText shortens the cell, the
// field still shows the stored text.
TEST_F(GridRecordsTest, RowItemDataTravelsWithItsRow) {
  GridProfile p = textKey();
  p.itemDataField = 3;  // the field shows the row's own text, not the cell
  GridHolder h(p);
  h.open();
  h.fill({"1", "a", "readings one"});
  h.click(kAdd);
  h.fill({"2", "b", "readings two"});
  h.click(kAdd);
  EXPECT_EQ(h.grid.ItemData(0), "readings one");
  h.grid.SetCellText(0, 2, "short");
  h.clickCell(1, 1);
  EXPECT_EQ(h.getText(1002), "readings one");
  h.clickCell(2, 1);
  // Prev swaps rows 1 and 2, and their item data swaps with them.
  h.click(kPrev);
  EXPECT_EQ(h.grid.ItemData(0), "readings two");
  h.clickCell(1, 1);
  // Deleting row 1 shifts row 2 up with its item data. The unused row 5 returns "".
  h.click(kDelete);
  EXPECT_EQ(h.grid.ItemData(0), "readings one");
  EXPECT_EQ(h.grid.ItemData(5), "");
}

// For a codeCharFields control, leaving it cuts the text to its leading code. "0  よこ置き" becomes
// "0" in both the field and the cell.
TEST_F(GridRecordsTest, ACodedFieldKeepsItsCode) {
  GridProfile p = pairKey();
  p.codeCharFields = {1003};
  GridHolder h(p);
  h.open({{"1", "1", "t"}});
  h.clickCell(1, 1);
  h.type(1003, "0  よこ置き");
  h.leave();
  EXPECT_EQ(h.getText(1003), "0");
  EXPECT_EQ(h.cell(1, 3), "0");
}

// A 200-row reading grid whose add button 1064 is made as a control. After an add, the fields
// clear except 1017 (keepOnClear). The readingFlag hook picks the focus: 1 gives 1016, 0 gives
// 1015.
TEST_F(GridRecordsTest, ReadingGridAddKeepsTheCarriedFields) {
  GridProfile p;
  p.records = 200;
  p.fields = 4;
  p.columns = {{1, 1015, 50, "サイクル"}, {1, 1016, 50, "時刻"}, {1, 1017, 50, "No."}, {2, 1018, 50, "読み"}};
  p.keyRules = {{2, true, true}};
  p.addButton = 1064;
  p.readingAdd = true;
  p.keepOnClear = {1017};
  struct Case {
    int flag;
    int focus;
  } cases[] = {{1, 1016}, {0, 1015}};
  for (const auto& c : cases) {
    GridHolder h(p);
    h.addControl(plat::ControlKind::Button, 1064);
    h.grid.hooks.readingFlag = [&c] { return c.flag; };
    h.open({{"1", "9.00", "1", "0.5"}});
    h.fill({"1", "9.10", "1", "0.7"});
    h.click(1064);
    EXPECT_EQ(h.cell(2, 2), "9.10");
    EXPECT_EQ(h.fields(), (std::vector<std::string>{"", "", "1", ""}));
    EXPECT_EQ(h.grid.GetSelectedRow(), -1);
    EXPECT_EQ(h.grid.state().currentRow, 0);
    EXPECT_EQ(h.focusId(), c.focus);
  }
  // 200 used rows: refused with 902, the fields stay.
  GridRecords full;
  // 200 used rows fill the grid, so the add is refused with 902 and the staged fields remain.
  for (int i = 0; i < 200; ++i) full.push_back({"1", std::to_string(i), "1", "0"});
  GridHolder h(p);
  h.addControl(plat::ControlKind::Button, 1064);
  h.open(full);
  h.fill({"2", "9.99", "1", "0.7"});
  h.click(1064);
  EXPECT_EQ(takeMessages(), std::vector<int>{902});
  EXPECT_EQ(h.fields(), (std::vector<std::string>{"2", "9.99", "1", "0.7"}));
}

}  // namespace
}  // namespace grid_test
