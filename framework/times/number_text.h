#pragma once
// The numbers the programs read out of typed texts, the way the C library's
// atoi and atof read them (leading blanks skipped, the longest number at the
// start taken, 0 when there is none), but never dependent on the process
// locale: the decimal point is always ".".
#include <string_view>

namespace vemtra {

// atoi: optional sign and decimal digits; clamped to the int range (a
// number beyond it never wraps round to a small one).
int TextToInt(std::string_view text);

// Whether TextToInt reads the text's number as it stands, not clamped: its
// whole part lies in the int range ("12", "-3", "1.9", "abc"; not
// "4294967296").
bool IntPartFits(std::string_view text);

// Whether the text's number is a whole number in the int range, read alike
// by TextToInt and TextToReal ("12", " -3", "2.0"; not "1.9", "1e3" or
// "4294967297"): a number kept as an integer loses nothing of it. (A text
// that is no number reads 0 alike: StartsLikeNumber tells it apart.)
bool IsWholeNumberText(std::string_view text);

// atof: optional sign, digits with an optional "." and exponent (also
// "inf" / "nan" as strtod reads them).
double TextToReal(std::string_view text);

}  // namespace vemtra
