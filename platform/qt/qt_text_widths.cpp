#include "platform/qt/qt_text_widths.h"

#include <QRectF>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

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

bool Measurable(char32_t c) { return c >= 0x20 && c <= 0xFFFF; }

}  // namespace

struct TextWidths::Glyph {
  float advance = -1;   // -1: not measured yet
  signed char own = -1;  // whether the font has it (not one standing in); -1: not asked yet
  bool inkMeasured = false;
  float inkLeft = 0, inkRight = 0;  // from the glyph's origin
};

struct TextWidths::Kept {
  std::array<Glyph, 128> ascii{};
  std::unordered_map<char32_t, Glyph> glyphs;
  std::unordered_map<std::string, int> shaped, captions;
};

namespace {

TextWidths::Kept& keptFor(const QFont& font) {
  static std::map<QString, TextWidths::Kept> kept;
  return kept[font.key()];
}

}  // namespace

TextWidths::TextWidths(const QFont& font)
    : font_(font), metrics_(font), metricsF_(font), own_(QRawFont::fromFont(font)), kept_(keptFor(font)) {}

int TextWidths::width(const std::string& text, int fits) {
  return keptOrMeasured(kept_.shaped, text, fits, [&](const QString& t) {
    // The advance as the characters' advances give it where the font has
    // them all (shaping kerns no pair of these fonts; a kerned pair would
    // only make it wider than shaped), else shaped too.
    const float advances = ownAdvances(text);
    const int advance = advances >= 0 ? static_cast<int>(std::lround(advances)) : metrics_.horizontalAdvance(t);
    return std::max(advance, metrics_.boundingRect(t).right() + 1);
  });
}

int TextWidths::captionWidth(const std::string& text, int fits) {
  return keptOrMeasured(kept_.captions, text, fits, [this](const QString& t) {
    return metrics_.boundingRect(QRect(), Qt::TextShowMnemonic, t).width();
  });
}

template <class Measure>
int TextWidths::keptOrMeasured(std::unordered_map<std::string, int>& kept, const std::string& text, int fits,
                               const Measure& measure) {
  if (text.empty()) return 0;
  if (fits > 0) {
    const int b = bound(text, fits);
    if (b >= 0 && b <= fits) return b;
  }
  if (auto it = kept.find(text); it != kept.end()) return it->second;
  const int w = measure(QString::fromStdString(text));
  kept.emplace(text, w);
  return w;
}

TextWidths::Glyph& TextWidths::glyph(char32_t c) { return c < 128 ? kept_.ascii[c] : kept_.glyphs[c]; }

float TextWidths::advance(Glyph& g, char32_t c) {
  if (g.advance < 0) g.advance = static_cast<float>(metricsF_.horizontalAdvance(QChar(static_cast<char16_t>(c))));
  return g.advance;
}

bool TextWidths::own(Glyph& g, char32_t c) {
  if (g.own < 0) g.own = own_.supportsCharacter(static_cast<uint>(c)) ? 1 : 0;
  return g.own > 0;
}

float TextWidths::advances(const std::string& text) {
  float x = 0;
  for (size_t i = 0; i < text.size();) {
    const char32_t c = nextCodePoint(text, i);
    if (!Measurable(c)) return -1;
    x += advance(glyph(c), c);
  }
  return x;
}

float TextWidths::ownAdvances(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const char32_t c = nextCodePoint(text, i);
    if (!Measurable(c) || !own(glyph(c), c)) return -1;
  }
  return advances(text);
}

int TextWidths::bound(const std::string& text, int fits) {
  // The glyphs side by side at their advances, as shaping places them where
  // no pair is kerned; where that leaves a line's height to spare, more
  // than any ink reaches past the advances, the text fits.
  const int spare = metrics_.height() + 2;
  auto fitsWith = [&](float advances) { return static_cast<int>(std::ceil(advances)) + spare; };
  // 1. A character never measured counts as wide as the font's widest, if
  // the font has it.
  float x = 0;
  bool estimated = false;
  for (size_t i = 0; i < text.size();) {
    const char32_t c = nextCodePoint(text, i);
    if (!Measurable(c)) return -1;
    Glyph& g = glyph(c);
    if (g.advance < 0 && c >= 128) {
      if (own(g, c)) {
        x += static_cast<float>(own_.maxCharWidth());
        estimated = true;
        continue;
      }
    }
    x += advance(g, c);
  }
  if (fitsWith(x) <= fits) return fitsWith(x);
  // 2. Every character at its own advance.
  if (estimated) {
    x = advances(text);
    if (fitsWith(x) <= fits) return fitsWith(x);
  }
  // 3. Their ink too, and room for the rounding of the shaped measure of
  // the ink, which adds the bearings of the first glyphs of its runs of one
  // script (a glyph whose ink starts right of its origin, or left of it).
  float ink = 0, right = 0, left = 0;
  x = 0;
  for (size_t i = 0; i < text.size();) {
    const char32_t c = nextCodePoint(text, i);
    Glyph& g = glyph(c);
    if (!g.inkMeasured) {
      const QRectF box = metricsF_.boundingRect(QChar(static_cast<char16_t>(c)));
      g.inkRight = static_cast<float>(box.right());
      g.inkLeft = static_cast<float>(box.left());
      g.inkMeasured = true;
    }
    ink = std::max(ink, x + g.inkRight);
    right = std::max(right, g.inkLeft);
    left = std::max(left, -g.inkLeft);
    x += g.advance;
  }
  return static_cast<int>(std::ceil(std::max(x, ink)) + std::ceil(right) + std::ceil(left)) + 2;
}

}  // namespace plat
