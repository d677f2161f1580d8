// A value the program works out from others follows the inputs a person
// changes, on every program that works one out: an input typed so that
// the value cannot be worked out empties it (where the program's rule keeps
// the value then, it stays), and a stored value whose factors are missing
// survives a click on its record and a focus pass through the fields.
#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"
#include "tools/scenario/scenario_runner.h"

namespace {

struct Case {
  const char* program;
  const char* drives;  // the scenario of the program's folder whose drives it starts on
  const char* what;
  const char* steps;  // a person's steps, and what they leave
};

const Case kCases[] = {
    // ---- a typed input that yields nothing ----------------------------------------
    {"Pzmtr", "typed.scn", "a reading of letters empties Pw, in the field and in the added row",
     "type 1012 \"0.25\"\ntype 1013 \"100\"\nclick 1031\nclick 1038\nfocus 1087\nkey Down\n"
     "type 1018 \"9.01\"\ntype 1020 \"60\"\ntype 1021 \"121\"\nleave\nexpect-text 1022 \"5.2\"\n"
     "type 1020 \"60.1\"\ntype 1021 \"abc\"\nleave\nexpect-text 1022 \"\"\n"
     "click 1064\nexpect-cell 1087 1 4 \"abc\"\nexpect-cell 1087 1 5 \"\"\n"},
    {"Mccpt", "typed.scn", "a reading of letters empties Qrd",
     "click 1022\nfocus 1087\nkey Down\ntype 1005 \"2.0\"\ntype 1011 \"0.20\"\ntype 1013 \"10\"\nleave\n"
     "expect-text 1014 \"20\"\ntype 1013 \"abc\"\nleave\nexpect-text 1014 \"\"\n"},
    {"Mccpt", "typed.scn", "K typed as letters after Qrd was worked out: the added row has no Qrd",
     "click 1022\nfocus 1087\nkey Down\ntype 1005 \"2.0\"\ntype 1011 \"0.20\"\ntype 1013 \"10\"\nleave\n"
     "expect-text 1014 \"20\"\ntype 1005 \"abc\"\nclick 1024\nexpect-cell 1087 1 1 \"0.20\"\n"
     "expect-cell 1087 1 4 \"\"\n"},
    {"Ptcon", "typed.scn", "a reading of letters empties Qrd",
     "click 1022\nfocus 1087\nkey Down\ntype 1005 \"2.0\"\ntype 1011 \"0.20\"\ntype 1013 \"10\"\nleave\n"
     "expect-text 1014 \"20\"\ntype 1013 \"abc\"\nleave\nexpect-text 1014 \"\"\n"},
    {"Pzmtr", "mend.scn", "D edited in its cell to letters empties the row's Pw",
     "cell 1087 2 4 dblclick\ntype 1180 \"abc\"\nleave\nexpect-cell 1087 2 5 \"\"\nexpect-text 1022 \"\"\n"},
    {"Mccpt", "round_trip.scn", "D edited in its cell to letters empties the row's Qrd",
     "click 1022\ncell 1087 1 3 dblclick\ntype 1180 \"abc\"\nleave\nexpect-cell 1087 1 4 \"\"\n"
     "expect-text 1014 \"\"\n"},
    {"Shprm", "ratio.scn", "s / Sp of the unrounded s",
     "type 1010 \"0\"\ntype 1011 \"0.01\"\nclick 1028\ncell 1087 1 1 click\ntype 1003 \"-0.0456\"\nleave\n"
     "expect-text 1005 \"0.046\"\nexpect-text 1006 \"4.560\"\nexpect-cell 1087 1 4 \"4.560\"\n"},
    {"Shprm", "ratio.scn", "a level of letters empties s and the ratio, in the fields and in the shown row",
     "click 1028\ncell 1087 1 1 click\nexpect-text 1005 \"0.350\"\ntype 1003 \"abc\"\nleave\n"
     "expect-text 1005 \"\"\nexpect-text 1006 \"\"\nexpect-cell 1087 1 3 \"\"\nexpect-cell 1087 1 4 \"\"\n"},
    // Their own rules leave the value when it cannot be worked out.
    {"Swsnd", "round_trip.scn", "a depth of letters leaves L",
     "cell 1087 2 1 click\nexpect-text 1010 \"25.0\"\ntype 1007 \"abc\"\nleave\nexpect-text 1010 \"25.0\"\n"},
    {"Dycon", "round_trip.scn", "N of letters leaves Nd",
     "click 1008\ncell 1087 2 1 click\nexpect-text 1006 \"11\"\ntype 1002 \"abc\"\nleave\n"
     "expect-text 1006 \"11\"\n"},
    {"Prsmt", "round_trip.scn", "Pc of letters leaves P",
     "cell 1087 2 1 click\nexpect-text 1008 \"85\"\ntype 1007 \"abc\"\nleave\nexpect-text 1008 \"85\"\n"},
    {"Gwlvl", "mend.scn", "an emptied water level leaves the groundwater level",
     "type 1019 \"12.00\"\ncell 1087 2 1 click\nexpect-text 1015 \"1.00\"\ntype 1014 \"-4.00\"\nleave\n"
     "expect-text 1015 \"8.50\"\ntype 1014 \"\"\nleave\nexpect-text 1015 \"8.50\"\n"},

    // ---- looking: a stored value whose factors are missing ------------------------
    // (Swsnd, Dycon and Prsmt: a factor emptied in its cell, in place.)
    {"Pzmtr", "mend.scn", "a click and a focus pass keep the Pw of a reading without D",
     "cell 1087 1 1 click\nexpect-text 1022 \"7.7\"\nfocus 1021\nleave\nexpect-text 1022 \"7.7\"\n"
     "expect-cell 1087 1 5 \"7.7\"\n"},
    {"Mccpt", "round_trip.scn", "K emptied, then a click and a focus pass keep Qrd",
     "click 1022\ntype 1005 \"\"\ncell 1087 1 1 click\nexpect-text 1014 \"18\"\nfocus 1013\nleave\n"
     "focus 1011\nleave\nexpect-text 1014 \"18\"\nexpect-cell 1087 1 4 \"18\"\n"},
    {"Ptcon", "round_trip.scn", "K emptied, then a click and a focus pass keep Qrd",
     "click 1022\ntype 1005 \"\"\ncell 1087 1 1 click\nexpect-text 1014 \"98\"\nfocus 1013\nleave\n"
     "focus 1011\nleave\nexpect-text 1014 \"98\"\nexpect-cell 1087 1 4 \"98\"\n"},
    {"Shprm", "ratio.scn", "ho and Sp emptied, then a click and a focus pass keep s and the ratio",
     "type 1010 \"\"\ntype 1011 \"\"\nclick 1028\ncell 1087 1 1 click\nfocus 1003\nleave\n"
     "expect-text 1005 \"0.350\"\nexpect-text 1006 \"0.999\"\nexpect-cell 1087 1 3 \"0.350\"\n"
     "expect-cell 1087 1 4 \"0.999\"\n"},
    {"Swsnd", "round_trip.scn", "Na emptied in its cell, then a click and a focus pass keep Nsw",
     "click 1013\ncell 1087 2 2 dblclick\ntype 1180 \"\"\nleave\ncell 1087 2 1 click\nexpect-text 1011 \"48\"\n"
     "focus 1007\nleave\nexpect-text 1011 \"48\"\nexpect-cell 1087 2 5 \"48\"\n"},
    {"Dycon", "round_trip.scn", "N emptied in its cell, then a click and a focus pass keep Nd",
     "click 1008\ncell 1087 2 1 dblclick\ntype 1180 \"\"\nleave\ncell 1087 2 1 click\nexpect-text 1006 \"11\"\n"
     "focus 1002\nleave\nexpect-text 1006 \"11\"\nexpect-cell 1087 2 4 \"11\"\n"},
    {"Prsmt", "round_trip.scn", "Pc emptied in its cell, then a click and a focus pass keep P",
     "cell 1087 2 2 dblclick\ntype 1180 \"\"\nleave\ncell 1087 2 1 click\nexpect-text 1008 \"85\"\n"
     "focus 1007\nleave\nexpect-text 1008 \"85\"\nexpect-cell 1087 2 3 \"85\"\n"},
    {"Gwlvl", "mend.scn", "a click and a focus pass keep the level of a reading without water level",
     "type 1019 \"12.00\"\ncell 1087 1 1 click\nexpect-text 1015 \"8.88\"\nfocus 1014\nleave\n"
     "expect-text 1015 \"8.88\"\nexpect-cell 1087 1 4 \"8.88\"\n"},
};

TEST(ComputedValue, FollowsAPersonsInputAndSurvivesLooking) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.program) + ": " + c.what);
    const std::string text = testing_support::scenarioOpening(c.program, c.drives) + c.steps;
    const scenario::Result r = scenario::runScenario(text, testing_support::programScenarioDir(c.program));
    EXPECT_TRUE(r.passed) << "line " << r.line << ": " << r.message;
  }
}

}  // namespace
