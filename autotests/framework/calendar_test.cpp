/*
 * Checks the civil calendar helpers: NormalizeCivil carries out-of-range fields into the next
 * unit, or borrows from it, CivilToSeconds counts seconds from 1970-01-01 with no time zone, and
 * SecondsToCivil turns a count back into fields.
 */
#include "framework/times/calendar.h"

#include <gtest/gtest.h>

namespace vemtra {
namespace {

TEST(Calendar, CarriesPartsIntoTheNextUnit) {
  struct Case {
    const char* name;
    CivilDateTime in;
    CivilDateTime out;
  };
  // A negative second or day 0 borrows from the unit above: 1950-03-00 becomes February 28, since
  // 1950 is no leap year.
  const Case cases[] = {
      {"in range", {2017, 5, 1, 9, 30, 0}, {2017, 5, 1, 9, 30, 0}},
      {"minute 60", {2017, 5, 1, 12, 60, 0}, {2017, 5, 1, 13, 0, 0}},
      {"hour 24", {2017, 5, 1, 24, 0, 0}, {2017, 5, 2, 0, 0, 0}},
      {"hour 24 on the last day of the year", {2017, 12, 31, 24, 0, 0}, {2018, 1, 1, 0, 0, 0}},
      {"day past the month's end", {2017, 4, 31, 0, 0, 0}, {2017, 5, 1, 0, 0, 0}},
      {"February 29 of a common year", {2017, 2, 29, 0, 0, 0}, {2017, 3, 1, 0, 0, 0}},
      {"February 29 of a leap year", {2016, 2, 29, 0, 0, 0}, {2016, 2, 29, 0, 0, 0}},
      {"1900 is no leap year", {1900, 2, 29, 0, 0, 0}, {1900, 3, 1, 0, 0, 0}},
      {"2000 is a leap year", {2000, 2, 29, 0, 0, 0}, {2000, 2, 29, 0, 0, 0}},
      {"month 13", {2017, 13, 1, 0, 0, 0}, {2018, 1, 1, 0, 0, 0}},
      {"seconds past the year 3000", {3000, 12, 31, 23, 59, 60}, {3001, 1, 1, 0, 0, 0}},
      {"seconds carried back", {2018, 1, 1, 0, 0, -60}, {2017, 12, 31, 23, 59, 0}},
      {"day 0", {1950, 3, 0, 0, 0, 0}, {1950, 2, 28, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(NormalizeCivil(c.in), c.out) << c.name;
}

TEST(Calendar, SecondsCountFrom1970WithoutTimeZone) {
  EXPECT_EQ(CivilToSeconds({1970, 1, 1, 0, 0, 0}), 0);
  // 10957 days: 30 years of 365 days plus 7 leap days (1972 to 1996), times 86400.
  EXPECT_EQ(CivilToSeconds({2000, 1, 1, 0, 0, 0}), 946684800);
  EXPECT_EQ(CivilToSeconds({1900, 1, 1, 0, 0, 0}), -2208988800LL);
  // 1900 and 2040 lie 70 years either side of 1970, with 17 leap days each way, so their counts
  // mirror each other.
  EXPECT_EQ(CivilToSeconds({2040, 1, 1, 0, 0, 0}), 2208988800LL);
  // 2017-12-31 23:59 plus 60 s and plus 3599 s.
  const long long start = CivilToSeconds({2017, 12, 31, 23, 59, 0});
  EXPECT_EQ(SecondsToCivil(start + 60), (CivilDateTime{2018, 1, 1, 0, 0, 0}));
  // 3599 s is 59 min 59 s, so 23:59:00 carries past midnight to 00:58:59.
  EXPECT_EQ(SecondsToCivil(start + 3599), (CivilDateTime{2018, 1, 1, 0, 58, 59}));
  // A daylight-saving night is 24 hours like any other.
  EXPECT_EQ(CivilToSeconds({2024, 3, 11, 0, 0, 0}) - CivilToSeconds({2024, 3, 10, 0, 0, 0}), 86400);
  // Every day from 1900 to 3000 goes there and back, one day apart.
  long long previous = CivilToSeconds({1899, 12, 31, 0, 0, 0});
  // ASSERT stops at the first failing day instead of reporting every later one.
  for (long long s = CivilToSeconds({1900, 1, 1, 0, 0, 0}); s <= CivilToSeconds({3000, 12, 31, 0, 0, 0}); s += 86400) {
    const CivilDateTime t = SecondsToCivil(s);
    ASSERT_EQ(CivilToSeconds(t), s);
    ASSERT_EQ(s - previous, 86400);
    ASSERT_GE(t.day, 1);
    ASSERT_LE(t.day, 31);
    previous = s;
  }
}

}  // namespace
}  // namespace vemtra
