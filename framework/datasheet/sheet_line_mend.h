#pragma once
// The first pass of the mend (sheet_mend.h), before the sheet's blocks are
// looked at: every line that is not a whole line of the sheet (cut, its
// line end lost, text of no element) is damage, noted, and never taken as
// it stands. A value line that its own closing tag ends is whole, a "<" in
// its value too ("<h>1<2</h>", as a writer that does not escape writes
// it), unless a tag of another line stands within: a closing tag, or its
// own opening tag again (two lines glued). A value line keeps its value
// only where its own closing tag had begun ("<h>2.0</h" gives
// "<h>2.0</h>", "<h>1<2</h" "<h>1<2</h>"), else gets none ("<h>200.0"
// and "<h>2</s>" give "<h></h>"), on a line of its own; one whose opening
// tag has blanks before its ">" keeps its value ("<h >2.0</h>" gives
// "<h>2.0</h>"), as does one whose opening tag carries attributes, which
// is no damage (a newer writer's: "<h unit="%">2.0</h>" gives
// "<h>2.0</h>", quietly); a closing line with something after its name
// ("</s x>") is damage, read as the block's closing line ("</s>"; blanks
// alone are none); the line glued on after it is taken as a line
// ("<h>41<v>3</v>" gives "<h></h>" and "<v>3</v>"); a value line broken
// over several lines by a line break typed into it is joined back
// (sheet_value_join.h); a value line whose two tags disagree is the line
// of the element the layout knows (sheet_misspelt_value_tags.h); a line
// cut inside a tag, and text of no element, are left out; a last line
// "<h>" is a value line where h holds values. A block's opening line with
// other attributes than the program writes is no damage: it is read as the
// program's own line (sheet_opening_attributes.h). A tag's attributes end
// at the first ">" outside quotes (TagEnd). A sheet whose last line
// is "</試験情報>" was cut after its head: every sheet ends with the comment
// and the closing root tag after it.
#include <functional>
#include <string_view>
#include <vector>

#include "framework/datasheet/sheet_lines.h"

namespace vemtra {
class SheetLayout;
}

namespace vemtra::sheet_lines {

// `lines` as the readers take them where a line is not a whole line, the
// damage noted in `sheet`; a sheet that ends at "</試験情報>" is noted as
// cut (sheet_line_mend.cpp says what the readers take). `layout` gives the
// layout of the sheet the program writes, asked for only where a line is
// not whole (none: the sheet alone shows which elements hold values).
void MendCutLines(SheetStructure& sheet, std::vector<std::string_view>& lines,
                  const std::function<const SheetLayout*()>& layout = {});

}  // namespace vemtra::sheet_lines
