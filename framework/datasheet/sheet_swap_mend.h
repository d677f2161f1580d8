#pragma once
// Two neighbouring lines of a damaged sheet swapped, one of them a block's
// opening or closing line ("</r>" and "<r>" of two records, "</a>" and
// "<b>" of two blocks, a block's opening line and that of the block inside
// it): the blocks no longer nest, and a mend that closes and opens blocks
// where the lines stand would add a record that holds nothing, or move a
// block's lines into the block around it. A swap leaves every element with
// as many opening lines as closing lines; where the sheet's are so, and
// putting pairs of neighbouring lines back in each other's place, one at a
// time, makes every block nest again, that is taken as the damage: each
// time the pair after which the blocks nest furthest on, and of those that
// make them nest to the end, the one after which the fewest lines stand in
// a block the program's layout (sheet_layout.h) does not show holding
// them, the nearest to where the nesting broke first.
#include <string_view>
#include <vector>

namespace vemtra {
class SheetLayout;
}  // namespace vemtra

namespace vemtra::sheet_lines {

// `lines` (from "<試験情報>" on) with pairs of neighbouring lines put back
// in each other's place, where that makes them nest; whether they were.
bool SwapBackBlockLines(std::vector<std::string_view>& lines, const SheetLayout& layout);

}  // namespace vemtra::sheet_lines
