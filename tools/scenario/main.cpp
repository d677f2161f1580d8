// vemtra-scenario: runs scenario files and folders on the headless backend.
#include <iostream>

#include "tools/scenario/scenario_runner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const char* usage =
      "usage: vemtra-scenario FILE.scn|FOLDER ...\n"
      "Runs each scenario (every *.scn below a folder) on the headless backend, in a\n"
      "fresh temporary drive map, and prints FILE:LINE: what differed for each one\n"
      "that fails, then \"N passed, N failed\" (exit status 1 when any failed).\n"
      "When a file comparison fails, the scenario's drive folder is kept and named.\n"
      "The format: docs/SCENARIOS.md.\n";
  // Only a lone --help or -h prints the usage to standard output, with status 0. No arguments at
  // all prints it to standard error, with status 2.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << usage;
    return 0;
  }
  if (args.empty()) {
    std::cerr << usage;
    return 2;
  }
  int passed = 0, failed = 0;
  // Scenarios run in the sorted order collectScenarioFiles returns. A failure prints the file, the
  // step's line (0 when it failed before any step ran) and the message.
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
  // Status 1 means at least one scenario failed.
  return failed ? 1 : 0;
}
