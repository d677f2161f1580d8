#pragma once
// A block of a damaged sheet that lost its opening line: its lines stand in
// the block around it, and its closing line closes a block that is not
// open. Where the program's layout (sheet_layout.h) shows the block around
// holding a block of that name, the block's opening line is put back before
// the lines right above its closing line that the layout places in it: its
// values and whole inner blocks, back to the first line it does not hold
// (the opening line of the block around, a line of the block around, the
// record before it). A line of an element both blocks hold is the block's
// only where it comes before the line after it in the block's layout, so
// that a value of the block around is not taken in. A closing line with no
// line of its block above it closed a block that held nothing: its opening
// line goes right before it, and the block comes back empty, as the writer
// wrote it. Lost with the closing lines of the blocks before it (block
// lines garbled in a row), its closing line stands in a block that does not
// hold it: the block further out that holds it by the layout is its block
// around, and the blocks inside that one are closed before it (where the
// lines right above the closing line are the innermost block's own, the
// closing line stands for that block's, misnamed, and is no lost opening).
// A block inside it that lost its opening line too comes back with it.
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/datasheet/sheet_lines.h"

namespace vemtra {
class SheetLayout;
}  // namespace vemtra

namespace vemtra::sheet_lines {

// Opening lines to put back: before which line, of which element.
using Openings = std::vector<std::pair<size_t, std::string_view>>;

// The index of the first line of block `element`, whose closing line is at
// `closing` and which block `outer` (its opening line at `outerAt`) holds:
// `closing` where no line above it is the block's. `strays`: the closing
// lines of blocks that lost their opening line. One above it ends the
// search, unless `inner` is given and the block holds the stray's block:
// that block lost its opening line too, its lines are the block's, its
// opening line goes into `inner` and its closing line into `taken`.
size_t FirstLineOfBlock(const std::vector<std::string_view>& lines, const SheetLayout& layout,
                        const std::set<size_t>& strays, std::string_view element, std::string_view outer,
                        size_t outerAt, size_t closing, Openings* inner = nullptr, std::set<size_t>* taken = nullptr);

// The opening lines of the blocks open before line `at`, outermost first,
// as the lines above it open and close them (a closing line ends the
// innermost open block of its name, and the blocks inside it).
std::vector<size_t> OpenBefore(const std::vector<std::string_view>& lines, size_t at);

// `lines` (from "<試験情報>" on, each ending in CR LF) with the opening
// lines of the `strays`' blocks put back, held in `sheet`; whether one was.
bool MendLostOpenings(SheetStructure& sheet, std::vector<std::string_view>& lines, const SheetLayout& layout,
                      const std::vector<StrayClosing>& strays);

// In a sheet cut short, where a block's closing line is lost with the
// sheet's end: `lines` with the opening line put back before the first line
// of a level that the open block's layout does not hold, where exactly one
// block the layout places in the open block holds it; whether one was.
bool MendLostOpeningsOfCutSheet(SheetStructure& sheet, std::vector<std::string_view>& lines,
                                const SheetLayout& layout);

}  // namespace vemtra::sheet_lines
