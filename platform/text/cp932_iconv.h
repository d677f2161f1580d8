#pragma once
// Code page 932 as glibc's converter reads and writes it. The tables the
// programs decode and encode with are taken from it when the project is
// built (tools/cp932-tables); at run time it is asked only about a character
// outside them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

inline constexpr char32_t kCp932Invalid = 0xFFFFFFFF;

inline bool isCp932LeadByte(unsigned b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
inline bool isCp932TrailByte(unsigned b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

// Only the entries that the converter turns back into the very same bytes:
// every other byte or byte pair is carried as escapes, so that decoding
// followed by encoding is the identity.
struct Cp932Tables {
  std::array<char32_t, 256> single{};  // kCp932Invalid: a lead byte, or an escape
  std::vector<char32_t> pair;          // lead << 8 | trail
  std::vector<uint16_t> reverse;       // BMP character -> bytes, 0: none
};
Cp932Tables cp932TablesFromIconv();

// The converter's code page 932 form of one character, "" when it has none
// (glibc maps a few characters one way only: U+2212 MINUS SIGN to the
// full-width minus, for instance).
std::string cp932FromIconv(char32_t c);

}  // namespace plat
