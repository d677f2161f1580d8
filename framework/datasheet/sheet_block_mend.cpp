#include "framework/datasheet/sheet_block_mend.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "framework/datasheet/record_places.h"
#include "framework/text/text_helpers.h"

namespace vemtra {

namespace {

using Lines = std::vector<std::string_view>;

// An item of a block's own level: a value line, or a block from its opening
// line to its closing line.
struct Item {
  std::string_view element;
  bool block = false;
  size_t from = 0, to = 0;  // lines [from, to)
};

// The items written twice, found block by block: the lines to leave out.
class TwinFinder {
public:
  TwinFinder(const Lines& lines, const RecordPlaces& places)
      : lines_(lines), places_(places), kept_(lines.size(), true) {}

  // Whether an item is to be left out.
  bool Finds() {
    Block({}, nullptr, 0);
    return found_;
  }
  Lines Kept() const {
    Lines out;
    out.reserve(lines_.size());
    for (size_t i = 0; i < lines_.size(); ++i)
      if (kept_[i]) out.push_back(lines_[i]);
    return out;
  }

private:
  // The items of block `element` (none: the sheet) from `at` on, with the
  // places the layout gives them; gives the index of its closing line.
  size_t Block(std::string_view element, const BlockPlaces* places, size_t at) {
    if (places && !places->HoldsARun()) places = nullptr;  // nothing to match
    std::vector<Item> items;
    size_t i = at;
    while (i < lines_.size()) {
      const LineTag tag = LineTagOf(lines_[i]);
      if (tag.kind == LineTag::Kind::Closing && !element.empty() && tag.element == element) break;
      Item item{tag.element, tag.kind == LineTag::Kind::Opening, i};
      if (item.block) {
        const bool asItStands = sheet_lines::CarriesAttributes(lines_[i]);
        i = Block(tag.element, asItStands ? nullptr : places_.Of(tag.element), i + 1);
        if (i < lines_.size()) ++i;
        if (asItStands) continue;
      } else {
        ++i;
        if (tag.kind != LineTag::Kind::Value && tag.kind != LineTag::Kind::Empty) continue;
      }
      item.to = i;
      if (places) items.push_back(item);
    }
    if (places) LeaveOutTwins(*places, items);
    return i;
  }

  // Of each run the block holds more items of than the run has places, the
  // items that repeat the one right before them, while too many are left.
  void LeaveOutTwins(const BlockPlaces& places, const std::vector<Item>& items) {
    std::map<std::pair<std::string_view, bool>, int> beyond;  // items more than the places, by run
    for (const Item& item : items)
      if (const int room = RoomOf(places, item); room > 1) ++beyond[{item.element, item.block}];
    for (auto& [run, count] : beyond) count -= RoomOf(places, Item{run.first, run.second});
    for (size_t k = 1; k < items.size(); ++k) {
      const Item& item = items[k];
      const Item& before = items[k - 1];
      const auto over = beyond.find({item.element, item.block});
      if (over == beyond.end() || over->second <= 0) continue;
      if (before.element != item.element || before.block != item.block || before.to != item.from) continue;
      if (!SameLines(before, item) || !HoldsValue(item)) continue;
      std::fill(kept_.begin() + static_cast<std::ptrdiff_t>(item.from),
                kept_.begin() + static_cast<std::ptrdiff_t>(item.to), false);
      --over->second;
      found_ = true;
    }
  }

  static int RoomOf(const BlockPlaces& places, const Item& item) {
    const LinePlace* place = places.Of(item.element);
    return !place ? 0 : item.block ? place->blocks : place->values;
  }

  bool SameLines(const Item& a, const Item& b) const {
    return a.to - a.from == b.to - b.from && std::equal(lines_.begin() + static_cast<std::ptrdiff_t>(a.from),
                                                        lines_.begin() + static_cast<std::ptrdiff_t>(a.to),
                                                        lines_.begin() + static_cast<std::ptrdiff_t>(b.from));
  }

  bool HoldsValue(const Item& item) const {
    for (size_t i = item.from; i < item.to; ++i)
      if (LineTagOf(lines_[i]).kind == LineTag::Kind::Value && !TextBetween(lines_[i], ">", "<").empty()) return true;
    return false;
  }

  const Lines& lines_;
  const RecordPlaces& places_;
  std::vector<bool> kept_;
  bool found_ = false;
};

}  // namespace

void MendDoubledRunItems(SheetStructure& sheet, const RecordPlaces& places) {
  if (!places.HasRuns()) return;
  TwinFinder finder(sheet.lines, places);
  if (!finder.Finds()) return;
  if (!sheet.damage) sheet.damage = SheetDamage::LineOutOfPlace;
  sheet.lines = finder.Kept();
}

}  // namespace vemtra
