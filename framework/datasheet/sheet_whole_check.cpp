#include "framework/datasheet/sheet_whole_check.h"

#include <algorithm>

#include "framework/datasheet/sheet_flat_graph_entry.h"

namespace vemtra {

WholeSheetCheck::WholeSheetCheck(const RecordPlaces& places, const std::vector<std::string_view>& lines)
    : places_(places), lines_(lines) {
  // The lines outside every block, as a block no closing line ends.
  Opening({}, kNone);
}

void WholeSheetCheck::Line(size_t index, const LineTag& tag) {
  if (!whole_) return;
  switch (tag.kind) {
    case LineTag::Kind::None: break;
    case LineTag::Kind::Closing: whole_ = Closing(tag.element, index); break;
    case LineTag::Kind::Opening: whole_ = Opening(tag.element, index); break;
    case LineTag::Kind::Value:
    case LineTag::Kind::Empty: whole_ = Value(tag.element, index); break;
  }
}

bool WholeSheetCheck::Value(std::string_view element, size_t index) {
  Block& block = open_.back();
  block.holds = true;
  if (!block.places) return true;
  const LinePlace* place = PlaceOf(block, element);
  // A line its block does not hold; of an element the layout knows nowhere,
  // a tag misspelt.
  if (!place) {
    block.flat = places_.Knows(element) && HeldFlat(element, index);
    return block.flat;
  }
  if (!place->whenEmpty.empty()) ++block.always;
  if (place->key) ++block.keys;
  if (!place->wholeRun.empty()) ++block.runLines;
  if (place->place != LinePlace::kAnywhere) {
    // Before a line it follows, or (its place the last one taken) twice.
    if (place->place < block.last || (place->place == block.last && place->values == 1)) return false;
    block.last = place->place;
    if (place->values == 1) return true;
  }
  // Twice where the block holds it once, or more than its run has places.
  if (place->values == 1) return Add(place, false) == 1;
  return place->values < 2 || !block.runs || Add(place, false) <= place->values;
}

bool WholeSheetCheck::Opening(std::string_view element, size_t index) {
  // The head block opening again outside every block (the body written
  // twice, sheet_body_mend.h).
  if (open_.size() == 1 && open_.back().lastElement == element && element == sheet_lines::HeadElement()) return false;
  size_t twin = kNone;
  if (!open_.empty()) open_.back().holds = true;
  if (!open_.empty() && open_.back().places) {
    Block& around = open_.back();
    const LinePlace* place = around.places->Of(element);
    // A block its block does not hold, that another one does (the block
    // between them lost its lines).
    if (!place && places_.Knows(element)) return false;
    if (place && around.runs && place->blocks > 1 && Add(place, true) > place->blocks) return false;  // beyond its run
    if (place && place->blocks == 1 && around.lastTo == index && around.lastElement == element) twin = around.lastFrom;
  }
  size_t seen = 0;
  while (seen < seen_.size() && seen_[seen].element != element) ++seen;
  if (seen == seen_.size()) {
    const BlockPlaces* places = places_.Of(element);
    seen_.push_back({element, places, places && places->HoldsARun(), {}});
  }
  const Seen& kind = seen_[seen];
  open_.push_back({.element = element,
                   .places = kind.places,
                   .seen = seen,
                   .runs = kind.run,
                   .last = -1,
                   .next = 0,
                   .counts = counts_.size(),
                   .from = index,
                   .twin = twin});
  return true;
}

bool WholeSheetCheck::Closing(std::string_view element, size_t index) {
  if (open_.size() < 2 || open_.back().element != element) return true;  // passed over
  const Block block = open_.back();
  counts_.resize(block.counts);
  open_.pop_back();
  open_.back().lastElement = block.element;
  open_.back().lastFrom = block.from;
  open_.back().lastTo = index + 1;
  // A record without a line the writer always writes (one that holds no
  // line at all the writer writes so), without a key line, or with a run
  // the writer writes whole short of a line.
  if (block.places && block.holds && !block.flat &&
      (block.always < block.places->always || block.keys < block.places->keys ||
       block.runLines < block.places->runLines))
    return false;
  // A block held once that repeats the one right before it, holding a value.
  if (block.twin == kNone || index + 1 - block.from != block.from - block.twin) return true;
  const auto at = [this](size_t i) { return lines_.begin() + static_cast<std::ptrdiff_t>(i); };
  return !std::equal(at(block.twin), at(block.from), at(block.from)) ||
         !sheet_lines::LinesHoldValue(lines_, block.from, index + 1);
}

bool WholeSheetCheck::HeldFlat(std::string_view element, size_t index) {
  const size_t from = open_.back().from;
  if (from == kNone || !sheet_lines::CarriesAttributes(lines_[from])) return false;
  // Not in an entry whose bare values are its block's, which lost its lines.
  if (flatEntry_ != from) {
    flatEntry_ = from;
    flat_ = GraphEntryHeldFlat(lines_, from, places_);
  }
  if (!flat_) return false;
  const auto holds = [&](std::string_view block) {
    const BlockPlaces* places = places_.Of(block);
    return places && places->Of(element);
  };
  // Not where the block around the entry holds it, nor a block beside it.
  if (open_.size() > 2 && holds(open_[open_.size() - 2].element)) return false;
  const LineTag before = LineTagOf(lines_[index - 1]);
  if (before.kind == LineTag::Kind::Closing && holds(before.element)) return false;
  const LineTag after = index + 1 < lines_.size() ? LineTagOf(lines_[index + 1]) : LineTag{};
  return after.kind != LineTag::Kind::Opening || !holds(after.element);
}

const LinePlace* WholeSheetCheck::PlaceOf(Block& block, std::string_view element) {
  std::vector<const Entry*>& order = seen_[block.seen].order;
  const size_t at = block.next++;
  if (at < order.size() && order[at]->first == element) return &order[at]->second;
  const auto found = block.places->lines.find(element);
  if (found == block.places->lines.end()) return nullptr;
  order.resize(std::min(at, order.size()));
  order.push_back(&*found);
  return &found->second;
}

int WholeSheetCheck::Add(const LinePlace* place, bool block) {
  for (size_t k = open_.back().counts; k < counts_.size(); ++k)
    if (counts_[k].place == place && counts_[k].block == block) return ++counts_[k].n;
  counts_.push_back({place, block, 1});
  return 1;
}

bool SheetIsWhole(const std::vector<std::string_view>& lines, const RecordPlaces& places) {
  WholeSheetCheck check(places, lines);
  for (size_t i = 0; i < lines.size() && check.Whole(); ++i) check.Line(i, LineTagOf(lines[i]));
  return check.Whole();
}

}  // namespace vemtra
