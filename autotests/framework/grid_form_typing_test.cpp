// Typing counts on every form with a grid: text typed into a field outside
// the grid makes Cancel ask 130 (No keeps the program and the text), with
// the program's full sheet loaded; a click that only shows a loaded record
// in the entry fields changes nothing, and Cancel closes without a word.
// Ctrl+N, Ctrl+O, the menu's exit and the close box ask the same question.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/app/program_table.h"
#include "framework/view/data_sheet_view.h"
#include "support/test_support.h"
#include "tools/scenario/scenario_runner.h"

namespace {

using testing_support::quoted;

struct Case {
  const char* program;
  int cancel;  // the form's Cancel button
  int field;   // a field outside the grid
  const char* text;
  int list;                              // the grid whose first record a click shows
  const char* sheet = "round_trip.scn";  // the scenario whose drives hold a full sheet
};

// Every program whose form holds a grid.
const Case kCases[] = {
    // column-entry grids
    {"Ptden", 1001, 1093, "9.99", 1087},
    {"Wtcnt", 1001, 1095, "memo", 1087},
    {"Shrnk", 1001, 1095, "memo", 1087},
    {"Lqplm", 1001, 1094, "99.9", 1087},
    {"Wtden", 1045, 1035, "9.99", 1087},
    {"Wrtnt", 1074, 1107, "memo", 1087},
    {"Crctr", 1059, 1107, "memo", 1087},
    {"Rigau", 1033, 1031, "memo", 1087},
    {"Cnsil", 1063, 1095, "memo", 1087},
    {"Lbprm", 1063, 1095, "memo", 1087},
    {"Cyliq", 1057, 1107, "memo", 1087},
    {"Torsh", 1074, 1107, "memo", 1087},
    {"Trxun", 1017, 1107, "memo", 1087},
    {"Hcspc", 1001, 1107, "memo", 1087},
    {"Trxcs", 1001, 1107, "memo", 1087},
    {"Trxsp", 1001, 1095, "memo", 1087},
    // row grids
    {"Gwlvl", 1001, 1002, "9.9", 1087},
    {"Pzmtr", 1028, 1095, "memo", 1087},
    {"Cgprm", 1028, 1007, "15", 1087},
    {"Rkprm", 1062, 1040, "memo", 1087},
    {"Lgtst", 1063, 1038, "memo", 1087},
    {"Stplt", 1062, 1040, "memo", 1087},
    {"Xarms", 1062, 1077, "memo", 1087},
    {"Extns", 1062, 1040, "memo", 1087, "over97.scn"},
    {"Slpsg", 1062, 1040, "memo", 1087},
    {"Pltld", 1063, 1011, "memo", 1087},
    {"Ucmpr", 1063, 1095, "memo", 1087},
    {"Cmpct", 1063, 1095, "memo", 1087},
    {"Dycon", 1001, 1095, "memo", 1087},
    {"Prsmt", 1022, 1029, "memo", 1087},
    {"Swsnd", 1001, 1095, "memo", 1087},
    {"Mccpt", 1001, 1095, "memo", 1087},
    {"Ptcon", 1001, 1095, "memo", 1087},
};

// Runs `steps` on the program with its full sheet loaded.
scenario::Result run(const Case& c, const std::string& steps) {
  const std::string text = testing_support::scenarioOpening(c.program, c.sheet) + steps;
  return scenario::runScenario(text, testing_support::programScenarioDir(c.program));
}

std::string typed(const Case& c) { return "type " + std::to_string(c.field) + " " + quoted(c.text) + "\n"; }

TEST(GridFormTyping, AFieldOutsideTheGridMakesCancelAsk) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.program);
    const std::string cancel = "click " + std::to_string(c.cancel) + "\n";
    const scenario::Result r = run(c, typed(c) + "answer no\n" + cancel + "expect-message 130\nexpect-open\n" +
                                          "expect-text " + std::to_string(c.field) + " " + quoted(c.text) + "\n" +
                                          "answer yes\n" + cancel + "expect-message 130\nexpect-closed\n");
    EXPECT_TRUE(r.passed) << "line " << r.line << ": " << r.message;
  }
}

TEST(GridFormTyping, ShowingARecordChangesNothing) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.program);
    const scenario::Result r = run(c, "cell " + std::to_string(c.list) + " 1 1 click\nclick " +
                                          std::to_string(c.cancel) + "\nexpect-no-message\nexpect-closed\n");
    EXPECT_TRUE(r.passed) << "line " << r.line << ": " << r.message;
  }
}

// The other ways out ask the same question, and No keeps the text.
TEST(GridFormTyping, EveryWayOutAsks) {
  const Case& gwlvl = kCases[16];
  ASSERT_STREQ(gwlvl.program, "Gwlvl");
  for (const char* way : {"key Ctrl+N", "key Ctrl+O", "menu 57665", "close-box"}) {
    SCOPED_TRACE(way);
    const scenario::Result r =
        run(gwlvl, typed(gwlvl) + "type 1095 \"memo\"\nanswer no\n" + way + "\nexpect-message 130\nexpect-open\n" +
                       "expect-text 1002 \"9.9\"\nexpect-text 1095 \"memo\"\n");
    EXPECT_TRUE(r.passed) << "line " << r.line << ": " << r.message;
  }
}

// The table holds every program whose OK is a grid form's.
TEST(GridFormTyping, TheTableHoldsEveryGridProgram) {
  std::set<std::string> inTable;
  for (const Case& c : kCases) inTable.insert(c.program);
  for (const vemtra::ProgramInfo& p : vemtra::allPrograms()) {
    const auto form = vemtra::DefaultOkForm(p.id, false);
    const bool grid = form != vemtra::OkForm::TableDriven && form != vemtra::OkForm::TableDrivenNoSettings;
    EXPECT_TRUE(!grid || inTable.count(p.id)) << p.id;
  }
}

}  // namespace
