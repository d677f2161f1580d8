/*
 * Works out clock times of readings in whole minutes of one day and ties them to the reading
 * dialogs' controls. ParseHourMinute splits a typed "hh.mm" into hours and minutes, and
 * InHourRange decides whether the range accepts the result. FormatClockTime wraps a minute count
 * into a day before printing it. ComputeClockTime, StartTimeFromReading and IsBadStartTime share
 * that parse-then-check path. The overloads that take a Window read and write control texts and
 * show message boxes around them.
 */
#include "framework/times/clock_time.h"

#include <cmath>
#include <cstdio>

#include "framework/text/text_helpers.h"
#include "framework/times/number_text.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"

namespace vemtra {

namespace {

constexpr long long kMinutesPerDay = 24 * 60;

}  // namespace

HourMinute ParseHourMinute(std::string_view text) {
  HourMinute hm;
  hm.hour = TextToInt(text);
  // Example: "7.59" gives (7.59 + 0.001 - 7) x 100 + 0.01 = 59.11, so 59; "8.6" gives 60.11, so
  // 60, which InHourRange then rejects.
  const double minutes = (TextToReal(text) + 0.001 - hm.hour) * 100 + 0.01;
  // Truncation toward zero, as an integer conversion does; values far out of
  // range are simply not a time of day.
  hm.minute = std::isfinite(minutes) && std::fabs(minutes) < 1e9 ? static_cast<int>(minutes) : -1;
  return hm;
}

bool InHourRange(const HourMinute& hm, HourRange range) {
  if (range == HourRange::Day) return hm.valid();
  // Outside Day the hours are not checked at all, negative ones included.
  return hm.minute >= 0 && hm.minute <= 59;
}

std::string FormatClockTime(long long minutesOfDay) {
  // In C++ the remainder keeps the sign of the dividend, so -30 stays -30 here and becomes 1410
  // below, printed as "23.30".
  long long t = minutesOfDay % kMinutesPerDay;
  if (t < 0) t += kMinutesPerDay;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d.%02d", static_cast<int>(t / 60), static_cast<int>(t % 60));
  return buf;
}

ClockTime ComputeClockTime(std::string_view start, std::string_view elapsed, HourRange range) {
  ClockTime out;
  if (!StartsLikeNumber(start)) {
    out.result = kClockTimeNoStart;
    return out;
  }
  const HourMinute hm = ParseHourMinute(start);
  if (!InHourRange(hm, range)) {
    out.result = kClockTimeBadStart;
    return out;
  }
  const long long e = TextToInt(elapsed);
  out.result = kClockTimeComputed;
  out.time = FormatClockTime(hm.hour * 60LL + hm.minute + e);
  // Example: start "13.00" with 720 elapsed minutes prints "1.00" and sets the warning, since 720
  // > 719 and 13 > 12.
  out.dateWarning = e > 1439 || (e > 719 && TextToReal(start) > 12);
  return out;
}

std::optional<std::string> StartTimeFromReading(std::string_view clockTime, std::string_view elapsed,
                                                HourRange range) {
  if (!StartsLikeNumber(clockTime)) return std::nullopt;
  const HourMinute hm = ParseHourMinute(clockTime);
  if (!InHourRange(hm, range)) return std::nullopt;
  // The difference can be negative: a reading at "0.10" after 20 minutes gives -10, wrapped back
  // to "23.50" of the day before.
  return FormatClockTime(hm.hour * 60LL + hm.minute - TextToInt(elapsed));
}

bool IsBadStartTime(std::string_view start, HourRange range) {
  return StartsLikeNumber(start) && !InHourRange(ParseHourMinute(start), range);
}

int ComputeClockTime(plat::Window& window, int startId, int elapsedId, int targetId, int warningId,
                     bool report) {
  // The label is emptied before anything else, so a failed computation leaves no warning from an
  // earlier one.
  window.setText(warningId, "");
  const ClockTime ct = ComputeClockTime(window.getText(startId), window.getText(elapsedId));
  if (ct.result == kClockTimeNoStart) {
    if (report) plat::messageBox(4010);
    return ct.result;
  }
  if (ct.result == kClockTimeBadStart) {
    if (report) plat::messageBox(4009);
    return ct.result;
  }
  window.setText(targetId, ct.time);
  if (ct.dateWarning) window.setText(warningId, kDateWarning);
  return ct.result;
}

bool ReportBadStartTime(plat::Window& window, int startId) {
  if (!IsBadStartTime(window.getText(startId))) return false;
  plat::messageBox(4009);
  return true;
}

void EnableStartTime(plat::Window& window, bool autoCalc, int startId, int clockId) {
  window.enable(startId, autoCalc);
  window.enable(clockId, !autoCalc);
}

}  // namespace vemtra
