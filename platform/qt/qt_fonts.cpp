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

QFont namedFont(const char* name, int points) {
  QFont f(QString::fromUtf8(name));
  // The forms are laid out in pixels at 96 dots per inch.
  f.setPixelSize((points * 96 + 36) / 72);
  f.setStyleHint(QFont::SansSerif);
  return f;
}

}  // namespace plat
