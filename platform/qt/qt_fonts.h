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

// Reads the system's font configuration (fontconfig's XML files) and fills
// Qt's font database from it on a thread of its own, so that it overlaps the
// program's start-up instead of the first text measured.
//
// startFontLoad(): once the QApplication exists (Qt's platform plug-in may
// change the environment while the QApplication starts, and fontconfig
// reads it); nothing may change the environment until awaitFontLoad() has
// returned. awaitFontLoad(): waits for the thread (nothing when none runs);
// the backend calls it before a window's first control is made, and whoever
// started it before the QApplication ends. Both may be called more than once.
void startFontLoad();
void awaitFontLoad();

// A font by the name a form gives, at `points` (96 dots per inch).
QFont namedFont(const char* name, int points);

}  // namespace plat
