#pragma once
// Whether a sheet is whole: every line where the program's layout
// (record_places.h) has it, so that the passes of the mend that take the
// lines by the layout (sheet_mend.h) would find nothing to mend, and are
// not run. A sheet is not whole where, in a block the layout knows (and
// outside every block, where the layout places lines there):
// - a value line stands whose element the block does not hold (swapped
//   over a block's edge, sheet_edge_mend.h, or of no block at all);
// - a value line repeats an element the block holds once, or comes before
//   one whose place it follows (sheet_record_mend.h);
// - a run holds more items (value lines, or blocks but those whose opening
//   line carries attributes) than its places (sheet_block_mend.h).
// Lines of a block the layout does not know are no matter. A closing line
// ends the innermost block where it closes it, and is passed over
// elsewhere, as those passes take it. The check takes the lines one by one
// as the first look at the blocks walks them (sheet_closing_mend.h), so
// that a whole sheet is walked once.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/datasheet/record_places.h"
#include "framework/datasheet/sheet_lines.h"

namespace vemtra {

class WholeSheetCheck {
public:
  explicit WholeSheetCheck(const RecordPlaces& places);

  // The next line of the sheet (from "<試験情報>" on), and its tag.
  void Line(std::string_view line, const LineTag& tag);
  // Whether every line so far stands where the layout has it.
  bool Whole() const { return whole_; }

private:
  using Entry = std::pair<const std::string, LinePlace>;
  // What the check learnt of the blocks of one name: their places, whether
  // those hold a run, and their lines in the order the last such block gave
  // them (a record's lines are found where the record before had them).
  struct Seen {
    std::string_view element;
    const BlockPlaces* places;
    bool run;
    std::vector<const Entry*> order;
  };
  struct Block {
    std::string_view element;
    const BlockPlaces* places;  // null: the layout does not know it
    size_t seen;                // its Seen in seen_
    bool runs;                  // its places hold a run, and its items are counted
    int last;                   // the place of its last value line that has one
    size_t next;                // its lines so far, the next one's index in its Seen's order
    size_t counts;              // where its counts begin in counts_
  };
  // How many value lines (or blocks) of an element a block holds so far.
  struct Count {
    const LinePlace* place;
    bool block;
    int n;
  };

  bool Value(std::string_view element);
  bool Opening(std::string_view element, std::string_view line);
  const LinePlace* PlaceOf(Block& block, std::string_view element);
  int Add(const LinePlace* place, bool block);

  const RecordPlaces& places_;
  const bool runs_;  // whether any block's places hold a run
  bool whole_ = true;
  std::vector<Block> open_;  // innermost last; first the lines outside every block
  std::vector<Count> counts_;
  std::vector<Seen> seen_;
};

// Whether `lines` (from "<試験情報>" on) hold every line where `places`
// have it: the check walking them alone.
bool SheetIsWhole(const std::vector<std::string_view>& lines, const RecordPlaces& places);

}  // namespace vemtra
