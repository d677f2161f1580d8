#pragma once
// The widths of texts in one font, as QFontMetrics gives them (a text's
// advance, or the right edge of its ink where a glyph reaches past its
// advance), without shaping the texts. Shaping a text costs tens of
// thousands of instructions; a text's width is worked out here from its
// characters, each measured once in the font:
//   - first from the font's tables (each glyph's advance and bearing, and
//     how far the font says any glyph's ink reaches past its advance): a
//     bound never below the width, which tells that a text fits the room
//     at hand without looking at a glyph;
//   - else exactly as QFontMetrics works it out, from each character's
//     advance and box of ink in the font (QFontMetricsF), the text cut into
//     runs of one script as Qt lays it out: the advances summed and
//     rounded; the ink's left edge and the widest run's extent from it,
//     each rounded.
// Only a text that holds a character without a measure of its own (beyond
// the basic plane, a combining mark, a tab or line break, a letter written
// right to left) is shaped, once per font and string. What was measured is
// kept for the run, per font (QFont::key).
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

  // The width the text needs. Where it surely needs no more than `fits`
  // pixels, a width at most `fits` that says so.
  int width(const std::string& text, int fits = 0);
  // The width a text needs in a cell of an item view or a header: its
  // advances, not rounded (it elides a text whose advances are wider than
  // the cell's room by any fraction of a pixel; ink reaching past them
  // stays inside the cell's margins).
  int cellWidth(const std::string& text, int fits = 0);
  // The same for a caption laid out as a check box or radio button asks
  // its style for it (QFontMetrics::boundingRect of the text with its
  // mnemonic, Qt::TextShowMnemonic).
  int captionWidth(const std::string& text, int fits = 0);

  // The bound from the font's tables; -1 where a character is not the
  // font's own (a font stands in for it) or has no measure of its own.
  int bound(const std::string& text);
  // The width as QFontMetrics works it out, from the characters; -1 where
  // a character has no measure of its own.
  int exact(const std::string& text);
  // Its advances, rounded up; -1 as exact() gives it.
  int advances(const std::string& text);

  const QFont& font() const { return font_; }
  const QFontMetrics& metrics() const { return metrics_; }

  struct Glyph;
  struct Kept;

private:
  // The character's measures from the font's tables; its advance and box
  // in the font, once `measured`.
  Glyph& glyph(char32_t c, bool measured = false);
  // What `kept` holds for the text; else `measure`'s width of it, kept.
  template <class Measure>
  int shaped(std::unordered_map<std::string, int>& kept, const std::string& text, const Measure& measure);

  QFont font_;
  QFontMetrics metrics_;
  QFontMetricsF metricsF_;
  QRawFont own_;  // the font itself, without those that stand in for it
  Kept& kept_;
};

}  // namespace plat
