#pragma once
// A block's opening line with its tag misspelt by a hand edit ("<測X>" for
// "<測定>"): the block it opens is never closed, and its own closing line
// "</測定>" closes a block that is not open. Where the program's layout
// (sheet_layout.h) knows no element of the misspelt name, the block around
// it holds a block of the closing line's name, and every line between the
// two is one that block holds (its values, its whole inner blocks), the
// opening line is that block's, its attributes kept ("<グラX DTD_version=...>"
// gives "<グラフ DTD_version=...>"): the block is read as the block the
// layout has in that place, and written whole. So is the sheet's first
// line, where it opens an element the layout does not know and the sheet
// closes "</試験情報>" with no line opening it. The damage was noted when the
// blocks were found not to nest (sheet_closing_mend.h); this runs before a lost
// opening line is looked for (sheet_opening_mend.h), on whose search for a
// block's lines it builds.
#include <string_view>
#include <vector>

#include "framework/datasheet/sheet_opening_mend.h"

namespace vemtra::sheet_lines {

// `lines` with the misspelt opening lines of the `strays`' blocks, and the
// sheet's first line, put right, held in `sheet`; the strays mended so are
// taken out of `strays`. Whether one was.
bool MendMisspeltOpenings(SheetStructure& sheet, std::vector<std::string_view>& lines, const SheetLayout& layout,
                          std::vector<StrayClosing>& strays);

}  // namespace vemtra::sheet_lines
