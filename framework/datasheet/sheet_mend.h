#pragma once
// A data sheet as the readers take it: its lines from "<試験情報>" on, and
// where the sheet was damaged after it was written, mended, the damage
// noted. Damage is what the writer never writes: a line cut, glued to the
// next one, or broken in two by a line break typed into its value; a tag
// misspelt; text of no element; a sheet cut short (the file ends inside a
// block, or inside its last line); a closing line lost (a block opened
// again, or closed around an unclosed one); an opening line lost, or both
// a block's lines; two lines swapped; two records run together; a
// record's line doubled or out of its place; a record, an item of a run,
// or the sheet's body written twice. A line longer than the reader's line is damage too,
// and stays whole: the writer refuses it at OK.
//
// The lines before the sheet's first line "<試験情報>" are the launcher's
// (the XML declaration and the root's opening tag, where it completed the
// fragment): no reader takes them, and they are no damage.
//
// The start-up notes the damage (sheet_recognition.h), and every reader
// takes the mended lines (sheet_file_lines.h), so that what a form or a
// dialog shows is what OK writes back, whole. ReadSheetStructure runs the
// passes, each in a file of its own that says what it mends, in this
// order:
// 1. the start of the sheet: the lines in front of its first line passed
//    over, also strays where that line was lost; a root's opening tag lost
//    (sheet_start_mend.h);
// 2. the lines that are not whole lines of the sheet (sheet_line_mend.h):
//    a value line broken by a line break typed into it is joined back
//    (sheet_value_join.h), one whose two tags disagree is read as the line
//    of the element the layout knows (sheet_misspelt_value_tags.h), a
//    block's opening line with other attributes than the program writes
//    is read as its own line, quietly (sheet_opening_attributes.h), as is
//    a value line whose opening tag carries attributes, and a closing line
//    with something after its name is its block's closing line;
// 3. the first look at the blocks (sheet_closing_mend.h): whether they
//    nest, and in the same walk whether the sheet is whole, every line
//    where the program's layout (sheet_layout.h) has it
//    (sheet_whole_check.h), and where it ends; the lines after the root's
//    closing line that ends the sheet are left out, and the blocks looked
//    at again (sheet_end_mend.h);
// 4. where the blocks do not nest: two neighbouring lines swapped, one of
//    them a block's opening or closing line (sheet_swap_mend.h); where
//    that is no swap, a block whose opening line is misspelt
//    (sheet_misspelt_opening_mend.h), a block that lost its opening line
//    (sheet_opening_mend.h), and a block that lost its closing line, a
//    closing line of no open block, an opening line twice in a row
//    (sheet_closing_mend.h);
// 5. then, with the blocks whole, where the program declares its layout
//    and the sheet is damaged or not whole (MendByTheLayout): the sheet's
//    body (its head block) pasted again after itself (sheet_body_mend.h);
//    a block that lost both its opening and its closing line, a graph
//    entry's too where the entry does not hold its values flat
//    (sheet_flat_graph_entry.h), two records run together, a value line
//    alone at a record's edge, swapped there from the record beside, left
//    out (sheet_lost_block_mend.h); where a line stood bare in a block
//    that does not hold it, a value line swapped over a block's edge
//    (sheet_edge_mend.h); a record's lines doubled or swapped, a value line
//    of an element the layout knows nowhere (a tag misspelt) put in the
//    place of the one missing there, and a record's one value line lost
//    written back empty, untold (sheet_record_mend.h); a record, or an
//    item of a run beyond its places, written twice
//    (sheet_block_mend.h).
// A whole sheet that no pass before 5 found damaged goes through none of
// 5: a pass added there has the check tell what it mends, so that a sheet
// it would mend is never taken as whole.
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

// The passes of ReadSheetStructure that take `sheet`'s lines (blocks
// whole) by the layout: those a whole sheet that no earlier pass found
// damaged goes through none of.
void MendByTheLayout(SheetStructure& sheet, const SheetLayout& layout);

// ReadSheetStructure(bytes).damage.
std::optional<SheetDamage> SheetStructureDamage(std::string_view bytes);

}  // namespace vemtra
