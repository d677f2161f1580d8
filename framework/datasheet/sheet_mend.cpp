#include "framework/datasheet/sheet_mend.h"

#include <optional>
#include <vector>

#include "framework/datasheet/sheet_block_mend.h"
#include "framework/datasheet/sheet_body_mend.h"
#include "framework/datasheet/sheet_closing_mend.h"
#include "framework/datasheet/sheet_edge_mend.h"
#include "framework/datasheet/sheet_end_mend.h"
#include "framework/datasheet/sheet_layout.h"
#include "framework/datasheet/sheet_line_mend.h"
#include "framework/datasheet/sheet_lost_block_mend.h"
#include "framework/datasheet/sheet_misspelt_opening_mend.h"
#include "framework/datasheet/sheet_opening_mend.h"
#include "framework/datasheet/sheet_record_mend.h"
#include "framework/datasheet/sheet_start_mend.h"
#include "framework/datasheet/sheet_swap_mend.h"

namespace vemtra {

SheetStructure ReadSheetStructure(std::string_view bytes, const std::function<const SheetLayout*()>& layout) {
  SheetStructure sheet;
  // The lines, each ending in CR LF.
  std::vector<std::string_view> lines = sheet_lines::SplitSheetLines(sheet, bytes);
  const SheetLayout* laid = layout ? layout() : nullptr;
  // 1. From "<試験情報>" on: the launcher's lines in front, and strays
  // where it was lost, passed over.
  sheet_lines::StartAtFirstLine(sheet, lines, laid);
  // 2. A line cut, glued to the next one, broken by a typed line break, of
  // two tags that disagree, or text of no element is mended.
  sheet_lines::MendCutLines(sheet, lines, [laid] { return laid; });
  // 3. The first look at the blocks: whether they nest, whether the sheet
  // is whole, and where it ends.
  const RecordPlaces* places = laid ? &laid->Places() : nullptr;
  const std::optional<SheetDamage> noted = sheet.damage;
  BlockNesting nesting = LookAtBlocks(sheet, lines, places);
  // The lines after the root's closing line that ends the sheet are left
  // out (what the look noted of them no longer holds), and the blocks
  // looked at again without them.
  if (sheet_lines::LinesFollowTheEnd(lines, nesting.end)) {
    sheet.damage = noted;
    sheet_lines::EndAtRootClosingLine(sheet, lines, nesting.end);
    nesting = LookAtBlocks(sheet, lines, places);
  }
  // 4. Where they do not: two neighbouring lines swapped over a block's
  // edge go back;
  const bool swapped = nesting.mends && laid && sheet_lines::SwapBackBlockLines(lines, *laid);
  if (nesting.mends && !swapped) {
    // else a block whose opening line is misspelt gets its own back,
    if (laid) sheet_lines::MendMisspeltOpenings(sheet, lines, *laid, nesting.strays);
    // a block that lost its opening line gets it back,
    if (laid) sheet_lines::MendLostOpenings(sheet, lines, *laid, nesting.strays);
    // also in a sheet cut short;
    if (laid && nesting.cut) sheet_lines::MendLostOpeningsOfCutSheet(sheet, lines, *laid);
    // a block that lost its closing line is closed, a stray closing line left out.
    CloseBlocks(sheet, lines, laid);
  }
  sheet.lines = std::move(lines);
  // 5. A whole sheet, where no earlier pass found damage, is done: no pass
  // of the layout would mend it. (A pass added there has the check tell
  // what it mends: sheet_whole_check.h.)
  if (laid && (!nesting.whole || sheet.damage)) MendByTheLayout(sheet, *laid);
  return sheet;
}

void MendByTheLayout(SheetStructure& sheet, const SheetLayout& layout) {
  // Each copy of the sheet's body pasted again after it is left out: one
  // head block;
  MendBodyWrittenTwice(sheet);
  // with the blocks whole, a block that lost both its block lines gets them back;
  // where a line stood bare, a value line swapped over a block's edge goes back;
  if (MendLostBlockLines(sheet, layout)) MendLinesAtBlockEdges(sheet, layout);
  // a record's line doubled is left out, its lines swapped go back, a line
  // of an element the layout knows nowhere takes its place or is left out;
  MendRecordLines(sheet, layout.Places());
  // a record, or an item of a run beyond its places, written twice is left out.
  MendItemsWrittenTwice(sheet, layout.Places());
}

std::optional<SheetDamage> SheetStructureDamage(std::string_view bytes) { return ReadSheetStructure(bytes).damage; }

}  // namespace vemtra
