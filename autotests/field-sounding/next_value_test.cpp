/*
 * Tests ExtrapolateNextValue, which proposes the next value from two previous texts. The step is b
 * - a, and the result is empty when the next value does not lie above b.
 */
#include <gtest/gtest.h>

#include "programs/field-sounding/shared/next_value.h"

namespace vemtra {

TEST(NextValue, ExtrapolatesAndFormats) {
  struct Case {
    const char *a, *b;
    double threshold;
    const char* format;
    const char* expected;
  };
  // 1.1875 + 0.1875 gives "1.375", kept beyond the format's two decimals.
  const Case cases[] = {
      {"1.00", "1.10", 0.0001, "%.2f", "1.20"},
      {"1.00", "1.1875", 0.0001, "%.2f", "1.375"},
      {"0.20", "0.40", 0.0001, "%.2f", "0.60"},
      {"0.30", "0.30", 0.0001, "%.2f", "0.30"},
      {"0.02", "0.01", 0.0001, "%.2f", ""},      // 0 is not above 0.01
      {"0.755", "1.005", 0.000001, "%.2f", "1.255"},
      {"1.00", "1.25", 0.0001, "%.2f", "1.50"},
      {"", "0.25", 0.0001, "%.2f", "0.50"},      // an empty text reads 0
      {"100", "150", 0.000001, "%.1f", "200.0"},
      {"5", "5.005", 0.0001, "%.2f", "5.01"},    // f 1.0 within the threshold
  };
  for (const Case& c : cases) EXPECT_EQ(ExtrapolateNextValue(c.a, c.b, c.threshold, c.format), c.expected) << c.a << " " << c.b;
}

}  // namespace vemtra
