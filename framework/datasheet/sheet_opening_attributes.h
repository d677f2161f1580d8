#pragma once
// A block's opening line that carries other attributes than the program
// writes on it: a newer writer's (<試験情報 version="2">, <測定 no="2">), none
// where the program writes some (<グラフ> for <グラフ DTD_version="04">), a
// value changed or quoted otherwise (<グラフ DTD_version='04'>). It is the
// block's own line all the same: the readers take it as the line the
// program writes, quietly (no damage: a newer writer may add attributes),
// so that the block's values are kept, and OK writes the program's own
// line. The attributes end at the first ">" outside quotes (<試験情報
// note="a>b">). A block the layout does not know keeps its line as it
// stands.
// (A pass of the mend's lines, sheet_line_mend.h.)
#include <optional>
#include <string>
#include <string_view>

namespace vemtra {
class SheetLayout;
}

namespace vemtra::sheet_lines {

// The index of the ">" that ends the tag at `at` of `text` (a "<"): the
// first ">" outside a quoted attribute value (<測定 a="x>y">); npos where a
// "<" outside quotes comes first (the tag was cut, the next line glued on)
// or no ">" follows. A quote left open up to the line's end quotes
// nothing: the first ">" ends the tag. (Code page 932 trail bytes are never
// a quote.)
size_t TagEnd(std::string_view text, size_t at);

// The opening line the program writes for `text` (a line without its line
// end, whose first byte that is no blank is at `at`: a block's opening tag
// alone, blanks around it), with the blanks in front of it; none where
// `text` is the program's own line, no block's opening line, or of a block
// the layout does not know.
std::optional<std::string> OwnOpeningLine(std::string_view text, size_t at, const SheetLayout& layout);

}  // namespace vemtra::sheet_lines
