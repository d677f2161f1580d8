/*
 * Cuts a sheet's lines after the root's closing line that the first look found with no block open.
 * Damage is noted only where a non-blank line followed that line, and only where none was noted
 * before.
 */
#include "framework/datasheet/sheet_end_mend.h"

#include <algorithm>

namespace vemtra::sheet_lines {

bool LinesFollowTheEnd(const std::vector<std::string_view>& lines, size_t end) {
  return end < lines.size() && std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(end + 1), lines.end(),
                                           [](std::string_view line) { return !Blank(WithoutLineEnd(line)); });
}

void EndAtRootClosingLine(SheetStructure& sheet, std::vector<std::string_view>& lines, size_t end) {
  if (end >= lines.size()) return;
  if (LinesFollowTheEnd(lines, end) && !sheet.damage) sheet.damage = SheetDamage::AfterTheEnd;
  // Blank lines after the end are dropped too, though they alone set no damage.
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(end + 1), lines.end());
}

}  // namespace vemtra::sheet_lines
