#pragma once
// A value line broken in two (or more) by a line break typed inside its
// value: "<mb>75" and ".10</mb>", "<mb>" and "75.10</mb>", "<mb>75.10" and
// "</mb>". No program writes a value over several lines (a line break
// typed in a field is written as "&#13;&#10;", or not at all): the lines
// are one value line, and are joined back, byte for byte as they stand
// without the line ends between them. The line mend (sheet_line_mend.h)
// asks where a line is not a whole line of the sheet, and notes the damage.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vemtra {
class SheetLayout;
}

namespace vemtra::sheet_lines {

// A value line joined back: the text from its opening tag on, without a
// line end, and how many lines after the first it took.
struct JoinedValue {
  std::string text;
  size_t linesAfter = 0;
};

// The value line that line `at` of `lines` begins with the opening tag of
// `element` at `tagAt` of its text, where the lines after it, without a
// tag, run up to one that its closing tag ends ("</mb>", blanks after it
// aside); none where they do not. A "<" in the value is the value's
// ("<mb>7<5", "0</mb>") unless it begins a tag of a line. (Where no text
// follows the tag, "<mb>" may be a block's opening line: ask HoldsValues
// first.)
std::optional<JoinedValue> BrokenValueLine(const std::vector<std::string_view>& lines, size_t at, size_t tagAt,
                                           std::string_view element);

// Whether `element` is one that holds values on their lines ("<mb>75</mb>"):
// where the program's layout knows it, as a value and not as a block;
// else where the sheet holds it on a value line somewhere.
bool HoldsValues(const std::vector<std::string_view>& lines, std::string_view element,
                 const std::function<const SheetLayout*()>& layout);

}  // namespace vemtra::sheet_lines
