// The widths of texts as the Qt backend works them out without shaping
// them (plat::TextWidths): the same as QFontMetrics gives, in the form's
// font and the fixed one, for texts of one script and of several, of the
// font's own glyphs and of those of a font that stands in for it; a cell's
// as its list asks before it elides; and the bound from the font's tables
// never below them.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>

#include <cmath>
#include <string>

#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_text_widths.h"

namespace {

// Numbers, dates, codes and words of the forms; captions of Japanese of
// several scripts, with Greek and marks of units; texts with full-width
// brackets whose ink starts far from their origin, with blanks in front and
// at the end; half-width katakana; texts a font stands in for (the ones
// the fixed font lacks) and characters without a measure of their own (a
// tab, a combining mark, a letter written right to left).
const char* const kTexts[] = {
    "0",
    "0000.",
    "00000000.",
    "0000/00/00",
    "12.34",
    "-2.50",
    "1,0.01,0.02,0.03,0.04",
    "$$A",
    ",,",
    "%g",
    "SK01.TIF",
    "WAVE AV Ta",
    "ωL",
    "ρdmax",
    "εaf",
    "τu/σ'ac",
    "φ'",
    "c'",
    "ΔVwc",
    "kN/㎡",
    "①②③",
    "ﾃﾞｰﾀ ｻｲｽﾞ",
    "ポーラスストーン",
    "トルク計の容量",
    "間隙水圧計の設置",
    "試料調製前の最大粒径",
    "（OK で保存すると失われます）.",
    "  4",
    "ｗの平均値 ",
    "波形の連続記録：軸差応力,せん断応力-繰返し回数グラフ",
    "繰返し <CU> & 補足 ｶﾅ",
    "a\tb",
    "e\u0301",
    "\u05d0\u05d1",
    "\xf0\x9f\x98\x80",
};

TEST(TextWidthsGui, AreTheWidthsQFontMetricsGivesAndTheBoundIsNeverBelow) {
  for (const QFont& font : {plat::namedFont(plat::kFormFontName, 9), plat::namedFont(plat::kFixedFontName, 10)}) {
    plat::TextWidths widths(font);
    const QFontMetrics fm(font);
    for (const char* utf8 : kTexts) {
      const std::string text = utf8;
      const QString t = QString::fromStdString(text);
      const int shaped = std::max(fm.horizontalAdvance(t), fm.boundingRect(t).right() + 1);
      const int advances = static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(t)));
      EXPECT_EQ(widths.width(text), shaped) << font.family().toStdString() << " \"" << text << "\"";
      EXPECT_EQ(widths.cellWidth(text), advances) << font.family().toStdString() << " \"" << text << "\"";
      const int bound = widths.bound(text);
      if (bound >= 0) {
        EXPECT_GE(bound, shaped) << font.family().toStdString() << " \"" << text << "\"";
        EXPECT_GE(bound, advances) << font.family().toStdString() << " \"" << text << "\"";
        // Where the bound says the text fits, it does.
        EXPECT_EQ(widths.width(text, bound), bound);
      }
    }
  }
}

}  // namespace
