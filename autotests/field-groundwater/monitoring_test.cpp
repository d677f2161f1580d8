#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programs/field-groundwater/shared/monitoring_view.h"

using namespace vemtra;
using vemtra::groundwater::MonitoringDateKey;

// The sort key of a reading date: its midnight, without a time zone; what
// is no valid date sorts as 1 January 1980; a day past its month's end
// carries into the next month.
TEST(Monitoring, DateKeys) {
  const long long y1980 = MonitoringDateKey("1980/01/01");
  struct Case {
    const char* date;
    const char* sameAs;
  };
  const Case same[] = {
      {"abc", "1980/01/01"},        {"", "1980/01/01"},           {"2017/5/1", "1980/01/01"},
      {"2017/13/01", "1980/01/01"}, {"1899/05/01", "1980/01/01"}, {"2017-05-01", "2017/05/01"},
      {"2017/04/31", "2017/05/01"}, {"2017/02/30", "2017/03/02"}, {"2016/02/30", "2016/03/01"},
  };
  for (const Case& c : same) EXPECT_EQ(MonitoringDateKey(c.date), MonitoringDateKey(c.sameAs)) << c.date;
  EXPECT_EQ(y1980, 315532800LL);
  // Outside 1970 to 2037 the order still holds.
  EXPECT_LT(MonitoringDateKey("1950/01/15"), MonitoringDateKey("1969/12/31"));
  EXPECT_LT(MonitoringDateKey("2037/12/31"), MonitoringDateKey("2040/01/01"));
  EXPECT_LT(MonitoringDateKey("2017/05/01"), MonitoringDateKey("2017/05/02"));
  EXPECT_EQ(MonitoringDateKey("2017/05/02") - MonitoringDateKey("2017/05/01"), 86400);
}

// The entry check without messages: refused without any entry or with a
// date that does not start like a number; a year out of range is still taken.
TEST(Monitoring, EntryCheck) {
  using groundwater::CheckMeasurementEntry;
  auto staged = [](std::string date, std::string value) { return std::vector<std::string>{"", date, value, ""}; };
  EXPECT_EQ(CheckMeasurementEntry(staged("", ""), 3, 0), 0);
  EXPECT_EQ(CheckMeasurementEntry(staged("", "1.0"), 3, 0), 0);
  EXPECT_EQ(CheckMeasurementEntry(staged("abc", "1.0"), 3, 0), 0);
  EXPECT_EQ(CheckMeasurementEntry(staged("2017/5/1", ""), 3, 0), 1);
  EXPECT_EQ(CheckMeasurementEntry(staged("3017/05/01", ""), 3, 0), 1);
  EXPECT_EQ(CheckMeasurementEntry(staged("2017/05/01", ""), 3, 0), 1);
}

// The depth that orders the readings of one date: as a decimal number, 0
// when empty or not a number, at most 9999.99.
TEST(Monitoring, DepthKeys) {
  using groundwater::MonitoringDepthKey;
  struct Case {
    const char* depth;
    double key;
  };
  const Case cases[] = {
      {"", 0.0},      {"abc", 0.0},    {"1.5", 1.5},         {"10", 10.0},        {" 2", 2.0},
      {"-3", -3.0},   {"5m", 5.0},     {"9999.99", 9999.99}, {"12000", 9999.99},  {"1e999", 9999.99},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(MonitoringDepthKey(c.depth), c.key) << c.depth;
}
