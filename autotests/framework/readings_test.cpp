#include <gtest/gtest.h>

#include "autotests/support/test_support.h"
#include "framework/readings/readings_text.h"

using namespace vemtra;

namespace {

// The elapsed-time readings of a consolidation stage: date, clock time,
// elapsed minutes, dial reading.
ReadingsLayout timedReadings() {
  ReadingsLayout l;
  l.fieldsPerGroup = 4;
  l.keyField = 3;
  l.keyNumber = KeyNumber::Real;
  l.colonFieldsOnLoad = {2, 3};
  l.colonFieldsOnStore = {2};
  l.maxReadings = 50;
  return l;
}

}  // namespace

TEST(ReadingsText, LoadsCompleteReadingsWithDotTimes) {
  const auto loaded = LoadReadings("2024-05-01,10:30,1,0.52,2024-05-01,10:31,2,0.61,2024-05-01,10:32,", timedReadings());
  ASSERT_EQ(loaded.readings.size(), 2u);  // the trailing incomplete reading is not loaded
  EXPECT_EQ(loaded.readings[0], (Reading{"2024-05-01", "10.30", "1", "0.52"}));
  EXPECT_EQ(loaded.readings[1], (Reading{"2024-05-01", "10.31", "2", "0.61"}));
  EXPECT_EQ(loaded.notLoaded, 0);
  EXPECT_TRUE(LoadReadings("", timedReadings()).readings.empty());
  // A stage written without readings reads back as four empty fields.
  EXPECT_EQ(LoadReadings(",,,,", timedReadings()).readings, (std::vector<Reading>{{"", "", "", ""}}));
}

TEST(ReadingsText, StoresInAscendingKeyOrderWithColonTimes) {
  const std::vector<Reading> rows = {
      {"d", "9.01", "1", "r1"},  {"", "", "", ""},  // a blank row between used rows is not stored
      {"d", "9.00", "0.1", "r2"}, {"d", "9.15", "15", "r3"}, {"d", "9.16", "15", "r4"},  // equal keys keep their order
  };
  EXPECT_EQ(StoreReadings(rows, timedReadings()), "d,9:00,0.1,r2,d,9:01,1,r1,d,9:15,15,r3,d,9:16,15,r4,");
  EXPECT_EQ(StoreReadings({}, timedReadings()), "");
  // Stored and loaded again gives the rows back (dot times in the dialog).
  const std::string text = StoreReadings(rows, timedReadings());
  EXPECT_EQ(LoadReadings(text, timedReadings()).readings[0], (Reading{"d", "9.00", "0.1", "r2"}));
  EXPECT_EQ(StoreReadings(LoadReadings(text, timedReadings()).readings, timedReadings()), text);
}

TEST(ReadingsText, ReadingsBeyondTheGridAreCounted) {
  std::string text;
  for (int i = 1; i <= 60; ++i) text += "d,9:00," + std::to_string(i) + ",r,";
  const auto loaded = LoadReadings(text, timedReadings());
  EXPECT_EQ(loaded.readings.size(), 50u);
  EXPECT_EQ(loaded.notLoaded, 10);
  EXPECT_EQ(loaded.readings.back()[2], "50");
}

