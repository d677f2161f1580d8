#include "framework/datasheet/sheet_record_mend.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/datasheet/record_places.h"
#include "framework/datasheet/sheet_lines.h"
#include "framework/datasheet/sheet_misspelt_value_tags.h"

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
  bool block = false;                // a block inside it
  int place = LinePlace::kAnywhere;  // a value line's place; kAnywhere: it stays where it is
  size_t from = 0, to = 0;
  Lines mended = {};  // a block's lines, mended; empty: lines [from, to) as they are
  bool beyond = false;  // left out
  bool unknown = false;  // a value line of an element the block does not hold
};

// A block's items as the layout takes them: a value line of an element the
// block holds once, after its first, is beyond; a value line whose place
// comes before one already read is out of order. Whether any is. (Of an
// element or a block the block holds a run of, a line or block too many is
// beyond the room of the reader's table, which tells it.)
class BlockItems {
public:
  // `unknownOnly`: of the lines its layout does not hold, only those of an
  // element it does not know (the lines outside every block, where the
  // readers take a comment's repeated lines).
  BlockItems(const RecordPlaces& layout, const BlockPlaces* places, bool unknownOnly)
      : layout_(layout), places_(places), unknownOnly_(unknownOnly) {}

  void Add(Item item, std::string_view element) {
    item.laid = places_ ? places_->Of(element) : nullptr;
    // An element the layout knows nowhere: a tag misspelt
    // (sheet_misspelt_value_tags.h).
    item.unknown = places_ && !item.laid && item.value && !element.empty() && !layout_.Knows(element);
    unknown_ = unknown_ || item.unknown;
    if (item.laid && !unknownOnly_) {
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

  bool damaged() const { return damaged_ || outOfOrder_ || unknown_; }
  bool outOfOrder() const { return outOfOrder_; }
  bool unknown() const { return unknown_; }
  std::vector<Item>& items() { return items_; }

private:
  const RecordPlaces& layout_;
  const BlockPlaces* places_;
  bool unknownOnly_;
  Counts counts_;
  std::vector<Item> items_;
  int last_ = -1;
  bool outOfOrder_ = false;
  bool damaged_ = false;
  bool unknown_ = false;
};

// Whether the value lines and blocks of `items` that have a place, those
// left out but `taken` and without `left`, stand in the order of their
// places.
bool InOrderWithout(const std::vector<Item>& items, const Item* left, const Item* taken) {
  int last = -1;
  for (const Item& item : items) {
    if (&item == left || (item.beyond && &item != taken) || !(item.value || item.block) || !item.laid ||
        item.laid->place == LinePlace::kAnywhere)
      continue;
    if (item.laid->place < last) return false;
    last = item.laid->place;
  }
  return true;
}

// Of a line a record holds twice, the one that stands out of the record's
// order where the other stands in it came there from elsewhere (two lines
// swapped over the record's edge): it is left out, and the one in its
// place stands, so that the value of another record goes into none. (Else
// the first stands.)
void KeepTheLineInItsPlace(std::vector<Item>& items) {
  for (size_t k = 0; k < items.size(); ++k) {
    Item& second = items[k];
    if (!second.beyond || !second.value || !second.laid || second.laid->values != 1 ||
        second.laid->place == LinePlace::kAnywhere)
      continue;
    const auto first = std::find_if(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(k),
                                    [&](const Item& item) { return item.laid == second.laid && !item.beyond; });
    if (first == items.begin() + static_cast<std::ptrdiff_t>(k) || InOrderWithout(items, &second, nullptr) ||
        !InOrderWithout(items, &*first, &second))
      continue;
    first->beyond = true;
    first->place = LinePlace::kAnywhere;
    second.beyond = false;
    second.place = second.laid->place;
  }
}

// The one line the writer always writes in a record (LinePlace::whenEmpty)
// that the record's items lack, where they lack that one only, are not
// none, and every value line among them is one the record holds; else
// null.
const LinePlace* MissingLine(const BlockPlaces* places, const std::vector<Item>& items) {
  if (!places || places->always == 0) return nullptr;
  int held = 0;
  bool holds = false;  // (a record that holds no line at all the writer writes so)
  for (const Item& item : items) {
    holds = holds || item.block || (item.value && !item.beyond);
    if (item.beyond || !item.value) continue;
    if (!item.laid) return nullptr;
    held += !item.laid->whenEmpty.empty();
  }
  if (!holds || held != places->always - 1) return nullptr;
  for (const auto& entry : places->lines) {
    const LinePlace& place = entry.second;
    if (!place.whenEmpty.empty() &&
        std::none_of(items.begin(), items.end(), [&](const Item& item) { return item.laid == &place && !item.beyond; }))
      return &place;
  }
  return nullptr;
}

// Whether a record (holding a line) lacks one of its key lines, or a line
// of a run the writer writes whole: it is told, for it cannot keep its
// place, or its values their fields, without it.
bool LacksALineToTell(const BlockPlaces* places, const std::vector<Item>& items) {
  if (!places || (places->keys == 0 && places->runLines == 0)) return false;
  int keys = 0, runLines = 0;
  bool holds = false;
  for (const Item& item : items) {
    if (item.beyond) continue;
    holds = holds || item.block || item.value;
    if (!item.value || !item.laid) continue;
    keys += item.laid->key;
    runLines += !item.laid->wholeRun.empty();
  }
  return holds && (keys < places->keys || runLines < places->runLines);
}

// The sheet's blocks, each read as its items: where a line is out of
// place, and the lines mended.
class Walk {
public:
  Walk(SheetStructure& sheet, const RecordPlaces& places) : sheet_(sheet), lines_(sheet.lines), places_(places) {}

  // Whether a line is out of place (damaged), a record lacks one line the
  // writer always writes (missing), or one it is told without (lacking).
  struct Found {
    bool damaged = false, missing = false, lacking = false;
  };
  Found Find() {
    Block({}, places_.Of({}), 0, nullptr);
    return {damaged_, missing_, lacking_};
  }
  // The lines with every item out of place mended, and a record's one
  // line lost written back empty.
  Lines Mended() {
    Lines out;
    out.reserve(lines_.size());
    Block({}, places_.Of({}), 0, &out);
    return out;
  }

private:
  // The lines of block `element` (none: the sheet) from `at` on; its items
  // to `out`, mended where `out` is given. Gives the index of its closing
  // line.
  size_t Block(std::string_view element, const BlockPlaces* places, size_t at, Lines* out) {
    BlockItems own(places_, places, element.empty());
    size_t i = at;
    while (i < lines_.size()) {
      const LineTag tag = LineTagOf(lines_[i]);
      if (tag.kind == LineTag::Kind::Closing && !element.empty() && tag.element == element) break;
      Item item{.value = tag.kind == LineTag::Kind::Value || tag.kind == LineTag::Kind::Empty,
                .block = tag.kind == LineTag::Kind::Opening,
                .from = i};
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
    std::vector<Item>& items = own.items();
    KeepTheLineInItsPlace(items);
    if (!out) {
      missing_ = missing_ || MissingLine(places, items);
      lacking_ = lacking_ || LacksALineToTell(places, items);
      return i;
    }
    if (own.unknown()) PlaceUnknownLines(*places, items);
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
    if (const LinePlace* missing = MissingLine(places, items)) PutBackEmpty(*missing, items);
    if (places && places->runLines > 0) PutBackRunLines(*places, items);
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

  // Each value line of an element the block does not hold takes the place
  // of the element the layout shows missing there, else is left out; so is
  // every such line of a block that holds no line the layout knows (a
  // sheet in another code page).
  void PlaceUnknownLines(const BlockPlaces& places, std::vector<Item>& items) {
    const bool known = std::any_of(items.begin(), items.end(), [](const Item& item) { return item.laid; });
    std::vector<const LinePlace*> laid;  // of the value lines, in order
    std::vector<Item*> values;
    for (Item& item : items)
      if (item.value && !item.beyond) {
        laid.push_back(item.laid);
        values.push_back(&item);
      }
    for (size_t k = 0; k < values.size(); ++k) {
      Item& item = *values[k];
      if (!item.unknown) continue;
      const std::optional<std::string_view> element =
          known ? ElementInPlace(places, laid, k) : std::optional<std::string_view>();
      if (!element) {
        item.beyond = true;
        continue;
      }
      item.laid = laid[k] = places.Of(*element);
      item.place = item.laid->place;
      item.mended = {sheet_lines::AddedLine(sheet_, RenamedValueLine(lines_[item.from], *element))};
    }
  }

  // The line `missing` as the writer writes it empty, in its place: before
  // the first item whose place follows it, else after the last that has a
  // place.
  void PutBackEmpty(const LinePlace& missing, std::vector<Item>& items) {
    const auto placed = [](const Item& item) {
      return !item.beyond && item.laid && item.laid->place != LinePlace::kAnywhere;
    };
    auto at = std::find_if(items.begin(), items.end(),
                           [&](const Item& item) { return placed(item) && item.laid->place > missing.place; });
    if (at == items.end()) at = std::find_if(items.rbegin(), items.rend(), placed).base();
    items.insert(at, Item{.laid = &missing,
                          .value = true,
                          .place = missing.place,
                          .mended = {sheet_lines::AddedLine(sheet_, missing.whenEmpty)}});
  }

  // The lines a run the writer writes whole lacks, as it writes them empty,
  // after its last line (nothing tells which was lost: the values after it
  // take the fields before, and the record is told); a run of which the
  // record holds no line stays so.
  void PutBackRunLines(const BlockPlaces& places, std::vector<Item>& items) {
    for (const auto& entry : places.lines) {
      const LinePlace& run = entry.second;
      if (run.wholeRun.empty()) continue;
      int held = 0;
      size_t after = items.size();
      for (size_t k = 0; k < items.size(); ++k)
        if (items[k].laid == &run && !items[k].beyond) {
          ++held;
          after = k + 1;
        }
      if (held == 0 || held >= run.values) continue;
      items.insert(items.begin() + static_cast<std::ptrdiff_t>(after), static_cast<size_t>(run.values - held),
                   Item{.laid = &run,
                        .value = true,
                        .place = run.place,
                        .mended = {sheet_lines::AddedLine(sheet_, run.wholeRun)}});
    }
  }

  SheetStructure& sheet_;
  const Lines& lines_;
  const RecordPlaces& places_;
  bool damaged_ = false;
  bool missing_ = false;
  bool lacking_ = false;
};

}  // namespace

void MendRecordLines(SheetStructure& sheet, const RecordPlaces& places) {
  Walk walk(sheet, places);
  const Walk::Found found = walk.Find();
  // (A line lost is written back empty without a word, but a key line or a
  // line of a run written whole.)
  if (found.damaged && !sheet.damage) sheet.damage = SheetDamage::LineOutOfPlace;
  if (found.lacking && !sheet.damage) sheet.damage = SheetDamage::LineMissing;
  if (found.damaged || found.missing || found.lacking) sheet.lines = walk.Mended();
}

}  // namespace vemtra
