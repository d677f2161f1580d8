#pragma once
// The sheets of the benchmark's scale table: a program's largest fixture
// sheet cut to its first N records, for a few N, so that the table shows
// how a start-up's cost grows with the records it loads.
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct ScaleSeries {
  std::string id;              // the program
  std::string record;          // the element of one record of its sheet
  std::vector<int> counts;     // the records of each sheet, smallest first
};

// Swsnd's readings (10, 200, 1,350) and Pltld's (10, 100, 250).
const std::vector<ScaleSeries>& scaleSeries();

// The sheet (code page 932 bytes) with its first `count` elements `record`
// and whatever follows its last one; nothing when it holds fewer.
std::optional<std::string> cutToRecords(const std::string& sheet, const std::string& record, int count);

}  // namespace bench
