#include "framework/datasheet/sheet_misspelt_opening_mend.h"

#include <algorithm>
#include <set>
#include <string>

#include "framework/datasheet/sheet_layout.h"
#include "framework/datasheet/sheet_line_mend.h"
#include "framework/datasheet/sheet_lines.h"

namespace vemtra::sheet_lines {

namespace {

// Opening line `line` with its element named `element`, its attributes and
// the blanks before it kept.
std::string_view Renamed(SheetStructure& sheet, std::string_view line, std::string_view misspelt,
                         std::string_view element) {
  const size_t open = line.find('<');
  return AddedLine(sheet, std::string(line.substr(0, open + 1)) + std::string(element) +
                              std::string(line.substr(open + 1 + misspelt.size())));
}

// The sheet's first line, where it opens an element the layout does not
// know in place of the head block "<試験情報>" that the sheet closes.
bool MendFirstLine(SheetStructure& sheet, std::vector<std::string_view>& lines, const SheetLayout& layout) {
  if (lines.empty() || !layout.HoldingsOf(HeadElement())) return false;
  const LineTag first = LineTagOf(lines.front());
  if (first.kind != LineTag::Kind::Opening || layout.Places().Knows(first.element)) return false;
  const bool closed = std::any_of(lines.begin() + 1, lines.end(), [](std::string_view line) {
    const LineTag tag = LineTagOf(line);
    return tag.kind == LineTag::Kind::Closing && tag.element == HeadElement();
  });
  if (!closed) return false;
  lines.front() = Renamed(sheet, lines.front(), first.element, HeadElement());
  return true;
}

}  // namespace

bool MendMisspeltOpenings(SheetStructure& sheet, std::vector<std::string_view>& lines, const SheetLayout& layout,
                          std::vector<StrayClosing>& strays) {
  bool mended = MendFirstLine(sheet, lines, layout);
  std::set<size_t> at;
  for (const StrayClosing& stray : strays) at.insert(stray.at);
  std::erase_if(strays, [&](const StrayClosing& stray) {
    if (stray.outerAt >= stray.at) return false;
    const LineTag opening = LineTagOf(lines[stray.outerAt]);
    const std::string_view element = LineTagOf(lines[stray.at]).element;
    if (opening.kind != LineTag::Kind::Opening || layout.Places().Knows(opening.element) ||
        layout.OpeningLineOf(element).empty())
      return false;
    // The block around it holds a block of the closing line's name, and
    // every line between the two is that block's.
    const std::vector<size_t> around = OpenBefore(lines, stray.outerAt);
    const std::string_view outer = around.empty() ? std::string_view() : LineTagOf(lines[around.back()]).element;
    const auto* holds = layout.HoldingsOf(outer);
    if (!holds || !holds->contains(element) ||
        FirstLineOfBlock(lines, layout, at, element, outer, stray.outerAt, stray.at) != stray.outerAt + 1)
      return false;
    lines[stray.outerAt] = Renamed(sheet, lines[stray.outerAt], opening.element, element);
    mended = true;
    return true;
  });
  return mended;
}

}  // namespace vemtra::sheet_lines
