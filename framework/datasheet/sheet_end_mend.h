#pragma once
// Where a data sheet ends: at the root's closing line ("</...データシート
// 情報>") that stands outside every block, after the head block closed.
// The writer writes nothing after it; lines there are no part of the sheet
// (the last lines pasted again, an older comment, the tail of a longer
// sheet the file was written over, the whole sheet again). They are damage,
// told once, and left out, so that no reader takes a value of them: the
// comment and every record are the sheet's own. Blank lines after it are
// no damage. A root's closing line inside the head block stands out of its
// place, and the lines after it are the sheet's still (the closing mend
// passes over it, sheet_closing_mend.h); so is every line of a sheet whose
// head block never closes.
#include <string_view>
#include <vector>

#include "framework/datasheet/sheet_lines.h"

namespace vemtra::sheet_lines {

// Whether lines that are not blank follow line `end` of `lines` (from
// "<試験情報>" on, each a whole line ending in CR LF): the root's closing
// line the first look at the blocks found with no block open (LookAtBlocks,
// sheet_closing_mend.h; SIZE_MAX: none).
bool LinesFollowTheEnd(const std::vector<std::string_view>& lines, size_t end);
// `lines` without those after line `end`, the damage noted in `sheet`.
void EndAtRootClosingLine(SheetStructure& sheet, std::vector<std::string_view>& lines, size_t end);

}  // namespace vemtra::sheet_lines
