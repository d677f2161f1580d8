#pragma once
// Where a data sheet's lines begin, and the damage its start shows. The
// sheet begins at its first line "<試験情報>"; the lines in front of it are
// the launcher's (the XML declaration and the root's opening tag, where it
// completed the fragment) or strays, which no reader takes, and they are
// no damage. Where that line was lost, the sheet begins after the
// launcher's lines, and value lines there that the head block does not
// hold by the program's layout (sheet_layout.h), right before a line it
// holds, are strays all the same: they are passed over, so that no record
// takes their values, and the lost line is told. A sheet with the
// declaration in front and no root's opening tag lost that line: it is
// damage, and told, though no value stands on it (a root's opening tag
// alone in front is a whole document).
#include <string_view>
#include <vector>

#include "framework/datasheet/sheet_lines.h"

namespace vemtra {
class SheetLayout;
}  // namespace vemtra

namespace vemtra::sheet_lines {

// `lines` (the sheet's, each ending in CR LF) from the first one the readers
// take on; damage noted in `sheet`. `layout`: the program's (none: the
// lines in front of a lost first line are the launcher's only).
void StartAtFirstLine(SheetStructure& sheet, std::vector<std::string_view>& lines, const SheetLayout* layout);

}  // namespace vemtra::sheet_lines
