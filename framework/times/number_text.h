#pragma once
// The numbers the programs read out of typed texts, the way the C library's
// atoi and atof read them (leading blanks skipped, the longest number at the
// start taken, 0 when there is none), but never dependent on the process
// locale: the decimal point is always ".".
#include <string_view>

namespace vemtra {

// atoi: optional sign and decimal digits; clamped to the int range.
int TextToInt(std::string_view text);

// atof: optional sign, digits with an optional "." and exponent (also
// "inf" / "nan" as strtod reads them).
double TextToReal(std::string_view text);

}  // namespace vemtra
