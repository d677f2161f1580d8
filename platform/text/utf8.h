#pragma once
// UTF-8 in and out, one code point at a time.
#include <string>
#include <string_view>

namespace plat {

// Returned for a byte that does not begin a well-formed sequence.
constexpr char32_t kInvalidCodePoint = 0xFFFFFFFF;

void appendUtf8(std::string& out, char32_t c);

// The code point of a UTF-8 text at pos; advances pos past it. A byte that
// does not begin a well-formed sequence gives kInvalidCodePoint and moves
// pos by one byte.
char32_t nextCodePoint(std::string_view s, size_t& pos);

}  // namespace plat
