#pragma once
// The widths of texts in one font, as the Qt backend draws them, each text
// measured once. Shaping a text (QFontMetrics) costs tens of thousands of
// instructions, and so does the first look at each glyph; most texts a
// window fits are seen to fit without either. A bound from the text's
// characters is never below the shaped width; where it lies within the room
// at hand, the text fits, and the bound says so. It is taken in steps, each
// closer and dearer than the one before, as far as it must go:
//   - the advances of the characters measured before, and for one never
//     measured, the widest advance of the font, where the font has it (the
//     glyphs of the fonts that stand in for it are not looked at);
//   - the advances of all the characters, each measured once;
//   - their ink too (how far it reaches past the advances, and the
//     bearings), each measured once;
// and else the text is shaped, once per font and string. What was measured
// is kept for the run, per font (QFont::key).
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRawFont>

#include <string>
#include <unordered_map>

namespace plat {

class TextWidths {
public:
  explicit TextWidths(const QFont& font);

  // The width the text needs (its advance, or the right edge of its ink
  // where a glyph reaches past its advance, as QFontMetrics gives them).
  // Where it surely needs no more than `fits` pixels, a width at most
  // `fits` that says so.
  int width(const std::string& text, int fits = 0);
  // The same for a caption laid out as a check box or radio button asks
  // its style for it (QFontMetrics::boundingRect of the text with its
  // mnemonic, Qt::TextShowMnemonic).
  int captionWidth(const std::string& text, int fits = 0);
  // A width never below the shaped one, from the characters alone, in the
  // steps above as far as they must go to show that the text fits `fits`;
  // -1 where a character has no measure of its own (beyond the basic plane,
  // a tab or line break, which are laid out, not drawn).
  int bound(const std::string& text, int fits = 0);

  const QFont& font() const { return font_; }
  const QFontMetrics& metrics() const { return metrics_; }

  struct Glyph;
  struct Kept;

private:
  // The character's measures, none taken yet where it is new.
  Glyph& glyph(char32_t c);
  float advance(Glyph& g, char32_t c);
  // Whether the font has the character itself (no font stands in for it).
  bool own(Glyph& g, char32_t c);
  // The sum of the characters' advances; -1 as bound() gives it, and (own)
  // where a font stands in for one.
  float advances(const std::string& text);
  float ownAdvances(const std::string& text);
  // What `kept` holds for the text; else the bound, where the text surely
  // fits in `fits`; else what `measure` gives for it, kept.
  template <class Measure>
  int keptOrMeasured(std::unordered_map<std::string, int>& kept, const std::string& text, int fits,
                     const Measure& measure);

  QFont font_;
  QFontMetrics metrics_;
  QFontMetricsF metricsF_;
  QRawFont own_;  // the font itself, without those that stand in for it
  Kept& kept_;
};

}  // namespace plat
