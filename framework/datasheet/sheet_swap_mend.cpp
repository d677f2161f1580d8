#include "framework/datasheet/sheet_swap_mend.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "framework/datasheet/sheet_layout.h"
#include "framework/datasheet/sheet_lines.h"

namespace vemtra::sheet_lines {

namespace {

using Lines = std::vector<std::string_view>;

// The closing root tag ("</...データシート情報>") and the head block's
// closing line close blocks a sheet may not open: they break nothing.
bool ClosesNothingOpen(std::string_view element) {
  return element.ends_with(RootElementEnd()) || element == HeadElement();
}

bool IsBlockLine(const LineTag& tag) {
  return tag.kind == LineTag::Kind::Opening || tag.kind == LineTag::Kind::Closing;
}

// A line of the root or the head block: never one of a swapped pair (a
// sheet whose launcher's lines stand inside it is no swap).
bool OfRootOrHead(std::string_view line) { return ClosesNothingOpen(LineTagOf(line).element); }

// Whether every element has as many opening lines as closing lines (the
// root and the head block aside).
bool Balanced(const Lines& lines) {
  std::map<std::string_view, int> open;
  for (const std::string_view line : lines) {
    const LineTag tag = LineTagOf(line);
    if (ClosesNothingOpen(tag.element)) continue;
    if (tag.kind == LineTag::Kind::Opening) ++open[tag.element];
    if (tag.kind == LineTag::Kind::Closing) --open[tag.element];
  }
  return std::all_of(open.begin(), open.end(), [](const auto& e) { return e.second == 0; });
}

// The index of the first line where the blocks do not nest (a block opened
// inside one of its name, a closing line of a block not the innermost);
// none where they nest and every block is closed.
std::optional<size_t> FirstBreak(const Lines& lines) {
  std::vector<std::string_view> open;
  for (size_t i = 0; i < lines.size(); ++i) {
    const LineTag tag = LineTagOf(lines[i]);
    if (tag.kind == LineTag::Kind::Opening) {
      if (std::find(open.begin(), open.end(), tag.element) != open.end()) return i;
      open.push_back(tag.element);
    } else if (tag.kind == LineTag::Kind::Closing) {
      if (!open.empty() && open.back() == tag.element)
        open.pop_back();
      else if (std::find(open.begin(), open.end(), tag.element) != open.end() || !ClosesNothingOpen(tag.element))
        return i;
    }
  }
  if (!open.empty()) return lines.size();
  return std::nullopt;
}

// How many lines stand in a block the layout knows and does not show
// holding them.
size_t Misplaced(const Lines& lines, const SheetLayout& layout) {
  std::vector<std::string_view> open;
  size_t misplaced = 0;
  for (const std::string_view line : lines) {
    const LineTag tag = LineTagOf(line);
    if (tag.kind == LineTag::Kind::None) continue;
    if (tag.kind == LineTag::Kind::Closing) {
      if (!open.empty()) open.pop_back();
      continue;
    }
    if (!open.empty()) {
      const auto* holds = layout.HoldingsOf(open.back());
      if (holds && !holds->contains(tag.element)) ++misplaced;
    }
    if (tag.kind == LineTag::Kind::Opening) open.push_back(tag.element);
  }
  return misplaced;
}

}  // namespace

bool SwapBackBlockLines(Lines& lines, const SheetLayout& layout) {
  std::optional<size_t> broken = FirstBreak(lines);
  if (!broken || !Balanced(lines)) return false;
  Lines mended = lines;
  // One pair at a time, each taking the first break further on; where no
  // pair does, the damage is no swap and the lines stay as they are.
  while (broken) {
    struct Pair {
      size_t first;      // the pair's first line
      size_t reach;      // the first break after it is put back (the end: none)
      size_t misplaced;  // lines outside the blocks the layout gives them, where none breaks
    };
    std::optional<Pair> best;
    // The lines before the pair nest as the writer wrote them: the pair
    // starts at the first break or before it.
    for (size_t k = std::min(*broken + 1, mended.size() - 1); k-- > 0;) {
      if (!IsBlockLine(LineTagOf(mended[k])) && !IsBlockLine(LineTagOf(mended[k + 1]))) continue;
      if (mended[k] == mended[k + 1] || OfRootOrHead(mended[k]) || OfRootOrHead(mended[k + 1])) continue;
      std::swap(mended[k], mended[k + 1]);
      const size_t reach = FirstBreak(mended).value_or(mended.size() + 1);
      if (reach > *broken && (!best || reach >= best->reach)) {
        const size_t misplaced = reach > mended.size() ? Misplaced(mended, layout) : 0;
        if (!best || reach > best->reach || misplaced < best->misplaced) best = Pair{k, reach, misplaced};
      }
      std::swap(mended[k], mended[k + 1]);
      if (best && best->reach > mended.size() && best->misplaced == 0) break;
    }
    if (!best) return false;
    std::swap(mended[best->first], mended[best->first + 1]);
    broken = FirstBreak(mended);
  }
  lines = std::move(mended);
  return true;
}

}  // namespace vemtra::sheet_lines
