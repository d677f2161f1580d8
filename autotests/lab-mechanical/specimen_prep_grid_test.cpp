// The specimen grids of the preparation forms (one specimen a column) on a
// reloaded sheet: no specimen is current at start-up, so "列削除" blanks
// nothing and a specimen number typed at once starts a new specimen (the
// add button stays enabled, specimen 1 keeps its entries); and Down in a
// cell passes over the item rows that are not edited in place and opens
// the next one, also when that row lies below the rows in view.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/test_support.h"
#include "tools/scenario/scenario_runner.h"

namespace {

struct Program {
  const char* id;
  int keyEntry;        // the specimen number's entry field
  int add;             // "追加"
  int remove;          // "列削除"
  const char* item3;   // item 3 of specimen 1 in the full sheet
  int nextColumn;      // the column after the sheet's specimens
  std::pair<int, int> skips[2];  // Down from item first opens item second (none: 0)
};

const Program kPrograms[] = {
    {"Trxcs", 1020, 1064, 1066, "10.1", 3, {{0, 0}, {0, 0}}},
    {"Hcspc", 1012, 1062, 1064, "10.02", 3, {{21, 23}, {25, 27}}},
    {"Trxsp", 1018, 1024, 1025, "5.02", 4, {{17, 19}, {21, 23}}},
    {"Cyliq", 1010, 1064, 1066, "5.02", 4, {{24, 26}, {27, 29}}},
};

scenario::Result run(const Program& p, const std::string& steps) {
  const std::string dir = testing_support::autotestsDir() + "/lab-mechanical/" + p.id;
  return scenario::runScenario("program " + std::string(p.id) + "\ndrive C fixtures/full/c\nstart\n" + steps, dir);
}

TEST(SpecimenPrepGrid, AReloadedSheetLeavesNoSpecimenCurrent) {
  for (const Program& p : kPrograms) {
    const std::string key = std::to_string(p.keyEntry), add = std::to_string(p.add);
    const std::string next = std::to_string(p.nextColumn);
    const scenario::Result r = run(p, "answer yes\nclick " + std::to_string(p.remove) + "\nexpect-message 1013\n"
                                      "type " + key + " \"9\"\nleave\n"
                                      "expect-enabled " + add + " 1\n"
                                      "expect-cell 1087 1 1 \"1\"\n"
                                      "expect-cell 1087 3 1 \"" + p.item3 + "\"\n"
                                      "click " + add + "\nexpect-no-message\n"
                                      "expect-cell 1087 1 " + next + " \"9\"\n"
                                      "expect-cell 1087 1 1 \"1\"\n");
    EXPECT_TRUE(r.passed) << p.id << ": line " << r.line << ": " << r.message;
  }
}

TEST(SpecimenPrepGrid, DownPassesTheItemsNotEditedInPlace) {
  for (const Program& p : kPrograms)
    for (const auto& [from, to] : p.skips) {
      if (from == 0) continue;
      const std::string f = std::to_string(from), t = std::to_string(to);
      const scenario::Result r = run(p, "cell 1087 " + f + " 1 dblclick\n"
                                        "type 1180 \"x1\"\nkey Down\n"
                                        "type 1180 \"x2\"\nkey Down\n"
                                        "expect-cell 1087 " + f + " 1 \"x1\"\n"
                                        "expect-cell 1087 " + t + " 1 \"x2\"\n");
      EXPECT_TRUE(r.passed) << p.id << " from " << from << ": line " << r.line << ": " << r.message;
    }
}

}  // namespace
