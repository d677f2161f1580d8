#pragma once
// A value line with a tag misspelt by a hand edit, read by the layout of the
// sheet the program writes (sheet_layout.h, record_places.h):
// - its two tags name two elements ("<mX>75.10</mb>", "<mb>75.10</mX>"):
//   where the layout knows one of them as a value and the other not at
//   all (RecordPlaces::Knows), it is a value line of the one it knows, its
//   value whole (the line mend asks: sheet_line_mend.h);
// - both tags misspelt ("<mX>75.10</mX>"), an element its block does not
//   hold: where exactly one element of the block stands missing at its
//   place (between the lines before and after it, fewer of it than the
//   block holds), it is that element's line; else it is left out (the
//   record mend asks: sheet_record_mend.h).
// Either way the damage is told once.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vemtra {

class SheetLayout;
struct BlockPlaces;
struct LinePlace;

// The element of a value line whose opening tag names `opening` and whose
// closing tag names `closing` (another); none where the layout does not
// tell which.
std::optional<std::string_view> ElementOfTwoTags(const SheetLayout& layout, std::string_view opening,
                                                 std::string_view closing);

// The element whose place the value line `unknown` of a block takes, of the
// block's value lines in order (`lines`: where the layout places each, null
// for an element the block does not hold); none where the layout shows no
// one element missing there.
std::optional<std::string_view> ElementInPlace(const BlockPlaces& places, const std::vector<const LinePlace*>& lines,
                                               size_t unknown);

// A value line ("<mX>75.10</mX>", "<mX/>", its line end kept) with its tags
// naming `element` instead.
std::string RenamedValueLine(std::string_view line, std::string_view element);

}  // namespace vemtra
