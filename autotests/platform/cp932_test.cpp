#include "platform/text/cp932.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>

#include "platform/text/utf8.h"

namespace plat {
namespace {

using namespace std::string_literals;

// UTF-8 of the escape code point that carries the raw byte b.
std::string esc(unsigned char b) {
  const char32_t c = 0x10FF00 + b;
  std::string s;
  s += static_cast<char>(0xF0 | (c >> 18));
  s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  s += static_cast<char>(0x80 | (c & 0x3F));
  return s;
}

TEST(Cp932, DecodesEachCharacterClass) {
  struct Case {
    const char* bytes;
    std::string utf8;
  };
  const Case cases[] = {
      {"A\\~\r\n", "A\\~\r\n"},                                   // ASCII stays ASCII
      {"\xB1\xDF", "ｱﾟ"},                                         // half-width katakana
      {"\x82\xA0\x8A\xBF", "あ漢"},                               // JIS X 0208
      {"\x87\x40\x87\x8A", "①㈱"},                                // NEC row 13
      {"\xFA\x5C\xFA\x40", "纊ⅰ"},                                // IBM extensions
      {"\xF0\x40\xF9\xFC", "\xEE\x80\x80\xEE\x9D\x97"},           // user-defined area U+E000, U+E757
      {"\x80\xA0\xFD\xFE\xFF", esc(0x80) + esc(0xA0) + esc(0xFD) + esc(0xFE) + esc(0xFF)},
      {"\x85\x40", esc(0x85) + esc(0x40)},                        // undefined pair
      {"\x82\x0A", esc(0x82) + "\n"},                             // lead byte before a line end
      {"a\x82", "a" + esc(0x82)},                                 // lead byte at the end
      // A pair that iconv writes back as another pair is kept as raw bytes:
      // NEC-selected IBM 0xED40 and IBM 0xFA5C both read as U+7E8A, and
      // NEC row 13 0x8790 duplicates 0x81E0.
      {"\xED\x40", esc(0xED) + esc(0x40)},
      {"\x87\x90", esc(0x87) + esc(0x90)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decodeCp932(c.bytes), c.utf8) << c.bytes;
    EXPECT_EQ(encodeCp932(c.utf8), c.bytes) << c.bytes;
  }
}

TEST(Cp932, MixedTextRoundTripsByteForByte) {
  const std::string bytes =
      "Sample No.1 \\ ~\r\n"
      "\xB1\xB2\xB3\xDF"               // ｱｲｳﾟ
      "\x93\x79\x8E\xBF\x96\xBC\x8F\xCC"  // 土質名称
      "\x87\x40\x87\x8A\x87\x90"       // ① ㈱ ≒(row 13 duplicate)
      "\xED\x40\xEE\xEC\xEE\xFC"       // NEC-selected IBM extensions
      "\xFA\x40\xFA\x5C\xFB\xFC\xFC\x4B"  // IBM extensions
      "\xF0\x40\xF5\x9F\xF9\xFC"       // user-defined area
      "\x85\x40\x81\x7F"               // undefined pair, invalid trail 0x7F
      "\x80\xA0\xFD\xFE\xFF\x00\r\n"
      "\x9F"s;                          // lone lead byte at the end
  const std::string utf8 = decodeCp932(bytes);
  EXPECT_EQ(encodeCp932(utf8), bytes);
  EXPECT_EQ(cp932Length(utf8), bytes.size());
  EXPECT_TRUE(isCp932Representable(utf8));
}

TEST(Cp932, EveryByteAndBytePairRoundTrips) {
  for (unsigned a = 0; a < 256; ++a) {
    const std::string one(1, static_cast<char>(a));
    ASSERT_EQ(encodeCp932(decodeCp932(one)), one) << std::hex << a;
    for (unsigned b = 0; b < 256; ++b) {
      const std::string two{static_cast<char>(a), static_cast<char>(b), 'x'};
      const std::string utf8 = decodeCp932(two);
      ASSERT_EQ(encodeCp932(utf8), two) << std::hex << a << ' ' << b;
      ASSERT_EQ(cp932Length(utf8), 3u) << std::hex << a << ' ' << b;
    }
  }
  // One long buffer of every pair in turn also survives as a whole.
  std::string all;
  for (unsigned v = 0; v < 0x10000; ++v) {
    all += static_cast<char>(v >> 8);
    all += static_cast<char>(v & 0xFF);
  }
  EXPECT_EQ(encodeCp932(decodeCp932(all)), all);
  // Texts of escapes only, the longest a byte decodes to, on either side of
  // the length the decoder handles in its fixed buffer.
  for (size_t n : {511u, 512u, 513u, 4096u}) {
    std::string want;
    for (size_t i = 0; i < n; ++i) want += esc(0xFF);
    EXPECT_EQ(decodeCp932(std::string(n, '\xFF')), want) << n;
  }
}

// iconv asked about one byte sequence alone: its whole output, or nothing
// when it refuses any of it.
std::optional<std::string> iconvAlone(const char* to, const char* from, const std::string& in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  char buf[16];
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char* dst = buf;
  size_t dstLeft = sizeof buf;
  bool ok = iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1) &&
            iconv(cd, nullptr, nullptr, &dst, &dstLeft) != static_cast<size_t>(-1) && srcLeft == 0;
  iconv_close(cd);
  if (!ok) return std::nullopt;
  return std::string(buf, dst);
}

// The tables, read from the converter in whole rows, agree with iconv asked
// about each byte and byte pair alone: a sequence reads as its character
// exactly when it decodes to one BMP character that encodes back to it.
TEST(Cp932, EachSequenceReadsAsIconvReadsItAlone) {
  int characters = 0;
  auto check = [&](const std::string& bytes) {
    std::string want;
    for (char b : bytes) want += esc(static_cast<unsigned char>(b));
    auto u = iconvAlone("UTF-32BE", "CP932", bytes);
    if (u && u->size() == 4) {
      const char32_t c = (char32_t(static_cast<unsigned char>((*u)[0])) << 24) |
                         (char32_t(static_cast<unsigned char>((*u)[1])) << 16) |
                         (char32_t(static_cast<unsigned char>((*u)[2])) << 8) | static_cast<unsigned char>((*u)[3]);
      if (c >= 0x80 && c < 0x10000 && iconvAlone("CP932", "UTF-32BE", *u) == bytes) {
        want.clear();
        appendUtf8(want, c);
        characters++;
      }
    }
    ASSERT_EQ(decodeCp932(bytes), want) << std::hex << static_cast<unsigned>(static_cast<unsigned char>(bytes[0]));
  };
  for (unsigned b = 0xA1; b <= 0xDF; ++b) check(std::string(1, static_cast<char>(b)));
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    if (lead > 0x9F && lead < 0xE0) continue;
    for (unsigned trail = 0x40; trail <= 0xFC; ++trail)
      if (trail != 0x7F) check({static_cast<char>(lead), static_cast<char>(trail)});
  }
  // Half-width katakana, JIS X 0208, NEC and IBM extensions, user-defined area.
  EXPECT_GT(characters, 9000);
}

