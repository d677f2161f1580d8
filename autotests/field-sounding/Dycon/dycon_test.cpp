#include <gtest/gtest.h>

#include "programs/field-sounding/Dycon/dycon_view.h"

namespace vemtra {

// Nd = floor(N x 100 / penetration + 0.5), nothing for a penetration of
// 0.0001 or less or an N that is not a number; a large result is written
// whole.
TEST(DyconNd, BlowsPer100mm) {
  struct Case {
    const char* blows;
    double penetration;
    const char* nd;
  };
  const Case cases[] = {
      {"1", 200, "1"},  {"1", 201, "0"},      {"5", 45, "11"}, {"6", 55, "11"},
      {"3", 0, ""},     {"3", 0.0001, ""},    {"", 45, ""},    {"x", 45, ""},
      {"1e9", 0.001, "100000000000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(CDyconView::ComputeNd(c.blows, c.penetration), c.nd) << c.blows << " " << c.penetration;
}

}  // namespace vemtra
