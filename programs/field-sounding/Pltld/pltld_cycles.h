#pragma once
// Pltld's small calculations: the cycle number of a cycle text, the start
// time shown for a reading, and the order in which the writer lists the
// readings in cycle blocks.
#include <string>
#include <string_view>
#include <vector>

namespace vemtra::pltld {

// "%d" of: 0 for a text containing "予備"; the leading integer of a text
// that starts like a number; the integer after the first "第"; else 999.
std::string GetCycleNumber(std::string_view cycleText);

// The start time of a reading at clock time `time`, `elapsed` minutes after
// the start: empty unless both start like numbers; elapsed 0 gives the time
// itself ("%.2f", empty outside 0 to 24); otherwise the clock time that many
// minutes earlier (back past midnight into the day before), "%.2f".
std::string ComputeStartTime(std::string_view time, std::string_view elapsed);

// One grid row as the writer sees it.
struct ReadingRow {
  int row = 0;               // 1-based grid row
  std::string cycleNumber;   // column 16
  std::string time;          // column 4
};

// One reading written: its row, whether it opens a cycle block ("<サイクル>"
// and the cycle text first) and whether it closes one ("</サイクル>" after).
struct ReadingStep {
  int row = 0;
  bool opensBlock = false;
  bool closesBlock = false;
};

// The readings in the order written. Unsorted: grid order, each run of
// adjacent readings of one cycle number a block. Sorted: ascending cycle
// number, each cycle one block, its readings in ascending time (equal times
// in grid order).
std::vector<ReadingStep> ReadingWriteSteps(const std::vector<ReadingRow>& rows, bool sort);

}  // namespace vemtra::pltld
