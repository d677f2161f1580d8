/*
 * Escapes values for sheet lines, decodes them back and locates a line's value. EscapeXmlValue
 * copies plain ASCII runs whole, turns markup characters and line ends into references and code
 * points code page 932 cannot hold into hex references; DecodeXmlValue reverses this through
 * decodeReference. ValueSpanOf finds the value between the opening tag and the element's own
 * closing tag, and LineValueText and LineAsReadBack both read through it, trimming the value's
 * trailing blanks.
 */
#include "framework/datasheet/xml_text.h"

#include <cstdio>

#include "framework/text/text_helpers.h"
#include "platform/text/cp932.h"
#include "platform/text/utf8.h"

namespace vemtra {

namespace {

bool isCharacter(unsigned long c) {
  // Zero, values past the Unicode range and surrogates are refused, so such a reference stays
  // literal text when decoding.
  return c != 0 && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

// The character a reference "&...;" stands for; false when it is none.
bool decodeReference(std::string_view name, std::string& out) {
  if (name == "amp") return out += '&', true;
  if (name == "lt") return out += '<', true;
  if (name == "gt") return out += '>', true;
  if (name == "quot") return out += '"', true;
  if (name == "apos") return out += '\'', true;
  if (name.size() < 2 || name[0] != '#') return false;
  bool hex = name[1] == 'x' || name[1] == 'X';
  std::string_view digits = name.substr(hex ? 2 : 1);
  // Eight digits at most keeps c within 32 bits (0xFFFFFFFF), so it cannot wrap before isCharacter
  // rejects it.
  if (digits.empty() || digits.size() > 8) return false;
  unsigned long c = 0;
  for (char d : digits) {
    int v;
    if (d >= '0' && d <= '9') v = d - '0';
    else if (hex && d >= 'a' && d <= 'f') v = d - 'a' + 10;
    else if (hex && d >= 'A' && d <= 'F') v = d - 'A' + 10;
    else return false;
    c = c * (hex ? 16 : 10) + v;
  }
  if (!isCharacter(c)) return false;
  plat::appendUtf8(out, static_cast<char32_t>(c));
  return true;
}

bool isPlainAscii(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b < 0x80 && c != '&' && c != '<' && c != '>' && c != '\r' && c != '\n';
}

// Where a line's value lies: from just after its first ">" to the closing
// tag of its own element (or, where the line lacks it, the next "<");
// none where there is neither.
struct ValueSpan {
  size_t from = 0, to = 0;
  bool found = false;
};

ValueSpan ValueSpanOf(std::string_view line) {
  const size_t gt = line.find('>');
  if (gt == std::string_view::npos) return {};
  // The line's element: its opening tag's name, without attributes.
  const size_t open = line.find('<');
  std::string_view element;
  if (open < gt) {
    element = line.substr(open + 1, gt - open - 1);
    // Cutting at the first blank drops attributes: "<a x=\"1\">v</a>" gives element "a".
    element = element.substr(0, element.find_first_of(" \t\r\n"));
  }
  if (!element.empty() && !element.starts_with('/'))
    for (size_t at = line.find("</", gt + 1); at != std::string_view::npos; at = line.find("</", at + 2)) {
      const std::string_view tag = line.substr(at + 2);
      // The name must be followed by ">", so "</ab>" does not close element "a".
      if (tag.starts_with(element) && tag.substr(element.size()).starts_with('>')) return {gt + 1, at, true};
    }
  const size_t lt = line.find('<', gt + 1);
  if (lt == std::string_view::npos) return {};
  // Without its own closing tag the value ends at the next "<"; with no "<" after the first ">"
  // there is no value.
  return {gt + 1, lt, true};
}

// Without the blanks, tabs and line ends at its end.
std::string_view WithoutTrailingSpace(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
    text.remove_suffix(1);
  return text;
}

}  // namespace

std::string EscapeXmlValue(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    // A run of ASCII that needs no reference goes as it is.
    size_t plain = i;
    while (plain < text.size() && isPlainAscii(text[plain])) ++plain;
    if (plain > i) {
      out.append(text.substr(i, plain - i));
      i = plain;
      continue;
    }
    const char c = text[i];
    switch (c) {
      case '&': out += "&amp;"; ++i; continue;
      case '<': out += "&lt;"; ++i; continue;
      case '>': out += "&gt;"; ++i; continue;
      case '\r': out += "&#13;"; ++i; continue;
      case '\n': out += "&#10;"; ++i; continue;
      default: break;
    }
    size_t next = i;
    // Non-ASCII is taken a code point at a time; invalid sequences and characters code page 932
    // holds are copied as their bytes, so only valid unrepresentable ones become references.
    const char32_t code = plat::nextCodePoint(text, next);
    std::string_view ch = text.substr(i, next - i);
    if (code != plat::kInvalidCodePoint && code >= 0x80 && !plat::isCp932Representable(ch)) {
      char ref[16];
      std::snprintf(ref, sizeof ref, "&#x%X;", static_cast<unsigned>(code));
      out += ref;
    } else {
      out += ch;
    }
    i = next;
  }
  return out;
}

std::string SheetValueText(std::string_view text) {
  std::string out = EscapeXmlValue(text);
  // Trimming follows escaping, so a trailing CR or LF, already a reference, is kept.
  out.resize(WithoutTrailingBlanks(out).size());
  return out;
}

std::string_view LineValueText(std::string_view line) {
  const ValueSpan span = ValueSpanOf(line);
  if (!span.found) return {};
  return WithoutTrailingSpace(line.substr(span.from, span.to - span.from));
}

std::string LineValue(std::string_view line) { return DecodeXmlValue(LineValueText(line)); }

std::string LineAsReadBack(std::string_view line) {
  const ValueSpan span = ValueSpanOf(line);
  if (!span.found) return std::string(line);
  // Only the value's trailing blanks go; the closing tag stays, so "<a>x  </a>" becomes
  // "<a>x</a>".
  const size_t end = span.from + WithoutTrailingBlanks(line.substr(span.from, span.to - span.from)).size();
  std::string out(line.substr(0, end));
  out.append(line.substr(span.to));
  return out;
}

std::string DecodeXmlValue(std::string_view text) {
  std::string out;
  for (size_t i = 0;;) {
    const size_t amp = text.find('&', i);
    out.append(text.substr(i, amp == std::string_view::npos ? text.size() - i : amp - i));
    if (amp == std::string_view::npos) return out;
    const size_t semi = text.find(';', amp + 1);
    // The distance limit keeps a far-off ";" from ending a reference; the longest valid name, "#x"
    // with eight digits, gives 11.
    if (semi != std::string_view::npos && semi - amp <= 12 &&
        decodeReference(text.substr(amp + 1, semi - amp - 1), out)) {
      i = semi + 1;
      continue;
    }
    // An "&" starting no valid reference is kept and scanning resumes after it, so "a&b;c" decodes
    // unchanged.
    out += '&';
    i = amp + 1;
  }
}

}  // namespace vemtra
