// Ctrl+N on a freshly loaded sheet starts the program again on the same
// sheet: whatever the first start-up read (into controls, grids, dialogs'
// records and scratch files) is read once, not twice, and OK still writes
// the sheet back byte for byte. Every program's full round trip is run with
// the start-up run twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/scenario/scenario_runner.h"

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The scenario with "key Ctrl+N" after its "start" line; empty when it has
// no such line.
std::string startedTwice(const std::string& text) {
  std::istringstream in(text);
  std::string line, out;
  bool found = false;
  while (std::getline(in, line)) {
    out += line + "\n";
    if (!found && line == "start") {
      out += "key Ctrl+N\n";
      found = true;
    }
  }
  return found ? out : std::string();
}

TEST(StartAgain, EveryFullSheetIsReadOnceWhenTheStartUpRunsAgain) {
  int checked = 0;
  for (const auto& e : fs::recursive_directory_iterator(VEMTRA_AUTOTESTS_DIR)) {
    if (e.path().filename() != "round_trip.scn") continue;
    std::string twice = startedTwice(readText(e.path()));
    if (twice.empty()) continue;
    SCOPED_TRACE(e.path().string());
    scenario::Result r = scenario::runScenario(twice, e.path().parent_path().string());
    EXPECT_TRUE(r.passed) << "line " << r.line << " (of the scenario with Ctrl+N after start): " << r.message;
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
