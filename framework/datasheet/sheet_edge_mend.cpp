#include "framework/datasheet/sheet_edge_mend.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/datasheet/sheet_layout.h"
#include "framework/datasheet/sheet_lines.h"

namespace vemtra {

namespace {

using Lines = std::vector<std::string_view>;

bool IsValue(const LineTag& tag) { return tag.kind == LineTag::Kind::Value || tag.kind == LineTag::Kind::Empty; }

bool Holds(const SheetLayout& layout, std::string_view block, std::string_view element) {
  const auto* holds = layout.HoldingsOf(block);
  return holds && holds->contains(element);
}

// The lines of the block of `element` that `from` opens (step 1) or closes
// (step -1), at its own level, in the direction of `step`, up to its other
// edge: the first value line of `wanted` there, or the last one (of any
// element) when `wanted` is empty; none where it holds no such line.
std::optional<LineTag> OwnValueLine(const Lines& lines, size_t from, int step, std::string_view wanted) {
  int depth = 0;
  std::optional<LineTag> last;
  for (size_t k = 1; step > 0 ? from + k < lines.size() : k <= from; ++k) {
    const LineTag tag = LineTagOf(lines[step > 0 ? from + k : from - k]);
    const bool in = tag.kind == (step > 0 ? LineTag::Kind::Opening : LineTag::Kind::Closing);
    const bool out = tag.kind == (step > 0 ? LineTag::Kind::Closing : LineTag::Kind::Opening);
    if (in) ++depth;
    if (out && depth-- == 0) break;
    if (depth != 0 || !IsValue(tag)) continue;
    if (!wanted.empty() && tag.element == wanted) return tag;
    if (wanted.empty() && !last) last = tag;
  }
  return wanted.empty() ? last : std::nullopt;
}

// Between the block closed at `closing` and the one opened at `opening`,
// both of which hold `element`: whether its line belongs to the first.
// The one that holds no line of it yet takes it; else the first where the
// line comes after the first's last line in its layout.
bool IntoBlockBefore(const Lines& lines, const SheetLayout& layout, size_t closing, size_t opening,
                     std::string_view element) {
  const bool beforeHas = OwnValueLine(lines, closing, -1, element).has_value();
  const bool afterHas = OwnValueLine(lines, opening, 1, element).has_value();
  if (beforeHas != afterHas) return afterHas;
  const std::string_view block = LineTagOf(lines[closing]).element;
  const std::optional<LineTag> last = OwnValueLine(lines, closing, -1, {});
  const std::optional<size_t> place = layout.PlaceIn(block, element);
  const std::optional<size_t> lastPlace = last ? layout.PlaceIn(block, last->element) : std::nullopt;
  return !lastPlace || (place && *place > *lastPlace);
}

// The first value line across a block's edge from the block that holds it,
// put back over that edge (the two lines swapped); whether one was.
bool SwapOneBack(Lines& lines, const SheetLayout& layout) {
  std::vector<std::pair<std::string_view, size_t>> open;  // a block's element, its opening line
  for (size_t i = 0; i < lines.size(); ++i) {
    const LineTag tag = LineTagOf(lines[i]);
    if (tag.kind == LineTag::Kind::Opening) {
      open.emplace_back(tag.element, i);
      continue;
    }
    if (tag.kind == LineTag::Kind::Closing) {
      if (!open.empty() && open.back().first == tag.element) open.pop_back();
      continue;
    }
    if (!IsValue(tag) || open.empty()) continue;
    const std::string_view block = open.back().first;
    if (!layout.HoldingsOf(block) || Holds(layout, block, tag.element)) continue;
    const LineTag before = i > 0 ? LineTagOf(lines[i - 1]) : LineTag{};
    const LineTag after = i + 1 < lines.size() ? LineTagOf(lines[i + 1]) : LineTag{};
    // The first or the last line of a block, out to the block around it.
    if (open.size() >= 2 && Holds(layout, open[open.size() - 2].first, tag.element)) {
      if (open.back().second + 1 == i) {
        std::swap(lines[i - 1], lines[i]);
        return true;
      }
      if (after.kind == LineTag::Kind::Closing && after.element == block) {
        std::swap(lines[i], lines[i + 1]);
        return true;
      }
    }
    // A line between blocks, into the one beside it that holds it.
    const bool intoBefore = before.kind == LineTag::Kind::Closing && Holds(layout, before.element, tag.element);
    const bool intoAfter = after.kind == LineTag::Kind::Opening && Holds(layout, after.element, tag.element);
    if (intoBefore && (!intoAfter || IntoBlockBefore(lines, layout, i - 1, i + 1, tag.element))) {
      std::swap(lines[i - 1], lines[i]);
      return true;
    }
    if (intoAfter) {
      std::swap(lines[i], lines[i + 1]);
      return true;
    }
  }
  return false;
}

}  // namespace

void MendLinesAtBlockEdges(SheetStructure& sheet, const SheetLayout& layout) {
  // Each swap puts a line where its block's layout holds it: no line moves
  // back; the bound only keeps a layout that contradicts itself finite.
  bool mended = false;
  for (size_t n = 0; n < sheet.lines.size() && SwapOneBack(sheet.lines, layout); ++n) mended = true;
  if (mended && !sheet.damage) sheet.damage = SheetDamage::LineOutOfPlace;
}

}  // namespace vemtra
