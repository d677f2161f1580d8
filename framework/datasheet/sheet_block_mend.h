#pragma once
// Items written twice, after a record's lines were matched
// (sheet_record_mend.h). An item (a block, or a value line) that repeats the
// item right before it line for line, holding a value, was written twice
// where the program's layout (record_places.h) shows that the writer does
// not write two alike in a row:
// - a block the layout holds once in the block around it: a block the
//   writer writes once, or a record of a group whose program objects to a
//   record like the one before it (refuses its repeated key, or asks about
//   it, a record forced in all the same being one the person is asked to
//   delete later): two alike in a row are none the program keeps;
// - of a run of places the layout gives an element (a stage's five flow
//   blocks, a specimen's three measured diameters, a form's three sample
//   columns, the room of records a program adds without such an
//   objection), an item while the block holds more of them than the run
//   has places: within the places, two alike are the writer's.
// Such a twin is damage, told once, and left out, the first standing, so
// that no later item loses its place and no genuine record is pushed beyond
// a table's room: what is left out holds the values the first one holds.
// Items beyond a run that repeat nothing stay for the reader to tell as
// beyond its table's room. Empty items in a row (a record's unused stages)
// are no damage. A sheet without two alike items in a row holding a value
// is passed over at the cost of one look at each line.
#include "framework/datasheet/sheet_lines.h"

namespace vemtra {

class RecordPlaces;

// Leaves out of `sheet`'s lines (blocks whole) each item written twice, and
// notes the damage.
void MendItemsWrittenTwice(SheetStructure& sheet, const RecordPlaces& places);

}  // namespace vemtra
