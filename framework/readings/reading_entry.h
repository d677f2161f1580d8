#pragma once
// The entry of a reading dialog's grid whose rows are kept as a readings
// text (readings_text.h). The packer keeps any value whole; these dialogs
// have always refused a comma, a double quote or "$" at entry and keep
// doing so: the add, the overwrite and an in-place edit refuse such a value
// with kReadingValueMessage. A value the current row holds already in that
// field (read from the sheet) still passes, and comes back as it was.
#include <functional>
#include <string>

namespace vemtra {

class CListGrid;

// A value can go into a readings text, or the current row holds it already
// in `field`.
bool ReadingValueAllowed(const CListGrid& grid, const std::string& text, int field);

// Installs the check as the grid's validate and cell-setter hooks (the
// standard validation runs after it). While `loading` answers true, cells
// are written as given.
void GuardReadingEntries(CListGrid& grid, std::function<bool()> loading = {});

// The cell-setter hook alone, for a grid whose dialog checks its entry
// fields itself: a cell edit ended by any means (Enter, a click, the focus
// moving on) is refused with kReadingValueMessage, the cell keeping its
// text.
void GuardReadingCells(CListGrid& grid, std::function<bool()> loading = {});

}  // namespace vemtra
