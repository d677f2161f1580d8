#include "framework/datasheet/sheet_whole_check.h"

#include <algorithm>

namespace vemtra {

WholeSheetCheck::WholeSheetCheck(const RecordPlaces& places) : places_(places), runs_(places.HasRuns()) {
  // The lines outside every block, as a block no closing line ends.
  Opening({}, {});
}

void WholeSheetCheck::Line(std::string_view line, const LineTag& tag) {
  if (!whole_) return;
  switch (tag.kind) {
    case LineTag::Kind::None: break;
    case LineTag::Kind::Closing:
      if (open_.size() > 1 && open_.back().element == tag.element) {
        counts_.resize(open_.back().counts);
        open_.pop_back();
      }
      break;
    case LineTag::Kind::Opening: whole_ = Opening(tag.element, line); break;
    case LineTag::Kind::Value:
    case LineTag::Kind::Empty: whole_ = Value(tag.element); break;
  }
}

bool WholeSheetCheck::Value(std::string_view element) {
  Block& block = open_.back();
  if (!block.places) return true;
  const LinePlace* place = PlaceOf(block, element);
  if (!place) return false;  // a line its block does not hold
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

bool WholeSheetCheck::Opening(std::string_view element, std::string_view line) {
  // A block whose opening line carries attributes (a graph entry) stands
  // as it is: no run counts it, nor its items.
  const bool asItStands = runs_ && sheet_lines::CarriesAttributes(line);
  if (!open_.empty() && open_.back().runs && !asItStands) {
    const LinePlace* place = open_.back().places->Of(element);
    if (place && place->blocks > 1 && Add(place, true) > place->blocks) return false;  // beyond its run
  }
  size_t seen = 0;
  while (seen < seen_.size() && seen_[seen].element != element) ++seen;
  if (seen == seen_.size()) {
    const BlockPlaces* places = places_.Of(element);
    seen_.push_back({element, places, places && places->HoldsARun(), {}});
  }
  const Seen& kind = seen_[seen];
  open_.push_back({element, kind.places, seen, runs_ && kind.run && !asItStands, -1, 0, counts_.size()});
  return true;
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
  WholeSheetCheck check(places);
  for (size_t i = 0; i < lines.size() && check.Whole(); ++i) check.Line(lines[i], LineTagOf(lines[i]));
  return check.Whole();
}

}  // namespace vemtra
