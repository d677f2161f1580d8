#include "platform/text/cp932.h"

#include "platform/text/utf8.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string_view>
#include <vector>

namespace plat {

namespace {

constexpr char32_t kEscapeBase = 0x10FF00;
constexpr char32_t kInvalid = 0xFFFFFFFF;

bool isLeadByte(unsigned b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool isTrailByte(unsigned b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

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
  if (s.size() != 4) return kInvalid;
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

// Tables taken once from glibc's CP932 converter. Only entries that iconv
// turns back into the very same bytes are kept; every other byte or byte pair
// is carried as escapes, so decoding followed by encoding is the identity.
// A row of byte pairs (one lead byte) is decoded and encoded back in whole
// passes, which keeps the start-up of a program short.
struct Tables {
  std::array<char32_t, 256> single{};                 // kInvalid: lead byte or escape
  std::vector<char32_t> pair = std::vector<char32_t>(0x10000, kInvalid);  // lead<<8|trail
  std::vector<uint16_t> reverse = std::vector<uint16_t>(0x10000, 0);      // BMP -> bytes, 0 = none

  Tables() {
    IconvHandle dec("UTF-32BE", "CP932");
    IconvHandle enc("CP932", "UTF-32BE");
    for (unsigned b = 0; b < 256; ++b) single[b] = kInvalid;
    for (unsigned b = 0; b < 0x80; ++b) single[b] = b;
    if (!dec.valid() || !enc.valid()) return;

    // Single bytes A1..DF, then the pairs of each lead byte.
    std::string row;
    for (unsigned b = 0xA1; b <= 0xDF; ++b) row += static_cast<char>(b);
    addRow(dec.cd, enc.cd, row, 1);
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
      if (!isLeadByte(lead)) continue;
      row.clear();
      for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
        if (!isTrailByte(trail)) continue;
        row += static_cast<char>(lead);
        row += static_cast<char>(trail);
      }
      addRow(dec.cd, enc.cd, row, 2);
    }
  }

  // Enters the units of `bytes` (each `len` bytes long) that decode to one
  // BMP character that encodes back to the same bytes.
  void addRow(iconv_t dec, iconv_t enc, const std::string& bytes, size_t len) {
    const size_t count = bytes.size() / len;
    std::vector<char32_t> decoded(count, kInvalid);
    convertUnits(dec, bytes, len, 4, [&](size_t i, std::string_view out) { decoded[i] = fromUtf32be(out); });
    std::vector<size_t> at;  // the units worth encoding back, and their characters
    std::string chars;
    for (size_t i = 0; i < count; ++i) {
      const char32_t c = decoded[i];
      if (c == kInvalid || c >= 0x10000 || (len == 2 && c < 0x80)) continue;
      at.push_back(i);
      chars += toUtf32be(c);
    }
    convertUnits(enc, chars, 4, len, [&](size_t k, std::string_view back) {
      const size_t i = at[k];
      if (back != std::string_view(bytes.data() + i * len, len)) return;
      const char32_t c = decoded[i];
      const auto b0 = static_cast<unsigned char>(bytes[i * len]);
      if (len == 1) {
        single[b0] = c;
        reverse[c] = b0;
      } else {
        const unsigned v = (b0 << 8) | static_cast<unsigned char>(bytes[i * len + 1]);
        pair[v] = c;
        reverse[c] = static_cast<uint16_t>(v);
      }
    });
  }
};

const Tables& tables() {
  static const Tables t;
  return t;
}

// Characters outside the table that glibc still maps one way (for instance
// U+2212 MINUS SIGN to the full-width minus), asked once each.
std::string fallbackEncode(char32_t c) {
  static std::mutex mutex;
  static std::map<char32_t, std::string> cache;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = cache.find(c);
  if (it != cache.end()) return it->second;
  std::string result;
  IconvHandle enc("CP932", "UTF-32BE");
  std::string out;
  if (enc.valid() && convert(enc.cd, toUtf32be(c).data(), 4, out) && !out.empty()) result = out;
  cache.emplace(c, result);
  return result;
}

// Code page 932 form of one code point appended to out; false when it has
// none ("?" is appended then).
bool encodeOne(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
    return true;
  }
  if (c >= kEscapeBase && c <= kEscapeBase + 0xFF) {
    out += static_cast<char>(c - kEscapeBase);
    return true;
  }
  if (c < 0x10000) {
    const uint16_t v = tables().reverse[c];
    if (v > 0xFF) {
      out += static_cast<char>(v >> 8);
      out += static_cast<char>(v & 0xFF);
      return true;
    }
    if (v != 0) {
      out += static_cast<char>(v);
      return true;
    }
  }
  if (c != kInvalid) {
    const std::string f = fallbackEncode(c);
    if (!f.empty()) {
      out += f;
      return true;
    }
  }
  out += '?';
  return false;
}

size_t encodedLength(char32_t c) {
  if (c < 0x80 || c == kInvalid || (c >= kEscapeBase && c <= kEscapeBase + 0xFF)) return 1;
  if (c < 0x10000) {
    const uint16_t v = tables().reverse[c];
    if (v > 0xFF) return 2;
    if (v != 0) return 1;
  }
  const std::string f = fallbackEncode(c);
  return f.empty() ? 1 : f.size();
}

}  // namespace

std::string decodeCp932(std::string_view bytes) {
  const Tables& t = tables();
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 2);
  const size_t n = bytes.size();
  for (size_t i = 0; i < n;) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    if (isLeadByte(b)) {
      if (i + 1 < n) {
        const auto trail = static_cast<unsigned char>(bytes[i + 1]);
        if (isTrailByte(trail)) {
          // A well-formed pair is one character: decoded when it maps both
          // ways, else both of its bytes are carried as escapes.
          const char32_t c = t.pair[(b << 8) | trail];
          if (c != kInvalid) {
            appendUtf8(out, c);
          } else {
            appendUtf8(out, kEscapeBase + b);
            appendUtf8(out, kEscapeBase + trail);
          }
          i += 2;
          continue;
        }
      }
      // Lead byte without a trail byte: only the lead byte is escaped, the
      // next byte (a line end, say) is read on its own.
      appendUtf8(out, kEscapeBase + b);
      ++i;
      continue;
    }
    const char32_t c = t.single[b];
    appendUtf8(out, c != kInvalid ? c : kEscapeBase + b);
    ++i;
  }
  return out;
}

std::string encodeCp932(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t pos = 0; pos < utf8.size();) encodeOne(nextCodePoint(utf8, pos), out);
  return out;
}

size_t cp932Length(std::string_view utf8) {
  size_t total = 0;
  for (size_t pos = 0; pos < utf8.size();) total += encodedLength(nextCodePoint(utf8, pos));
  return total;
}

std::string cp932Prefix(std::string_view utf8, size_t maxBytes) {
  size_t total = 0;
  size_t pos = 0;
  while (pos < utf8.size()) {
    size_t next = pos;
    const size_t len = encodedLength(nextCodePoint(utf8, next));
    if (total + len > maxBytes) break;
    total += len;
    pos = next;
  }
  return std::string(utf8.substr(0, pos));
}

bool isCp932Representable(std::string_view utf8) {
  std::string scratch;
  for (size_t pos = 0; pos < utf8.size();) {
    scratch.clear();
    if (!encodeOne(nextCodePoint(utf8, pos), scratch)) return false;
  }
  return true;
}

}  // namespace plat
