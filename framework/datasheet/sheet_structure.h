#pragma once
// Whether a data sheet's blocks nest as the writer writes them, and the
// sheet mended where they do not. Every block the writer opens on a line of
// its own ("<供試体>", "<グラフ DTD_version=...>") it closes before the
// sheet ends, and it never opens a block of a name that is still open; the
// closing root tag closes a block no line opens, and is passed over as
// every closing tag of a block not open is. A sheet that breaks this was
// damaged after it was written: cut short (the file ends inside a block, or
// inside its last line), or with a closing tag deleted (a block opened
// again, or closed around an unclosed one). A line longer than the reader's
// line is damage too: the writer never writes one.
//
// The lines before the sheet's first line "<試験情報>" are the launcher's
// (the XML declaration and the root's opening tag, where it completed the
// fragment): no reader takes them, and they are no damage. Where that line
// was lost, the launcher's lines are passed over all the same, so that the
// readers take the sheet as they take one without them.
//
// The start-up notes the damage (sheet_recognition.h), and every reader
// takes the mended lines (sheet_file_lines.h), so that what a form or a
// dialog shows is what OK writes back, whole:
// - a line that is not a whole line of the sheet (cut, or with its line
//   end lost, or text of no element) is damage and is never taken as it
//   stands (sheet_line_mend.h): a value line keeps its value only where its
//   own closing tag had begun ("<h>2.0</h" gives "<h>2.0</h>"), else gets
//   none ("<h>200.0" and "<h>2</s>" give "<h></h>"), on a line of its own;
//   the line glued on after it is taken as a line ("<h>41<v>3</v>" gives
//   "<h></h>" and "<v>3</v>"); a value line broken over several lines by
//   a line break typed into it is joined back (sheet_value_join.h); a
//   value line whose tags disagree is the line of the element the layout
//   knows (sheet_misspelt_value_tags.h); a line cut inside a tag, and text
//   of no element, are left out; a last line "<h>" is a value line where h
//   holds values;
// - a sheet whose last line is "</試験情報>" was cut after its head: every
//   sheet ends with the comment and the closing root tag after it;
// - a block whose closing line is missing is closed before the first line
//   of its own level that neither the layout of the sheet the program
//   writes (sheet_layout.h) nor a whole block of its name in the sheet
//   shows it holding (where neither knows the block, it is taken to hold
//   no graph section, unless the sheet ends inside it), else where the
//   sheet shows it ended: where it opens again, where a block around it
//   closes, before the comment or the closing root tag (which every sheet
//   ends with, no block open around them, but a comment the block's layout
//   holds), or at the end. The head block "<試験情報>" holds every section:
//   it closes only where the sheet shows it;
// - a closing line of a block around an unclosed one, where the sheet
//   closes that block again further on, stood for the inner block's: the
//   inner block ends there and the lines after it stay in the outer one;
// - two neighbouring lines swapped, one of them a block's opening or
//   closing line, go back in each other's place where that makes the
//   blocks nest (sheet_swap_mend.h);
// - a block's opening line misspelt ("<測X>" for "<測定>") is that of the
//   block the layout has in its place (sheet_misspelt_opening_mend.h);
// - a block that lost its opening line gets it back before the lines
//   right above its closing line that the layout places in it
//   (sheet_opening_mend.h), so that its values stay its own and no record
//   takes them; one that held nothing comes back empty;
// - a closing line of a block that is not open (swapped closing lines
//   give one) is left out;
// - an opening line written twice in a row (the first block holding
//   nothing) is taken once;
// - then, with the blocks whole, a value line swapped with a block's
//   opening or closing line beside it goes back over that edge, to the
//   block its layout places it in (sheet_edge_mend.h);
// - a record's lines are matched within the record by the layout
//   (sheet_record_mend.h): a line doubled is left out, the first standing,
//   lines swapped are put back in place, and a line of an element the
//   layout knows nowhere (a tag misspelt) takes the place of the element
//   missing there, else is left out;
// - and an item of a run (a stage's block, a measured diameter) beyond the
//   run's places that repeats the one before it is left out
//   (sheet_block_mend.h).
// A line too long stays whole: the writer refuses it at OK.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/datasheet/sheet_recognition.h"

namespace vemtra {

class SheetLayout;

struct SheetStructure {
  // The first damage; nothing for a sheet as the writer writes it, for an
  // empty file, and for a sheet whose lines end in LF or CR alone.
  std::optional<SheetDamage> damage;
  // The sheet's lines from "<試験情報>" on (every line where it has none),
  // mended, in code page 932, each ending in CR LF: views of the bytes read,
  // or of the lines the mend added.
  std::vector<std::string_view> lines;
  std::deque<std::string> added;
};

// What a sheet line's first tag makes of it: the element a block's opening
// line opens ("<供試体>", "<グラフ DTD_version=...>"), the one a closing line
// closes, the one a value line ("<h>1</h>") or an empty element ("<h/>")
// holds; none for a line without a tag, the declaration or a comment. The
// element is a view of the line (code page 932 or UTF-8 alike: trail bytes
// are never "<", ">" or "/").
struct LineTag {
  enum class Kind { None, Opening, Closing, Value, Empty };
  Kind kind = Kind::None;
  std::string_view element;
};
LineTag LineTagOf(std::string_view line);

// A sheet's bytes (code page 932, as the file holds them), which the lines
// view: they must outlive them. `layout` gives the layout of the sheet the
// program writes (sheet_layout.h); none (or null): the sheet alone shows
// where blocks end, and a record's lines are taken as they come.
SheetStructure ReadSheetStructure(std::string_view bytes, const std::function<const SheetLayout*()>& layout = {});

// ReadSheetStructure(bytes).damage.
std::optional<SheetDamage> SheetStructureDamage(std::string_view bytes);

}  // namespace vemtra
