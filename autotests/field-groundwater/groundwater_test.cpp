/*
 * Tests the date and clock handling shared by the groundwater programs, Gwlvl's level, sign and
 * sort-key helpers, and Pzmtr's pore pressure and reading clock. It also checks that both
 * programs' scenarios write identical files in every time zone. The date-reader test opens a
 * TempDrives before its reporting calls, so each message box they raise is answered and recorded
 * in drives.backend.messages, where it can be counted.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "autotests/support/test_support.h"
#include "autotests/support/zone_scenarios.h"
#include "programs/field-groundwater/Gwlvl/gwlvl_rules.h"
#include "programs/field-groundwater/Pzmtr/pzmtr_rules.h"
#include "programs/field-groundwater/shared/date_time_readers.h"

using namespace vemtra;

namespace {


}  // namespace

// Dates and clock times are calendar arithmetic without a time zone: the
// scenarios of both programs (readings of 1950 and 2040, a clock time across
// the night New York's clocks jump) write the same files in every zone.
TEST(Groundwater, ScenariosGiveTheSameFilesInEveryTimeZone) {
  // Each program's scenarios are found by the path "field-groundwater/" followed by its name.
  for (const char* program : {"Gwlvl", "Pzmtr"})
    testing_support::expectScenariosInEveryTimeZone(std::string("field-groundwater/") + program);
}

TEST(Groundwater, DateAndTimeReaders) {
  using namespace groundwater;
  struct DateCase {
    const char* text;
    int year, month, day;
  };
  // In each case -1 in all three parts means empty text and 0 means a part that does not read;
  // "1899/05/01" loses only its year and "2017/13/32" only its month and day, so each part is
  // judged on its own.
  const DateCase dates[] = {
      {"2017/05/01", 2017, 5, 1}, {"2017-05-01", 2017, 5, 1}, {"2017.05.01", 2017, 5, 1},
      {"2017/05/1", 2017, 5, 1},  {"2017/5/1", 0, 0, 0},      {"", -1, -1, -1},
      {"1899/05/01", 0, 5, 1},    {"3000/12/31", 3000, 12, 31}, {"2017/13/32", 2017, 0, 0},
      {"abcd/ef/gh", 0, 0, 0},
  };
  for (const DateCase& c : dates) {
    EXPECT_EQ(GetDatePartValue(c.text, 1), c.year) << c.text;
    EXPECT_EQ(GetDatePartValue(c.text, 2), c.month) << c.text;
    EXPECT_EQ(GetDatePartValue(c.text, 3), c.day) << c.text;
  }
  // A year, month or day that does not read comes back as " "; a part number past 3 gives an empty
  // text.
  EXPECT_EQ(GetDatePartText("2017/5/1", 1), " ");
  EXPECT_EQ(GetDatePartText("2017/05/01", 4), "");
  EXPECT_EQ(GetDatePartText("2017/05/1", 3), "1");

  testing_support::TempDrives drives;  // message boxes are answered and logged
  struct TimeCase {
    const char* text;
    int hour, minute;
  };
  // An hour up to 24 and a minute up to 60 are taken ("24:00", "12:60"); one past that reads 0,
  // and a text without a colon gives 0 for both.
  const TimeCase times[] = {
      {"9:30", 9, 30}, {"24:00", 24, 0}, {"12:60", 12, 60}, {"12:61", 12, 0}, {"25:00", 0, 0},
      {"9", 0, 0},     {"930", 0, 0},    {"9:-5", 9, 0},    {"9:x", 9, 0},    {"x9:30", 0, 0},
  };
  for (const TimeCase& c : times) {
    EXPECT_EQ(GetTimeFieldValue(c.text, 1, 0), c.hour) << c.text;
    EXPECT_EQ(GetTimeFieldValue(c.text, 2, 0), c.minute) << c.text;
  }
  EXPECT_EQ(GetTimeFieldValue("9:30", 3, 0), 0);
  // A last argument of 0 suppresses messages, so none of the reads above may leave one.
  EXPECT_TRUE(drives.backend.messages.empty());  // quiet without the report flag
  // With it: an empty time 4013, a bad one 4010 naming "時刻 hh:mm".
  GetTimeFieldValue("", 2, 1);
  // Each call with the report flag adds exactly one message, in call order.
  GetTimeFieldValue("9", 2, 1);
  ASSERT_EQ(drives.backend.messages.size(), 2u);
  EXPECT_EQ(drives.backend.messages[0].number, 4013);
  EXPECT_EQ(drives.backend.messages[1].number, 4010);
}

TEST(Groundwater, LevelsSignsAndKeys) {
  using namespace gwlvl;
  // A minus is put in front only when the text is not empty and has no leading sign; a minus
  // inside the text does not count.
  EXPECT_EQ(PrefixMinusSign("1.25"), "-1.25");
  EXPECT_EQ(PrefixMinusSign("+1.25"), "+1.25");
  EXPECT_EQ(PrefixMinusSign("-1.25"), "-1.25");
  EXPECT_EQ(PrefixMinusSign("1-2"), "1-2");
  EXPECT_EQ(PrefixMinusSign(""), "");
  // Empty or non-numeric input gives an empty level instead of a number.
  EXPECT_EQ(ComputeGroundwaterLevel("0.50", "12.00", "-3.2"), "9.30");
  EXPECT_EQ(ComputeGroundwaterLevel("0.50", "12.00", ""), "");
  EXPECT_EQ(ComputeGroundwaterLevel("x", "12.00", "1"), "");
  // 24:00 is the next day, 12:60 the next hour; an invalid date is 1980.
  EXPECT_EQ(ReadingKey("2017/05/01", "24:00"), ReadingKey("2017/05/02", "0:00"));
  EXPECT_EQ(ReadingKey("2017/05/01", "12:60"), ReadingKey("2017/05/01", "13:00"));
  EXPECT_EQ(ReadingKey("abc", "9:00"), InvalidDateKey());
  // A 1950 reading still sorts below the invalid-date key, so keys are not limited to dates after
  // 1970.
  EXPECT_LT(ReadingKey("1950/01/01", "0:00"), InvalidDateKey());
  EXPECT_LT(ReadingKey("2017/05/01", "23:59"), ReadingKey("2017/05/02", "8:00"));

  using namespace pzmtr;
  // (112 - 100) x 0.25 = 3, written with the one decimal asked for; a count of 7 falls back to
  // none, like 0.
  EXPECT_EQ(ComputePorePressure("0.25", "112", "100", 1), "3.0");
  EXPECT_EQ(ComputePorePressure("0.5", "120", "100", 0), "10");
  EXPECT_EQ(ComputePorePressure("0.5", "120", "100", 2), "10.00");
  EXPECT_EQ(ComputePorePressure("0.5", "120", "100", 7), "10");
  EXPECT_EQ(ComputePorePressure("0.5", "abc", "100", 1), "");
  const ReadingClock a = ComputeReadingClock("2017-12-31", "23.59", "60");
  EXPECT_EQ(a.date, "2018-01-01");
  EXPECT_EQ(a.time, "0.00");
  // The elapsed time is in seconds: 23.59 plus 3599 s is 0:58:59 the next day, and the seconds are
  // dropped.
  EXPECT_EQ(ComputeReadingClock("2017-12-31", "23.59", "3599").time, "0.58");
  // A month written with one digit makes the start date bad.
  EXPECT_EQ(ComputeReadingClock("2017-5-1", "9.00", "60").result, ReadingClock::BadStartDate);
  EXPECT_EQ(ComputeReadingClock("2017-05-01", "", "60").result, ReadingClock::NoStartTime);
  EXPECT_EQ(ComputeReadingClock("2017-05-01", "9.00", "x").result, ReadingClock::NoElapsed);
}
