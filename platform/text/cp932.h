#pragma once
// Code page 932 at the file boundary. Inside the programs text is UTF-8.
//
// Decoding is lossless: a byte (or byte pair) that is not valid code page 932
// is carried as a private code point U+10FF00 + byte, which encodeCp932 turns
// back into the very same byte. So any file read and written again comes out
// unchanged, byte for byte.
#include <string>
#include <string_view>

namespace plat {

// code page 932 bytes -> UTF-8 (invalid bytes escaped as above)
std::string decodeCp932(std::string_view bytes);

// code page 932 bytes -> UTF-8 for another program to show: a byte that is
// not valid code page 932 becomes U+FFFD (the replacement character), so
// the result is plain, well-formed UTF-8. Not for text that is written back.
std::string decodeCp932ForDisplay(std::string_view bytes);

// UTF-8 -> code page 932 bytes. Escaped bytes come back as they were; a
// character that code page 932 cannot hold becomes "?".
std::string encodeCp932(std::string_view utf8);
// The same, appended to `out`.
void appendCp932(std::string& out, std::string_view utf8);

// Length in code page 932 bytes of a UTF-8 text (byte limits of the files
// and fields are counted this way).
size_t cp932Length(std::string_view utf8);

// The longest prefix of a UTF-8 text whose code page 932 form has at most
// maxBytes bytes (never splits a character).
std::string cp932Prefix(std::string_view utf8, size_t maxBytes);

// True when every character of the UTF-8 text has a code page 932 form.
bool isCp932Representable(std::string_view utf8);

}  // namespace plat
