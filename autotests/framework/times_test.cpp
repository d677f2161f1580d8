/*
 * Checks clock-time arithmetic on times typed as hh.mm decimals, the tables of standard elapsed
 * times and locale-free text-to-number reading. A clock result carries a result code, the time
 * text and a date-warning flag; one case table runs plainly and again under several time zones, so
 * results must not depend on the local zone. Dialog variants read and write controls of a
 * plat::Window, and their messages are recorded by the temporary drive set's backend against an
 * installed string table.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "autotests/support/test_support.h"
#include "framework/times/clock_time.h"
#include "framework/times/number_text.h"
#include "framework/times/standard_times.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"

using namespace vemtra;

namespace {


struct ClockCase {
  const char* start;
  const char* elapsed;
  int result;
  const char* time;
  bool warning;
};

// The fraction is minutes, so 23.50 plus 20 is 1,430 + 20 = 1,450 minutes, less a day of 1,440,
// that is 0.10; 13.00 plus 720 is 1,500 minutes, giving 1.00.
const ClockCase kClockCases[] = {
    {"9.30", "90", kClockTimeComputed, "11.00", false},
    {"23.50", "20", kClockTimeComputed, "0.10", false},
    {"13.00", "720", kClockTimeComputed, "1.00", true},    // over 719 and after 12 o'clock
    {"12.00", "720", kClockTimeComputed, "0.00", false},   // 12.00 is not after 12
    {"9.00", "1440", kClockTimeComputed, "9.00", true},    // a whole day
    {"9.00", "1439", kClockTimeComputed, "8.59", false},
    {"9.00", "0.5", kClockTimeComputed, "9.00", false},    // whole minutes only
    {"10.05", "0", kClockTimeComputed, "10.05", false},
    {"0.00", "-2", kClockTimeComputed, "23.58", false},    // back over midnight
    {"9", "", kClockTimeComputed, "9.00", false},
    {"9.75", "10", kClockTimeBadStart, "", false},          // minutes 75
    {"9.60", "10", kClockTimeBadStart, "", false},
    {"24.00", "10", kClockTimeBadStart, "", false},         // hour out of the day
    {"-1.30", "10", kClockTimeBadStart, "", false},
    {"-0.30", "10", kClockTimeBadStart, "", false},         // negative minutes
    {"abc", "10", kClockTimeNoStart, "", false},
    {"", "10", kClockTimeNoStart, "", false},
};

// Shared so the time-zone test runs the very same table.
void expectClockCases() {
  for (const auto& c : kClockCases) {
    const ClockTime ct = ComputeClockTime(c.start, c.elapsed);
    EXPECT_EQ(ct.result, c.result) << c.start << " + " << c.elapsed;
    EXPECT_EQ(ct.time, c.time) << c.start << " + " << c.elapsed;
    EXPECT_EQ(ct.dateWarning, c.warning) << c.start << " + " << c.elapsed;
  }
}

}  // namespace

TEST(ClockTime, ComputesReadingTimesWithTheDayWrap) { expectClockCases(); }

TEST(ClockTime, SameResultsInEveryTimeZone) {
  for (const char* tz : {"UTC", "Asia/Tokyo", "America/New_York", "Europe/London"}) {
    testing_support::ScopedTimeZone zone(tz);
    SCOPED_TRACE(tz);
    expectClockCases();
    // 1.10 is 70 minutes; 70 - 90 = -20, plus 1,440 gives 1,420, that is 23.40.
    EXPECT_EQ(StartTimeFromReading("1.10", "90"), "23.40");
  }
}

TEST(ClockTime, ReadsTypedTimesAsTheFormsDo) {
  EXPECT_EQ(ParseHourMinute("9.30").minute, 30);
  EXPECT_EQ(ParseHourMinute("10.05").minute, 5);
  // The fraction's digits are read as written, so 9.75 parses with minute 75 and only
  // IsBadStartTime rejects it.
  EXPECT_EQ(ParseHourMinute("9.75").minute, 75);
  EXPECT_EQ(ParseHourMinute("23.59").hour, 23);
  EXPECT_EQ(ParseHourMinute("23.59").minute, 59);
  EXPECT_TRUE(IsBadStartTime("9.75"));
  EXPECT_TRUE(IsBadStartTime("25.00"));
  EXPECT_FALSE(IsBadStartTime("9.30"));
  EXPECT_FALSE(IsBadStartTime(""));     // not a number: nothing to report here
  EXPECT_FALSE(IsBadStartTime("abc"));
}

TEST(ClockTime, UnlimitedHoursRollOverAndOnlyMinutesAreChecked) {
  const ClockTime late = ComputeClockTime("25.30", "60", HourRange::Unlimited);
  EXPECT_EQ(late.result, kClockTimeComputed);
  // 25.30 is 1,530 minutes; with 60 added, 1,590 less 1,440 leaves 150, that is 2.30.
  EXPECT_EQ(late.time, "2.30");
  // Without HourRange::Unlimited the hour must lie within the day, so 25 is a bad start.
  EXPECT_EQ(ComputeClockTime("25.30", "60").result, kClockTimeBadStart);  // a time of day only
  EXPECT_EQ(ComputeClockTime("9.75", "5", HourRange::Unlimited).result, kClockTimeBadStart);
  EXPECT_TRUE(IsBadStartTime("9.75", HourRange::Unlimited));
  EXPECT_FALSE(IsBadStartTime("25.00", HourRange::Unlimited));
  EXPECT_EQ(StartTimeFromReading("25.30", "30", HourRange::Unlimited), "1.00");
  EXPECT_EQ(StartTimeFromReading("25.30", "30"), std::nullopt);
}

TEST(ClockTime, StartTimeFromTheFirstReading) {
  // 10.30 is 630 minutes, less 90 is 540, that is 9.00; 0.5 counts as no whole minute, and 0.10
  // less 20 wraps back to 23.50.
  EXPECT_EQ(StartTimeFromReading("10.30", "90"), "9.00");
  EXPECT_EQ(StartTimeFromReading("10.30", "0.5"), "10.30");
  EXPECT_EQ(StartTimeFromReading("0.10", "20"), "23.50");
  EXPECT_EQ(StartTimeFromReading("", "20"), std::nullopt);
  EXPECT_EQ(StartTimeFromReading("9.75", "20"), std::nullopt);
}

TEST(ClockTime, DialogCalculationFillsTargetAndWarningOrReports) {
  testing_support::TempDrives drives;
  plat::StringTable table = {{4009, "小数点形式時刻( hh.mm )が異常です."},
                             {4010, "開始時刻データ（hh.mm）を入力して下さい\n　（経過時間＝0分の時の時刻）"}};
  plat::installStringTable(&table, "Cnsil");
  plat::Window w(131);
  w.createControls({{plat::ControlKind::Edit, 1082, "13.00"},
                    {plat::ControlKind::Edit, 1005, "720"},
                    {plat::ControlKind::Edit, 1003, "old"},
                    {plat::ControlKind::Static, 1085, "stale"}});
  // Reads the start from 1082 and the elapsed minutes from 1005, writes the time to 1003 and the
  // warning to 1085; the last argument decides whether a failure is reported.
  EXPECT_EQ(ComputeClockTime(w, 1082, 1005, 1003, 1085, true), kClockTimeComputed);
  EXPECT_EQ(w.getText(1003), "1.00");
  EXPECT_EQ(w.getText(1085), "日付注意 (12h,24h)");
  EXPECT_TRUE(drives.backend.messages.empty());

  w.setText(1082, "9.75");
  w.setText(1003, "kept");
  EXPECT_EQ(ComputeClockTime(w, 1082, 1005, 1003, 1085, false), kClockTimeBadStart);
  EXPECT_TRUE(drives.backend.messages.empty());  // silent callers
  EXPECT_EQ(ComputeClockTime(w, 1082, 1005, 1003, 1085, true), kClockTimeBadStart);
  ASSERT_EQ(drives.backend.messages.size(), 1u);
  EXPECT_EQ(drives.backend.messages[0].number, 4009);
  // A bad start leaves the target as it was but clears the warning.
  EXPECT_EQ(w.getText(1003), "kept");
  EXPECT_EQ(w.getText(1085), "");

  w.setText(1082, "");
  EXPECT_EQ(ComputeClockTime(w, 1082, 1005, 1003, 1085, true), kClockTimeNoStart);
  ASSERT_EQ(drives.backend.messages.size(), 2u);
  EXPECT_EQ(drives.backend.messages[1].number, 4010);

  // Leaving the start-time field: only a number that is no time of day is reported.
  EXPECT_FALSE(ReportBadStartTime(w, 1082));
  w.setText(1082, "23.60");
  EXPECT_TRUE(ReportBadStartTime(w, 1082));
  EXPECT_EQ(drives.backend.messages.back().number, 4009);
  // True enables the start field and disables the target; false does the reverse.
  EnableStartTime(w, true, 1082, 1003);
  EXPECT_TRUE(w.item(1082).enabled);
  EXPECT_FALSE(w.item(1003).enabled);
  EnableStartTime(w, false, 1082, 1003);
  EXPECT_FALSE(w.item(1082).enabled);
  EXPECT_TRUE(w.item(1003).enabled);
  // Removes the table so later tests see none of its texts.
  plat::installStringTable(nullptr, "");
}

TEST(StandardTimes, TablesAsListed) {
  const std::vector<std::string> consolidation = {
      "0",   "0.05 (3s)", "0.1  (6s)", "0.15 (9s)", "0.25 (15s)", "0.3  (18s)",   "0.5  (30s)",
      "0.7  (42s)", "1",  "1.5  (1m30s)", "2",      "3",          "5",            "7",
      "10",  "15",        "20",        "30",        "40",         "60   (1h)",    "90   (1.5h)",
      "120  (2h)", "180  (3h)", "360  (6h)", "720  (12h)", "1440 (24h)"};
  EXPECT_EQ(StandardTimes(StandardTimeTable::Consolidation), consolidation);

  // Direct shear: without 0.05, 0.15 and 0.25, with 0.2 after 0.1.
  std::vector<std::string> shear = consolidation;
  // Three removed and one added turn 26 entries into 24; 0.2 goes in at index 2, right after 0 and
  // 0.1.
  std::erase(shear, "0.05 (3s)");
  std::erase(shear, "0.15 (9s)");
  std::erase(shear, "0.25 (15s)");
  shear.insert(shear.begin() + 2, "0.2  (12s)");
  EXPECT_EQ(shear.size(), 24u);
  EXPECT_EQ(StandardTimes(StandardTimeTable::DirectShear), shear);

  // Triaxial: without 0.05 and 0.7, with 0.75 after 0.5.
  std::vector<std::string> triaxial = consolidation;
  std::erase(triaxial, "0.05 (3s)");
  std::erase(triaxial, "0.7  (42s)");
  // With 0.05 and 0.7 erased, index 5 holds 0.5, so inserting at 6 puts 0.75 right after it.
  triaxial.insert(triaxial.begin() + 6, "0.75 (45s)");
  EXPECT_EQ(triaxial[5], "0.5  (30s)");
  EXPECT_EQ(triaxial.size(), 25u);
  EXPECT_EQ(StandardTimes(StandardTimeTable::Triaxial), triaxial);

  EXPECT_EQ(StandardTimes(StandardTimeTable::Sedimentation),
            (std::vector<std::string>{"1", "2", "5", "15", "30", "60", "240", "1440"}));

  // Every gloss starts in column 6.
  for (auto t : {StandardTimeTable::Consolidation, StandardTimeTable::DirectShear, StandardTimeTable::Triaxial})
    for (const auto& e : StandardTimes(t)) {
      // Entries without a gloss, such as 0 and 1, are not checked; the sedimentation table is left
      // out as it has none.
      if (e.find('(') != std::string::npos) {
        EXPECT_EQ(e.find('('), 5u) << e;
      }
    }
}

TEST(StandardTimes, NextStandardTimeInTheList) {
  testing_support::TempDrives drives;
  plat::Window w(131);
  w.createControls({{plat::ControlKind::ListBox, 1077, ""}});
  FillStandardTimeList(w, 1077, StandardTimeTable::Consolidation);
  ASSERT_EQ(w.item(1077).items.size(), 26u);

  // The next time is returned without its gloss and is also selected in the list box.
  EXPECT_EQ(GetNextStandardTime(w, 1077, "1.5"), "2");
  EXPECT_EQ(w.item(1077).items[w.getCurSel(1077)], "2");
  EXPECT_EQ(GetNextStandardTime(w, 1077, "0.1"), "0.15");
  // An empty or zero time counts as the first entry, 0; after the last entry nothing is returned
  // and the selection is cleared.
  EXPECT_EQ(GetNextStandardTime(w, 1077, ""), "0.05");
  EXPECT_EQ(GetNextStandardTime(w, 1077, "0.0"), "0.05");
  EXPECT_EQ(GetNextStandardTime(w, 1077, "720"), "1440");
  EXPECT_EQ(GetNextStandardTime(w, 1077, "1440"), "");
  EXPECT_EQ(w.getCurSel(1077), -1);  // nothing left selected

  EXPECT_EQ(FindNextStandardTime("30", StandardTimes(StandardTimeTable::Sedimentation)).minutes, "60");
  EXPECT_EQ(FindNextStandardTime("0.1", StandardTimes(StandardTimeTable::DirectShear)).minutes, "0.2");
}

TEST(NumberText, ReadsLikeAtoiAndAtofWithoutTheLocale) {
  EXPECT_EQ(TextToInt("  12abc"), 12);
  EXPECT_EQ(TextToInt("-7"), -7);
  EXPECT_EQ(TextToInt("+3"), 3);
  EXPECT_EQ(TextToInt(""), 0);
  EXPECT_EQ(TextToInt("x1"), 0);
  // Too large a number is clamped to the int maximum, and text that does not start like a number
  // reads as 0.
  EXPECT_EQ(TextToInt("99999999999"), 2147483647);
  EXPECT_DOUBLE_EQ(TextToReal(" 9.30"), 9.30);
  EXPECT_DOUBLE_EQ(TextToReal(".5x"), 0.5);
  EXPECT_DOUBLE_EQ(TextToReal("-1e2"), -100.0);
  EXPECT_DOUBLE_EQ(TextToReal("+2"), 2.0);
  // Only one sign is taken, so "+-2" holds no number and reads as 0.
  EXPECT_DOUBLE_EQ(TextToReal("+-2"), 0.0);
  EXPECT_DOUBLE_EQ(TextToReal("abc"), 0.0);
}

// A number beyond the int range is told, never wrapped round to a small one
// ("4294967297" is not 1), and a fraction is no whole number.
TEST(NumberText, TellsNumbersAnIntCannotHoldWhole) {
  struct Case {
    const char* text;
    bool fits, whole;
  } cases[] = {
      {"12", true, true},           {" -3", true, true},           {"2.0", true, true},
      {"2147483647", true, true},   {"-2147483648", true, true},   {"1.9", true, false},
      {"0.5", true, false},         {"1e3", true, false},          {"4294967297", false, false},
      {"4294967296", false, false}, {"2147483648", false, false},  {"-2147483649", false, false},
      {"99999999999999999999", false, false},
  };
  for (const auto& c : cases) {
    // A fraction or an exponent makes a text not whole even where its integer part fits;
    // 2147483648 is one past the int maximum.
    EXPECT_EQ(IntPartFits(c.text), c.fits) << c.text;
    EXPECT_EQ(IsWholeNumberText(c.text), c.whole) << c.text;
  }
  // Outside the range the value is clamped to the int limits instead of wrapping.
  EXPECT_EQ(TextToInt("4294967297"), 2147483647);
  EXPECT_EQ(TextToInt("-4294967297"), -2147483647 - 1);
}
