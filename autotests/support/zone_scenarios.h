#pragma once
// Scenarios run in several time zones: clock times are plain times of a
// day, so a scenario writes the same files whatever TZ says.
#include <string>
#include <vector>

namespace testing_support {

// Runs the scenarios `names` of the autotests folder `folder` (every ".scn"
// there when `names` is empty) in UTC, Tokyo and New York, where clocks
// jump, and expects each to pass.
void expectScenariosInEveryTimeZone(const std::string& folder, const std::vector<std::string>& names = {});

}  // namespace testing_support
