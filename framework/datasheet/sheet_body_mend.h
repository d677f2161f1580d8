#pragma once
// The sheet's body written twice: the head block ("<試験情報>" ...
// "</試験情報>") followed by another head block, right after its closing
// line or after the comment, as a careless copy of the sheet pastes it. The writer writes one
// head block, so each further one is damage, told once, and left out: the
// sheet read is the first. A copy that repeats the block line for line, as
// a record written twice does (sheet_block_mend.h), or holds nothing it
// does not (a copy cut short, or one that lost a line) loses no value; one
// that holds a line the first does not is told all the same (the message
// says that OK writes what the form shows, and Cancel leaves the file), so
// that every program reads one body and writes a balanced sheet.
// A sheet with one head block is passed over at the cost of a look for its
// closing line.
#include "framework/datasheet/sheet_lines.h"

namespace vemtra {

// Leaves out of `sheet`'s lines (blocks whole) each head block written
// again right after the first, and notes the damage.
void MendBodyWrittenTwice(SheetStructure& sheet);

}  // namespace vemtra
