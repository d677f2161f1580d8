#pragma once
// Clock times of readings, written "hh.mm" (hours, a point, two-digit
// minutes). The arithmetic is done in whole minutes of a day: it never
// depends on the machine's time zone or daylight saving.
#include <optional>
#include <string>
#include <string_view>

namespace plat {
class Window;
}

namespace vemtra {

// The warning shown when a reading falls on a later day.
inline constexpr const char* kDateWarning = "日付注意 (12h,24h)";

// A "hh.mm" text taken apart: hours := atoi, minutes := the truncation of
// (value + 0.001 - hours) x 100 + 0.01 (so that 9.30 gives 30 and 10.05
// gives 5 in floating point).
struct HourMinute {
  int hour = 0;
  int minute = 0;
  // A time of day: hours 0 to 23, minutes 0 to 59.
  bool valid() const { return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59; }
};
HourMinute ParseHourMinute(std::string_view text);

// Which typed times the calculations take.
enum class HourRange {
  Day,        // a time of day: hours 0 to 23, minutes 0 to 59
  Unlimited,  // any hours (24 and more roll over into the next day), minutes 0 to 59
};
// Whether a time taken apart is one the range takes.
bool InHourRange(const HourMinute& hm, HourRange range);

// "%d.%02d" of a number of minutes after midnight, wrapped into one day
// (negative minutes count back from midnight).
std::string FormatClockTime(long long minutesOfDay);

enum ClockTimeResult {
  kClockTimeComputed = 0,
  kClockTimeNoStart = 1,   // the start time does not start like a number
  kClockTimeBadStart = 2,  // the start time is not a time of day (minutes 60 or more, ...)
};

struct ClockTime {
  int result = kClockTimeNoStart;
  std::string time;     // "%d.%02d" when computed
  bool dateWarning = false;  // the reading falls on a later day
};

// The clock time of a reading `elapsed` minutes (atoi: the fraction is
// dropped) after `start`. The warning is set when the elapsed minutes are
// more than 1439, or more than 719 with a start after 12 o'clock.
ClockTime ComputeClockTime(std::string_view start, std::string_view elapsed, HourRange range = HourRange::Day);

// The start time of a stage from its first reading: that reading's clock
// time minus atoi(elapsed) minutes. Nothing when the clock time is not a
// time of the range.
std::optional<std::string> StartTimeFromReading(std::string_view clockTime, std::string_view elapsed,
                                                HourRange range = HourRange::Day);

// True when a typed start time is a number that is not a time of the range
// (the start-time field's kill-focus check, message 4009).
bool IsBadStartTime(std::string_view start, HourRange range = HourRange::Day);

// The reading dialogs' calculation on their controls: empties the warning
// label, computes from the texts of the start and elapsed controls, and on
// success writes the clock time into the target and the warning into the
// label. With `report` the failures show 4010 (no start time) or 4009 (not
// a time of day). Returns the ClockTimeResult.
int ComputeClockTime(plat::Window& window, int startId, int elapsedId, int targetId, int warningId,
                     bool report);

// The start-time field's kill-focus check (with automatic calculation on):
// a start time that is a number but not a time of day shows 4009. Returns
// true when the message was shown.
bool ReportBadStartTime(plat::Window& window, int startId);

// Automatic calculation on: the start time is enabled and the clock time
// disabled (it is computed); off: the reverse.
void EnableStartTime(plat::Window& window, bool autoCalc, int startId, int clockId);

}  // namespace vemtra
