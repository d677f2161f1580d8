#pragma once
// The lines of a data sheet as read, before its blocks are looked at
// (sheet_structure.h): the launcher's lines in front left out, and every
// line that is not a whole line of the sheet (cut, its line end lost, text
// of no element) mended, the damage noted.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/datasheet/sheet_structure.h"

namespace vemtra {
class SheetLayout;
}

namespace vemtra::sheet_lines {

// The line end every line the readers take has.
inline constexpr std::string_view kLineEnd = "\r\n";

std::string_view WithoutLineEnd(std::string_view line);
// Without its leading and trailing blanks and tabs.
std::string_view Trimmed(std::string_view text);
// Whether `text` ends with the closing tag of `element` ("</element>").
bool EndsWithClosingTag(std::string_view text, std::string_view element);

// The head block's element ("試験情報") and the end of the root's
// ("...データシート情報"), in code page 932.
const std::string& HeadElement();
const std::string& RootElementEnd();

// A line the mend writes, held beside the sheet's bytes.
std::string_view AddedLine(SheetStructure& sheet, std::string line);

// The index of the sheet's first line "<試験情報>"; where it has none, of
// the first line after the launcher's (the XML declaration and the root's
// opening tag), and 0 when nothing follows them.
size_t FirstLineIndex(const std::vector<std::string_view>& lines);

// `lines` as the readers take them where a line is not a whole line, the
// damage noted in `sheet`; a sheet that ends at "</試験情報>" is noted as
// cut (sheet_line_mend.cpp says what the readers take). `layout` gives the
// layout of the sheet the program writes, asked for only where a line is
// not whole (none: the sheet alone shows which elements hold values).
void MendCutLines(SheetStructure& sheet, std::vector<std::string_view>& lines,
                  const std::function<const SheetLayout*()>& layout = {});

}  // namespace vemtra::sheet_lines
