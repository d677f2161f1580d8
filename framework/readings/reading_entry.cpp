/*
 * Installs the readings-value check into a CListGrid. A validate hook vets each staged field
 * before the standard validation runs, and a cell-setter hook vets in-place edits. Both refuse a
 * value with kReadingValueMessage.
 */
#include "framework/readings/reading_entry.h"

#include <string>

#include "framework/grid/list_grid.h"
#include "framework/readings/readings_text.h"
#include "platform/ui/messages.h"

namespace vemtra {

bool ReadingValueAllowed(const CListGrid& grid, const std::string& text, int field) {
  if (validateReadingValue(text)) return true;
  const int row = grid.state().currentRow;
  // Only a row between 1 and records can already hold the value. At row 0, or past the records,
  // any value with a forbidden character is refused.
  return row >= 1 && row <= grid.profile().records && text == grid.Field(row, field);
}

void GuardReadingEntries(CListGrid& grid, std::function<bool()> loading) {
  grid.hooks.validate = [&grid](int count, int report) {
    const auto& staged = grid.state().staged;
    // Checks start at field 1, so staged[0] is never checked. The loop stops at whichever ends
    // first, the fields or staged.
    for (int f = 1; f <= grid.profile().fields && f < static_cast<int>(staged.size()); ++f)
      if (!ReadingValueAllowed(grid, staged[f], f)) {
        if (report > 0) plat::messageBoxText(kReadingValueMessage);
        return 0;
      }
    return grid.StandardValidateFields(count, report);
  };
  GuardReadingCells(grid, std::move(loading));
}

void GuardReadingCells(CListGrid& grid, std::function<bool()> loading) {
  grid.hooks.setCellText = [&grid, loading](int row, int column, const std::string& text) {
    // A cell set to its own current text passes, and while loading answers true every text passes.
    if ((!loading || !loading()) && !validateReadingValue(text) && text != grid.CellText(row, column)) {
      plat::messageBoxText(kReadingValueMessage);
      return 0;
    }
    return grid.SetCellText(row, column, text);
  };
}

}  // namespace vemtra
