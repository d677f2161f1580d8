#include "platform/qt/qt_text_widths.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <map>
#include <optional>

namespace plat {

namespace {

// The next code point of UTF-8 text at `i` (moved past it); U+FFFD for a
// byte that begins none, as QString reads it.
char32_t nextCodePoint(const std::string& s, size_t& i) {
  const auto b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  const int more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
  if (more < 0) return 0xFFFD;
  char32_t c = b & (0x3F >> more);
  for (int k = 0; k < more; ++k) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return c;
}

// A character that a text laid out by Qt places where its advance takes
// it, drawn with its own glyph: not beyond the basic plane (two QChars),
// no combining mark (placed on its base), no tab or line break (laid out,
// not drawn), nothing written right to left or that changes the direction.
bool HasMeasureOfItsOwn(char32_t c) {
  if (c < 0x20 || c > 0xFFFF || (c >= 0xD800 && c <= 0xDFFF) || QChar::isMark(c)) return false;
  switch (QChar::direction(c)) {
    case QChar::DirL:
    case QChar::DirEN:
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
    case QChar::DirON:
    case QChar::DirWS: return true;
    default: return false;
  }
}

unsigned BigEndian16(const QByteArray& table, qsizetype at) {
  return (static_cast<unsigned char>(table[at]) << 8) | static_cast<unsigned char>(table[at + 1]);
}
int BigEndianSigned16(const QByteArray& table, qsizetype at) { return static_cast<int16_t>(BigEndian16(table, at)); }

// A font's horizontal metrics as its tables give them (hhea, hmtx, head),
// in pixels at its size: each glyph's advance and left side bearing (where
// its ink starts), as FreeType scales them for an unhinted glyph, without
// the rounding down to 1/64 pixel Qt gives an advance; and how far the ink
// of any glyph reaches past its advance, a pixel more for Qt's boxes of
// whole pixels.
class FontTables {
public:
  explicit FontTables(const QRawFont& font) {
    const QByteArray hhea = font.fontTable("hhea"), head = font.fontTable("head");
    hmtx_ = font.fontTable("hmtx");
    if (hhea.size() < 36 || head.size() < 20) return;
    metrics_ = BigEndian16(hhea, 34);
    const unsigned unitsPerEm = BigEndian16(head, 18);
    if (metrics_ == 0 || unitsPerEm == 0 || hmtx_.size() < 4 * static_cast<qsizetype>(metrics_)) return;
    scale_ = font.pixelSize() / unitsPerEm;
    overhang_ = static_cast<float>(std::max(0, -BigEndianSigned16(hhea, 14)) * scale_) + 1;
  }
  bool valid() const { return scale_ > 0; }
  float advance(quint32 glyph) const {
    const unsigned entry = std::min<unsigned>(glyph, metrics_ - 1);
    return static_cast<float>(BigEndian16(hmtx_, 4 * static_cast<qsizetype>(entry)) * scale_);
  }
  // (Glyphs past those with an advance of their own have their bearings
  // after the advances.)
  float leftBearing(quint32 glyph) const {
    const qsizetype at = glyph < metrics_ ? 4 * static_cast<qsizetype>(glyph) + 2
                                          : 4 * static_cast<qsizetype>(metrics_) + 2 * (glyph - metrics_);
    return at + 2 <= hmtx_.size() ? static_cast<float>(BigEndianSigned16(hmtx_, at) * scale_) : 0;
  }
  float overhang() const { return overhang_; }

private:
  QByteArray hmtx_;
  unsigned metrics_ = 0;  // the glyphs with an advance of their own; the rest take the last one
  double scale_ = 0;
  float overhang_ = 0;
};

// Widths in 1/64 pixel, as Qt keeps them (QFixed), and their rounding.
using Fixed = long long;
Fixed ToFixed(qreal v) { return std::llround(v * 64); }
Fixed Floor(Fixed v) { return v & ~Fixed{63}; }
Fixed Ceil(Fixed v) { return (v + 63) & ~Fixed{63}; }
int Round(Fixed v) { return static_cast<int>(((v + 32) & ~Fixed{63}) / 64); }

}  // namespace

struct TextWidths::Glyph {
  bool known = false;  // (its table measures taken)
  bool hasMeasure = false;
  int script = QChar::Script_Common;
  // The font has it (no font stands in for it), and so its tables do.
  bool own = false;
  float tableAdvance = 0, tableLeft = 0;
  // Its advance and box of ink from its origin in the font, once measured.
  bool measured = false;
  Fixed advance = 0, inkLeft = 0, inkRight = 0;
};

struct TextWidths::Kept {
  std::optional<FontTables> tables;
  std::array<Glyph, 128> ascii{};
  std::unordered_map<char32_t, Glyph> glyphs;
  std::unordered_map<std::string, int> shaped, cells, captions;
};

namespace {

// (Kept for the run: a program that ends spends nothing on taking it apart.)
TextWidths::Kept& keptFor(const QFont& font) {
  static auto* kept = new std::map<QString, TextWidths::Kept>;
  return (*kept)[font.key()];
}

}  // namespace

TextWidths::TextWidths(const QFont& font)
    : font_(font), metrics_(font), metricsF_(font), own_(QRawFont::fromFont(font)), kept_(keptFor(font)) {
  if (!kept_.tables) kept_.tables.emplace(own_);
}

TextWidths::Glyph& TextWidths::glyph(char32_t c, bool measured) {
  Glyph& g = c < 128 ? kept_.ascii[c] : kept_.glyphs[c];
  if (!g.known) {
    g.known = true;
    g.hasMeasure = HasMeasureOfItsOwn(c);
    g.script = QChar::script(c);
    const QChar ch(static_cast<char16_t>(c));
    quint32 index = 0;
    int count = 1;
    if (g.hasMeasure && kept_.tables->valid() && own_.glyphIndexesForChars(&ch, 1, &index, &count) && count == 1 &&
        index != 0) {
      g.own = true;
      g.tableAdvance = kept_.tables->advance(index);
      g.tableLeft = kept_.tables->leftBearing(index);
    }
  }
  if (measured && !g.measured && g.hasMeasure) {
    const QChar ch(static_cast<char16_t>(c));
    const QRectF box = metricsF_.boundingRect(ch);
    g.advance = ToFixed(metricsF_.horizontalAdvance(ch));
    g.inkLeft = ToFixed(box.left());
    g.inkRight = ToFixed(box.right());
    g.measured = true;
  }
  return g;
}

int TextWidths::width(const std::string& text, int fits) {
  if (text.empty()) return 0;
  if (const int b = bound(text); b >= 0 && b <= fits) return b;
  if (const int e = exact(text); e >= 0) return e;
  return shaped(kept_.shaped, text, [this](const QString& t) {
    return std::max(metrics_.horizontalAdvance(t), metrics_.boundingRect(t).right() + 1);
  });
}

int TextWidths::cellWidth(const std::string& text, int fits) {
  if (text.empty()) return 0;
  if (const int b = bound(text); b >= 0 && b <= fits) return b;
  if (const int a = advances(text); a >= 0) return a;
  return shaped(kept_.cells, text,
                [this](const QString& t) { return static_cast<int>(std::ceil(metricsF_.horizontalAdvance(t))); });
}

int TextWidths::captionWidth(const std::string& text, int fits) {
  if (text.empty()) return 0;
  if (const int b = bound(text); b >= 0 && b <= fits) return b;
  return shaped(kept_.captions, text,
                [this](const QString& t) { return metrics_.boundingRect(QRect(), Qt::TextShowMnemonic, t).width(); });
}

template <class Measure>
int TextWidths::shaped(std::unordered_map<std::string, int>& kept, const std::string& text, const Measure& measure) {
  if (auto it = kept.find(text); it != kept.end()) return it->second;
  const int w = measure(QString::fromStdString(text));
  kept.emplace(text, w);
  return w;
}

int TextWidths::bound(const std::string& text) {
  // The glyphs side by side at their advances, as Qt places them (it kerns
  // no pair of these fonts), their ink reaching no further past the
  // advances than the font says any does; room for the rounding of the ink
  // by runs of one script (exact() below), and where there are more runs,
  // for the bearing of the first glyph and the furthest any glyph's ink
  // starts left of its origin.
  float x = 0, first = -1, before = 0;
  bool oneRun = true;
  int script = QChar::Script_Common;
  for (size_t i = 0; i < text.size();) {
    const Glyph& g = glyph(nextCodePoint(text, i));
    if (!g.own) return -1;
    if (first < 0) first = std::max(0.f, g.tableLeft);
    x += g.tableAdvance;
    before = std::max(before, -g.tableLeft);
    if (g.script > QChar::Script_Common) {
      if (script > QChar::Script_Common && g.script != script) oneRun = false;
      script = g.script;
    }
  }
  const int extent = static_cast<int>(std::ceil(x + kept_.tables->overhang()));
  return oneRun ? extent + 2 : extent + static_cast<int>(std::ceil(first) + std::ceil(before)) + 4;
}

int TextWidths::advances(const std::string& text) {
  Fixed pos = 0;
  for (size_t i = 0; i < text.size();) {
    const Glyph& g = glyph(nextCodePoint(text, i), true);
    if (!g.hasMeasure) return -1;
    pos += g.advance;
  }
  return static_cast<int>(Ceil(pos) / 64);
}

int TextWidths::exact(const std::string& text) {
  // As QFontMetrics works it out (horizontalAdvance, boundingRect): the
  // advances summed; the text in runs of one script (characters common to
  // all scripts join the run they stand in, or the first), each run's ink
  // from its glyphs' boxes, its left edge rounded down and its right edge
  // up, from where the run starts; the left edge of all and the extent of
  // the widest run from it, each rounded.
  Fixed pos = 0, left = LLONG_MAX, extent = LLONG_MIN;
  Fixed runStart = 0, runLeft = LLONG_MAX, runRight = LLONG_MIN;
  int runScript = QChar::Script_Common;
  auto endRun = [&] {
    const Fixed l = runLeft == LLONG_MAX ? 0 : Floor(runLeft), r = runRight == LLONG_MIN ? 0 : Ceil(runRight);
    left = std::min(left, runStart + l);
    extent = std::max(extent, runStart + r - l);
  };
  for (size_t i = 0; i < text.size();) {
    const Glyph& g = glyph(nextCodePoint(text, i), true);
    if (!g.hasMeasure) return -1;
    if (g.script > QChar::Script_Common) {
      if (runScript > QChar::Script_Common && g.script != runScript) {
        endRun();
        runStart = pos;
        runLeft = LLONG_MAX;
        runRight = LLONG_MIN;
      }
      runScript = g.script;
    }
    runLeft = std::min(runLeft, pos - runStart + g.inkLeft);
    runRight = std::max(runRight, pos - runStart + g.inkRight);
    pos += g.advance;
  }
  endRun();
  return std::max(Round(pos), Round(left) + Round(extent));
}

}  // namespace plat
