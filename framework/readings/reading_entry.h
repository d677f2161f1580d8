#pragma once
// The entry of a row-records grid whose rows are kept as a readings text
// (readings_text.h): a value that holds a comma, a double quote or "$" would
// shift the fields of every reading after it, so the add, the overwrite and
// an in-place edit refuse it with kReadingValueMessage. A value the current
// row holds already in that field (a sheet written by hand) still passes.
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
