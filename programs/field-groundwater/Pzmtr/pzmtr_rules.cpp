/*
 * Two pure rules turn field text into reading values. One builds a calendar date and clock time
 * from a start date, a start time and an elapsed-seconds offset. The other formats a scaled
 * pressure difference. Each returns early on input it cannot read, so the caller knows which input
 * to report.
 */
#include "programs/field-groundwater/Pzmtr/pzmtr_rules.h"

#include <cstdio>

#include "framework/text/text_helpers.h"
#include "framework/times/calendar.h"
#include "framework/times/clock_time.h"
#include "framework/times/number_text.h"
#include "programs/field-groundwater/shared/date_time_readers.h"

namespace vemtra::pzmtr {

ReadingClock ComputeReadingClock(std::string_view startDate, std::string_view startTime, std::string_view elapsed) {
  ReadingClock out;
  using groundwater::GetDatePartValue;
  const int year = GetDatePartValue(startDate, 1), month = GetDatePartValue(startDate, 2),
            day = GetDatePartValue(startDate, 3);
  // A date part of 0 or below rejects the date before the start time is looked at, so a bad date
  // is reported ahead of a missing time.
  if (year <= 0 || month <= 0 || day <= 0) {
    out.result = ReadingClock::BadStartDate;
    return out;
  }
  if (!StartsLikeNumber(startTime)) {
    out.result = ReadingClock::NoStartTime;
    return out;
  }
  const HourMinute hm = ParseHourMinute(startTime);
  if (!StartsLikeNumber(elapsed)) {
    out.result = ReadingClock::NoElapsed;
    return out;
  }
  // The start moment goes to seconds, the elapsed seconds are added, and the sum goes back to the
  // calendar, so carries cross midnight and month ends: 2017-01-31 23.30 plus 3600 gives
  // 2017-02-01 00.30.
  const CivilDateTime t =
      SecondsToCivil(CivilToSeconds({year, month, day, hm.hour, hm.minute, 0}) + TextToInt(elapsed));
  char buf[48];
  std::snprintf(buf, sizeof buf, "%d-%02d-%02d", t.year, t.month, t.day);
  out.date = buf;
  std::snprintf(buf, sizeof buf, "%d.%02d", t.hour, t.minute);
  out.time = buf;
  out.result = ReadingClock::Computed;
  return out;
}

std::string ComputePorePressure(std::string_view a, std::string_view d, std::string_view d0, int decimalsMode) {
  if (!StartsLikeNumber(a) || !StartsLikeNumber(d) || !StartsLikeNumber(d0)) return {};
  const double pw = TextToReal(a) * (TextToReal(d) - TextToReal(d0));
  const char* format = decimalsMode == 1 ? "%.1f" : decimalsMode == 2 ? "%.2f" : "%g";
  char buf[64];
  std::snprintf(buf, sizeof buf, format, pw);
  return buf;
}

}  // namespace vemtra::pzmtr
