#pragma once
// A record's lines matched within the record by the program's layout
// (record_places.h), after the sheet's blocks were made whole
// (sheet_closing_mend.h) and before a run's items are matched
// (sheet_block_mend.h). Every reader that takes a record's values by their
// order would otherwise take a line doubled, or two lines swapped, inside
// one record as the start of the next record, and every later record would
// move by one place. In each block the layout knows, a line the layout does
// not hold there is damage, told once:
// - a value line of an element of which the block already holds as many as
//   its layout does (a line written twice, with the same value or another)
//   is left out: the first one stands, as a person reading the sheet top
//   down takes it, but where it stands out of the record's order and the
//   other in it (a line swapped in over the record's edge, whose value is
//   another record's): then the one in its place stands;
// - value lines out of the layout's order (two lines swapped) are put back
//   in their places, so that both values stay in their own fields;
// - a value line of an element the layout knows nowhere (a tag misspelt)
//   takes the place of the element the layout shows missing there, else is
//   left out (sheet_misspelt_value_tags.h); so also outside every block.
// A record (a block inside the head block) that lacks one line of those
// the writer always writes there (record_places.h), and holds no value line
// of another block, gets it back empty in its place, as the writer writes
// an empty value: the value is lost in its own record only, and nothing is
// told. (More lines lost than one stay as they are.) But a record that
// lacks its key line (RecordKeyLine, record_places.h: the writer would
// write it in another place), or a line of a run the writer writes whole
// (the values after it take the fields before), is told, whether or not
// its line comes back; such a run gets the lines it lacks back empty after
// its last line, so that the record is written whole.
// Every other line (of an element the layout holds in another block; a
// block) stays where it is and is no damage; a whole record missing is no
// damage; a line or block beyond a run the layout holds several of (a
// specimen's measured diameters, a record's stages) stays, for the reader
// to tell as beyond its table's room.
#include "framework/datasheet/sheet_lines.h"

namespace vemtra {

class RecordPlaces;

// Mends `sheet`'s lines (blocks whole) where a record's lines are out of
// place, and notes the damage.
void MendRecordLines(SheetStructure& sheet, const RecordPlaces& places);

}  // namespace vemtra
