#include "platform/text/cp932.h"

#include "platform/text/cp932_iconv.h"
#include "platform/text/utf8.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string_view>

namespace plat {

namespace {

constexpr char32_t kEscapeBase = 0x10FF00;
constexpr char32_t kInvalid = kCp932Invalid;

// kSingleTable, kPairTable and kReverseTable, taken from glibc's converter
// when the project is built (tools/cp932-tables).
#include "cp932_tables.inc"

char32_t pairChar(unsigned lead, unsigned trail) { return kPairTable[((lead - 0x81) << 8) | trail]; }

// Characters outside the table that glibc still maps one way (for instance
// U+2212 MINUS SIGN to the full-width minus), asked once each.
std::string fallbackEncode(char32_t c) {
  static std::mutex mutex;
  static std::map<char32_t, std::string> cache;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = cache.find(c);
  if (it != cache.end()) return it->second;
  std::string result = cp932FromIconv(c);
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
    const uint16_t v = kReverseTable[c];
    if (v > 0xFF) {
      const char pair[2] = {static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)};
      out.append(pair, 2);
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

// The end of the run of ASCII bytes from `from`.
size_t asciiRun(std::string_view text, size_t from) {
  while (from < text.size() && static_cast<unsigned char>(text[from]) < 0x80) ++from;
  return from;
}

size_t encodedLength(char32_t c) {
  if (c < 0x80 || c == kInvalid || (c >= kEscapeBase && c <= kEscapeBase + 0xFF)) return 1;
  if (c < 0x10000) {
    const uint16_t v = kReverseTable[c];
    if (v > 0xFF) return 2;
    if (v != 0) return 1;
  }
  const std::string f = fallbackEncode(c);
  return f.empty() ? 1 : f.size();
}

// The most UTF-8 bytes one byte of code page 932 decodes to.
constexpr size_t kMaxUtf8PerByte = 4;

// bytes decoded into `out`, which has room for kMaxUtf8PerByte bytes each;
// the length written.
size_t decodeInto(std::string_view bytes, char* out) {
  char* p = out;
  const size_t n = bytes.size();
  for (size_t i = 0; i < n;) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    // ASCII is the same in both, and most of a sheet is ASCII.
    if (b < 0x80) {
      *p++ = static_cast<char>(b);
      ++i;
      continue;
    }
    if (isCp932LeadByte(b)) {
      if (i + 1 < n) {
        const auto trail = static_cast<unsigned char>(bytes[i + 1]);
        if (isCp932TrailByte(trail)) {
          // A well-formed pair is one character: decoded when it maps both
          // ways, else both of its bytes are carried as escapes.
          const char32_t c = pairChar(b, trail);
          if (c != kInvalid) {
            p = putUtf8(p, c);
          } else {
            p = putUtf8(p, kEscapeBase + b);
            p = putUtf8(p, kEscapeBase + trail);
          }
          i += 2;
          continue;
        }
      }
      // Lead byte without a trail byte: only the lead byte is escaped, the
      // next byte (a line end, say) is read on its own.
      p = putUtf8(p, kEscapeBase + b);
      ++i;
      continue;
    }
    const char32_t c = kSingleTable[b];
    p = putUtf8(p, c != kInvalid ? c : kEscapeBase + b);
    ++i;
  }
  return static_cast<size_t>(p - out);
}

}  // namespace

std::string decodeCp932(std::string_view bytes) {
  // Decoded into a buffer long enough for anything (an escaped byte takes
  // four), then copied out once at its length.
  constexpr size_t kShortBytes = 512;
  if (bytes.size() <= kShortBytes) {
    char buf[kMaxUtf8PerByte * kShortBytes];
    return std::string(buf, decodeInto(bytes, buf));
  }
  std::string out(kMaxUtf8PerByte * bytes.size(), '\0');
  out.resize(decodeInto(bytes, out.data()));
  out.shrink_to_fit();
  return out;
}

std::string decodeCp932ForDisplay(std::string_view bytes) {
  const std::string decoded = decodeCp932(bytes);
  std::string out;
  out.reserve(decoded.size());
  for (size_t pos = 0; pos < decoded.size();) {
    const size_t start = pos;
    const char32_t c = nextCodePoint(decoded, pos);
    if (c >= kEscapeBase && c <= kEscapeBase + 0xFF)
      appendUtf8(out, 0xFFFD);
    else
      out.append(decoded, start, pos - start);
  }
  return out;
}

std::string encodeCp932(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  appendCp932(out, utf8);
  return out;
}

void appendCp932(std::string& out, std::string_view utf8) {
  for (size_t pos = 0; pos < utf8.size();) {
    const size_t ascii = asciiRun(utf8, pos);
    if (ascii > pos) {
      out.append(utf8.data() + pos, ascii - pos);
      pos = ascii;
      continue;
    }
    encodeOne(nextCodePoint(utf8, pos), out);
  }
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
