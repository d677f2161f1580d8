#pragma once
// Whether a sheet is whole: every line where the program's layout
// (record_places.h) has it, so that the passes of the mend that take the
// lines by the layout (sheet_mend.h) would find nothing to mend, and are
// not run. A sheet is not whole where, in a block the layout knows (and
// outside every block, where the layout places value lines there: the
// comment):
// - a value line stands whose element the block does not hold (swapped
//   over a block's edge, sheet_edge_mend.h; of an element the layout knows
//   nowhere, a tag misspelt, sheet_record_mend.h; in a graph entry, whose
//   lines its reader takes also held flat, a known element only beside a
//   block that holds it, or in a block around that does, or where the
//   entry's bare values are those of its own block, which lost its lines,
//   sheet_flat_graph_entry.h and sheet_lost_block_mend.h), or a
//   block opens that it does not hold but another block does (the block
//   between them lost its opening and closing lines,
//   sheet_lost_block_mend.h);
// - a value line repeats an element the block holds once, or comes before
//   one whose place it follows, or a record closes without a line the
//   writer always writes there, without its key line, or with a run the
//   writer writes whole short of a line (sheet_record_mend.h);
// - a run holds more items (value lines, or blocks) than its places, or a
//   block it holds once repeats the block right before it line for line,
//   holding a value (written twice, sheet_block_mend.h);
// - the head block opens again outside every block (the sheet's body
//   written twice, sheet_body_mend.h).
// Lines of a block the layout does not know are no matter, nor is a block
// of a name the layout has nowhere. A closing line ends the innermost block
// where it closes it, and is passed over elsewhere, as those passes take
// it. The check takes the lines one by one as the first look at the blocks
// walks them (sheet_closing_mend.h), so that a whole sheet is walked once;
// a block is compared with the one before it only where that is of its
// name and as long.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/datasheet/record_places.h"
#include "framework/datasheet/sheet_lines.h"

namespace vemtra {

class WholeSheetCheck {
public:
  // `lines`: the sheet's lines (from "<試験情報>" on), given to Line in
  // their order.
  WholeSheetCheck(const RecordPlaces& places, const std::vector<std::string_view>& lines);

  // The next line of the sheet, its index in the lines, and its tag.
  void Line(size_t index, const LineTag& tag);
  // Whether every line so far stands where the layout has it.
  bool Whole() const { return whole_; }

private:
  using Entry = std::pair<const std::string, LinePlace>;
  static constexpr size_t kNone = static_cast<size_t>(-1);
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
    size_t from;                // its opening line
    // Where the block around holds it once: the opening line of the block
    // of its name right before it (kNone: none).
    size_t twin;
    // The last block of its own level that closed: its lines [lastFrom, lastTo).
    std::string_view lastElement = {};
    size_t lastFrom = kNone, lastTo = kNone;
    int always = 0;    // its lines of those the writer always writes (LinePlace::whenEmpty)
    int keys = 0;      // its key lines (LinePlace::key)
    int runLines = 0;  // its lines of the runs the writer writes whole (LinePlace::wholeRun)
    bool holds = false;  // it holds a line (not written empty)
    bool flat = false;   // it holds a graph entry's lines flat
  };
  // How many value lines (or blocks) of an element a block holds so far.
  struct Count {
    const LinePlace* place;
    bool block;
    int n;
  };

  bool Value(std::string_view element, size_t index);
  // Whether value line `index` of `element`, which its block does not
  // hold, stands where no pass would move it: in a block kept as it stands
  // (a graph entry, whose opening line carries attributes and whose reader
  // takes its lines also held flat, without their own block), where
  // neither the block around the entry nor a block beside the line holds
  // it, and the entry holds its values flat (sheet_flat_graph_entry.h).
  bool HeldFlat(std::string_view element, size_t index);
  bool Opening(std::string_view element, size_t index);
  bool Closing(std::string_view element, size_t index);
  const LinePlace* PlaceOf(Block& block, std::string_view element);
  int Add(const LinePlace* place, bool block);

  const RecordPlaces& places_;
  const std::vector<std::string_view>& lines_;
  bool whole_ = true;
  std::vector<Block> open_;  // innermost last; first the lines outside every block
  std::vector<Count> counts_;
  std::vector<Seen> seen_;
  // The graph entry HeldFlat looked at last (its opening line), and whether
  // it holds its values flat.
  size_t flatEntry_ = kNone;
  bool flat_ = false;
};

// Whether `lines` (from "<試験情報>" on) hold every line where `places`
// have it: the check walking them alone.
bool SheetIsWhole(const std::vector<std::string_view>& lines, const RecordPlaces& places);

}  // namespace vemtra
