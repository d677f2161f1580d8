#pragma once
// Pzmtr's small rules: the clock time of a reading from the start date and
// time plus its elapsed seconds, and the pore-water pressure Pw = A (D - D0).
#include <string>
#include <string_view>

namespace vemtra::pzmtr {

struct ReadingClock {
  enum Result { Computed, BadStartDate, NoStartTime, NoElapsed } result = NoStartTime;
  std::string date;  // "%d-%02d-%02d"
  std::string time;  // "%d.%02d" (seconds dropped)
};

// The start date (year, month and day read quietly, all above 0), the start
// time "h.mm" (starting like a number; hours and minutes as ParseHourMinute
// reads them, carried, not range-tested) plus atoi(elapsed) seconds (the
// elapsed text starting like a number), on the calendar: no time zone.
ReadingClock ComputeReadingClock(std::string_view startDate, std::string_view startTime, std::string_view elapsed);

// A × (D − D0) with the decimals mode's format ("%g" for 0 and any mode
// outside 0 to 2, "%.1f" for 1, "%.2f" for 2) when A, D and D0 each start
// like a number; else "".
std::string ComputePorePressure(std::string_view a, std::string_view d, std::string_view d0, int decimalsMode);

}  // namespace vemtra::pzmtr
