/*
 * Implements the report-list model: ragged rows of cells with a per-row selection vector, and
 * pixel geometry for row rectangles, hit testing and scrolling. Each cell or row mutation here
 * calls cellsChanging first, so cellChanges counts it and a pending snapshot is taken before it.
 * Divisions guard the row height against zero.
 */
#include "platform/ui/control.h"

#include <algorithm>

namespace plat {

std::string Control::cell(int row, int col) const {
  if (row < 0 || row >= rowCount() || col < 0) return {};
  const auto& r = rows[row];
  // A row may be shorter than the columns; a missing cell reads as empty.
  return col < static_cast<int>(r.size()) ? r[col] : std::string();
}

void Control::cellsChanging() {
  if (keepCells_) {
    // The snapshot is taken once, before the first change after keepCellsAtNextChange; later
    // changes leave it as is until the next call.
    cellsBeforeChange = std::make_shared<const CellRows>(rows);
    keepCells_ = false;
  }
  ++cellChanges;
}

void Control::setCell(int row, int col, const std::string& value) {
  if (row < 0 || row >= rowCount() || col < 0) return;
  auto& r = rows[row];
  cellsChanging();
  if (col >= static_cast<int>(r.size())) r.resize(col + 1);
  r[col] = value;
}

void Control::insertRow(int row) {
  row = std::clamp(row, 0, rowCount());
  cellsChanging();
  rows.insert(rows.begin() + row, std::vector<std::string>(columns.size()));
  // Keeps selected aligned with rows: the new row starts unselected and later flags shift down
  // with their rows.
  selected.insert(selected.begin() + row, false);
}

void Control::deleteRow(int row) {
  if (row < 0 || row >= rowCount()) return;
  cellsChanging();
  rows.erase(rows.begin() + row);
  selected.erase(selected.begin() + row);
  // If the focus was on the last row, it moves to the new last row, or to -1 when no rows remain.
  if (focusedRow >= rowCount()) focusedRow = rowCount() - 1;
}

void Control::deleteAllRows() {
  cellsChanging();
  rows.clear();
  selected.clear();
  focusedRow = -1;
  geometry.topIndex = 0;
}

int Control::usedRowCount() const {
  if (usedRows >= 0) return usedRows;
  int n = 0;
  for (const auto& r : rows)
    for (const auto& c : r)
      if (!c.empty()) {
        n++;
        break;
      }
  return n;
}

int Control::selectedRow() const {
  for (int i = 0; i < static_cast<int>(selected.size()); ++i)
    if (selected[i]) return i;
  return -1;
}

void Control::selectRow(int row, bool only) {
  selected.resize(rows.size(), false);
  if (only) std::fill(selected.begin(), selected.end(), false);
  if (row >= 0 && row < rowCount()) {
    selected[row] = true;
    focusedRow = row;
  }
}

int Control::rowsPerPage() const {
  int h = rect.height() - geometry.headerHeight;
  // A 100-pixel list with a 20-pixel header and 17-pixel rows shows 4 rows per page, and never
  // fewer than 1.
  return std::max(1, h / std::max(1, geometry.rowHeight));
}

bool Control::scrollsSideways() const {
  if (!scrollBars) return false;
  int total = 0;
  for (const auto& c : columns) total += c.width;
  // Rows taller than the list: a vertical scroll bar takes room beside them.
  const bool vertical = rowCount() * geometry.rowHeight > rect.height() - geometry.headerHeight;
  return total > rect.width() - (vertical ? kScrollBarExtent : 0);
}

Rect Control::rowRect(int row) const {
  Rect r;
  r.left = rect.left;
  r.right = rect.right;
  r.top = rect.top + geometry.headerHeight + (row - geometry.topIndex) * geometry.rowHeight;
  r.bottom = r.top + geometry.rowHeight;
  return r;
}

Rect Control::cellRect(int row, int col) const {
  Rect r = rowRect(row);
  int x = rect.left - geometry.scrollX;
  for (int c = 0; c < col && c < columnCount(); ++c) x += columns[c].width;
  r.left = x;
  r.right = x + (col < columnCount() ? columns[col].width : 0);
  return r;
}

void Control::hitTest(Point p, int& row, int& col) const {
  row = col = -1;
  if (!rect.contains(p) || p.y < rect.top + geometry.headerHeight) return;
  // With topIndex 3, a point 40 pixels below the header at rowHeight 17 lands on row 5.
  int r = geometry.topIndex + (p.y - rect.top - geometry.headerHeight) / std::max(1, geometry.rowHeight);
  if (r < 0 || r >= rowCount()) return;
  int x = rect.left - geometry.scrollX;
  for (int c = 0; c < columnCount(); ++c) {
    if (p.x >= x && p.x < x + columns[c].width) {
      row = r;
      col = c;
      return;
    }
    x += columns[c].width;
  }
  row = r;  // beyond the last column: the row, no column
}

void Control::ensureVisible(int row) {
  if (row < 0 || row >= rowCount()) return;
  int page = rowsPerPage();
  if (row < geometry.topIndex) geometry.topIndex = row;
  else if (row >= geometry.topIndex + page) geometry.topIndex = row - page + 1;
}

void Control::scrollBy(int dx, int dyPixels) {
  int total = 0;
  for (auto& c : columns) total += c.width;
  // The horizontal offset is clamped so the columns' right edge never goes left of the list's
  // right edge.
  geometry.scrollX = std::clamp(geometry.scrollX + dx, 0, std::max(0, total - rect.width()));
  // Vertical pixels round toward zero, so a 10-pixel step at row height 17 does not move.
  int rowsDelta = dyPixels / std::max(1, geometry.rowHeight);
  // A list without scroll bars follows another, which may show fewer rows.
  int maxTop = std::max(0, rowCount() - (scrollBars ? rowsPerPage() : 1));
  geometry.topIndex = std::clamp(geometry.topIndex + rowsDelta, 0, maxTop);
}

}  // namespace plat
