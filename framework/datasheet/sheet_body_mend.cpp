#include "framework/datasheet/sheet_body_mend.h"

#include <algorithm>
#include <vector>

namespace vemtra {

namespace {

using Lines = std::vector<std::string_view>;

bool IsHeadLine(std::string_view line, LineTag::Kind kind) {
  const LineTag tag = LineTagOf(line);
  return tag.kind == kind && tag.element == sheet_lines::HeadElement();
}

// The index of the closing line of the block that opens on line `from`
// (blocks whole); lines.size() where none closes it.
size_t ClosingOf(const Lines& lines, size_t from) {
  size_t depth = 0;
  for (size_t i = from; i < lines.size(); ++i) {
    const LineTag tag = LineTagOf(lines[i]);
    if (tag.kind == LineTag::Kind::Opening) ++depth;
    if (tag.kind == LineTag::Kind::Closing && depth > 0 && --depth == 0) return i;
  }
  return lines.size();
}

}  // namespace

void MendBodyWrittenTwice(SheetStructure& sheet) {
  Lines& lines = sheet.lines;
  const auto first = std::find_if(lines.begin(), lines.end(),
                                  [](std::string_view line) { return IsHeadLine(line, LineTag::Kind::Opening); });
  if (first == lines.end()) return;
  // After the first head block (the lines after it are the sheet's own,
  // outside every block), each copy, also one after the comment.
  std::vector<bool> kept;
  for (size_t i = ClosingOf(lines, static_cast<size_t>(first - lines.begin())) + 1; i < lines.size();) {
    if (!IsHeadLine(lines[i], LineTag::Kind::Opening)) {
      ++i;
      continue;
    }
    const size_t close = ClosingOf(lines, i);
    if (close == lines.size()) break;  // a copy cut short: the closing mend's
    if (kept.empty()) kept.assign(lines.size(), true);
    std::fill(kept.begin() + static_cast<std::ptrdiff_t>(i), kept.begin() + static_cast<std::ptrdiff_t>(close + 1),
              false);
    i = close + 1;
  }
  if (kept.empty()) return;
  if (!sheet.damage) sheet.damage = SheetDamage::LineOutOfPlace;
  Lines out;
  out.reserve(lines.size());
  for (size_t i = 0; i < lines.size(); ++i)
    if (kept[i]) out.push_back(lines[i]);
  lines = std::move(out);
}

}  // namespace vemtra
