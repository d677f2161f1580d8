/*
 * Runs scenario files of one autotests folder under three TZ values in turn, reading each file
 * whole and handing it to the runner with the folder as base; every failure reports zone, file,
 * line and message.
 */
#include "autotests/support/zone_scenarios.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "autotests/support/test_support.h"
#include "tools/scenario/scenario_runner.h"

namespace testing_support {

namespace fs = std::filesystem;

void expectScenariosInEveryTimeZone(const std::string& folder, const std::vector<std::string>& names) {
  const fs::path dir = fs::path(autotestsDir()) / folder;
  std::vector<fs::path> files;
  for (const std::string& name : names) files.push_back(dir / name);
  // Given names are used as they are; only an empty list scans the folder for .scn files, in
  // directory order.
  if (names.empty())
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().extension() == ".scn") files.push_back(e.path());
  ASSERT_FALSE(files.empty()) << folder;
  for (const char* tz : {"UTC", "Asia/Tokyo", "America/New_York"}) {
    // Each zone is restored at the end of its iteration, before the next is set.
    ScopedTimeZone zone(tz);
    for (const auto& f : files) {
      std::ifstream in(f, std::ios::binary);
      ASSERT_TRUE(in) << f.string();
      std::stringstream text;
      text << in.rdbuf();
      const scenario::Result r = scenario::runScenario(text.str(), dir.string());
      EXPECT_TRUE(r.passed) << tz << " " << folder << "/" << f.filename().string() << ":" << r.line << " " << r.message;
    }
  }
}

}  // namespace testing_support
