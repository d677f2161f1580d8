/*
 * Proposes a series' next value as its text, or as an empty text when that value is not above
 * 0.01.
 */
#include "programs/field-sounding/shared/next_value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vemtra {

std::string ExtrapolateNextValue(std::string_view a, std::string_view b, double threshold, const char* format) {
  const double va = std::atof(std::string(a).c_str());
  const double vb = std::atof(std::string(b).c_str());
  const double x = vb + (vb - va);
  if (!(x > 0.01)) return {};
  const double f = std::fabs(x - std::trunc(x)) * 100.0;
  // The small addition stops a value such as 1.20 (hundredths 19.999…) from truncating to 19.
  const double n = std::trunc(f + 0.0000001);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, std::fabs(f - n) < threshold ? format : "%g", x);
  return buffer;
}

}  // namespace vemtra
