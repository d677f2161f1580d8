#include "framework/datasheet/sheet_lost_block_mend.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/datasheet/record_places.h"
#include "framework/datasheet/sheet_flat_graph_entry.h"
#include "framework/datasheet/sheet_layout.h"

namespace vemtra {

namespace {

using Lines = std::vector<std::string_view>;
using Holdings = std::set<std::string, std::less<>>;

// What the layout shows the block opened at line `at` holding, where the
// block's bare lines are to be put back in blocks: null for a block the
// layout does not know, and for a graph entry that holds its values flat,
// which its reader takes as it stands (sheet_flat_graph_entry.h).
const Holdings* HoldingsToMend(const SheetLayout& layout, const std::vector<std::string_view>& lines, size_t at,
                               std::string_view element) {
  if (GraphEntryHeldFlat(lines, at, layout.Places())) return nullptr;
  return layout.HoldingsOf(element);
}

// An item of a block's own level: a value line, or a block from its
// opening line to its closing line.
struct Item {
  size_t from = 0, to = 0;  // its first and last line
  std::string_view element;
  bool block = false;
};

class LostBlockMend {
public:
  LostBlockMend(SheetStructure& sheet, const SheetLayout& layout)
      : sheet_(sheet), layout_(layout), damaged_(sheet.damage.has_value()) {}

  void Mend() {
    Block(0, nullptr, {});
    if (told_ && !sheet_.damage) sheet_.damage = SheetDamage::LineOutOfPlace;
    if (!added_.empty()) sheet_.lines = sheet_lines::WithLinesAdded(sheet_.lines, std::move(added_));
    // (A line left out is an empty view: every line ends in its line end.)
    if (leftOut_) std::erase_if(sheet_.lines, [](std::string_view line) { return line.empty(); });
  }

private:
  // Reads the block `element` (none: the sheet) whose lines begin at `at`,
  // holding `holds` by the layout (null: not looked at); the index of its
  // closing line (the end where none closes it).
  size_t Block(size_t at, const Holdings* holds, std::string_view element) {
    const Lines& lines = sheet_.lines;
    std::vector<Item> items;
    size_t i = at;
    while (i < lines.size()) {
      const LineTag tag = LineTagOf(lines[i]);
      if (tag.kind == LineTag::Kind::Closing && tag.element == element && !element.empty()) break;
      if (tag.kind == LineTag::Kind::Opening) {
        const size_t close = Block(i + 1, HoldingsToMend(layout_, lines, i, tag.element), tag.element);
        items.push_back({i, std::min(close, lines.size() - 1), tag.element, true});
        i = close + 1;
        continue;
      }
      if (tag.kind == LineTag::Kind::Value || tag.kind == LineTag::Kind::Empty)
        items.push_back({i, i, tag.element, false});
      ++i;
    }
    if (holds)
      for (size_t k = 0; k < items.size();)
        k = holds->contains(items[k].element) ? k + 1 : MendFrom(*holds, items, k, element);
    if (damaged_ && !element.empty()) SplitMergedRecords(element, lines[at - 1], items);
    return i;
  }

