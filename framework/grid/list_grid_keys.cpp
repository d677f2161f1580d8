// CListGrid: keyboard navigation (the holder's pre-translate hook).
#include <algorithm>

#include "framework/grid/list_grid.h"
#include "framework/settings/settings_store.h"

namespace vemtra {

// A key moves the editor to cell (row, column). Shown: that cell becomes
// the current one. Out of view: the pointer's zone is the list. Too narrow
// to edit: with `narrowSelectsRow` its row is selected in the list instead
// (the zone is the list), else like any other failure the editing ends.
int CListGrid::EditCellByKey(int row, int column, bool narrowSelectsRow) {
  const int result = BeginCellEdit(row, column);
  if (result == begin_edit::Shown) {
    state_.currentRow = row;
    state_.currentColumn = column;
  } else if (result == begin_edit::NotVisible) {
    state_.mouseZone = zone::List;
  } else if (result == begin_edit::TooNarrow && narrowSelectsRow) {
    list().selectRow(row - 1);
    changedControl(list());
    state_.mouseZone = zone::List;
  } else {
    state_.mouseZone = zone::Outside;
    state_.editing = 0;
  }
  return result;
}

bool CListGrid::cellOpens(int row, int field) const {
  return profile_.column(field).editKind != 0 && (!hooks.cellHasPlace || hooks.cellHasPlace(row, field));
}

// Up while editing: the cell of the row above opens in the editor; at the
// first row, or when the cell cannot open, the editing ends.
void CListGrid::EditRowAbove(int col) {
  if (state_.currentRow < 2) {
    state_.mouseZone = zone::Outside;
    state_.editing = 0;
    return;
  }
  EditCellByKey(state_.currentRow - 1, col, false);
}

namespace vk = plat::vk;

bool CListGrid::PreTranslateKey(const plat::KeyEvent& key) {
  enterInEditor_ = false;
  if (key.key == 0) return false;  // typed characters are not key-downs
  if (state_.editing == 1 && key.key == vk::Return) {
    // Enter that did not come to an open editor (Tab or a lost focus closed
    // it, or the navigation stopped in a cell it could not open) reopens
    // nothing: the editing is over and Enter is the dialog's.
    const plat::Control* ed = editor();
    if (!ed || !ed->visible) state_.editing = 0;
  }
  if (state_.editing != 1) {
    if (key.key == vk::Return && CurrentRun().g_nEnterKeyAction != 0) {
      int focus = window_.focusId();
      if (focus == 0) return false;
      // A multi-line entry field takes Enter as a new line.
      const plat::Control* f = window_.find(focus);
      if (f && f->kind == plat::ControlKind::Edit && f->multiline) return false;
      if (CurrentRun().g_nEnterKeyAction == 1) window_.setFocus(window_.nextEntryField(focus));
      return true;
    }
    if (key.key == vk::Down) state_.downKey = 1;
    return false;
  }

  int k = key.key;
  if (k != vk::Tab && k != vk::Return && k != vk::Escape && k != vk::Up && k != vk::Down) return false;
  takeProposal_ = k == vk::Return;  // Enter takes a proposal as it stands
  enterInEditor_ = k == vk::Return;
  CommitCellEdit();
  takeProposal_ = false;
  state_.editClosed = 1;
  state_.mouseZone = zone::List;
  if (k == vk::Tab || k == vk::Escape) return false;
  if (!rowShape()) return columnShapeKey(k);

  const int records = profile_.records, fields = profile_.fields;
  int& row = state_.currentRow;
  int& col = state_.currentColumn;
  auto showRow = [this] {
    ClearFields();
    CopyRecordToFields(state_.currentRow, 0);
  };

  if (k == vk::Return) {
    int c = col;
    while (c < fields && !cellOpens(row, c + 1)) c++;
    col = c;
    if (c < fields) {
      if (BeginCellEdit(row, c + 1) == begin_edit::Shown) col = c + 1;
      else state_.mouseZone = zone::Outside;
      return false;
    }
    if (row == records) {
      state_.mouseZone = zone::List;
      state_.editing = 0;
      return true;
    }
    ClearFields();
    int first = 1;  // the next row's first cell that holds a value of the sheet
    while (hooks.cellHasPlace && first < fields && !cellOpens(row + 1, first)) first++;
    const int result = EditCellByKey(row + 1, first, true);
    if (result == begin_edit::Shown && profile_.wrapShowsRow) showRow();
    return result == begin_edit::TooNarrow;
  }

  if (k == vk::Up) {
    EditRowAbove(col);
    showRow();
    return true;
  }

  // Down
  if (row == records) {
    state_.mouseZone = zone::Outside;
    state_.editing = 0;
  } else {
    EditCellByKey(row + 1, col, false);
  }
  showRow();
  // The key was meant for the editor, which has nothing to do with it.
  return true;
}

bool CListGrid::columnShapeKey(int k) {
  const int records = profile_.records, fields = profile_.fields;
  int& row = state_.currentRow;
  int& col = state_.currentColumn;
  auto showColumn = [this] {
    ClearFields();
    CopyRecordToFields(0, state_.currentColumn);
  };
  if (k == vk::Return && CurrentRun().g_nGridEnterDirection == 1) k = vk::Down;

  if (k == vk::Return) {
    if (row < fields)
      while (row < fields && profile_.column(row + 1).editKind == 0) row++;
    if (col < records) {
      EnsureColumnVisible(col + 1);
      if (BeginCellEdit(row, col + 1) == begin_edit::Shown) {
        col = col + 1;
        showColumn();
      } else {
        state_.mouseZone = zone::Outside;
      }
      return false;
    }
    if (row == fields) {
      state_.mouseZone = zone::List;
      state_.editing = 0;
      return true;
    }
    int targetRow = row + 1;
    int targetCol = col;
    if (CurrentRun().g_nGridAtLastColumn == 1) {
      targetCol = 1;
      col = 1;
      EnsureColumnVisible(1);
    }
    const bool consumed = EditCellByKey(targetRow, targetCol, true) == begin_edit::TooNarrow;
    AlignLabelList();
    return consumed;
  }

  if (k == vk::Up) {
    EditRowAbove(col);
    AlignLabelList();
    return true;
  }

  // Down, and Enter going down
  AlignLabelList();
  if (profile_.columnKeys == ColumnKeys::SkipOnDown) {
    // Down passes the kind-0 item rows after the current one as Enter across
    // does; it stops before the end of the item table (or a negative kind).
    // Rows past the grid's fields hold no cells: Down then goes on as from
    // the last field row.
    const int from = row;
    for (const GridColumnDef* next = profile_.itemRow(row + 1); next && next->editKind == 0;
         next = profile_.itemRow(row + 1))
      row++;
    row = std::min(row, fields);
    // The rows passed over come into view, so that the next editable row
    // is at most one below the visible ones and opens like any other.
    if (row > from) scrollRowIntoView(row - 1);
  }
  if (row < fields) {
    EditCellByKey(row + 1, col, false);
  } else if (col >= records) {
    state_.mouseZone = zone::Outside;  // the last cell: no wrap
    state_.editing = 0;
  } else {
    int targetCol = col + 1;
    int targetRow = fields;
    if (CurrentRun().g_nGridAtLastRow == 1) {
      targetRow = 1;
      row = 1;
      if (profile_.columnKeys != ColumnKeys::Plain) scrollToTop();
    }
    EnsureColumnVisible(targetCol);
    const int result = EditCellByKey(targetRow, targetCol, true);
    if (result == begin_edit::Shown) showColumn();
    if (result == begin_edit::TooNarrow) return true;
  }
  AlignLabelList();
  return true;
}

void CListGrid::OnKeyDownGrid() {
  if (!rowShape()) {
    AlignLabelList();
    return;
  }
  if (state_.downKey == 1) {
    ClearFields();
    state_.currentRow = 0;
    state_.downKey = 0;
    // The fields show no stored record any more: add is on.
    if (profile_.addButton > 0) window_.enable(profile_.addButton, true);
  }
}

void CListGrid::OnSetFocusGrid() {
  if (!rowShape()) AlignLabelList();
}

void CListGrid::SetEnterDirection(int down) {
  if (down) OnEnterDown();
  else OnEnterAcross();
  window_.setCheck(profile_.enterAcrossRadio, down ? 0 : 1);
  window_.setCheck(profile_.enterDownRadio, down ? 1 : 0);
}

void CListGrid::OnEnterDown() {
  CurrentRun().g_nGridEnterDirection = 1;
  if (profile_.enterDownPicture > 0) window_.enable(profile_.enterDownPicture, true);
  if (profile_.enterAcrossPicture > 0) window_.enable(profile_.enterAcrossPicture, false);
}

void CListGrid::OnEnterAcross() {
  CurrentRun().g_nGridEnterDirection = 0;
  if (profile_.enterAcrossPicture > 0) window_.enable(profile_.enterAcrossPicture, true);
  if (profile_.enterDownPicture > 0) window_.enable(profile_.enterDownPicture, false);
}

}  // namespace vemtra
