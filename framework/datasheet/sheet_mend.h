#pragma once
// A data sheet as the readers take it: its lines from "<試験情報>" on, and
// where the sheet was damaged after it was written, mended, the damage
// noted. Damage is what the writer never writes: a line cut, or glued to
// the next one, or text of no element; a sheet cut short (the file ends
// inside a block, or inside its last line); a closing line lost (a block
// opened again, or closed around an unclosed one); an opening line lost;
// two lines swapped; a record's line doubled or out of its place; an item
// of a run written twice. A line longer than the reader's line is damage
// too, and stays whole: the writer refuses it at OK.
//
// The lines before the sheet's first line "<試験情報>" are the launcher's
// (the XML declaration and the root's opening tag, where it completed the
// fragment): no reader takes them, and they are no damage. Where that line
// was lost, the launcher's lines are passed over all the same, so that the
// readers take the sheet as they take one without them.
//
// The start-up notes the damage (sheet_recognition.h), and every reader
// takes the mended lines (sheet_file_lines.h), so that what a form or a
// dialog shows is what OK writes back, whole. The passes, in the order
// ReadSheetStructure runs them, each saying in its header what it mends:
// - the lines that are not whole lines of the sheet (sheet_line_mend.h):
//   a value line broken by a line break typed into it (sheet_value_join.h),
//   one whose two tags disagree (sheet_misspelt_value_tags.h);
// - the first look at the blocks (sheet_closing_mend.h), which also tells
//   a whole sheet, every line where the layout has it, which the passes
//   below would not mend (sheet_whole_check.h); where the blocks do not
//   nest:
//   - two neighbouring lines swapped, one of them a block's opening or
//     closing line (sheet_swap_mend.h); where that is no swap,
//   - a block whose opening line is misspelt
//     (sheet_misspelt_opening_mend.h),
//   - a block that lost its opening line (sheet_opening_mend.h), and
//   - a block that lost its closing line, a closing line of no open block,
//     an opening line twice in a row (sheet_closing_mend.h);
// - then, with the blocks whole, where the program declares its layout
//   (sheet_layout.h) and the sheet is not whole: a value line swapped over
//   a block's edge (sheet_edge_mend.h), a record's lines doubled or
//   swapped, or of an element the layout knows nowhere
//   (sheet_record_mend.h), an item of a run written twice
//   (sheet_block_mend.h). A pass added there has the check tell what it
//   mends, so that a sheet it would mend is never taken as whole.
#include <functional>
#include <optional>
#include <string_view>

#include "framework/datasheet/sheet_lines.h"
#include "framework/datasheet/sheet_recognition.h"

namespace vemtra {

class SheetLayout;

// A sheet's bytes (code page 932, as the file holds them), which the lines
// view: they must outlive them. `layout` gives the layout of the sheet the
// program writes (sheet_layout.h); none (or null): the sheet alone shows
// where blocks end, and a record's lines are taken as they come.
SheetStructure ReadSheetStructure(std::string_view bytes, const std::function<const SheetLayout*()>& layout = {});

// ReadSheetStructure(bytes).damage.
std::optional<SheetDamage> SheetStructureDamage(std::string_view bytes);

}  // namespace vemtra
