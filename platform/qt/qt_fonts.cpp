#include "platform/qt/qt_fonts.h"

#include <QApplication>

namespace plat {

void installFonts() {
  QFont::insertSubstitution(QString::fromUtf8(kFormFontName), "IPAPGothic");
  QFont::insertSubstitution(QString::fromUtf8(kFixedFontName), "IPAGothic");
  QFont::insertSubstitution("MS PGothic", "IPAPGothic");
  QFont::insertSubstitution("MS Gothic", "IPAGothic");
  QApplication::setFont(namedFont(kFormFontName, 9));
}

namespace {

// The system family a form's font name stands for. Asking for it by its own
// name spares the font database a failed look-up of the Windows name and the
// search through the system's fallback fonts that follows it.
QString systemFamily(const char* name) {
  QString n = QString::fromUtf8(name);
  if (n == QString::fromUtf8(kFormFontName) || n == "MS PGothic") return "IPAPGothic";
  if (n == QString::fromUtf8(kFixedFontName) || n == "MS Gothic") return "IPAGothic";
  return n;
}

}  // namespace

QFont namedFont(const char* name, int points) {
  QFont f(systemFamily(name));
  // The forms are laid out in pixels at 96 dots per inch.
  f.setPixelSize((points * 96 + 36) / 72);
  f.setStyleHint(QFont::SansSerif);
  // The glyphs are drawn as the font designs them, without hinting: the
  // desktop's usual light hinting runs FreeType's auto-hinter over every
  // Japanese glyph, and only snaps horizontal strokes to whole pixels; the
  // texts keep their widths either way.
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

}  // namespace plat
