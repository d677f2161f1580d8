#include "platform/text/cp932_iconv.h"

#include <iconv.h>

#include <string>
#include <string_view>
#include <vector>

namespace plat {

namespace {

// One iconv conversion of a short buffer; false when iconv refuses any of it.
bool convert(iconv_t cd, const char* in, size_t inLen, std::string& out) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char buf[16];
  char* src = const_cast<char*>(in);
  char* dst = buf;
  size_t dstLeft = sizeof buf;
  if (iconv(cd, &src, &inLen, &dst, &dstLeft) == static_cast<size_t>(-1)) return false;
  if (iconv(cd, nullptr, nullptr, &dst, &dstLeft) == static_cast<size_t>(-1)) return false;
  out.assign(buf, dst);
  return inLen == 0;
}

char32_t fromUtf32be(const std::string& s) {
  if (s.size() != 4) return kCp932Invalid;
  auto u = [&](int i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
  return (u(0) << 24) | (u(1) << 16) | (u(2) << 8) | u(3);
}

std::string toUtf32be(char32_t c) {
  std::string s(4, '\0');
  s[0] = static_cast<char>((c >> 24) & 0xFF);
  s[1] = static_cast<char>((c >> 16) & 0xFF);
  s[2] = static_cast<char>((c >> 8) & 0xFF);
  s[3] = static_cast<char>(c & 0xFF);
  return s;
}

struct IconvHandle {
  iconv_t cd;
  IconvHandle(const char* to, const char* from) : cd(iconv_open(to, from)) {}
  ~IconvHandle() {
    if (valid()) iconv_close(cd);
  }
  bool valid() const { return cd != reinterpret_cast<iconv_t>(-1); }
};

// Converts units of `unitLen` bytes each (`in` holds `count` of them) in as
// few iconv calls as the converter allows: a pass runs until iconv refuses a
// unit, which is left out, and the next pass starts after it. `take(i, out)`
// receives the output of each unit converted. A pass whose output does not
// come to `outLen` bytes for each of its units is done again one unit at a
// time, so that no output is ever given to the wrong unit.
template <class Take>
void convertUnits(iconv_t cd, const std::string& in, size_t unitLen, size_t outLen, Take take) {
  const size_t count = in.size() / unitLen;
  std::string buf((count + 1) * 8, '\0');
  size_t unit = 0;
  while (unit < count) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data()) + unit * unitLen;
    size_t srcLeft = (count - unit) * unitLen;
    char* dst = buf.data();
    size_t dstLeft = buf.size();
    const bool whole = iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1) &&
                       iconv(cd, nullptr, nullptr, &dst, &dstLeft) != static_cast<size_t>(-1);
    const size_t consumed = static_cast<size_t>(src - in.data()) - unit * unitLen;
    const size_t done = consumed / unitLen;
    const size_t produced = static_cast<size_t>(dst - buf.data());
    if (consumed % unitLen == 0 && produced == done * outLen) {
      for (size_t i = 0; i < done; ++i) take(unit + i, std::string_view(buf.data() + i * outLen, outLen));
    } else {
      std::string out;
      for (size_t i = 0; i < done; ++i)
        if (convert(cd, in.data() + (unit + i) * unitLen, unitLen, out)) take(unit + i, out);
    }
    unit += done;
    if (!whole || unit < count) ++unit;  // the unit iconv refused
  }
}

char32_t fromUtf32be(std::string_view s) { return fromUtf32be(std::string(s)); }

// Enters the units of `bytes` (each `len` bytes long) that decode to one
// BMP character that encodes back to the same bytes.
void addRow(Cp932Tables& t, iconv_t dec, iconv_t enc, const std::string& bytes, size_t len) {
  const size_t count = bytes.size() / len;
  std::vector<char32_t> decoded(count, kCp932Invalid);
  convertUnits(dec, bytes, len, 4, [&](size_t i, std::string_view out) { decoded[i] = fromUtf32be(out); });
  std::vector<size_t> at;  // the units worth encoding back, and their characters
  std::string chars;
  for (size_t i = 0; i < count; ++i) {
    const char32_t c = decoded[i];
    if (c == kCp932Invalid || c >= 0x10000 || (len == 2 && c < 0x80)) continue;
    at.push_back(i);
    chars += toUtf32be(c);
  }
  convertUnits(enc, chars, 4, len, [&](size_t k, std::string_view back) {
    const size_t i = at[k];
    if (back != std::string_view(bytes.data() + i * len, len)) return;
    const char32_t c = decoded[i];
    const auto b0 = static_cast<unsigned char>(bytes[i * len]);
    if (len == 1) {
      t.single[b0] = c;
      t.reverse[c] = b0;
    } else {
      const unsigned v = (b0 << 8) | static_cast<unsigned char>(bytes[i * len + 1]);
      t.pair[v] = c;
      t.reverse[c] = static_cast<uint16_t>(v);
    }
  });
}

}  // namespace

Cp932Tables cp932TablesFromIconv() {
  Cp932Tables t;
  t.single.fill(kCp932Invalid);
  for (unsigned b = 0; b < 0x80; ++b) t.single[b] = b;
  t.pair.assign(0x10000, kCp932Invalid);
  t.reverse.assign(0x10000, 0);
  IconvHandle dec("UTF-32BE", "CP932");
  IconvHandle enc("CP932", "UTF-32BE");
  if (!dec.valid() || !enc.valid()) return t;
  // Single bytes A1..DF, then the pairs of each lead byte, a row in whole
  // passes of the converter.
  std::string row;
  for (unsigned b = 0xA1; b <= 0xDF; ++b) row += static_cast<char>(b);
  addRow(t, dec.cd, enc.cd, row, 1);
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    if (!isCp932LeadByte(lead)) continue;
    row.clear();
    for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
      if (!isCp932TrailByte(trail)) continue;
      row += static_cast<char>(lead);
      row += static_cast<char>(trail);
    }
    addRow(t, dec.cd, enc.cd, row, 2);
  }
  return t;
}

std::string cp932FromIconv(char32_t c) {
  IconvHandle enc("CP932", "UTF-32BE");
  std::string out;
  if (enc.valid() && convert(enc.cd, toUtf32be(c).data(), 4, out) && !out.empty()) return out;
  return {};
}

}  // namespace plat
