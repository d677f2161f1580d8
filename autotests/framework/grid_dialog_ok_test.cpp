// A grid dialog's OK does not drop an entry typed into its entry fields
// and not kept: an entry without its key, or one whose key is no number
// where the key is a number, makes OK ask 132, as the form's OK does. Yes
// keeps the dialog open with the fields as typed; No closes it without the
// entry. A stored record's key typed shows that record, so a value typed
// after it is the record's own; what the field sync wrote into a shown
// record is kept, and OK asks nothing. Dialogs of both grid shapes, one
// level down included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"
#include "tools/scenario/scenario_runner.h"

namespace {

using testing_support::quoted;

struct Entry {
  int id;
  const char* text;
};
using Entries = std::vector<Entry>;

struct Case {
  const char* program;
  const char* open;   // steps that open the dialog from the form
  const char* again;  // steps that open it again once it closed
  const char* caption;
  int rows;                              // the records it opens with (rows, or columns)
  Entries noKey;                         // typed without a key
  Entries badKey;                        // a key that is no number (none where the key is text)
  Entries otherValue;                    // a stored record's key with another value
  const char* stored;                    // the cell "ROW COL" of that value as stored...
  const char* storedText;                // ...and its text
  const char* shown;                     // a cell clicked to show a record
  Entry synced;                          // then typed into a field of it and left
  const char* syncedCell;                // where the record holds it
  const char* sheet = "round_trip.scn";  // the scenario whose drives hold a full sheet
};

const Case kCases[] = {
    // The graph dialog (row records, two number keys).
    {"Cnscr",
     "click 1041\nfocus 1087\nkey Down\n",
     "click 1041\n",
     "Cnscr > グラフ情報",
     3,
     {{1003, "圧密曲線"}, {1002, "GR0101.TIF"}},
     {{1000, "x"}, {1001, "1"}, {1003, "圧密曲線"}},
     {{1000, "1"}, {1001, "1"}, {1003, "変えた題"}},
     "1 3",
     "圧密量-時間",
     "1 1",
     {1003, "変えた題"},
     "1 3"},
    // The holes of the measurement dialog (column records, a number key).
    {"Wtrrp",
     "click 1033\n",
     "click 1033\n",
     "Wtrrp > 測定データ",
     2,
     {{1003, "0.12"}},
     {{1002, "x"}, {1003, "0.12"}},
     {{1002, "1"}, {1003, "0.12"}},
     "2 1",
     "0.15",
     "1 1",
     {1003, "0.16"},
     "2 1"},
    // The sieves of the sieve analysis (row records, a real key).
    {"Grdtn",
     "click 1077\nfocus 1087\nkey Down\n",
     "click 1077\n",
     "Grdtn > ふるい分析",
     3,
     {{1026, "9"}},
     {{1025, "x"}, {1026, "9"}},
     {{1025, "75"}, {1026, "9"}},
     "1 2",
     "1",
     "1 1",
     {1026, "9"},
     "1 2"},
    // The consolidation stages (column records, a text key).
    {"Trxun",
     "cell 1087 2 1 click\nclick 1020\n",
     "click 1020\n",
     "Trxun > 圧密過程",
     1,
     {{1001, "210"}},
     {},
     {{1000, "1"}, {1001, "210"}},
     "2 1",
     "200",
     "1 1",
     {1001, "210"},
     "2 1"},
    // One level down: a specimen's consolidation readings (a real key).
    {"Dbshr",
     "click 1078\ncell 1087 1 1 click\nclick 1062\nfocus 1087\nkey Down\n",
     "click 1062\n",
     "Dbshr > 供試体 > 圧密過程",
     3,
     {{1005, "0.099"}},
     {{1003, "x"}, {1005, "0.099"}},
     {{1003, "1"}, {1005, "0.099"}},
     "2 3",
     "0.052",
     "2 1",
     {1005, "0.099"},
     "2 3"},
    // One level down: a specimen's measurement stages (column records).
    {"Wrtnt",
     "click 1016\ncell 1087 1 1 click\nclick 1000\n",
     "click 1000\n",
     "Wrtnt > 吸引法加圧法 > 測定",
     2,
     {{1006, "77"}},
     {{1005, "x"}, {1006, "77"}},
     {{1005, "1"}, {1006, "77"}},
     "2 1",
     "10",
     "1 1",
     {1006, "77"},
     "2 1"},
    // One level down: a specimen's loading stages (column records).
    {"Cydef",
     "click 1097\ncell 1087 1 1 click\nclick 1097\n",
     "click 1097\n",
     "Cydef > 供試体 > 載荷",
     3,
     {{1001, "0.77"}},
     {{1000, "x"}, {1001, "0.77"}},
     {{1000, "1"}, {1001, "0.77"}},
     "2 1",
     "0.01",
     "1 1",
     {1001, "0.77"},
     "2 1"},
};

scenario::Result run(const Case& c, const std::string& steps) {
  const std::string text = testing_support::scenarioOpening(c.program, c.sheet) + c.open + steps;
  return scenario::runScenario(text, testing_support::programScenarioDir(c.program));
}

std::string typed(const Entries& entries) {
  std::string steps;
  for (const Entry& e : entries) steps += "type " + std::to_string(e.id) + " " + quoted(e.text) + "\n";
  return steps;
}

std::string expectTexts(const Entries& entries) {
  std::string steps;
  for (const Entry& e : entries) steps += "expect-text " + std::to_string(e.id) + " " + quoted(e.text) + "\n";
  return steps;
}

std::string expectCaption(const Case& c) { return "expect-caption " + quoted(c.caption) + "\n"; }

std::string expectCell(const std::string& cell, const std::string& text) {
  return "expect-cell 1087 " + cell + " " + quoted(text) + "\n";
}

// The entry typed, OK: Yes keeps the dialog and the fields; OK again, and
// No closes it. Opened again it holds its records as they were.
std::string askedTwice(const Case& c, const Entries& entry) {
  return typed(entry) + "answer yes\nclick 1\nexpect-message 132\n" + expectCaption(c) + expectTexts(entry) +
         "answer no\nclick 1\nexpect-message 132\n" + c.again + expectCaption(c) + "expect-rows 1087 " +
         std::to_string(c.rows) + "\n" + expectCell(c.stored, c.storedText) + "expect-no-message\n";
}

TEST(GridDialogOk, AnEntryNotKeptAsks132) {
  for (const Case& c : kCases) {
    const std::vector<std::pair<const char*, const Entries*>> entries = {{"no key", &c.noKey},
                                                                         {"key no number", &c.badKey}};
    for (const auto& [what, entry] : entries) {
      if (entry->empty()) continue;
      SCOPED_TRACE(std::string(c.program) + ": " + what);
      const scenario::Result r = run(c, askedTwice(c, *entry));
      EXPECT_TRUE(r.passed) << "line " << r.line << ": " << r.message;
    }
  }
}

// A dialog opens with no record current: a stored record's key typed shows
// that record, and what is typed after it is the record's own, as after a
// click on it.
TEST(GridDialogOk, AStoredKeyTypedShowsItsRecord) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.program);
    const std::string steps = typed(c.otherValue) + "leave\nclick 1\nexpect-no-message\n" + c.again +
                              expectCaption(c) + "expect-rows 1087 " + std::to_string(c.rows) + "\n" +
                              expectCell(c.stored, c.otherValue.back().text) + "expect-no-message\n";
    const scenario::Result r = run(c, steps);
    EXPECT_TRUE(r.passed) << "line " << r.line << ": " << r.message;
  }
}

TEST(GridDialogOk, WhatTheFieldSyncWroteAsksNothing) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.program);
    const std::string steps = "cell 1087 " + std::string(c.shown) + " click\n" + typed({c.synced}) +
                              "leave\nclick 1\nexpect-no-message\n" + c.again + expectCaption(c) +
                              expectCell(c.syncedCell, c.synced.text) + "expect-no-message\n";
    const scenario::Result r = run(c, steps);
    EXPECT_TRUE(r.passed) << "line " << r.line << ": " << r.message;
  }
}

}  // namespace
