#pragma once
// A block of a damaged sheet that lost both its opening and its closing
// line: the blocks still nest, but the block's lines stand bare in the
// block around it, which the program's layout (sheet_layout.h) does not
// show holding them, and the reader of that block would pass them over.
// Where the layout shows one block that the block around holds and that
// holds every one of them, its opening and closing lines are put back
// around them, so that its values stay its own and no record takes them.
// A run of bare lines that holds more than one block's lines (two records
// of a group lost in a row) is split where the block's order begins again,
// or where it would hold one line too many. A single bare value line right
// beside a block that holds it and lacks it was swapped over that block's
// edge: it is left to sheet_edge_mend.h. One alone at a record's edge, of
// a block the record holds and whose writer always writes other lines too,
// is no block that lost its two lines but a line swapped over the record's
// edge (its value another record's): told, and left out, so that no item
// is made up of it, nor takes it. Bare lines that fit no block, or more
// than one, are damage all the same: told, and left where they are.
// In a graph entry, bare values are its block's that lost its lines, as
// anywhere, unless the entry holds its values flat, which its reader takes
// as they stand (sheet_flat_graph_entry.h): those stay, quiet.
//
// Lost between two records of a group (garbled, in a sheet whose damage an
// earlier pass noted), the closing line of the first and the opening line
// of the second leave the two run together, the second's lines then taken
// as lines one too many: where a record's items begin again with its first
// item, each part a whole record in the layout's order, the block lines go
// back between them.
#include "framework/datasheet/sheet_lines.h"

namespace vemtra {

class SheetLayout;

// `sheet`'s lines (blocks whole) with the block lines put back around bare
// lines, and between records run together in a damaged sheet; notes the
// damage. Whether any line stood bare (also a graph
// entry's, held flat, and a line of an element no block holds): a sheet
// whose every line stands in a block that holds it is looked at once and
// left as it is, and no later pass need look for bare lines in it.
bool MendLostBlockLines(SheetStructure& sheet, const SheetLayout& layout);

}  // namespace vemtra
