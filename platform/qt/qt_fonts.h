#pragma once
// The fonts the forms name, mapped onto the IPA fonts of the system:
// "ＭＳ Ｐゴシック" (proportional) onto IPAPGothic, "ＭＳ ゴシック" (fixed)
// onto IPAGothic.
#include <QFont>

namespace plat {

inline constexpr const char* kFormFontName = "ＭＳ Ｐゴシック";
inline constexpr const char* kFixedFontName = "ＭＳ ゴシック";

// Registers the substitutions and makes the form font (9 points at 96 dots
// per inch, 12 pixels) the application's font. Call once after the
// QApplication exists, before the first widget.
void installFonts();

// A font by the name a form gives, at `points` (96 dots per inch).
QFont namedFont(const char* name, int points);

}  // namespace plat
