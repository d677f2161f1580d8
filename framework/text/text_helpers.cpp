/*
 * Provides small text utilities: byte-level scanning of comma-separated and delimited lines,
 * number and date-part checks, fixed-point and mean formatting, button-state wrappers, and
 * reporting of files that could not be written. The field readers build on each other:
 * GetCommaField walks a text field by field with ReadCsvField, which returns where the next field
 * starts. Write-failure reporting keeps module-level state. Between BeginGatheringWriteFailures
 * and EndGatheringWriteFailures, ReportFileNotWritten collects paths instead of showing a message,
 * and the end call shows them all together.
 */
#include "framework/text/text_helpers.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/app/run_state.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"

namespace vemtra {

namespace {

// GetCommaField cuts each field it returns to this many code page 932 bytes.
constexpr size_t kMaxFieldBytes = 1999;     // a comma field's buffer less its terminator
constexpr size_t kMaxFirstLineBytes = 499;  // the first-line buffer less its terminator

bool isSpaceByte(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Unlike isSpaceByte, this leaves out vertical tab and form feed; it is the set TextBetween trims
// from the end.
bool isTrailingBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

size_t leadingSpaceBytes(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && isSpaceByte(text[i])) ++i;
  return i;
}

int toInt(size_t index) { return static_cast<int>(index); }

// The first `what` in `text` from `from`; a single character is looked for
// as one, which is much the commonest case and the cheaper search.
size_t findIn(std::string_view text, std::string_view what, size_t from = 0) {
  return what.size() == 1 ? text.find(what.front(), from) : text.find(what, from);
}

}  // namespace

int FormTextWidth(const std::string& s) {
  int w = 0;
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The sequence length comes from the lead byte alone; continuation bytes are not examined.
    size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    // Half-width katakana (U+FF61..U+FF9F) is as narrow as ASCII.
    bool narrow = b < 0x80 || (len == 3 && b == 0xEF && i + 1 < s.size() &&
                                ((static_cast<unsigned char>(s[i + 1]) == 0xBD &&
                                  static_cast<unsigned char>(s[i + 2]) >= 0xA1) ||
                                 static_cast<unsigned char>(s[i + 1]) == 0xBE));
    // A narrow character counts 7 and any other 13, so "ab" followed by one kanji gives 7 + 7 + 13
    // = 27.
    w += narrow ? 7 : 13;
    i += len;
  }
  return w;
}

bool StartsLikeNumber(std::string_view text) {
  const size_t i = leadingSpaceBytes(text);
  static constexpr std::string_view kNumberStart = "1234567890.+-";
  // Only the first non-space byte is tested, so "-x" and "." also count as starting like a number.
  return i < text.size() && kNumberStart.find(text[i]) != std::string_view::npos;
}

// An empty text counts as blank, since its zero leading spaces equal its zero size.
bool IsBlankText(std::string_view text) { return leadingSpaceBytes(text) == text.size(); }

// Only spaces and tabs are dropped; a trailing CR or LF stays.
std::string_view WithoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::string FixedText(double value, int decimals) {
  // Room for the 309 digits of the largest double, its sign and point and
  // the decimals asked for.
  char out[400];
  // Fixed format with a precision writes like "%.*f". Decimals are clamped to 0..60, so
  // FixedText(3, 2) gives "3.00" and a request for 99 decimals gets 60. A conversion error gives
  // an empty result.
  const auto [end, ec] =
      std::to_chars(out, out + sizeof out, value, std::chars_format::fixed, std::clamp(decimals, 0, 60));
  return ec == std::errc() ? std::string(out, end) : std::string();
}

std::string MeanOfNumbers(const std::vector<std::string>& texts) {
  double sum = 0;
  int count = 0;
  for (const std::string& text : texts) {
    if (!StartsLikeNumber(text)) continue;
    // A text such as "-" passes the StartsLikeNumber screen, adds 0 and still counts, so {"4",
    // "-"} averages to 2.
    sum += std::strtod(text.c_str(), nullptr);
    ++count;
  }
  if (count == 0) return {};
  char out[64];
  // %g keeps six significant digits: a mean of 10/3 prints as "3.33333".
  std::snprintf(out, sizeof out, "%g", sum / count);
  return out;
}

