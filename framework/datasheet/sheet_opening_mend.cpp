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

// `lines` with the opening lines of `openings` put back, held in `sheet`;
// whether there was one.
bool PutBack(SheetStructure& sheet, std::vector<std::string_view>& lines, const SheetLayout& layout,
             const Openings& openings) {
  if (openings.empty()) return false;
  LinesToAdd added;
  for (const auto& [at, element] : openings)
    added.emplace_back(at, AddedLine(sheet, std::string(layout.OpeningLineOf(element)) + std::string(kLineEnd)));
  lines = WithLinesAdded(lines, std::move(added));
  return true;
}

}  // namespace

size_t FirstLineOfBlock(const std::vector<std::string_view>& lines, const SheetLayout& layout,
                        const std::set<size_t>& strays, std::string_view element, std::string_view outer,
                        size_t outerAt, size_t closing, Openings* inner, std::set<size_t>* taken) {
  size_t first = closing;
  std::optional<size_t> nextPlace;  // the place of the line after it in the block's layout
  bool nextIsValue = false;
  while (first > outerAt + 1) {
    const size_t above = first - 1;
    const LineTag tag = LineTagOf(lines[above]);
    size_t start = above;
    if (tag.kind == LineTag::Kind::Closing) {
      if (strays.contains(above)) {
        // Another block's, whose opening line was lost: not the block's
        // where it does not hold it.
        if (!inner || !layout.PlaceIn(element, tag.element) || layout.OpeningLineOf(tag.element).empty()) break;
        Openings deeper;
        start = FirstLineOfBlock(lines, layout, strays, tag.element, element, outerAt, above, &deeper, taken);
        inner->emplace_back(start, tag.element);
        inner->insert(inner->end(), deeper.begin(), deeper.end());
        taken->insert(above);
      } else {
        const std::optional<size_t> opening = OpeningOf(lines, tag.element, outerAt + 1, above);
        if (!opening) break;  // a closing line of no block of this level
        start = *opening;
      }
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

std::vector<size_t> OpenBefore(const std::vector<std::string_view>& lines, size_t at) {
  std::vector<size_t> open;
  for (size_t i = 0; i < at; ++i) {
    const LineTag tag = LineTagOf(lines[i]);
    if (tag.kind == LineTag::Kind::Opening) open.push_back(i);
    if (tag.kind != LineTag::Kind::Closing) continue;
    for (size_t depth = open.size(); depth-- > 0;)
      if (LineTagOf(lines[open[depth]]).element == tag.element) {
        open.resize(depth);
        break;
      }
  }
  return open;
}

namespace {

// The opening line of the block around the stray closing line that the
// layout shows holding its block: the innermost open, or one further out,
// where the blocks inside it lost their closing lines too (the line right
// above the stray is none of the innermost block's); none where no open
// block holds it, or where the stray stands for the innermost block's own
// closing line, misnamed.
std::optional<size_t> HolderOf(const std::vector<std::string_view>& lines, const SheetLayout& layout,
                               std::string_view element, const StrayClosing& stray) {
  const auto holds = [&](size_t at, std::string_view held) {
    const auto* holdings = layout.HoldingsOf(LineTagOf(lines[at]).element);
    return holdings && holdings->contains(held);
  };
  if (holds(stray.outerAt, element)) return stray.outerAt;
  if (stray.at == 0 || holds(stray.outerAt, LineTagOf(lines[stray.at - 1]).element)) return std::nullopt;
  const std::vector<size_t> open = OpenBefore(lines, stray.at);
  for (size_t depth = open.size(); depth-- > 0;)
    if (holds(open[depth], element)) return open[depth];
  return std::nullopt;
}

}  // namespace

bool MendLostOpenings(SheetStructure& sheet, std::vector<std::string_view>& lines, const SheetLayout& layout,
                      const std::vector<StrayClosing>& strays) {
  std::set<size_t> at, taken;
  for (const StrayClosing& stray : strays) at.insert(stray.at);
  Openings openings;
  // (The outer blocks first, whose lines hold those of a block inside that
  // lost its opening line too.)
  for (auto s = strays.rbegin(); s != strays.rend(); ++s) {
    const StrayClosing& stray = *s;
    if (stray.outerAt >= stray.at || taken.contains(stray.at)) continue;
    const std::string_view element = LineTagOf(lines[stray.at]).element;
    const std::optional<size_t> outerAt = HolderOf(lines, layout, element, stray);
    if (!outerAt || layout.OpeningLineOf(element).empty()) continue;
    const std::string_view outer = LineTagOf(lines[*outerAt]).element;
    // (A block with no line above its closing line held none: it comes
    // back empty.)
    Openings inner;
    openings.emplace_back(FirstLineOfBlock(lines, layout, at, element, outer, *outerAt, stray.at, &inner, &taken),
                          element);
    openings.insert(openings.end(), inner.begin(), inner.end());
  }
  return PutBack(sheet, lines, layout, openings);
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
  Openings openings;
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
  return PutBack(sheet, lines, layout, openings);
}

}  // namespace vemtra::sheet_lines
