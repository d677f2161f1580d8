// CListGrid: in-place cell editing, the pointer and the list's mouse notifications.
#include <algorithm>

#include "framework/grid/cursor_display.h"
#include "framework/grid/list_grid.h"
#include "framework/grid/grid_key_rules.h"
#include "platform/ui/backend.h"
#include "platform/ui/messages.h"

namespace vemtra {

namespace {
bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
}  // namespace

std::string CListGrid::GetDefaultCellText(int row, int column) {
  if (hooks.defaultCellText) return hooks.defaultCellText(row, column);
  return cellDefault(row, column);
}

bool CListGrid::hasCellDefault(int field) const {
  for (const CellDefault& d : profile_.cellDefaults)
    if (d.field == field) return true;
  return false;
}

// The profile's proposal for an empty cell (row-records: row = record).
std::string CListGrid::cellDefault(int row, int column) const {
  const int field = fieldOfCell(row, column);
  const int record = rowShape() ? row : column;
  for (const CellDefault& d : profile_.cellDefaults) {
    if (d.field != field) continue;
    if (d.copyAboveUnlessChecked == 0) return d.text;
    if (record >= 2 && window_.getCheck(d.copyAboveUnlessChecked) == 0) return Field(record - 1, field);
    return {};
  }
  return {};
}

// Row-records: the list scrolls sideways until the column stands whole in
// its visible width (beside the vertical scroll bar when the rows have
// one), or starts at its left edge when it is wider: the editor opens over
// the cell a person goes to, never over a column scrolled out of sight.
void CListGrid::scrollColumnIntoView(int listCol, bool verticalBar) {
  plat::Control& l = list();
  int start = 0;
  for (int c = 0; c < listCol; ++c) start += l.columns[c].width;
  const int width = l.columns[listCol].width;
  const int listWidth = state_.listWidth > 0 ? state_.listWidth : l.rect.width();
  const int visible = verticalBar ? listWidth - 20 - 3 : listWidth - 3;
  int x = l.geometry.scrollX;
  if (start < x || width > visible) x = start;
  else if (start + width > x + visible) x = start + width - visible;
  if (x != l.geometry.scrollX) l.scrollBy(x - l.geometry.scrollX, 0);
}

int CListGrid::BeginCellEdit(int row, int column) {
  auto done = [this](int result) {
    state_.editClosed = result;
    return result;
  };
  if (row < 1 || row > listRows() || column < 1 || column > listColumns()) return done(begin_edit::OutsideGrid);
  if (rowShape() && hooks.cellHasPlace && !hooks.cellHasPlace(row, column)) return done(begin_edit::NoPlace);
  plat::Control& l = list();
  int count = l.rowCount();
  int top = l.geometry.topIndex;
  int perPage = l.rowsPerPage();
  int r = row - 1;
  if (r >= count || r > top + perPage || r < top - 1) return done(begin_edit::NotVisible);
  int rowHeight = state_.rowHeight > 0 ? state_.rowHeight : l.geometry.rowHeight;
  if (r == top + perPage) l.scrollBy(0, rowHeight);
  else if (r == top - 1) l.scrollBy(0, -rowHeight);

  int field = fieldOfCell(row, column);
  int listCol = rowShape() ? ListColumnOf(column) : column - 1;
  plat::Control* ed = editor();
  if (listCol < 0 || listCol >= l.columnCount() || !ed) return done(begin_edit::TooNarrow);

  if (rowShape()) scrollColumnIntoView(listCol, count >= perPage);  // a record column: EnsureColumnVisible

  std::string text = l.cell(r, listCol);
  const bool proposed = text.empty() && (contains(profile_.defaultTextFields, field) || hasCellDefault(field));
  if (proposed) text = GetDefaultCellText(row, column);

  // The cell's bounds relative to the list, and the column's width.
  plat::Rect cell = l.cellRect(r, listCol);
  int left = cell.left - l.rect.left;
  int cellTop = cell.top - l.rect.top;
  int w = l.columns[listCol].width;
  int listWidth = state_.listWidth > 0 ? state_.listWidth : l.rect.width();
  // Never under the vertical scroll bar, never past the column's right edge.
  int limit = count >= perPage ? listWidth - 20 - 3 : listWidth - 3;
  limit = std::min(limit, left + w);
  if (left < 0) left = 0;
  if (left + w > limit) w = limit - left;
  if (w < 5) return done(begin_edit::TooNarrow);
  if (!rowShape() && profile_.column(field).editKind < 0) return done(begin_edit::Shown);

  plat::Rect listRect = state_.listRect.width() > 0 ? state_.listRect : l.rect;
  int x = listRect.left + 3 + left;
  int y = listRect.top + cellTop;
  ed->rect = {x, y, x + w, y + cell.height()};
  window_.backend().setCursorPos(window_.clientToScreen({x + 1, y + 1}));
  window_.setTextSilently(profile_.editorId, text);
  // A proposed key starts the next record (a next depth, a next sieve);
  // any other proposal in an unused record waits for typing.
  const bool keyCell = profile_.keyKind != KeyKind::None && field == profile_.keyField;
  const bool unusedRecord = !IsRecordUsed(rowShape() ? row : column);
  proposalEdits_ = proposed && !text.empty() && unusedRecord && !keyCell ? ed->personEdits : -1;
  proposedEdits_ = proposed && !text.empty() ? ed->personEdits : -1;
  if (hooks.editStarted) hooks.editStarted(row, column, text);
  state_.editorRect = ed->rect;
  ed->visible = true;
  changedControl(*ed);
  changedControl(l);
  window_.setFocus(profile_.editorId);
  state_.mouseZone = zone::Editor;
  return done(begin_edit::Shown);
}

void CListGrid::CommitCellEdit() {
  if (state_.editing == 0) return;
  // Only an editor that is shown holds a typed text: after a refused begin
  // the editor is hidden and empty, and committing it would blank the cell.
  // Hiding it first also keeps the commit from running twice when the focus
  // change below reports the editor's loss of focus again.
  plat::Control* ed = editor();
  if (!ed || !ed->visible) return;
  SetCursorVisible(1);
  std::string text = ed->text;
  ed->text.clear();
  ed->visible = false;
  changedControl(*ed);
  // A proposal nobody typed into is looking, unless Enter took it: the
  // empty cell stays empty and no record is made up.
  const bool untypedProposal = proposalEdits_ >= 0 && ed->personEdits == proposalEdits_ && !takeProposal_;
  const bool proposalAsItStands = proposedEdits_ >= 0 && ed->personEdits == proposedEdits_;
  proposalEdits_ = -1;
  proposedEdits_ = -1;
  int row = state_.currentRow, column = state_.currentColumn;
  const bool inList = !untypedProposal && row >= 1 && row <= listRows() && column >= 1 && column <= listColumns();
  // A key the entry field would refuse is told, and the cell keeps its text.
  if (inList && IsKeyField(profile_, rowShape() ? column : row)) text = KeyText(text);
  if (inList && cellKeyAccepted(rowShape() ? column : row, text)) {
    // A proposal taken as it stands is entered as if typed.
    if (proposalAsItStands) ed->proposals++;
    const int record = rowShape() ? row : column, field = rowShape() ? column : row;
    const std::string before = Field(record, field);
    SetField(record, field, text);
    // An editor left with the cell's text as it was changed nothing.
    if (Field(record, field) != before) state_.changed = 1;
    // A cell of the record the fields are on edited in place is its own.
    if (ownTextsNoted(record)) noteOwnTexts(record);
    CopyRecordToFields(row, column);
    RefreshUsedCount();
  }
  window_.setFocus(profile_.listId);
}

void CListGrid::TakeEditedCell() {
  if (state_.editing == 0) return;
  CommitCellEdit();
  state_.editClosed = 1;
}

void CListGrid::OnSetFocusCellEdit() {
  state_.mouseZone = zone::Editor;
  SetCursorVisible(0);
}

void CListGrid::OnKillFocusCellEdit() {
  CommitCellEdit();
  state_.editClosed = 1;
}

void CListGrid::OnLButtonDown() {
  if (state_.editing == 1) {
    CommitCellEdit();
    state_.editClosed = 1;
    state_.editing = 0;
  }
}

void CListGrid::OnSetCursor(plat::Point p) {
  plat::Control& l = list();
  if (state_.editClosed != 0) {
    if (!state_.listRect.contains(p)) {
      state_.editing = 0;
      SetCursorVisible(1);
    }
    return;
  }
  auto closeEditor = [&] {
    window_.setFocus(profile_.listId);  // the editor's loss of focus commits
    CommitCellEdit();                   // (nothing left to do when it already did)
    state_.editing = 0;
  };
  if (state_.editorRect.contains(p)) {
    state_.mouseZone = zone::Editor;
    state_.rememberedTop = l.geometry.topIndex;
  } else if (state_.listRect.contains(p)) {
    SetCursorVisible(1);
    state_.mouseZone = zone::List;
    if (l.geometry.topIndex != state_.rememberedTop) {  // scrolled by wheel or scroll bar
      state_.rememberedTop = l.geometry.topIndex;
      closeEditor();
    }
  } else if (state_.frameRect.contains(p)) {
    SetCursorVisible(1);
    state_.mouseZone = zone::Outside;
  } else {
    SetCursorVisible(1);
    state_.mouseZone = zone::Outside;
    state_.editClosed = 1;
    closeEditor();
  }
}

void CListGrid::OnMouseMove(plat::Point) {
  if (!rowShape()) AlignLabelList();
}

void CListGrid::OnClickGrid(const plat::NotifyInfo& info) {
  plat::Control& l = list();
  if (rowShape()) {
    int sel = GetSelectedRow();
    bool wasEditing = state_.editing == 1;
    if (wasEditing) state_.editClosed = 1;
    clickKeptEntry_ = sel >= 0 && sel < profile_.records && KeepEntryOnClick(sel + 1);
    if (clickKeptEntry_) {
      // The clicked row is not shown: the selection stays with the entry's row.
      std::fill(l.selected.begin(), l.selected.end(), false);
      if (state_.currentRow >= 1 && state_.currentRow <= profile_.records) l.selectRow(state_.currentRow - 1);
      changedControl(l);
    } else if (sel >= profile_.records) {
      // A row loaded beyond the grid's rows is shown and written, never worked on.
      deselectRow(sel);
      state_.currentRow = 0;
    } else if (sel >= 0) {
      // Add is off while a stored record is shown (a holder may say more
      // as the record is shown).
      if (profile_.addButton > 0) window_.enable(profile_.addButton, !IsRecordUsed(sel + 1));
      state_.currentRow = sel + 1;
      CopyRecordToFields(state_.currentRow, 0);
    } else if (wasEditing && state_.currentRow >= 1 && state_.currentRow <= profile_.records) {
      l.selectRow(state_.currentRow - 1);
      changedControl(l);
    }
    state_.editing = 0;
    return;
  }
  AlignLabelList();
  int hitRow = -1, hitCol = -1;
  l.hitTest(info.point, hitRow, hitCol);
  if (hitCol < 0 && info.point == plat::Point{}) hitCol = info.col;
  clickKeptEntry_ = KeepEntryOnClick(hitCol + 1);
  if (clickKeptEntry_) {
    // The fields keep the entry and the column they belong to stays current.
    if (int sel = GetSelectedRow(); sel >= 0) deselectRow(sel);
    state_.editing = 0;
    return;
  }
  state_.currentColumn = hitCol + 1;
  ClearFields();
  int sel = GetSelectedRow();
  if (sel < 0) {
    state_.currentRow = 0;
  } else {
    state_.currentRow = sel + 1;
    deselectRow(sel);  // the column grid never shows a row selection
  }
  CopyRecordToFields(0, state_.currentColumn);
  UpdateAddButton();
  if (hooks.afterClick) hooks.afterClick();
  changedControl(l);  // the column highlight moves
  state_.editing = 0;
}

void CListGrid::OnDblClkGrid(const plat::NotifyInfo& info) {
  if (clickKeptEntry_) {  // its click kept the entry: no cell is opened over it
    clickKeptEntry_ = false;
    return;
  }
  if (info.row < 0) {
    ClearFields();
    return;
  }
  if (rowShape() && info.row >= profile_.records) return;  // a row beyond the grid's rows
  int field;
  if (rowShape()) {
    field = 0;
    for (int f = 1; f <= profile_.fields; ++f)
      if (ListColumnOf(f) == info.col) field = f;
  } else {
    field = info.row + 1;
  }
  if (rowShape() && field > 0 && hooks.cellHasPlace && !hooks.cellHasPlace(info.row + 1, field)) return;
  if (profile_.dblClickNeedsEditKind && profile_.column(field).editKind <= 0) {
    const auto& more = profile_.moreMessageFields;
    if ((profile_.messageField > 0 && field == profile_.messageField) ||
        (field > 0 && std::find(more.begin(), more.end(), field) != more.end()))
      plat::messageBox(profile_.messageFieldNumber);
    return;
  }
  deselectRow(info.row);
  state_.currentColumn = rowShape() ? field : info.col + 1;
  state_.editing = 1;
  state_.currentRow = info.row + 1;
  BeginCellEdit(state_.currentRow, state_.currentColumn);
}

unsigned CListGrid::OnCustomDrawGrid(int subitem) const {
  return subitem + 1 == state_.currentColumn ? kCurrentColumnColour : kWindowColour;
}

}  // namespace vemtra
