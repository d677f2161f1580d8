#pragma once
// Whether a data sheet's blocks nest as the writer writes them, and the
// blocks closed where they do not (a pass of the mend, sheet_mend.h).
// Every block the writer opens on a line of its own ("<供試体>",
// "<グラフ DTD_version=...>") it closes before the sheet ends, and it never
// opens a block of a name that is still open; the closing root tag closes
// a block no line opens, and is passed over as every closing tag of a
// block not open is. A sheet that breaks this was cut short (the file ends
// inside a block), or lost a closing line (a block opened again, or closed
// around an unclosed one). A first look (LookAtBlocks) notes that damage,
// and a line longer than the reader's line; where a block is to be closed
// or a line left out, CloseBlocks gives the lines with every block whole:
// - a block whose closing line is missing is closed before the first line
//   of its own level that neither the layout of the sheet the program
//   writes (sheet_layout.h) nor a whole block of its name in the sheet
//   shows it holding (where neither knows the block, it is taken to hold
//   no graph section, unless the sheet ends inside it), else where the
//   sheet shows it ended: where it opens again, where a block around it
//   closes, before the comment or the closing root tag (which every sheet
//   ends with, no block open around them, but a comment the block's layout
//   holds), or at the end. The head block "<試験情報>" holds every section:
//   it closes only where the sheet shows it;
// - a closing line of a block around an unclosed one, where the sheet
//   closes that block again further on, stood for the inner block's: the
//   inner block ends there and the lines after it stay in the outer one;
// - a closing line of a block that is not open (swapped closing lines
//   give one) is left out;
// - an opening line written twice in a row (the first block holding
//   nothing) is taken once.
#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/datasheet/sheet_lines.h"

namespace vemtra {

class RecordPlaces;
class SheetLayout;

// What the first look at a sheet's blocks found.
struct BlockNesting {
  bool mends = false;  // a block is to be closed, or a line left out
  // The closing lines of a block not open, with the opening line of the
  // block open around each.
  std::vector<sheet_lines::StrayClosing> strays;
  bool cut = false;  // a block is still open where the sheet ends
  // The blocks nest and every line stands where the layout has it
  // (sheet_whole_check.h): no pass is to mend the lines. False where no
  // layout was given.
  bool whole = false;
  // The index of the root's closing line met first with no block open,
  // where the sheet ends (sheet_end_mend.h); SIZE_MAX where none is.
  size_t end = SIZE_MAX;
};

// Whether `lines` (from "<試験情報>" on, each ending in CR LF) nest, and
// where the sheet ends; the damage noted in `sheet`. With the layout's
// `places` (null: none), also whether the sheet is whole, in the same walk.
BlockNesting LookAtBlocks(SheetStructure& sheet, const std::vector<std::string_view>& lines,
                          const RecordPlaces* places = nullptr);

// `lines` with every block whole, where the first look found something to
// mend; the lines added held in `sheet`, the damage noted. `layout` (null:
// none) shows where a block ends.
void CloseBlocks(SheetStructure& sheet, std::vector<std::string_view>& lines, const SheetLayout* layout);

}  // namespace vemtra
