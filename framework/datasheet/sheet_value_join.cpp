/*
 * BrokenValueLine walks forward from a line that opens a value tag, passing lines without "<", and
 * joins those lines with the first line that has a "<" when that line ends in the element's
 * closing tag. HoldsValues asks the layout first, if one is given, and otherwise looks for a whole
 * one-line value of the element anywhere in the sheet.
 */
#include "framework/datasheet/sheet_value_join.h"

#include "framework/datasheet/sheet_layout.h"
#include "framework/datasheet/sheet_lines.h"

namespace vemtra::sheet_lines {

std::optional<JoinedValue> BrokenValueLine(const std::vector<std::string_view>& lines, size_t at, size_t tagAt,
                                           std::string_view element) {
  for (size_t j = at + 1; j < lines.size(); ++j) {
    std::string_view text = WithoutLineEnd(lines[j]);
    if (text.find('<') == std::string_view::npos) continue;
    // The closing tag ends it, blanks after it aside; a "<" before it is
    // the value's, unless it begins a tag of a line.
    text = text.substr(0, text.find_last_not_of(" \t") + 1);
    // The first substr skips "<mb>" (2 + size), the second drops "</mb>" (3 + size): "<mb>75" with
    // tagAt 0 leaves "75", and ".10</mb>" leaves ".10".
    if (!EndsWithClosingTag(text, element) ||
        ValueHoldsALine(WithoutLineEnd(lines[at]).substr(tagAt + element.size() + 2), element) ||
        ValueHoldsALine(text.substr(0, text.size() - element.size() - 3), element))
      return std::nullopt;
    // "<mb>75" and ".10</mb>" join to "<mb>75.10</mb>" with linesAfter 1, since j - at is 1.
    JoinedValue joined{std::string(WithoutLineEnd(lines[at]).substr(tagAt)), j - at};
    for (size_t k = at + 1; k < j; ++k) joined.text.append(WithoutLineEnd(lines[k]));
    joined.text.append(text);
    return joined;
  }
  return std::nullopt;
}

bool HoldsValues(const std::vector<std::string_view>& lines, std::string_view element,
                 const std::function<const SheetLayout*()>& layout) {
  // The layout is only fetched here; a null function or a null layout falls through to the scan.
  if (const SheetLayout* laid = layout ? layout() : nullptr) {
    if (laid->HoldingsOf(element)) return false;  // a block's
    if (laid->HoldsValuesOf(element)) return true;
  }
  for (const std::string_view line : lines) {
    const std::string_view text = Trimmed(WithoutLineEnd(line));
    // "<mb>75</mb>" passes: its size is 11, which is more than 4, text[3] is '>', and "75</mb>"
    // ends in the closing tag. A bare "<mb>" fails on its size, and "<mbx>" fails on text[3].
    if (text.size() > element.size() + 2 && text.starts_with('<') && text.substr(1).starts_with(element) &&
        text[element.size() + 1] == '>' && EndsWithClosingTag(text.substr(element.size() + 2), element))
      return true;
  }
  return false;
}

}  // namespace vemtra::sheet_lines
