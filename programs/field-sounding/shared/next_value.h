#pragma once
// The next value of a series (a depth, a pressure) proposed from the two
// values before it by linear extrapolation.
#include <string>
#include <string_view>

namespace vemtra {

// x = 2 B - A, where A is the value two places back and B the one before
// (texts read as numbers; an empty text reads 0). Nothing ("") unless x is
// above 0.01. The text is `format` of x (a fixed number of decimals) when
// the hundredths of x lie within `threshold` of a whole number, else "%g"
// of x: 1.00 and 1.10 give "1.20" with "%.2f", 1.00 and 1.1875 give "1.375".
std::string ExtrapolateNextValue(std::string_view a, std::string_view b, double threshold,
                                 const char* format = "%.2f");

}  // namespace vemtra
