// The shear-strength blocks of a Vnshr sheet go to the columns their types
// choose; blocks of one choice keep their order, so that the sheet saved
// from the columns reloads into the same columns.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "programs/field-sounding/Vnshr/vnshr_tables.h"

using namespace vemtra::vnshr;

TEST(VnshrBlocks, EverySheetSavedFromTheColumnsReloadsIntoThem) {
  EXPECT_EQ(BlockColumns({1, 0, 2}), (std::array<int, 3>{1, 0, 2}));  // types 2, 1, 3
  EXPECT_EQ(BlockColumns({1, 1, 2}), (std::array<int, 3>{0, 1, 2}));  // 2, 2, 3: in their order
  EXPECT_EQ(BlockColumns({2, 2}), (std::array<int, 3>{0, -1, 1}));  // 3, 3: the first column free
  // Every sheet of one to three blocks: the columns saved (an empty column
  // is written with an empty type, which chooses the third) reload as they
  // stand.
  for (int n = 1; n <= 3; ++n)
    for (int code = 0; code < 27; ++code) {
      std::vector<int> chosen;
      for (int b = 0, c = code; b < n; ++b, c /= 3) chosen.push_back(c % 3);
      if (n < 3 && code >= (n == 1 ? 3 : 9)) continue;
      const std::array<int, 3> columns = BlockColumns(chosen);
      std::vector<int> saved;
      for (int block : columns) saved.push_back(block < 0 ? 2 : chosen[static_cast<size_t>(block)]);
      EXPECT_EQ(BlockColumns(saved), (std::array<int, 3>{0, 1, 2})) << "sheet " << code << " of " << n << " blocks";
    }
}
