#pragma once
// Where a data sheet's lines begin, and the damage its start shows. The
// sheet begins at its first line "<試験情報>"; the lines in front of it are
// the launcher's (the XML declaration and the root's opening tag, where it
// completed the fragment) or strays, which no reader takes. Where that line
// was lost, the sheet begins after the launcher's lines, and value lines
// there that the head block does not hold by the program's layout
// (sheet_layout.h), right before a line it holds, are strays all the same:
// they are passed over, so that no record takes their values (the readers
// tell the lost line). A sheet with the declaration in front and no root's
// opening tag lost that line: it is damage, and told, though no value
// stands on it.
#include <functional>
#include <string_view>
#include <vector>

namespace vemtra {
struct SheetStructure;
class SheetLayout;
}  // namespace vemtra

namespace vemtra::sheet_lines {

// The index of the first of the sheet's `lines` (each ending in CR LF) that
// the readers take; damage noted in `sheet`. `layout` is asked for only
// where the first line was lost.
size_t SheetStart(SheetStructure& sheet, const std::vector<std::string_view>& lines,
                  const std::function<const SheetLayout*()>& layout);

}  // namespace vemtra::sheet_lines