  // Two records of block `block` run together, the closing line of the
  // first and the opening line of the second lost: its items begin again
  // with its first item (the value line or block its layout places
  // first), each part a whole record in the block's order, of two items or
  // more (a first line doubled is the record mend's). The block lines go
  // back between them, the opening line as the first record's (`opening`).
  void SplitMergedRecords(std::string_view block, std::string_view opening, const std::vector<Item>& items) {
    const BlockPlaces* places = layout_.Places().Of(block);
    if (!places || block == sheet_lines::HeadElement()) return;
    // (A value line once, or a block: none of another kind of its name.)
    const auto first = std::find_if(places->lines.begin(), places->lines.end(), [](const auto& line) {
      const LinePlace& p = line.second;
      return p.place == 0 && ((p.values == 1 && p.blocks == 0) || (p.values == 0 && p.blocks > 0));
    });
    if (first == places->lines.end()) return;
    const bool firstIsBlock = first->second.blocks > 0;
    const auto begins = [&](size_t k) { return items[k].block == firstIsBlock && items[k].element == first->first; };
    size_t start = 0;  // of the record the items before stand in
    // (A record begins with one such item: blocks of a run of them are no
    // two records.)
    const auto once = [&](size_t from, size_t end) {
      return std::count_if(items.begin() + static_cast<std::ptrdiff_t>(from),
                           items.begin() + static_cast<std::ptrdiff_t>(end),
                           [&](const Item& item) { return item.element == first->first; }) == 1;
    };
    for (size_t j = 1; j < items.size(); ++j) {
      if (!begins(j) || j - start < 2 || RecordEnd(block, items, start) != j || !once(start, j)) continue;
      const size_t end = RecordEnd(block, items, j);
      if (end - j < 2 || (end < items.size() && !begins(end)) || !once(j, end)) continue;
      const std::string lineEnd(sheet_lines::kLineEnd);
      added_.emplace_back(items[j].from, sheet_lines::AddedLine(sheet_, "</" + std::string(block) + ">" + lineEnd));
      added_.emplace_back(items[j].from, opening);
      told_ = true;
      start = j;
    }
  }

  // Where block `block` holds `item` (as a value line or as a block); null
  // where it does not.
  const LinePlace* PlaceIn(std::string_view block, const Item& item) const {
    const BlockPlaces* places = layout_.Places().Of(block);
    const LinePlace* place = places ? places->Of(item.element) : nullptr;
    if (!place || (item.block ? place->blocks : place->values) == 0) return nullptr;
    return place;
  }

  // The end of the items from `from` that one block `block` holds, in its
  // order and no more of each than it holds (`from` where it holds none).
  size_t RecordEnd(std::string_view block, const std::vector<Item>& items, size_t from) const {
    std::map<std::pair<std::string_view, bool>, int> counts;
    int last = -1;
    size_t end = from;
    for (; end < items.size(); ++end) {
      const Item& item = items[end];
      const LinePlace* place = PlaceIn(block, item);
      if (!place) break;
      // (The layout lays out one record of a group: a block of it may
      // repeat, where the layout does not give it a run of places.)
      const int room = !item.block ? place->values : place->blocks > 1 ? place->blocks : static_cast<int>(items.size());
      if (++counts[{item.element, item.block}] > room) break;
      if (place->place != LinePlace::kAnywhere) {
        if (place->place < last) break;
        last = place->place;
      }
    }
    return end;
  }

  // How many value lines of `element` block item `block` holds at its own
  // level.
  int ValueLinesIn(const Item& block, std::string_view element) const {
    int depth = 0, count = 0;
    for (size_t i = block.from + 1; i < block.to; ++i) {
      const LineTag tag = LineTagOf(sheet_.lines[i]);
      if (tag.kind == LineTag::Kind::Opening) ++depth;
      if (tag.kind == LineTag::Kind::Closing) --depth;
      if (depth == 0 && (tag.kind == LineTag::Kind::Value || tag.kind == LineTag::Kind::Empty) &&
          tag.element == element)
        ++count;
    }
    return count;
  }

  // Whether value line `k` was swapped over the edge of the block beside
  // it, which holds it and has room for it (lacks it, or holds fewer of a
  // run of it than the run's places).
  bool SwappedOverAnEdge(const std::vector<Item>& items, size_t k) const {
    for (const size_t beside : {k - 1, k + 1}) {
      if (beside >= items.size() || !items[beside].block) continue;
      const LinePlace* place = PlaceIn(items[beside].element, items[k]);
      if (place && ValueLinesIn(items[beside], items[k].element) < place->values) return true;
    }
    return false;
  }

