#pragma once
// UTF-8 in and out, one code point at a time.
#include <string>
#include <string_view>

namespace plat {

// Returned for a byte that does not begin a well-formed sequence.
constexpr char32_t kInvalidCodePoint = 0xFFFFFFFF;

// c in UTF-8 at p (room for four bytes); the end of what was written.
inline char* putUtf8(char* p, char32_t c) {
  if (c < 0x80) {
    *p++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *p++ = static_cast<char>(0xC0 | (c >> 6));
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *p++ = static_cast<char>(0xE0 | (c >> 12));
    *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *p++ = static_cast<char>(0xF0 | (c >> 18));
    *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return p;
}

void appendUtf8(std::string& out, char32_t c);

// The code point of a UTF-8 text at pos; advances pos past it. A byte that
// does not begin a well-formed sequence gives kInvalidCodePoint and moves
// pos by one byte.
char32_t nextCodePoint(std::string_view s, size_t& pos);

// Whether the bytes are text in UTF-8 with at least one character beyond
// ASCII: every sequence well formed. Text in code page 932 with any
// double-byte character (a lead byte 0x81 to 0x9F or 0xE0 to 0xFC and its
// trail byte) or a half-width katakana is practically never this.
bool isUtf8Text(std::string_view bytes);

}  // namespace plat
