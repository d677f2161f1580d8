#include "framework/datasheet/sheet_opening_mend.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "framework/datasheet/sheet_layout.h"

namespace vemtra::sheet_lines {

namespace {

// The index of the opening line of the block whose closing line (of
// `element`) is at `closing`, looking no further up than `from`; none where
// no line there opens it.
std::optional<size_t> OpeningOf(const std::vector<std::string_view>& lines, std::string_view element, size_t from,
                                size_t closing) {
  int depth = 0;  // blocks of the name closed below, not yet opened
  for (size_t i = closing; i-- > from;) {
    const LineTag tag = LineTagOf(lines[i]);
    if (tag.element != element) continue;
    if (tag.kind == LineTag::Kind::Closing) ++depth;
    if (tag.kind == LineTag::Kind::Opening && depth-- == 0) return i;
  }
  return std::nullopt;
}

}  // namespace

size_t FirstLineOfBlock(const std::vector<std::string_view>& lines, const SheetLayout& layout,
                        const std::set<size_t>& strays, std::string_view element, std::string_view outer,
                        size_t outerAt, size_t closing) {
  size_t first = closing;
  std::optional<size_t> nextPlace;  // the place of the line after it in the block's layout
  bool nextIsValue = false;
  while (first > outerAt + 1) {
    const size_t above = first - 1;
    const LineTag tag = LineTagOf(lines[above]);
    size_t start = above;
    if (tag.kind == LineTag::Kind::Closing) {
      if (strays.contains(above)) break;  // another block's, whose opening line was lost
      const std::optional<size_t> opening = OpeningOf(lines, tag.element, outerAt + 1, above);
      if (!opening) break;  // a closing line of no block of this level
      start = *opening;
    } else if (tag.kind != LineTag::Kind::Value && tag.kind != LineTag::Kind::Empty) {
      break;  // the opening line of a block not closed, or text of no element
    }
    const std::optional<size_t> place = layout.PlaceIn(element, tag.element);
    if (!place) break;
    const bool value = tag.kind != LineTag::Kind::Closing;
    // An element the block around holds too: the block's only where the
    // block's layout places it before the line after it (records of a
    // repeated group follow each other).
    if (nextPlace && layout.PlaceIn(outer, tag.element) &&
        (*place > *nextPlace || (*place == *nextPlace && (value || nextIsValue))))
      break;
    nextPlace = place;
    nextIsValue = value;
    first = start;
  }
  return first;
}

bool MendLostOpenings(SheetStructure& sheet, std::vector<std::string_view>& lines, const SheetLayout& layout,
                      const std::vector<StrayClosing>& strays) {
  std::set<size_t> at;
  for (const StrayClosing& stray : strays) at.insert(stray.at);
  std::vector<std::pair<size_t, std::string_view>> openings;  // where, the element
  for (const StrayClosing& stray : strays) {
    if (stray.outerAt >= stray.at) continue;
    const std::string_view element = LineTagOf(lines[stray.at]).element;
    const std::string_view outer = LineTagOf(lines[stray.outerAt]).element;
    const auto* holds = layout.HoldingsOf(outer);
    if (!holds || !holds->contains(element) || layout.OpeningLineOf(element).empty()) continue;
    // (A block with no line above its closing line held none: it comes
    // back empty.)
    openings.emplace_back(FirstLineOfBlock(lines, layout, at, element, outer, stray.outerAt, stray.at), element);
  }
  if (openings.empty()) return false;
  std::stable_sort(openings.begin(), openings.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string_view> mended;
  mended.reserve(lines.size() + openings.size());
  size_t next = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    for (; next < openings.size() && openings[next].first == i; ++next)
      mended.push_back(
          AddedLine(sheet, std::string(layout.OpeningLineOf(openings[next].second)) + std::string(kLineEnd)));
    mended.push_back(lines[i]);
  }
  lines = std::move(mended);
  return true;
}

namespace {

// The one block that block `outer` holds by the layout and that holds
// `element`; empty where none is, or more than one.
std::string_view OnlyBlockHolding(const SheetLayout& layout, std::string_view outer, std::string_view element) {
  const auto* holds = layout.HoldingsOf(outer);
  if (!holds || holds->contains(element)) return {};
  std::string_view found;
  for (const std::string& block : *holds) {
    const auto* inner = layout.HoldingsOf(block);
    if (!inner || !inner->contains(element)) continue;
    if (!found.empty()) return {};
    found = block;
  }
  return found;
}

}  // namespace

bool MendLostOpeningsOfCutSheet(SheetStructure& sheet, std::vector<std::string_view>& lines,
                                const SheetLayout& layout) {
  struct Open {
    std::string_view element;
    size_t at;  // its opening line; one before the line its put-back opening line goes before
  };
  std::vector<Open> open;  // innermost last
  std::vector<std::pair<size_t, std::string_view>> openings;  // where, the element
  const std::set<size_t> none;
  for (size_t i = 0; i < lines.size(); ++i) {
    const LineTag tag = LineTagOf(lines[i]);
    if (tag.kind == LineTag::Kind::None) continue;
    if (tag.kind == LineTag::Kind::Closing) {
      for (size_t depth = open.size(); depth-- > 0;)
        if (open[depth].element == tag.element) {
          open.resize(depth);
          break;
        }
      continue;
    }
    if (!open.empty()) {
      const std::string_view block = OnlyBlockHolding(layout, open.back().element, tag.element);
      if (!block.empty() && !layout.OpeningLineOf(block).empty()) {
        // With the lines right above that the block holds.
        const size_t first = FirstLineOfBlock(lines, layout, none, block, open.back().element, open.back().at, i);
        openings.emplace_back(first, block);
        open.push_back({block, first - 1});
      }
    }
    if (tag.kind == LineTag::Kind::Opening) open.push_back({tag.element, i});
  }
  if (openings.empty()) return false;
  std::vector<std::string_view> mended;
  mended.reserve(lines.size() + openings.size());
  size_t next = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (next < openings.size() && openings[next].first == i)
      mended.push_back(
          AddedLine(sheet, std::string(layout.OpeningLineOf(openings[next++].second)) + std::string(kLineEnd)));
    mended.push_back(lines[i]);
  }
  lines = std::move(mended);
  return true;
}

}  // namespace vemtra::sheet_lines
