#pragma once
// The lines of a data sheet as read, before its blocks are looked at
// (sheet_structure.h): the lines before "<試験情報>" left out, and a value
// line cut partway ended, on a line of its own.
#include <string>
#include <string_view>
#include <vector>

#include "framework/datasheet/sheet_structure.h"

namespace vemtra::sheet_lines {

// The line end every line the readers take has.
inline constexpr std::string_view kLineEnd = "\r\n";

std::string_view WithoutLineEnd(std::string_view line);
// Without its leading and trailing blanks and tabs.
std::string_view Trimmed(std::string_view text);

// A line the mend writes, held beside the sheet's bytes.
std::string_view AddedLine(SheetStructure& sheet, std::string line);

// The index of the sheet's first line "<試験情報>"; 0 when it has none.
size_t FirstLineIndex(const std::vector<std::string_view>& lines);

// `lines` as the readers take them where a line was cut partway, the
// damage noted in `sheet` (sheet_structure.h says what the readers take).
void MendCutLines(SheetStructure& sheet, std::vector<std::string_view>& lines);

}  // namespace vemtra::sheet_lines
