// A click on a grid does not silently replace what a person typed into its
// entry fields: text that the current record does not hold (a field
// without the kill-focus sync, a changed key, fields typed while no record
// is shown) makes a click on another record ask 132 first. Yes keeps the
// fields and their text and shows nothing else; No shows the clicked
// record. A field the sync already wrote into the shown record is held by
// it: the click asks nothing.
#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"
#include "tools/scenario/scenario_runner.h"

namespace {

using testing_support::quoted;

struct Case {
  const char* program;
  const char* open;  // steps that open a grid dialog ("" on the form)
  int list;
  const char* shown;  // the cell clicked first ("ROW COL"; "": no record shown)
  int field;          // typed with a text no record holds
  const char* text;
  const char* other;      // a cell of another stored record
  int check;              // a field that tells the records apart
  const char* before;     // its text before the click (and after Yes)
  const char* after;      // its text once the other record is shown (No)
  const char* question;   // the text of 132
  const char* syncShown;  // the cell of the record the sync case shows
  int syncField;          // a field the sync writes into the shown record
  const char* syncText;
  const char* sheet = "round_trip.scn";  // the scenario whose drives hold a full sheet
};

constexpr const char* kPlain = "データが変更されましたが、追加や上書きしますか？";

const Case kCases[] = {
    // ρs has no kill-focus sync.
    {"Ptden", "", 1087, "1 1", 1021, "2.700", "1 2", 1002, "P-12", "P-15", kPlain, "1 1", 1003, "99.9"},
    // A new key is taken into no row.
    {"Cgprm", "", 1087, "2 1", 1000, "7", "1 1", 1001, "49.5", "50.0", kPlain, "2 1", 1001, "48.8"},
    // A gauge reading the sync leaves alone.
    {"Pltld", "", 1087, "1 1", 1019, "9", "2 1", 1015, "9.00", "9.05", kPlain, "1 1", 1018, "9.99"},
    // Typed while no row is shown.
    {"Prsmt", "", 1087, "", 1014, "9.9", "2 1", 1006, "", "100", kPlain, "1 1", 1015, "9.9"},
    // A loaded sheet leaves no specimen current: the typing is no record's.
    {"Trxcs", "", 1087, "", 1021, "7", "1 1", 1020, "", "1", kPlain, "1 2", 1022, "9.9"},
    // A grid dialog: a new key is taken into no row (the question names
    // readings only while some are pending).
    {"Dbshr", "click 1078\n", 1087, "1 1", 1002, "3", "2 1", 1002, "3", "2", kPlain, "1 1", 1003, "9.9"},
};

// Runs `steps` on the program with its full sheet loaded (and its dialog open).
scenario::Result run(const Case& c, const std::string& steps) {
  const std::string text = testing_support::scenarioOpening(c.program, c.sheet) + c.open + steps;
  return scenario::runScenario(text, testing_support::programScenarioDir(c.program));
}

std::string click(const Case& c, const std::string& cell) {
  return cell.empty() ? std::string() : "cell " + std::to_string(c.list) + " " + cell + " click\n";
}

std::string expectText(int id, const std::string& text) {
  return "expect-text " + std::to_string(id) + " " + quoted(text) + "\n";
}

// The record shown, a text typed that it does not hold, the other record clicked.
std::string typedThenClicked(const Case& c, const char* answer) {
  return click(c, c.shown) + "type " + std::to_string(c.field) + " " + quoted(c.text) + "\nleave\n" + "answer " +
         answer + "\n" + click(c, c.other) + "expect-message 132 " + quoted(c.question) + "\n";
}

TEST(GridClickTyping, YesKeepsTheTypedEntry) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.program);
    const scenario::Result r =
        run(c, typedThenClicked(c, "yes") + expectText(c.field, c.text) + expectText(c.check, c.before));
    EXPECT_TRUE(r.passed) << "line " << r.line << ": " << r.message;
  }
}

TEST(GridClickTyping, NoShowsTheClickedRecord) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.program);
    const scenario::Result r = run(c, typedThenClicked(c, "no") + expectText(c.check, c.after));
    EXPECT_TRUE(r.passed) << "line " << r.line << ": " << r.message;
  }
}

// What the field sync wrote into the shown record is kept there: the click
// shows the other record without a word, and the first one holds the text.
TEST(GridClickTyping, AFieldTheSyncWroteAsksNothing) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.program);
    const std::string steps = click(c, c.syncShown) + "type " + std::to_string(c.syncField) + " " + quoted(c.syncText) +
                              "\nleave\n" + click(c, c.other) + "expect-no-message\n" + expectText(c.check, c.after) +
                              click(c, c.syncShown) + "expect-no-message\n" + expectText(c.syncField, c.syncText);
    const scenario::Result r = run(c, steps);
    EXPECT_TRUE(r.passed) << "line " << r.line << ": " << r.message;
  }
}

}  // namespace