TEST(ReadingsText, KeyVariants) {
  // Loading stages: 12 fields, the stage number first, stages without a
  // number left out.
  ReadingsLayout stages;
  stages.fieldsPerGroup = 12;
  stages.keyField = 1;
  stages.keyNumber = KeyNumber::Integer;
  stages.unkeyed = UnkeyedReadings::LeftOut;
  auto stage = [](const std::string& n, const std::string& v) {
    Reading r(12);
    r[0] = n;
    r[1] = v;
    return r;
  };
  const std::string stored = StoreReadings({stage("2", "b"), stage("3", "c"), stage("", "x"), stage("1", "a")}, stages);
  EXPECT_EQ(stored, "1,a,,,,,,,,,,,2,b,,,,,,,,,,,3,c,,,,,,,,,,,");

  // Axial readings: key field 6; empty keys do not compete and come last.
  ReadingsLayout axial;
  axial.fieldsPerGroup = 15;
  axial.keyField = 6;
  axial.unkeyed = UnkeyedReadings::Last;
  auto ax = [](const std::string& key, const std::string& id) {
    Reading r(15);
    r[0] = id;
    r[5] = key;
    return r;
  };
  const auto sorted = SortReadings({ax("", "e"), ax("0.5", "b"), ax("-0.1", "a"), ax("2", "c")}, axial);
  std::string order;
  for (const auto& r : sorted) order += r[0];
  EXPECT_EQ(order, "abce");

  // Empty keys read as 0 where the dialog compares them so.
  const auto zero = SortReadings({{"x", "", "5", ""}, {"y", "", "", "data"}}, timedReadings());
  EXPECT_EQ(zero[0][0], "y");
  EXPECT_EQ(zero.size(), 2u);  // nothing typed is lost

  // Shear readings: an empty key reads as 9999.99 (after the others), a key
  // that is not a number as its atof; clock times stored as shown, "hh.mm".
  ReadingsLayout shear;
  shear.fieldsPerGroup = 3;
  shear.keyField = 3;
  shear.emptyKeyValue = 9999.99;
  shear.pointFieldsOnStore = {1};
  EXPECT_EQ(StoreReadings({{"9:05", "e", ""}, {"9.06", "b", "0.5"}, {"", "x", "abc"}, {"", "c", "10000"},
                           {"", "a", "-1"}},
                          shear),
            ",a,-1,,x,abc,9.06,b,0.5,9.05,e,,,c,10000,");

  // Sieve rows: largest first, equal sieves in their order of entry, a row
  // without a sieve as 0 (before the negative ones), a blank row left out.
  ReadingsLayout sieves;
  sieves.fieldsPerGroup = 2;
  sieves.direction = KeyDirection::Descending;
  EXPECT_EQ(StoreReadings({{"0.250", "a"}, {"0.850", "b"}, {"", "c"}, {"0.425", "d"}, {"", ""}, {"-5", "e"},
                           {"0.425", "f"}},
                          sieves),
            "0.850,b,0.425,d,0.425,f,0.250,a,,c,-5,e,");
}

TEST(ReadingsText, WriterGroupsPreviewsAndParts) {
  EXPECT_EQ(ReadingGroups("a,b,c,d,e,f,", 4), (std::vector<Reading>{{"a", "b", "c", "d"}, {"e", "f", "", ""}}));
  EXPECT_EQ(ReadingGroups(",,,,", 4), (std::vector<Reading>{{"", "", "", ""}}));
  EXPECT_TRUE(ReadingGroups("", 4).empty());
  EXPECT_EQ(FirstReadingsText("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,", 4, 3), "1,2,3,4,5,6,7,8,9,10,11,12,");
  EXPECT_EQ(FirstReadingsText("1,2,", 4, 3), "1,2,");

  const auto parts = SplitReadingsParts("a,b,c,d,$,e,f,g,h,i,j,k,l,");
  EXPECT_EQ(parts.first, "a,b,c,d,");
  EXPECT_EQ(parts.second, "e,f,g,h,i,j,k,l,");
  EXPECT_EQ(JoinReadingsParts(parts.first, parts.second), "a,b,c,d,$,e,f,g,h,i,j,k,l,");
  EXPECT_EQ(SplitReadingsParts("$,").first, "");
  EXPECT_EQ(SplitReadingsParts("$,").second, "");
  EXPECT_EQ(SplitReadingsParts("a,b,").second, "");
  EXPECT_EQ(JoinReadingsParts("", ""), "$,");
}

