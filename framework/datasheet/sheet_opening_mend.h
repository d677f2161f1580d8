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
// wrote it.
#include <set>
#include <string_view>
#include <vector>

#include "framework/datasheet/sheet_lines.h"

namespace vemtra {
class SheetLayout;
}  // namespace vemtra

namespace vemtra::sheet_lines {

// The index of the first line of block `element`, whose closing line is at
// `closing` and which block `outer` (its opening line at `outerAt`) holds:
// `closing` where no line above it is the block's (`strays`: the closing
// lines of blocks that lost their opening line, which end the search).
size_t FirstLineOfBlock(const std::vector<std::string_view>& lines, const SheetLayout& layout,
                        const std::set<size_t>& strays, std::string_view element, std::string_view outer,
                        size_t outerAt, size_t closing);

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