  // Whether the writer always writes a line of block `block` other than
  // one of `element`. A value line alone at a record's edge that such a
  // block would hold, where the record holds such blocks, is no block that
  // lost its two lines (its other lines would be lost with them) but a line
  // swapped over the record's edge from the record beside: put in a block
  // of its own, it would make up an item of another record's value, and
  // where it stands, the reader of the record would take it as the start of
  // such an item.
  bool WritesOtherLines(std::string_view block, std::string_view element) const {
    const BlockPlaces* places = layout_.Places().Of(block);
    return places && std::any_of(places->lines.begin(), places->lines.end(), [&](const auto& line) {
             return line.first != element && !line.second.whenEmpty.empty();
           });
  }

  // The bare item `from` of block `around` that holds `holds`, and the
  // items after it that one block of its own level holds with it, in their
  // order: put back in that block; the index of the item after them.
  size_t MendFrom(const Holdings& holds, const std::vector<Item>& items, size_t from, std::string_view around) {
    const auto bare = [&](size_t k) { return k < items.size() && !holds.contains(items[k].element); };
    if (!items[from].block && !bare(from + 1) && SwappedOverAnEdge(items, from)) return from + 1;
    // (An element no block holds, as the comment, a block's reader passes
    // over: it is no damage.)
    told_ = told_ || layout_.Places().HeldInABlock(items[from].element);
    // Of two blocks that would hold as many, one that the block around
    // lacks, else the one beside the items.
    const auto lacked = [&](std::string_view block) {
      return std::none_of(items.begin(), items.end(), [&](const Item& i) { return i.block && i.element == block; });
    };
    const auto beside = [&](std::string_view block, size_t end) {
      return (from > 0 && items[from - 1].block && items[from - 1].element == block) ||
             (end < items.size() && items[end].block && items[end].element == block);
    };
    std::string_view best;
    std::tuple<size_t, bool, bool> bestScore{from, false, false};  // its end, lacked, beside
    bool ambiguous = false;
    for (const std::string& block : holds) {
      size_t end = RecordEnd(block, items, from);
      // It ends with a bare item: an item the block around holds is its own.
      while (end > from && !bare(end - 1)) --end;
      if (end == from) continue;
      const std::tuple<size_t, bool, bool> score{end, lacked(block), beside(block, end)};
      if (score == bestScore) ambiguous = true;
      if (score <= bestScore) continue;
      best = block;
      bestScore = score;
      ambiguous = false;
    }
    const size_t bestEnd = std::get<0>(bestScore);
    // A value line alone at a record's edge, of a block the record holds
    // and whose writer always writes other lines too, is left out;
    const bool recordsEdge =
        !around.empty() && around != sheet_lines::HeadElement() && (from == 0 || from + 1 == items.size());
    if (bestEnd == from + 1 && !ambiguous && !items[from].block && recordsEdge && !lacked(best) &&
        WritesOtherLines(best, items[from].element)) {
      sheet_.lines[items[from].from] = {};
      leftOut_ = true;
      return from + 1;
    }
    // left where it is, for no block or more than one.
    if (bestEnd == from || ambiguous || layout_.OpeningLineOf(best).empty()) return from + 1;
    const std::string lineEnd(sheet_lines::kLineEnd);
    added_.emplace_back(items[from].from,
                        sheet_lines::AddedLine(sheet_, std::string(layout_.OpeningLineOf(best)) + lineEnd));
    added_.emplace_back(items[bestEnd - 1].to + 1,
                        sheet_lines::AddedLine(sheet_, "</" + std::string(best) + ">" + lineEnd));
    return bestEnd;
  }

  SheetStructure& sheet_;
  const SheetLayout& layout_;
  sheet_lines::LinesToAdd added_;
  const bool damaged_;  // an earlier pass found damage: records run together are looked for
  bool told_ = false;
  bool leftOut_ = false;  // a line was left out
};

}  // namespace

bool MendLostBlockLines(SheetStructure& sheet, const SheetLayout& layout) {
  // (One look at every line, the only one a whole sheet takes.)
  const bool bare = layout.BareLines(sheet.lines, 1) > 0;
  if (bare || sheet.damage) LostBlockMend(sheet, layout).Mend();
  return bare;
}

}  // namespace vemtra
