#pragma once
// The order in which the specimen-per-column programs (Trxcs, Cyliq) write
// their specimens: the columns with a specimen number, in grid order, or
// with the sort check box ticked by the number's integer value (equal
// numbers leftmost first, a number that does not start like one after the
// numbered ones in grid order). A column without a number is not written.
#include <vector>

namespace vemtra {

class CListGrid;

// The grid's columns (1-based) to write, in their order; field 1 holds the
// specimen number.
std::vector<int> SpecimenColumnsToWrite(const CListGrid& grid, bool byNumber);

}  // namespace vemtra
