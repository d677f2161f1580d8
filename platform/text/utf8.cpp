#include "platform/text/utf8.h"

namespace plat {

void appendUtf8(std::string& out, char32_t c) {
  char bytes[4];
  out.append(bytes, static_cast<size_t>(putUtf8(bytes, c) - bytes));
}

// Next code point of a UTF-8 text starting at pos; advances pos. A byte that
// does not begin a well-formed sequence is returned as kInvalidCodePoint (one byte).
char32_t nextCodePoint(std::string_view s, size_t& pos) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  size_t len;
  char32_t c;
  char32_t min;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2, c = b0 & 0x1F, min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3, c = b0 & 0x0F, min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4, c = b0 & 0x07, min = 0x10000;
  } else {
    ++pos;
    return kInvalidCodePoint;
  }
  if (pos + len > s.size()) {
    ++pos;
    return kInvalidCodePoint;
  }
  for (size_t i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return kInvalidCodePoint;
    }
    c = (c << 6) | (b & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++pos;
    return kInvalidCodePoint;
  }
  pos += len;
  return c;
}

bool isUtf8Text(std::string_view bytes) {
  bool beyondAscii = false;
  for (size_t pos = 0; pos < bytes.size();) {
    const char32_t c = nextCodePoint(bytes, pos);
    if (c == kInvalidCodePoint) return false;
    if (c >= 0x80) beyondAscii = true;
  }
  return beyondAscii;
}

}  // namespace plat
