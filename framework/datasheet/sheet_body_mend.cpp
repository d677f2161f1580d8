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

// Whether lines [from, to) hold each of lines [copy, end) in their order:
// a copy that holds nothing the block before it does not (cut short, or a
// line of it lost).
bool HoldsInOrder(const Lines& lines, size_t from, size_t to, size_t copy, size_t end) {
  for (size_t i = from; i < to && copy < end; ++i)
    if (lines[i] == lines[copy]) ++copy;
  return copy == end;
}

}  // namespace

void MendBodyWrittenTwice(SheetStructure& sheet) {
  Lines& lines = sheet.lines;
  const auto first = std::find_if(lines.begin(), lines.end(),
                                  [](std::string_view line) { return IsHeadLine(line, LineTag::Kind::Opening); });
  if (first == lines.end()) return;
  // The head block kept last: lines [from, to], to its closing line; the
  // closing line of the last one met.
  size_t from = static_cast<size_t>(first - lines.begin());
  size_t to = ClosingOf(lines, from);
  size_t last = to;
  std::vector<bool> kept;
  bool found = false;
  while (last + 1 < lines.size() && IsHeadLine(lines[last + 1], LineTag::Kind::Opening)) {
    const size_t next = last + 1;
    last = ClosingOf(lines, next);
    if (last == lines.size()) break;
    found = true;
    if (HoldsInOrder(lines, from, to + 1, next, last + 1)) {
      if (kept.empty()) kept.assign(lines.size(), true);
      std::fill(kept.begin() + static_cast<std::ptrdiff_t>(next), kept.begin() + static_cast<std::ptrdiff_t>(last + 1),
                false);
    } else {
      from = next;
      to = last;
    }
  }
  if (!found) return;
  if (!sheet.damage) sheet.damage = SheetDamage::LineOutOfPlace;
  if (kept.empty()) return;
  Lines out;
  out.reserve(lines.size());
  for (size_t i = 0; i < lines.size(); ++i)
    if (kept[i]) out.push_back(lines[i]);
  lines = std::move(out);
}

}  // namespace vemtra
