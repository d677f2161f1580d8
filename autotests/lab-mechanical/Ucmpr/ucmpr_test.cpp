#include <gtest/gtest.h>

#include <algorithm>

#include "programs/lab-mechanical/Ucmpr/axial_compression_dlg.h"

using namespace vemtra;

// The standard ΔH values: steps of 0.02 below 1, of 0.04 from 1 up to 2.
TEST(Ucmpr, PresetListHoldsTheStandardCompressions) {
  const std::vector<std::string> presets = ucmpr::CAxialCompressionDlg::PresetTexts();
  ASSERT_EQ(presets.size(), 76u);
  EXPECT_EQ(presets.front(), "0.00");
  EXPECT_EQ(presets[1], "0.02");
  EXPECT_EQ(presets[50], "1.00");
  EXPECT_EQ(presets.back(), "2.00");
  EXPECT_NE(std::find(presets.begin(), presets.end(), "1.04"), presets.end());
  EXPECT_EQ(std::find(presets.begin(), presets.end(), "1.02"), presets.end());
}

// Steps come back in ascending ΔH; a step whose ΔH is not a number is kept
// (here after the numbered ones, which all stand before it); the groups of
// the text reload whole. A step with an empty ΔH counts as 0 once it is the
// first step left and is passed over before: it keeps its place after the
// steps above it, not at the end.
TEST(Ucmpr, ReadingsAreStoredByCompression) {
  const ReadingsLayout& layout = ucmpr::CAxialCompressionDlg::Layout();
  const std::vector<Reading> rows = {{"0.10", "1", "", "", ""},
                                     {"x", "9", "", "", ""},
                                     {"0.02", "2", "", "", ""},
                                     {"0.06", "3", "", "", ""}};
  const std::string text = StoreReadings(rows, layout);
  EXPECT_EQ(text, "0.02,2,,,,0.06,3,,,,0.10,1,,,,x,9,,,,");
  const LoadedReadings loaded = LoadReadings(text, layout);
  ASSERT_EQ(loaded.readings.size(), 4u);
  EXPECT_EQ(loaded.readings[3][0], "x");

  const std::vector<Reading> withEmpty = {{"0.04", "a", "", "", ""},
                                          {"0.02", "b", "", "", ""},
                                          {"-1", "d", "", "", ""},
                                          {"", "z", "", "", ""},
                                          {"0.040", "c", "", "", ""}};
  EXPECT_EQ(StoreReadings(withEmpty, layout), "-1,d,,,,0.02,b,,,,0.04,a,,,,,z,,,,0.040,c,,,,");
}
