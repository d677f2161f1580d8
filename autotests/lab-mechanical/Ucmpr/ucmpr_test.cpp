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
// and follows the numbered ones; the groups of the text reload whole.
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
}
