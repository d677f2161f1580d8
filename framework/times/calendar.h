#pragma once
// Calendar date-times as plain arithmetic: a civil date and time of day
// (proleptic Gregorian calendar) and a count of seconds, with no time zone
// and no daylight saving, so results never depend on the machine's zone.
// Parts beyond their range carry into the next unit as the class library's
// CTime does: minute 60 is the next hour, hour 24 the next day, day 32 of
// January the 1st of February, month 13 the January after; negative parts
// borrow the same way. The date readers accept years 1900 to 3000; the
// arithmetic holds for those and well beyond.
namespace vemtra {

struct CivilDateTime {
  int year = 1970;
  int month = 1;  // 1 to 12 after carrying
  int day = 1;    // 1 to the month's length after carrying
  int hour = 0;
  int minute = 0;
  int second = 0;
  bool operator==(const CivilDateTime&) const = default;
};

// Seconds since 1970-01-01 00:00:00 of a date-time, its parts carried.
long long CivilToSeconds(const CivilDateTime& t);

// The date-time of a count of seconds since 1970-01-01 00:00:00.
CivilDateTime SecondsToCivil(long long seconds);

// A date-time with every part carried into range.
inline CivilDateTime NormalizeCivil(const CivilDateTime& t) { return SecondsToCivil(CivilToSeconds(t)); }

}  // namespace vemtra
