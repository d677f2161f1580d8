#pragma once
// Runs scenarios: a program on the headless backend, driven from a fixture
// drive through a person's keys and clicks to the files it leaves.
#include <string>
#include <vector>

namespace scenario {

struct Result {
  bool passed = true;
  int line = 0;          // the failing step's line
  std::string message;   // what differed
};

// Runs one scenario. `text` is the scenario, `baseDir` the folder that
// relative paths (drive, expect-file) are taken from.
Result runScenario(const std::string& text, const std::string& baseDir);
Result runScenarioFile(const std::string& path);

// Every *.scn file below the given files and folders, sorted.
std::vector<std::string> collectScenarioFiles(const std::vector<std::string>& args);

}  // namespace scenario
