#include "framework/times/number_text.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace vemtra {

namespace {

std::string_view skipLeadingSpace(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                             text[i] == '\f' || text[i] == '\v'))
    ++i;
  return text.substr(i);
}

// The leading integer of the text (sign and digits), held short of
// overflow: beyond the int range it stays beyond it.
long long leadingInteger(std::string_view text) {
  text = skipLeadingSpace(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    if (value <= static_cast<long long>(INT_MAX) + 1) value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

}  // namespace

int TextToInt(std::string_view text) {
  const long long value = leadingInteger(text);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

bool IntPartFits(std::string_view text) {
  const long long value = leadingInteger(text);
  return value >= INT_MIN && value <= INT_MAX;
}

bool IsWholeNumberText(std::string_view text) {
  return IntPartFits(text) && TextToReal(text) == static_cast<double>(TextToInt(text));
}

double TextToReal(std::string_view text) {
  text = skipLeadingSpace(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  // from_chars takes no sign of its own here: a second sign is not a number.
  if (text.empty() || text[0] == '+' || text[0] == '-') return 0.0;
  double value = 0.0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (end == text.data()) return 0.0;
  if (ec == std::errc::result_out_of_range) {
    // strtod gives HUGE_VAL or 0 here; from_chars leaves the value alone.
    std::string_view digits = text.substr(0, static_cast<size_t>(end - text.data()));
    bool tiny = digits.find("e-") != std::string_view::npos || digits.find("E-") != std::string_view::npos;
    value = tiny ? 0.0 : HUGE_VAL;
  }
  return negative ? -value : value;
}

}  // namespace vemtra
