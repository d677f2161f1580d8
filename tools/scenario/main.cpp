// vemtra-scenario: runs scenario files and folders on the headless backend.
#include <iostream>

#include "tools/scenario/scenario_runner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::cerr << "usage: vemtra-scenario FILE.scn|FOLDER ...\n";
    return 2;
  }
  int passed = 0, failed = 0;
  for (const auto& file : scenario::collectScenarioFiles(args)) {
    scenario::Result r = scenario::runScenarioFile(file);
    if (r.passed) {
      passed++;
    } else {
      failed++;
      std::cout << file << ":" << r.line << ": " << r.message << "\n";
    }
  }
  std::cout << passed << " passed, " << failed << " failed\n";
  return failed ? 1 : 0;
}