TEST(Cp932, EncodesUnrepresentableAsQuestionMark) {
  EXPECT_EQ(encodeCp932("a한b"), "a?b");
  EXPECT_EQ(encodeCp932("€"), "?");
  EXPECT_EQ(encodeCp932("\xF0\x9F\x98\x80"), "?");   // outside the BMP
  EXPECT_EQ(encodeCp932("a\xFF" "b"), "a?b");        // not UTF-8
  EXPECT_EQ(encodeCp932("\xE3\x81"), "??");           // cut-off sequence
  // Characters glibc maps one way onto their code page 932 look-alikes.
  EXPECT_EQ(encodeCp932("\xE2\x88\x92"), "\x81\x7C");  // U+2212 minus -> full-width minus
  EXPECT_FALSE(isCp932Representable("土質한"));
  EXPECT_FALSE(isCp932Representable("\xFF"));
  EXPECT_TRUE(isCp932Representable("土質①ｱ纊" + esc(0x80)));
  EXPECT_TRUE(isCp932Representable(""));
}

TEST(Cp932, LengthAndPrefixCountCodePage932Bytes) {
  const std::string text = "ab土ｱ" + esc(0xFF) + "한";  // 2 + 2 + 1 + 1 + 1
  EXPECT_EQ(cp932Length(text), 7u);
  EXPECT_EQ(cp932Length(""), 0u);

  struct Case {
    size_t max;
    std::string prefix;
  };
  const Case cases[] = {
      {0, ""},          {1, "a"},           {2, "ab"},
      {3, "ab"},        // never half of 土
      {4, "ab土"},      {5, "ab土ｱ"},        {6, "ab土ｱ" + esc(0xFF)},
      {7, text},        {100, text},
  };
  for (const Case& c : cases) EXPECT_EQ(cp932Prefix(text, c.max), c.prefix) << c.max;
}

}  // namespace
}  // namespace plat
