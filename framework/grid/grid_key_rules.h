#pragma once
// The rules of a typed key that every grid follows: a key is compared and
// stored without its blanks, and add is off exactly while the entry fields
// show a stored record (not an entry of their own).
#include <string>

#include "framework/grid/grid_profile.h"

namespace vemtra {

class CListGrid;

// A key as the grid compares and stores it: without leading and trailing
// blanks (half- and full-width spaces, tabs).
std::string KeyText(const std::string& typed);

// A grid without a key kind whose entryKeyFields name each record: their
// texts together are its key (a reading's cycle, load and time).
bool KeyedByEntryFields(const GridProfile& profile);

// Field `field` (1-based) is a field of the key (of a computed key: one of
// its parts; of a key of entry fields: one of them).
bool IsKeyField(const GridProfile& profile, int field);

// The entry fields show a stored record (a click, a typed key that names
// one), not an empty record that their own typing started.
bool StoredRecordShown(CListGrid& grid);

}  // namespace vemtra
