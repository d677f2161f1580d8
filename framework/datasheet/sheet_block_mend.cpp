#include "framework/datasheet/sheet_block_mend.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "framework/datasheet/record_places.h"
#include "framework/datasheet/sheet_lines.h"

namespace vemtra {

namespace {

using Lines = std::vector<std::string_view>;
using sheet_lines::LineHoldsValue;
using sheet_lines::LinesHoldValue;

// The text of a line after its leading blanks and tabs.
std::string_view Indented(std::string_view line) {
  size_t k = 0;
  while (k < line.size() && (line[k] == ' ' || line[k] == '\t')) ++k;
  return line.substr(k);
}

// Whether `line` opens the block that `closing` ("</a>", without its
// indentation) closes: "<a>" alone, or with attributes ("<a v="1">").
bool OpensWhatCloses(std::string_view line, std::string_view closing) {
  const std::string_view open = Indented(line);
  const std::string_view name = closing.substr(2, closing.find('>') - 2);  // "a"
  return open.size() > name.size() + 1 && open[0] == '<' && open.substr(1, name.size()) == name &&
         (open[name.size() + 1] == '>' || open[name.size() + 1] == ' ');
}

// The cheap look that passes over a sheet without twins: two value lines
// alike in a row holding a value, or a block ("<a>" ... "</a>") followed
// right after its closing line by the same lines, holding a value. It looks
// at the first characters of each line; where a block's closing line is
// followed by the same block's opening line, at the lines of the block
// before (found as far back as the last such opening line, else looked
// for), as far as they match those after.
bool HoldsTwins(const Lines& lines) {
  size_t lastOpening = 0;  // the last opening line that followed a block of its name; 0: none
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.size() == lines[i - 1].size() && line == lines[i - 1] && LineHoldsValue(line)) return true;
    const std::string_view closing = Indented(line);
    if (closing.size() < 4 || closing[0] != '<' || closing[1] != '/' || i + 1 >= lines.size() ||
        !OpensWhatCloses(lines[i + 1], closing))
      continue;
    // The block before: from the last opening line of its name, or from the
    // one a look back finds.
    size_t from = lastOpening;
    if (!from || lines[from] != lines[i + 1] || from > i) {
      from = i;
      while (from > 0 && lines[from] != lines[i + 1]) --from;
    }
    lastOpening = i + 1;
    if (lines[from] != lines[i + 1]) continue;
    const size_t length = i + 1 - from;  // lines [from, i] and [i + 1, i + 1 + length)
    if (i + 1 + length > lines.size()) continue;
    if (std::equal(lines.begin() + static_cast<std::ptrdiff_t>(from),
                   lines.begin() + static_cast<std::ptrdiff_t>(i + 1),
                   lines.begin() + static_cast<std::ptrdiff_t>(i + 1)) &&
        LinesHoldValue(lines, i + 1, i + 1 + length))
      return true;
  }
  return false;
}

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
    std::vector<Item> items;
    size_t i = at;
    while (i < lines_.size()) {
      const LineTag tag = LineTagOf(lines_[i]);
      if (tag.kind == LineTag::Kind::Closing && !element.empty() && tag.element == element) break;
      Item item{tag.element, tag.kind == LineTag::Kind::Opening, i};
      if (item.block) {
        i = Block(tag.element, places_.Of(tag.element), i + 1);
        if (i < lines_.size()) ++i;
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

  // Each item that repeats the one right before it, holding a value: of a
  // block held once, always; of a run, while the block holds more items of
  // it than the run has places.
  void LeaveOutTwins(const BlockPlaces& places, const std::vector<Item>& items) {
    std::map<std::pair<std::string_view, bool>, int> beyond;  // items more than the places, by run
    for (const Item& item : items)
      if (const int room = RoomOf(places, item); room > 1) ++beyond[{item.element, item.block}];
    for (auto& [run, count] : beyond) count -= std::min(count, RoomOf(places, Item{run.first, run.second}));
    for (size_t k = 1; k < items.size(); ++k) {
      const Item& item = items[k];
      const Item& before = items[k - 1];
      const int room = RoomOf(places, item);
      // A value line held once is the record mend's.
      if (room == 0 || (room == 1 && !item.block)) continue;
      const auto over = beyond.find({item.element, item.block});
      if (room > 1 && over->second <= 0) continue;
      if (before.element != item.element || before.block != item.block || before.to != item.from) continue;
      if (!SameLines(before, item) || !LinesHoldValue(lines_, item.from, item.to)) continue;
      std::fill(kept_.begin() + static_cast<std::ptrdiff_t>(item.from),
                kept_.begin() + static_cast<std::ptrdiff_t>(item.to), false);
      if (room > 1) --over->second;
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

  const Lines& lines_;
  const RecordPlaces& places_;
  std::vector<bool> kept_;
  bool found_ = false;
};

}  // namespace

void MendItemsWrittenTwice(SheetStructure& sheet, const RecordPlaces& places) {
  if (!HoldsTwins(sheet.lines)) return;
  TwinFinder finder(sheet.lines, places);
  if (!finder.Finds()) return;
  if (!sheet.damage) sheet.damage = SheetDamage::LineOutOfPlace;
  sheet.lines = finder.Kept();
}

}  // namespace vemtra
