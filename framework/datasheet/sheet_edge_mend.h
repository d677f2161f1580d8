#pragma once
// A value line that stands on the wrong side of a block's edge, after the
// sheet's blocks were made whole (sheet_closing_mend.h) and before a record's
// lines are matched (sheet_record_mend.h). Two neighbouring lines swapped,
// a value line and a block's opening or closing line, move the value into
// the block beside it, or out of the block it belongs to: the reader would
// take it in the wrong block, or not at all. Where the program's layout
// (sheet_layout.h) shows that the block the line stands in does not hold
// its element, the line goes back over the edge beside it, to the block
// that does:
// - the first line of a block, or its last, out to the block around it;
// - a line right after a block's closing line, into that block's end; one
//   right before a block's opening line, into its start (where both blocks
//   beside it hold the element, into the one that does not hold a line of
//   it yet, else the one whose order it fits).
// The damage is told once; a line of an element no block beside it holds
// (a renamed one) stays where it is and is no damage.
namespace vemtra {

struct SheetStructure;
class SheetLayout;

// Mends `sheet`'s lines (blocks whole) where a value line stands across a
// block's edge from the block its layout places it in, and notes the damage.
void MendLinesAtBlockEdges(SheetStructure& sheet, const SheetLayout& layout);

}  // namespace vemtra
