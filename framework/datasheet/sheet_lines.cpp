/*
 * Turns a sheet's bytes into CR LF lines and gives the mend passes their shared line readers.
 * SplitSheetLines holds each rewritten line in the sheet's `added` deque, and the passes later use
 * AddedLine and WithLinesAdded to splice their own lines in. The other functions read a line:
 * which kind its first tag makes it, whether it holds a value, and where the sheet's first line
 * is.
 */
#include "framework/datasheet/sheet_lines.h"

#include <algorithm>

#include "framework/datasheet/xml_text.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"

namespace vemtra {

LineTag LineTagOf(std::string_view line) {
  // The name between the first "<" and the ">" after it, without trailing
  // blanks (looked for here, not with TextBetween: every pass takes the tag
  // of every line).
  const std::string_view text = sheet_lines::WithoutLineEnd(line);
  const size_t open = text.find('<');
  if (open == std::string_view::npos) return {};
  const size_t close = text.find('>', open + 1);
  if (close == std::string_view::npos) return {};
  std::string_view name = text.substr(open + 1, close - open - 1);
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\r' || name.back() == '\n'))
    name.remove_suffix(1);
  // The element name stops at the first space, so "<グラフ DTD_version=1>" gives "グラフ".
  const std::string_view element = name.substr(0, name.find(' '));
  if (element.empty() || element.front() == '?' || element.front() == '!') return {};
  if (element.front() == '/') return {LineTag::Kind::Closing, element.substr(1)};
  // Both "<h/>" and "<h />" give "h": the name ends in "/", and the element is cut at it.
  if (name.back() == '/') return {LineTag::Kind::Empty, element.substr(0, element.find('/'))};
  // Any "</" after the first "<" makes a value line: "<h>1</h>" is Value, "<h>" is Opening.
  if (text.find("</", open + 1) != std::string_view::npos) return {LineTag::Kind::Value, element};
  return {LineTag::Kind::Opening, element};
}

}  // namespace vemtra

namespace vemtra::sheet_lines {

bool ValueHoldsALine(std::string_view value, std::string_view element) {
  for (size_t at = value.find('<'); at != std::string_view::npos; at = value.find('<', at + 1)) {
    const std::string_view tag = value.substr(at + 1);
    // A line glued into the value, e.g. value "1<h>2" of element "h".
    if (tag.starts_with(element) && tag.substr(element.size()).starts_with('>')) return true;
    if (!tag.starts_with('/')) continue;
    const size_t end = tag.find_first_of("<>");
    // A "<" counts as a closing tag only when "/", at least one more character and then ">" follow
    // before any other "<". So "</b>" returns true, but "</" or "</b" alone does not.
    if (end != std::string_view::npos && end > 1 && tag[end] == '>') return true;
  }
  return false;
}

bool CarriesAttributes(std::string_view line) {
  return TextBetween(line, "<", ">").find(' ') != std::string_view::npos;
}

bool LineHoldsValue(std::string_view line) {
  const std::string_view text = WithoutLineEnd(line);
  const size_t open = text.find('>');
  // (A value may begin with a "<": "<a><2</a>".)
  return open != std::string_view::npos && open + 1 < text.size() &&
         (text[open + 1] != '<' || !LineValueText(text).empty()) && text.find("</", open) != std::string_view::npos;
}

bool LinesHoldValue(const std::vector<std::string_view>& lines, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i)
    if (LineHoldsValue(lines[i])) return true;
  return false;
}

const std::string& HeadElement() {
  static const std::string head = plat::encodeCp932("試験情報");
  return head;
}

const std::string& RootElementEnd() {
  static const std::string root = plat::encodeCp932("データシート情報");
  return root;
}

std::string_view AddedLine(SheetStructure& sheet, std::string line) {
  // A deque keeps references to its elements on push_back, so views returned earlier stay valid.
  sheet.added.push_back(std::move(line));
  return sheet.added.back();
}

std::vector<std::string_view> WithLinesAdded(const std::vector<std::string_view>& lines, LinesToAdd added) {
  // The stable sort keeps the caller's order among lines added before the same index. With two
  // lines and added {(2,x),(0,y)}, the result is y, line0, line1, x.
  std::stable_sort(added.begin(), added.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string_view> with;
  with.reserve(lines.size() + added.size());
  size_t next = 0;
  // The loop runs to lines.size() inclusive so that lines added at that index land after the last
  // line.
  for (size_t i = 0; i <= lines.size(); ++i) {
    for (; next < added.size() && added[next].first == i; ++next) with.push_back(added[next].second);
    if (i < lines.size()) with.push_back(lines[i]);
  }
  return with;
}

bool LauncherLine(std::string_view text) {
  static const std::string root = plat::encodeCp932("データシート情報>");
  text = Trimmed(text);
  if (text.starts_with("<?")) return true;
  // There must be no second "<", so a line carrying more than the root's opening tag is not the
  // launcher's.
  return text.starts_with('<') && !text.starts_with("</") && text.ends_with(root) &&
         text.find('<', 1) == std::string_view::npos;
}

size_t FirstLineIndex(const std::vector<std::string_view>& lines) {
  static const std::string first = plat::encodeCp932("<試験情報>");
  for (size_t i = 0; i < lines.size(); ++i)
    if (Trimmed(WithoutLineEnd(lines[i])) == first) return i;
  // Without it, the sheet begins after the launcher's lines.
  size_t i = 0;
  while (i < lines.size() && (Blank(WithoutLineEnd(lines[i])) || LauncherLine(WithoutLineEnd(lines[i])))) ++i;
  // Blank lines in front are passed over too. The result is lines.size() when nothing else
  // follows.
  return i;
}

std::vector<std::string_view> SplitSheetLines(SheetStructure& sheet, std::string_view bytes) {
  std::vector<std::string_view> lines = plat::splitLines(bytes, 0);
  for (std::string_view& line : lines) {
    // A line already ending in CR LF, or with no line end (the file's last line), stays a view of
    // the bytes.
    if (line.ends_with(kLineEnd) || !(line.ends_with('\n') || line.ends_with('\r'))) continue;
    // Drops the lone LF or CR. The line is then written anew with CR LF and held in the sheet.
    line.remove_suffix(1);
    line = AddedLine(sheet, std::string(line) + std::string(kLineEnd));
  }
  return lines;
}

}  // namespace vemtra::sheet_lines
