// The record rules of the column-entry grid, one table run through both
// twin programs (Ptden, Wtcnt) as a person drives them: add, a stored key
// typed, overwrite by key, the current column after an overwrite and
// column delete. Each case is a scenario; the programs' own ids and sample
// keys go into its placeholders.
#include <gtest/gtest.h>

#include <string>

#include "framework/text/text_helpers.h"
#include "support/test_support.h"
#include "tools/scenario/scenario_runner.h"

namespace {

struct Program {
  const char* id;
  const char* add;
  const char* overwrite;
  const char* remove;
  const char* text902;
  const char* keys[3];    // the sample keys of the full fixture
  const char* item2[3];   // and their second items
};

const Program kPrograms[] = {
    {"Ptden", "1045", "1047", "1046", "最大行数です. 追加できません.", {"P-12", "P-15", "P-21"},
     {"35.412", "36.001", "34.950"}},
    {"Wtcnt", "1024", "1045", "1025", "最大行数または最大列数です. 追加できません.", {"A-3", "A-7", "B-1"},
     {"85.20", "86.02", "84.77"}},
};

struct Case {
  const char* what;
  const char* fixture;
  const char* steps;
};

// {ADD}, {OVW}, {DEL}: the buttons; {902}: that message's text; {K1}..{K3}
// and {I1}..{I3}: key and second item of the full fixture's samples.
const Case kCases[] = {
    {"add to a full grid: 902, nothing added, Cancel then asks 130", "full", R"(
type 1003 "x"
answer ok
click {ADD}
expect-message 902 "{902}"
expect-cell 1087 1 3 "{K3}"
expect-cell 1087 2 1 "{I1}"
answer no
click 1001
expect-message 130
expect-open
)"},
    {"a stored key typed shows its column, add off; overwrite corrects it", "new", R"(
type 1002 "A"
type 1003 "1"
click {OVW}
expect-cell 1087 1 1 "A"
expect-cell 1087 2 1 "1"
expect-enabled {ADD} 1
expect-text 1002 ""
type 1002 "A"
leave
expect-text 1003 "1"
expect-enabled {ADD} 0
type 1003 "2"
click {OVW}
expect-no-message
expect-cell 1087 1 1 "A"
expect-cell 1087 2 1 "2"
expect-cell 1087 1 2 ""
expect-text 1003 ""
expect-focus 1002
)"},
    {"an entry typed into the fresh column is added once, unasked", "new", R"(
type 1003 "1"
click {ADD}
expect-no-message
expect-cell 1087 2 1 "1"
expect-cell 1087 2 2 ""
)"},
    {"overwrite with the key of another column writes that column", "full", R"(
cell 1087 1 1 click
expect-text 1002 "{K1}"
type 1002 "{K2}"
type 1003 "99"
click {OVW}
expect-no-message
expect-cell 1087 1 2 "{K2}"
expect-cell 1087 2 2 "99"
expect-cell 1087 1 1 "{K1}"
expect-cell 1087 2 1 "{I1}"
expect-text 1002 ""
expect-enabled {ADD} 1
)"},
    {"overwrite with an unknown key: 907", "full", R"(
cell 1087 1 1 click
type 1002 "ZZ"
answer ok
click {OVW}
expect-message 907 "上書きできません、同じ No. がありません."
expect-text 1002 "ZZ"
expect-cell 1087 1 1 "{K1}"
)"},
    {"overwriting the last used column moves the current column on", "new", R"(
type 1002 "A"
type 1003 "1"
click {OVW}
answer yes
click {DEL}
expect-message 1013
expect-cell 1087 1 1 "A"
expect-cell 1087 2 1 "1"
)"},
    {"delete asks 1013 until the first Yes and blanks without shifting", "full", R"(
cell 1087 1 2 click
answer no
click {DEL}
expect-message 1013
expect-cell 1087 1 2 "{K2}"
answer cancel
click {DEL}
expect-message 1013
answer yes
click {DEL}
expect-message 1013
expect-cell 1087 1 2 ""
expect-cell 1087 2 2 ""
expect-cell 1087 1 3 "{K3}"
expect-rows 1087 2
cell 1087 1 1 click
click {DEL}
expect-no-message
expect-cell 1087 1 1 ""
expect-cell 1087 1 3 "{K3}"
)"},
};

std::string fill(std::string text, const Program& p) {
  const std::pair<std::string, std::string> subs[] = {
      {"{ADD}", p.add}, {"{OVW}", p.overwrite}, {"{DEL}", p.remove}, {"{902}", p.text902},
      {"{K1}", p.keys[0]}, {"{K2}", p.keys[1]}, {"{K3}", p.keys[2]},
      {"{I1}", p.item2[0]}, {"{I2}", p.item2[1]}, {"{I3}", p.item2[2]},
  };
  for (const auto& [from, to] : subs) text = vemtra::ReplaceAll(text, from, to);
  return text;
}

TEST(SampleGridRules, OneTableOverBothPrograms) {
  for (const Program& p : kPrograms)
    for (const Case& c : kCases) {
      const std::string dir = testing_support::autotestsDir() + "/lab-physical/" + p.id;
      const std::string text = "program " + std::string(p.id) + "\ndrive C fixtures/" + c.fixture + "/c\nstart\n" +
                               fill(c.steps, p) + "expect-no-message\n";
      const scenario::Result r = scenario::runScenario(text, dir);
      EXPECT_TRUE(r.passed) << p.id << ": " << c.what << ": line " << r.line << ": " << r.message;
    }
}

}  // namespace
