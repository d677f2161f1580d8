#include "framework/datasheet/sheet_record_mend.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/datasheet/record_places.h"

namespace vemtra {

namespace {

using Lines = std::vector<std::string_view>;

// How many items of each place a block holds.
class Counts {
public:
  int Add(const LinePlace* place) {
    for (auto& [p, n] : counts_)
      if (p == place) return ++n;
    counts_.emplace_back(place, 1);
    return 1;
  }

private:
  std::vector<std::pair<const LinePlace*, int>> counts_;
};

// A line of a block's own level, or a block inside it (from its opening
// line to its closing line).
struct Item {
  const LinePlace* laid = nullptr;  // null: the layout does not know it
  bool value = false;
  int place = LinePlace::kAnywhere;  // a value line's place; kAnywhere: it stays where it is
  size_t from = 0, to = 0;
  Lines mended = {};  // a block's lines, mended; empty: lines [from, to) as they are
  bool beyond = false;  // left out
};

// A block's items as the layout takes them: a value line of an element the
// block holds once, after its first, is beyond; a value line whose place
// comes before one already read is out of order. Whether any is. (Of an
// element or a block the block holds a run of, a line or block too many is
// beyond the room of the reader's table, which tells it.)
class BlockItems {
public:
  explicit BlockItems(const BlockPlaces* places) : places_(places) {}

  void Add(Item item, std::string_view element) {
    item.laid = places_ ? places_->Of(element) : nullptr;
    if (item.laid) {
      if (item.value && item.laid->values == 1 && counts_.Add(item.laid) > 1) {
        item.beyond = true;
      } else if (item.value && item.laid->place != LinePlace::kAnywhere) {
        item.place = item.laid->place;
        outOfOrder_ = outOfOrder_ || item.place < last_;
        last_ = std::max(last_, item.place);
      }
      damaged_ = damaged_ || item.beyond;
    }
    items_.push_back(std::move(item));
  }

  bool damaged() const { return damaged_ || outOfOrder_; }
  bool outOfOrder() const { return outOfOrder_; }
  std::vector<Item>& items() { return items_; }

private:
  const BlockPlaces* places_;
  Counts counts_;
  std::vector<Item> items_;
  int last_ = -1;
  bool outOfOrder_ = false;
  bool damaged_ = false;
};

// The sheet's blocks, each read as its items: where a line is out of
// place, and the lines mended.
class Walk {
public:
  Walk(const Lines& lines, const RecordPlaces& places) : lines_(lines), places_(places) {}

  // Whether a line is out of place.
  bool FindsDamage() {
    Block({}, nullptr, 0, nullptr);
    return damaged_;
  }
  // The lines with every item out of place mended.
  Lines Mended() {
    Lines out;
    out.reserve(lines_.size());
    Block({}, nullptr, 0, &out);
    return out;
  }

private:
  // The lines of block `element` (none: the sheet) from `at` on; its items
  // to `out`, mended where `out` is given. Gives the index of its closing
  // line.
  size_t Block(std::string_view element, const BlockPlaces* places, size_t at, Lines* out) {
    BlockItems own(places);
    size_t i = at;
    while (i < lines_.size()) {
      const LineTag tag = LineTagOf(lines_[i]);
      if (tag.kind == LineTag::Kind::Closing && !element.empty() && tag.element == element) break;
      Item item{.value = tag.kind == LineTag::Kind::Value || tag.kind == LineTag::Kind::Empty, .from = i};
      if (tag.kind == LineTag::Kind::Opening) {
        if (out) item.mended.push_back(lines_[i]);
        i = Block(tag.element, places_.Of(tag.element), i + 1, out ? &item.mended : nullptr);
        if (i < lines_.size()) {
          if (out) item.mended.push_back(lines_[i]);
          ++i;
        }
      } else {
        ++i;
      }
      item.to = i;
      const bool named = tag.kind != LineTag::Kind::None && tag.kind != LineTag::Kind::Closing;
      own.Add(std::move(item), named ? tag.element : std::string_view());
    }
    damaged_ = damaged_ || own.damaged();
    if (!out) return i;
    std::vector<Item>& items = own.items();
    // The value lines that have a place, in its order, in the places they
    // take; every other line stays where it is.
    if (own.outOfOrder()) {
      std::vector<size_t> slots;
      std::vector<Item> placed;
      for (size_t k = 0; k < items.size(); ++k)
        if (items[k].place != LinePlace::kAnywhere && !items[k].beyond) {
          slots.push_back(k);
          placed.push_back(std::move(items[k]));
        }
      std::stable_sort(placed.begin(), placed.end(), [](const Item& a, const Item& b) { return a.place < b.place; });
      for (size_t k = 0; k < slots.size(); ++k) items[slots[k]] = std::move(placed[k]);
    }
    for (const Item& item : items) {
      if (item.beyond) continue;  // left out
      if (!item.mended.empty())
        out->insert(out->end(), item.mended.begin(), item.mended.end());
      else
        out->insert(out->end(), lines_.begin() + static_cast<std::ptrdiff_t>(item.from),
                    lines_.begin() + static_cast<std::ptrdiff_t>(item.to));
    }
    return i;
  }

  const Lines& lines_;
  const RecordPlaces& places_;
  bool damaged_ = false;
};

}  // namespace

void MendRecordLines(SheetStructure& sheet, const RecordPlaces& places) {
  Walk walk(sheet.lines, places);
  if (!walk.FindsDamage()) return;
  if (!sheet.damage) sheet.damage = SheetDamage::LineOutOfPlace;
  sheet.lines = walk.Mended();
}

}  // namespace vemtra