TEST(ReadingsText, SplitsFieldsAsGetCommaFieldDoes) {
  EXPECT_EQ(SplitCommaFields("a,b,"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(SplitCommaFields("a,,b"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(SplitCommaFields("a,\"b,c\",d,"), (std::vector<std::string>{"a", "b,c", "d"}));
  EXPECT_EQ(SplitCommaFields("a,b\nc,"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(SplitCommaFields("").empty());
  EXPECT_EQ(CommaFieldAt("a,\"b,c\",d,", 2), "b,c");
  EXPECT_EQ(CommaFieldAt("a,b,", 3), "");
}

// Any value, whatever bytes it holds, comes back whole from a packed text:
// alone, among other fields, in a grid's readings and in either part of a
// two-part text.
TEST(ReadingsText, EveryValueComesBackWhole) {
  const std::string cp932 = "\x8e\x8e\x8c\xb1";  // 試験
  const std::vector<std::string> values = {
      "", "1.5", ",", "\"", "$", "$,", "\"\"", ",,", "37,5", "0.35\"0", "\"0.052", "\"0.01\"", "$3.50", "3\"50",
      "a\"b", "1 ", "  ", "l1\r\nl2", "\n", "\r", "a,\"b\",$c", cp932, cp932 + ",\"$", "\x81,", "\x82\"", "\xff$\x80",
      "\x81\x5c", "\x81\x40 "};
  for (const std::string& v : values) {
    SCOPED_TRACE(testing::PrintToString(v));
    EXPECT_EQ(SplitCommaFields(PackCommaField(v) + ","), (std::vector<std::string>{v}));
    EXPECT_EQ(SplitCommaFields(JoinCommaFields({"x", v, "y"})), (std::vector<std::string>{"x", v, "y"}));
    EXPECT_EQ(CommaFieldAt(JoinCommaFields({"x", v, "y"}), 3), "y");
    const ReadingsParts parts = SplitReadingsParts(JoinReadingsParts(JoinCommaFields({v, "1"}), JoinCommaFields({"2", v})));
    EXPECT_EQ(SplitCommaFields(parts.first), (std::vector<std::string>{v, "1"}));
    EXPECT_EQ(SplitCommaFields(parts.second), (std::vector<std::string>{"2", v}));
  }
  // A grid's readings: every value in its own field, whatever the others hold.
  ReadingsLayout plain = timedReadings();
  plain.colonFieldsOnLoad.clear();
  plain.colonFieldsOnStore.clear();
  std::vector<Reading> rows;
  for (size_t k = 0; k < values.size(); ++k) rows.push_back({values[k], "x", std::to_string(k + 1), values[k]});
  plain.maxReadings = 0;
  EXPECT_EQ(LoadReadings(StoreReadings(rows, plain), plain).readings, rows);
  EXPECT_EQ(ReadingGroups(StoreReadings(rows, plain), 4), rows);
}

// Texts packed by earlier builds (a value with a comma in double quotes, no
// double quote or line break kept) read as they did.
TEST(ReadingsText, TextsOfEarlierBuildsReadAsBefore) {
  EXPECT_EQ(SplitCommaFields("\"9,5\",a,,\"\",b,"), (std::vector<std::string>{"9,5", "a", "", "", "b"}));
  EXPECT_EQ(SplitCommaFields("1,2,\n3,"), (std::vector<std::string>{"1", "2", ""}));
  const ReadingsParts parts = SplitReadingsParts("\"1,5\",b,$,c,\"d,e\",");
  EXPECT_EQ(SplitCommaFields(parts.first), (std::vector<std::string>{"1,5", "b"}));
  EXPECT_EQ(SplitCommaFields(parts.second), (std::vector<std::string>{"c", "d,e"}));
  // What stands as it is stays as it is.
  for (const char* plainValue : {"", "12.5", "10:30", "予備", " 1 "}) EXPECT_EQ(PackCommaField(plainValue), plainValue);
}

TEST(ReadingsText, ValuesThatWouldShiftFieldsAreRefused) {
  for (const char* bad : {"1,000", "12\"", "$5", "a\nb", "a\rb"}) EXPECT_FALSE(validateReadingValue(bad)) << bad;
  for (const char* good : {"", "12.5", "-0.3", "10:30", "2024-05-01", "予備", "σ'(kN/m²)", "a & b", " 1 "})
    EXPECT_TRUE(validateReadingValue(good)) << good;

  // Any accepted value comes back from a stored text in its own field.
  const std::vector<Reading> rows = {{"予備 & 'x'", "9.05", "1", " 1 "}, {"(a;b)", "", "2", "%s"}};
  ReadingsLayout plain = timedReadings();
  plain.colonFieldsOnLoad.clear();
  plain.colonFieldsOnStore.clear();
  for (const auto& r : rows)
    for (const auto& f : r) ASSERT_TRUE(validateReadingValue(f));
  EXPECT_EQ(LoadReadings(StoreReadings(rows, plain), plain).readings, rows);

  testing_support::TempDrives drives;
  EXPECT_TRUE(ConfirmReadingValue("1.5"));
  EXPECT_TRUE(drives.backend.messages.empty());
  EXPECT_FALSE(ConfirmReadingValue("1,5"));
  ASSERT_EQ(drives.backend.messages.size(), 1u);
  EXPECT_EQ(drives.backend.messages[0].text, kReadingValueMessage);
}
