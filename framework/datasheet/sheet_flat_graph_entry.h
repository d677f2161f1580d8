#pragma once
// A graph entry (a block whose opening line carries attributes, "<グラフ
// DTD_version=...>") may hold its values flat, without their own block:
// some sheets (Stplt's and Slpsg's among them) hold each entry's values in
// the entry itself, some under names of their own ("<繰り返し番号>",
// "<向き>", "<図ファイル名>"), several entries one after another, and the
// graph's reader takes them as they stand. An entry whose bare values are those of one entry as the
// program writes it, each once and none of the flat names, is no such
// entry: its block lost both its opening and its closing line, and the
// mend puts them back (sheet_lost_block_mend.h), which the whole check
// tells (sheet_whole_check.h).
#include <string_view>
#include <vector>

#include "framework/datasheet/record_places.h"

namespace vemtra {

// Whether the block opened at line `opening` of `lines` (blocks whole) is
// a graph entry that holds its values flat, as its reader takes them: a
// value line at its own level that the entry does not hold, of an element
// that no block holds (a flat name), or of one such element twice.
bool GraphEntryHeldFlat(const std::vector<std::string_view>& lines, size_t opening, const RecordPlaces& places);

}  // namespace vemtra
