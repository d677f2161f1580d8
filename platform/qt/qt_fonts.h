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
// QApplication exists.
void installFonts();

// Reads the system's font configuration (fontconfig's XML files, the
// largest single cost of a window's first text) on a thread of its own, so
// that it overlaps the start of the QApplication and the program's start-up.
// startFontConfigLoad() is called first thing in main; awaitFontConfigLoad()
// before the first text is measured (the font database would otherwise read
// the configuration a second time alongside). Both may be called more than
// once; without a start, the wait does nothing.
// startFontDatabaseLoad(), once the QApplication exists, goes on (on the
// same thread) to fill Qt's font database from it, which the first text of
// a window would otherwise do; awaitFontConfigLoad() then waits for both.
void startFontConfigLoad();
void startFontDatabaseLoad();
void awaitFontConfigLoad();

// A font by the name a form gives, at `points` (96 dots per inch).
QFont namedFont(const char* name, int points);

}  // namespace plat
