#pragma once
// The sheet's body written twice: the head block ("<試験情報>" ...
// "</試験情報>") followed right after its closing line by another head
// block, as a careless copy of the sheet pastes it. The writer writes one
// head block, so each further one is damage, told once:
// - a copy that repeats the block before it line for line is left out, as
//   a record written twice is (sheet_block_mend.h); so is one that holds
//   nothing that block does not (each of its lines one of the block's, in
//   their order: a copy cut short, or one that lost a line), so that no
//   value is lost;
// - a copy that holds a line the block before it does not is no twin to
//   choose between: its lines stay as they are, for the readers to take as
//   they take them.
// A sheet with one head block is passed over at the cost of a look for its
// closing line.
#include "framework/datasheet/sheet_lines.h"

namespace vemtra {

// Leaves out of `sheet`'s lines (blocks whole) each head block that repeats
// the one before it; notes the damage of every head block written again.
void MendBodyWrittenTwice(SheetStructure& sheet);

}  // namespace vemtra