int ReadCsvField(std::string& out, std::string_view text) {
  out.clear();
  bool outsideQuotes = true;
  int quotes = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') break;
    if (c == '"') {
      ++quotes;
      // Quote state follows the parity of the quotes seen so far. For `"x,y",z` the field is x,y
      // and the comma at index 5 returns 6.
      outsideQuotes = quotes % 2 == 0;
      continue;
    }
    if (c == ',' && outsideQuotes) return toInt(i + 1);
    out += c;
  }
  // 0 tells GetCommaField that no further field follows on this line.
  return 0;
}

int GetCommaField(std::string& out, std::string_view text, int n) {
  out.clear();
  if (text.empty()) return -1;
  std::string_view rest = text;
  std::string field;
  for (int number = 1;; ++number) {
    // Each field is read before the number test. Asking for field 3 of "a,b" reads "a", then "b"
    // with next 0, and returns 0 with out empty.
    const int next = ReadCsvField(field, rest);
    if (number == n) {
      out = plat::cp932Prefix(field, kMaxFieldBytes);
      return 1;
    }
    if (next <= 0) return 0;
    rest.remove_prefix(static_cast<size_t>(next));
    if (rest.empty()) return 0;
  }
}

int GetTextBefore(std::string& out, std::string_view text, std::string_view delimiter) {
  out.clear();
  const size_t at = text.find(delimiter);
  if (at == std::string_view::npos) return -1;
  // A delimiter at index 0 leaves out empty and returns 0, which callers tell apart from -1 for an
  // absent delimiter.
  if (at > 0) out = std::string(text.substr(0, at));
  return toInt(at);
}

int GetTextAfter(std::string& out, std::string_view text, std::string_view delimiter) {
  out.clear();
  const size_t at = text.find(delimiter);
  if (at == std::string_view::npos) return 0;
  out = std::string(text.substr(at + delimiter.size()));
  // The return is the delimiter's index plus 1, not where out starts: "a::b" with "::" gives out
  // "b" and returns 2.
  return toInt(at + 1);
}

