#include "framework/times/calendar.h"

namespace vemtra {

namespace {

constexpr long long kSecondsPerDay = 86400;

// Floor division and its remainder (never negative).
long long floorDiv(long long a, long long b) { return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0); }
long long floorMod(long long a, long long b) { return a - floorDiv(a, b) * b; }

// Days from 1970-01-01 to the first day of a month (month 1 to 12), counted
// in 400-year eras of 146097 days with March as the first month of a year.
long long daysFromCivil(long long y, long long m, long long d) {
  y -= m <= 2 ? 1 : 0;
  const long long era = floorDiv(y, 400);
  const long long yoe = y - era * 400;                                  // 0 to 399
  const long long doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // 0 to 365
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // 0 to 146096
  return era * 146097 + doe - 719468;
}

}  // namespace

long long CivilToSeconds(const CivilDateTime& t) {
  // The month carries into the year; the day, hour, minute and second are
  // counted from the first of that month.
  const long long months = static_cast<long long>(t.month) - 1;
  const long long year = t.year + floorDiv(months, 12);
  const long long month = floorMod(months, 12) + 1;
  const long long days = daysFromCivil(year, month, 1) + (static_cast<long long>(t.day) - 1);
  return days * kSecondsPerDay + static_cast<long long>(t.hour) * 3600 + static_cast<long long>(t.minute) * 60 +
         t.second;
}

CivilDateTime SecondsToCivil(long long seconds) {
  const long long days = floorDiv(seconds, kSecondsPerDay);
  const long long rest = floorMod(seconds, kSecondsPerDay);
  const long long z = days + 719468;
  const long long era = floorDiv(z, 146097);
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  CivilDateTime t;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2 ? 1 : 0));
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest % 3600 / 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

}  // namespace vemtra
