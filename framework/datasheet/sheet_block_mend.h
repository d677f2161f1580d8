#pragma once
// A run of items written twice, after a record's lines were matched
// (sheet_record_mend.h). Where the layout (record_places.h) gives a block a
// run of places for an element (a stage's five flow blocks, a specimen's
// three measured diameters, a form's three sample columns) and one block of
// the sheet holds more of them than the run has places, an item (a block
// or a value line) that repeats the item right before it line for line,
// holding a value, was written twice: it is damage, told once, and left
// out, the first standing, so that no later item loses its place and the
// last one is not pushed beyond the run. The writer never writes more items
// than the run has places, so a sheet as it was written is never touched;
// items beyond the run that repeat nothing stay for the reader to tell as
// beyond its table's room. Empty items in a row (a record's unused stages)
// are no damage, nor are sections kept as they stand (a graph entry, whose
// opening line carries attributes).
#include "framework/datasheet/sheet_lines.h"

namespace vemtra {

class RecordPlaces;

// Leaves out of `sheet`'s lines (blocks whole) each item written twice
// beyond its run's places, and notes the damage.
void MendDoubledRunItems(SheetStructure& sheet, const RecordPlaces& places);

}  // namespace vemtra
