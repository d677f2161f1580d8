// Typing counts in every dialog, wherever the field stands: text typed
// into a field of a dialog makes its Cancel ask 130, as its close box (the
// dialog's Cancel, as the window system sends it) and Esc do; No keeps the
// dialog and the text, Yes closes it.
#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"
#include "tools/scenario/scenario_runner.h"

namespace {

struct Case {
  const char* program;
  const char* open;     // the steps that open the dialog
  const char* caption;  // its caption
  int field;            // a field of the dialog
  const char* back;     // a check that the dialog has closed
};

const Case kCases[] = {
    // the single-graph dialog
    {"Ucmpr", "click 1048", "Ucmpr > グラフ情報", 1006, "expect-text 1049 \"1,1,応力-ひずみ曲線\""},
    // dialogs of typed fields only
    {"Sndrp", "click 1078", "Sndrp > 較正", 1003, "expect-enabled 1062 1"},
    {"Trxcs", "click 1067", "Trxcs > 粒度階", 1003, "expect-enabled 1000 1"},
    {"Cbrfd", "click 1031", "Cbrfd > 測定", 1081, "expect-enabled 1062 1"},
    {"Cyliq", "click 1067", "Cyliq > 波形記録 軸ひずみデータ", 1003, "expect-enabled 1056 1"},
    {"Cbrlb", "click 1031\nclick 1100", "Cbrlb > CBR > 貫入試験", 1004, "expect-caption \"Cbrlb > CBR試験\""},
    {"Grdtn", "click 1001", "Grdtn > 粒径加積曲線", 1003, "expect-enabled 1062 1"},
    // grid dialogs: a field outside the grid
    {"Grdtn", "click 1077", "Grdtn > ふるい分析", 1016, "expect-enabled 1062 1"},
};

TEST(DialogTyping, CancelTheCloseBoxAndEscAskAndNoKeepsTheText) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.caption);
    const std::string caption = "expect-caption \"" + std::string(c.caption) + "\"\n";
    const std::string field = std::to_string(c.field);
    const std::string text = testing_support::scenarioOpening(c.program, "round_trip.scn") + c.open + "\n" + caption +
                             "type " + field + " \"7x\"\nanswer no\nclick 2\nexpect-message 130\n" + caption +
                             "expect-text " + field + " \"7x\"\nanswer no\ndialog-cancel\nexpect-message 130\n" +
                             caption + "answer yes\nkey Esc\nexpect-message 130\n" + c.back + "\nexpect-no-message\n";
    const scenario::Result r = scenario::runScenario(text, testing_support::programScenarioDir(c.program));
    EXPECT_TRUE(r.passed) << "line " << r.line << ": " << r.message;
  }
}

// Typing a field's text back to what it showed is no change: the way out
// asks nothing.
TEST(DialogTyping, TypingTheTextBackAsksNothing) {
  const Case& c = kCases[0];
  const std::string text = testing_support::scenarioOpening(c.program, "round_trip.scn") + c.open +
                           "\ntype 1006 \"x\"\ntype 1006 \"応力-ひずみ曲線\"\ndialog-cancel\nexpect-no-message\n" +
                           c.back + "\n";
  const scenario::Result r = scenario::runScenario(text, testing_support::programScenarioDir(c.program));
  EXPECT_TRUE(r.passed) << "line " << r.line << ": " << r.message;
}

}  // namespace