std::string WithoutLineEnd(std::string line) {
  // At most one LF and then one CR are removed: "x\r\n" gives "x", but "x\n\n" gives "x\n". The
  // settings store's own stripper removes every trailing line end.
  if (!line.empty() && line.back() == '\n') line.pop_back();
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::string GetTextBetween(std::string_view text, std::string_view open, std::string_view close) {
  return std::string(TextBetween(text, open, close));
}

std::string_view TextBetween(std::string_view text, std::string_view open, std::string_view close) {
  const size_t start = findIn(text, open);
  if (start == std::string_view::npos) return {};
  const size_t from = start + open.size();
  // The closing delimiter is searched from the end of the opening one, so the two cannot overlap:
  // "<a/>" with ("<", "/>") gives "a".
  const size_t end = findIn(text, close, from);
  if (end == std::string_view::npos) return {};
  std::string_view between = text.substr(from, end - from);
  while (!between.empty() && isTrailingBlank(between.back())) between.remove_suffix(1);
  return between;
}

int GetTextBeforeOrAll(std::string& out, std::string_view text, std::string_view delimiter) {
  const size_t at = text.find(delimiter);
  // ",a" with "," gives the whole ",a" and 1; "ab,c" gives "ab" and 3; a text without the
  // delimiter gives itself and 0.
  if (at == std::string_view::npos || at == 0) {
    out = std::string(text);
    return at == std::string_view::npos ? 0 : 1;
  }
  out = std::string(text.substr(0, at));
  return toInt(at + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
  // An empty search text would match at every position and never shorten rest, so the text comes
  // back unchanged.
  if (search.empty()) return std::string(text);
  std::string result;
  std::string_view rest = text;
  while (!rest.empty()) {
    const size_t at = rest.find(search);
    if (at == std::string_view::npos) {
      result += rest;
      break;
    }
    result += rest.substr(0, at);
    result += replacement;
    // Resuming after the whole match prevents overlap: "aaa" with "aa" replaced by "b" gives "ba".
    rest.remove_prefix(at + search.size());
  }
  return result;
}

std::string ReadFirstLine(const std::string& windowsPath) {
  const auto lines = plat::readTextLines(windowsPath, kMaxFirstLineBytes);
  if (!lines || lines->empty()) return {};
  return lines->front();
}

int IsButtonChecked(const plat::Window& window, int id) { return window.getCheck(id) != 0 ? 1 : 0; }

int IsCheckBoxOn(const plat::Window& window, int id) { return window.getCheck(id) == 1 ? 1 : 0; }

int GetButtonCheck(const plat::Window& window, int id) { return window.getCheck(id); }

void SetButtonCheck(plat::Window& window, int state, int id) { window.setCheck(id, state); }

void OnClickedKeepOnAdd(const plat::Window& window, int id) { CurrentRun().g_bKeepOnAdd = window.getCheck(id); }

std::string GetDateFieldText(std::string_view text, int part) {
  if (text.empty()) {
    plat::messageBox(4013);
    return {};
  }
  // Offsets count code page 932 bytes and each piece is decoded back. The separators at bytes 4
  // and 7 are not checked, and bytes past the tenth are ignored.
  const std::string bytes = plat::encodeCp932(text);
  if (bytes.size() < 10) {
    plat::messageBox(4010, "年月日 yyyy-mm-dd");
    return {};
  }
  switch (part) {
    case 1: return plat::decodeCp932(bytes.substr(0, 4));
    case 2: return plat::decodeCp932(bytes.substr(5, 2));
    case 3: return plat::decodeCp932(bytes.substr(8, 2));
    default: return {};
  }
}

int GetDateFieldValue(std::string_view text, int part) { return DatePartValue(GetDateFieldText(text, part), part); }

int DatePartValue(std::string_view partText, int part) {
  const std::string s(partText);
  if (s.empty()) return -1;
  // Text that does not start like a number gives 0, the same as an out-of-range value; only empty
  // text gives -1.
  if (!StartsLikeNumber(s)) return 0;
  const long value = std::strtol(s.c_str(), nullptr, 10);
  long low = 0, high = 0;
  switch (part) {
    case 1: low = 1900; high = 3000; break;
    case 2: low = 1; high = 12; break;
    case 3: low = 1; high = 31; break;
    // Any other part number skips the range check and returns the parsed value as it is.
    default: return static_cast<int>(value);
  }
  return value < low || value > high ? 0 : static_cast<int>(value);
}

namespace {

// While set, ReportFileNotWritten appends to g_gathered instead of showing a message.
bool g_gathering = false;
std::vector<std::string> g_gathered;

void TellFilesNotWritten(const std::vector<std::string>& windowsPaths) {
  std::string text = "ファイルに書き込めません";
  for (const std::string& path : windowsPaths) text += "\n（" + path + "）";
  plat::messageBoxText(text);
}

}  // namespace

void ReportFileNotWritten(const std::string& windowsPath) {
  if (!g_gathering) {
    TellFilesNotWritten({windowsPath});
    return;
  }
  // A path reported more than once within one step is listed only once.
  if (std::find(g_gathered.begin(), g_gathered.end(), windowsPath) == g_gathered.end())
    g_gathered.push_back(windowsPath);
}

void BeginGatheringWriteFailures() {
  g_gathering = true;
  // Clearing here drops any paths left over from a step that began but never ended.
  g_gathered.clear();
}

void EndGatheringWriteFailures() {
  g_gathering = false;
  std::vector<std::string> paths;
  // The list is swapped out and gathering is turned off before the message is shown, so g_gathered
  // starts empty again and any report made meanwhile gets its own message.
  paths.swap(g_gathered);
  if (!paths.empty()) TellFilesNotWritten(paths);
}

}  // namespace vemtra
