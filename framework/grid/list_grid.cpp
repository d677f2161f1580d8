// CListGrid: model, start-up, cell primitives, records by number, OK and Cancel.
#include "framework/grid/list_grid.h"
#include "framework/grid/grid_key_rules.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "framework/settings/settings_store.h"
#include "platform/ui/backend.h"
#include "platform/ui/messages.h"

namespace vemtra {

namespace {

// A list cell's text where it stands ("" beyond the list), for the loops
// over every cell.
const std::string& cellAt(const plat::CellRows& rows, int row, int column) {
  // A shared empty string is returned by reference for any cell that does not exist, so callers
  // may keep the reference. A negative row or column, a row past the list, or a column past that
  // row's cells all read as "".
  static const std::string none;
  if (row < 0 || row >= static_cast<int>(rows.size()) || column < 0) return none;
  const auto& cells = rows[static_cast<size_t>(row)];
  return column < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(column)] : none;
}

// A row counts as used when any of the list's columns holds text. Rows shorter than columnCount()
// read as empty through cellAt. Program texts are not told apart here, so GetLastUsedRow uses this
// only when the profile has none.
bool rowUsed(const plat::Control& l, int row) {
  for (int c = 0; c < l.columnCount(); ++c)
    if (!cellAt(l.rows, row, c).empty()) return true;
  return false;
}

}  // namespace

// A field outside 1..columns.size() gets a default entry with edit kind 0 and control 0. Callers
// therefore treat it as a field that is not bound and not edited in place.
const GridColumnDef& GridProfile::column(int field) const {
  static const GridColumnDef empty{};
  if (field < 1 || field > static_cast<int>(columns.size())) return empty;
  return columns[field - 1];
}

// Rows 1..fields come from column(), which may be the default entry when columns is shorter than
// fields. The formItems follow them: with fields = 5 and two form items, row 6 is formItems[0],
// row 7 is formItems[1], and row 8 is nullptr.
const GridColumnDef* GridProfile::itemRow(int row) const {
  if (row < 1) return nullptr;
  if (row <= fields) return &column(row);
  const int extra = row - fields;
  return extra <= static_cast<int>(formItems.size()) ? &formItems[extra - 1] : nullptr;
}

// Records up to plainUpTo get a padded number, later ones get a bracketed number. With count 3 and
// plainUpTo 2 the headings are " 1", " 2" and " (3)". The 24-byte buffer holds any int in either
// format.
std::vector<std::string> NumberedHeadings(int count, int plainUpTo) {
  std::vector<std::string> headings;
  for (int k = 1; k <= count; ++k) {
    char text[24];
    std::snprintf(text, sizeof text, k <= plainUpTo ? " %2d" : " (%d)", k);
    headings.push_back(text);
  }
  return headings;
}

namespace {
// Every grid alive, in the order they were made (GridsOf).
std::vector<CListGrid*>& LiveGrids() {
  // A function-local static registry holds the grids without owning them. The constructor appends
  // each grid and the destructor erases it, so a destroyed grid never stays listed.
  static std::vector<CListGrid*> grids;
  return grids;
}
}  // namespace

// Holders are compared by address, not by content. The result keeps the order in which the grids
// were made.
std::vector<CListGrid*> CListGrid::GridsOf(const plat::Window& holder) {
  std::vector<CListGrid*> out;
  for (CListGrid* g : LiveGrids())
    if (&g->holder() == &holder) out.push_back(g);
  return out;
}

// listColumns_ maps a field number to its list column: slot 0 is unused and -1 means no column.
// Only the row shape fills it. With unboundColumns, field f gets column f-1. Otherwise only bound
// fields get consecutive columns: controls {10, 0, 12} give fields 1→0, 2→-1 and 3→1, matching the
// order in which CreateGrid inserts columns.
CListGrid::CListGrid(plat::Window& holder, const GridProfile& profile) : window_(holder), profile_(profile) {
  LiveGrids().push_back(this);
  listColumns_.assign(static_cast<size_t>(std::max(profile_.fields, 0)) + 1, -1);
  if (rowShape()) {
    int col = 0;
    for (int f = 1; f <= profile_.fields; ++f) {
      if (profile_.unboundColumns) listColumns_[static_cast<size_t>(f)] = f - 1;
      else if (profile_.column(f).controlId > 0) listColumns_[static_cast<size_t>(f)] = col++;
    }
  }
  // The staged slots are sized before the handlers are bound, so a handler that runs early already
  // finds every slot the profile names.
  state_.staged.assign(stagedSize(), std::string());
  bindHandlers();
  // The pointer's moves over the holder and clicks on its background.
  pointerToken_ = window_.addPointerListener({[this](plat::Point p) {
                                                OnSetCursor(p);
                                                OnMouseMove(p);
                                              },
                                              [this](plat::Point) { OnLButtonDown(); }});
  // The window widened what it shows after the start-up took the list's
  // place: the grid takes it again.
  layoutToken_ = window_.addLayoutListener([this] { TakeListPlace(); });
}

// The listeners are removed and the registry entry erased, so no callback or GridsOf result can
// reach this grid after it is gone.
CListGrid::~CListGrid() {
  window_.removePointerListener(pointerToken_);
  window_.removeLayoutListener(layoutToken_);
  auto& grids = LiveGrids();
  grids.erase(std::remove(grids.begin(), grids.end(), this), grids.end());
}

// Found once: a window's controls stay where they are until it goes, and
// every cell read or written goes through here.
plat::Control& CListGrid::list() const {
  // The list is looked up on first use and cached; the later lookups skip the window search.
  if (!list_) list_ = &window_.item(profile_.listId);
  return *list_;
}

// Only the column-records shape has a label list, and even there find may return null. Every
// caller checks the result before using it.
plat::Control* CListGrid::labelList() const {
  return rowShape() ? nullptr : window_.find(profile_.labelListId);
}

// The editor may be absent from the window, so callers get a pointer that can be null.
plat::Control* CListGrid::editor() const { return window_.find(profile_.editorId); }

// Slots 0..fields, and room for every field number the profile names.
size_t CListGrid::stagedSize() const {
  // The staged record needs room for the highest field number used anywhere: the fields, either
  // key field, the item-data field and every key rule's field, plus slot 0. For example, fields 4,
  // keyField2 2 and itemDataField 6 give 7 slots. If every number is zero or negative, the result
  // is 1.
  int n = std::max({profile_.fields, profile_.keyField, profile_.keyField2, profile_.itemDataField});
  for (const auto& rule : profile_.keyRules) n = std::max(n, rule.field);
  return static_cast<size_t>(std::max(n, 0)) + 1;
}

// The two shapes swap list rows and list columns: row-records have one list row per record,
// column-records have one list row per field.
int CListGrid::listRows() const { return rowShape() ? profile_.records : profile_.fields; }
int CListGrid::listColumns() const { return rowShape() ? profile_.fields : profile_.records; }

int CListGrid::fieldOfCell(int row, int column) const { return rowShape() ? column : row; }

// The profile's firstField wins if set. Otherwise the first column with a positive control is
// used, and 0 means no bound field exists.
int CListGrid::firstFieldId() const {
  if (profile_.firstField) return profile_.firstField;
  for (const auto& c : profile_.columns)
    if (c.controlId > 0) return c.controlId;
  return 0;
}

void CListGrid::changedControl(plat::Control& c) const { window_.backend().controlChanged(window_, c); }

// The list and the editor get their notifications here. Buttons and radios are bound only when
// their id is positive. The add button runs the reading add when the profile asks for it. The
// kill-focus sync goes to syncFields, or to every bound field when that list is empty, and each
// handler is passed its own control id.
void CListGrid::bindHandlers() {
  using plat::Notify;
  using plat::NotifyInfo;
  plat::Window& w = window_;
  w.bind(profile_.listId, Notify::Click, [this](const NotifyInfo& i) { OnClickGrid(i); });
  w.bind(profile_.listId, Notify::DblClick, [this](const NotifyInfo& i) { OnDblClkGrid(i); });
  w.bind(profile_.listId, Notify::KeyDown, [this](const NotifyInfo&) { OnKeyDownGrid(); });
  w.bind(profile_.listId, Notify::SetFocus, [this](const NotifyInfo&) { OnSetFocusGrid(); });
  w.bind(profile_.editorId, Notify::SetFocus, [this](const NotifyInfo&) { OnSetFocusCellEdit(); });
  w.bind(profile_.editorId, Notify::KillFocus, [this](const NotifyInfo&) { OnKillFocusCellEdit(); });
  auto button = [&](int id, void (CListGrid::*fn)()) {
    if (id > 0) w.bind(id, Notify::Click, [this, fn](const NotifyInfo&) { (this->*fn)(); });
  };
  button(profile_.addButton, profile_.readingAdd ? &CListGrid::OnButtonAddReading : &CListGrid::OnButtonAdd);
  button(profile_.overwriteButton, &CListGrid::OnButtonOverwrite);
  button(profile_.deleteButton, &CListGrid::OnButtonDelete);
  button(profile_.movePrevButton, &CListGrid::OnButtonMovePrev);
  button(profile_.moveNextButton, &CListGrid::OnButtonMoveNext);
  if (profile_.bindFieldSync) {
    std::vector<int> ids = profile_.syncFields;
    if (ids.empty())
      for (const auto& c : profile_.columns)
        if (c.controlId > 0) ids.push_back(c.controlId);
    for (int id : ids) w.bind(id, Notify::KillFocus, [this, id](const NotifyInfo&) { OnKillFocusField(id); });
  }
  button(profile_.enterDownRadio, &CListGrid::OnEnterDown);
  button(profile_.enterAcrossRadio, &CListGrid::OnEnterAcross);
}

// ---- start-up -------------------------------------------------------------

void CListGrid::StartUp(const GridRecords& records) {
  // The order matters. CreateGrid sets loading_, so LoadRecords writes the sheet's texts raw and
  // may append rows. FinishStartUp then pads the list, reports what was cut and clears loading_.
  CreateGrid();
  LoadRecords(records);
  FinishStartUp();
}

// The list is rebuilt from nothing: columns, rows, horizontal scroll and item data. In the row
// shape, columns are inserted in columns order and skip unbound fields unless unboundColumns is
// set, which matches the numbering built in the constructor.
void CListGrid::CreateGrid() {
  plat::Control& l = list();
  l.gridLines = true;
  l.fullRowSelect = true;
  l.columns.clear();
  l.deleteAllRows();
  l.geometry.scrollX = 0;
  itemData_.clear();
  if (rowShape()) {
    int index = 0;
    for (const auto& c : profile_.columns) {
      if (c.controlId <= 0 && !profile_.unboundColumns) continue;
      InsertColumn(index, c.width, c.header);
      // The column shows the values of its entry field.
      plat::ListColumn& column = l.columns[static_cast<size_t>(index++)];
      // The widest text is copied to the column. It is copied to the entry field only when the
      // field has none of its own, so the field's own setting wins.
      column.widestText = c.widest;
      if (c.controlId <= 0) continue;
      column.sources = {c.controlId};
      if (plat::Control* field = window_.find(c.controlId); field && field->widestText.empty())
        field->widestText = c.widest;
    }
  } else {
    // The column being worked on is coloured as the grid says.
    l.columnColour = [this](int column) { return OnCustomDrawGrid(column); };
    // Each record's column shows the values of every entry field.
    std::vector<int> fields;
    for (const auto& c : profile_.columns)
      if (c.controlId > 0) fields.push_back(c.controlId);
    for (int k = 0; k < profile_.records; ++k) {
      std::string heading = k < static_cast<int>(profile_.recordHeadings.size()) ? profile_.recordHeadings[k] : "";
      InsertColumn(k, profile_.recordWidth, heading);
      l.columns[static_cast<size_t>(k)].sources = fields;
    }
    // The label list has one column and one row per field, showing that field's header, so each
    // label stands beside its field row in the data list.
    if (plat::Control* labels = labelList()) {
      labels->gridLines = true;
      labels->fullRowSelect = true;
      labels->scrollBars = false;  // it scrolls with the data
      labels->columns = {{profile_.labelHeading, profile_.labelWidth}};
      labels->deleteAllRows();
      for (int f = 1; f <= profile_.fields; ++f) {
        labels->insertRow(f - 1);
        labels->setCell(f - 1, 0, profile_.column(f).header);
      }
      changedControl(*labels);
    }
    // The form's captions of the entry fields, from the item table.
    for (const GridCaption& c : profile_.captions)
      if (c.controlId > 0 && window_.has(c.controlId)) window_.setText(c.controlId, c.text);
  }
  // Column-records: the field rows exist from the start, all blank. Row-records:
  // the holder fills rows from the top (LoadRecords, SetCell), FinishStartUp pads.
  if (!rowShape())
    while (l.rowCount() < listRows()) {
      l.insertRow(l.rowCount());
      itemData_.emplace_back();
    }
  // The label list's rows end where the data list's do: above the data
  // list's horizontal scroll bar, so each label stays beside its row.
  if (plat::Control* labels = labelList()) {
    // The label list's bottom is only ever lowered, never raised. It stops at the data list's
    // bottom, minus the scroll-bar height when the data list scrolls sideways.
    const int rowsBottom = l.rect.bottom - (l.scrollsSideways() ? plat::kScrollBarExtent : 0);
    if (labels->rect.bottom > rowsBottom) {
      labels->rect.bottom = rowsBottom;
      changedControl(*labels);
    }
  }
  // Resetting state_ empties staged, so the staged slots are sized again. refusedInserts_ starts
  // at zero for this load.
  state_ = GridState{};
  state_.staged.assign(stagedSize(), std::string());
  loading_ = true;
  refusedInserts_ = 0;
  changedControl(l);
}

void ReportRecordsNotShown(int total, int shown) {
  // The message gives the total, the number shown and the difference. For example, 120 records in
  // 100 rows reports 100 shown and 20 that an OK would lose.
  std::string text = "データが表に入りきりません. (" + std::to_string(total) + " 件中 " + std::to_string(shown) +
                     " 件を表示)\n表示されていない " + std::to_string(total - shown) +
                     " 件は、OK で保存すると失われます. 保存しない場合はキャンセルしてください.";
  plat::messageBoxText(text);
}

void ReportRecordsWithoutNumberKey(int dropped, const std::string& keyLabel) {
  // The message names the key label and the count of records whose key is not a number, then warns
  // that OK would lose them.
  plat::messageBoxText(keyLabel + "が数値でないデータが " + std::to_string(dropped) +
                       " 件あります.\n表示されていないデータは、OK で保存すると失われます. "
                       "保存しない場合はキャンセルしてください.");
}

void CListGrid::reportOverflow(int total, int shown) {
  // Noting droppedOnLoad stops FinishStartUp from reporting the same overflow a second time.
  state_.droppedOnLoad = total - shown;
  ReportRecordsNotShown(total, shown);
}

// shown is every record when the row shape keeps extra records, and otherwise at most
// profile.records. Records are written through SetField while loading_ holds. The function returns
// true only when nothing was cut.
bool CListGrid::LoadRecords(const GridRecords& records) {
  int total = static_cast<int>(records.size());
  int shown = profile_.keepExtraRecords && rowShape() ? total : std::min(total, profile_.records);
  plat::Control& l = list();
  if (rowShape())
    while (l.rowCount() < shown) {
      l.insertRow(l.rowCount());
      itemData_.emplace_back();
    }
  for (int r = 1; r <= shown; ++r) {
    const auto& rec = records[r - 1];
    // A record may be given with slot 0 unused (fields + 1 texts) or from field 1.
    int offset = static_cast<int>(rec.size()) == profile_.fields + 1 ? 1 : 0;
    for (int f = 1; f <= profile_.fields; ++f) {
      int i = f - 1 + offset;
      if (i < static_cast<int>(rec.size())) SetField(r, f, rec[i]);
    }
  }
  if (total > shown) reportOverflow(total, shown);
  RefreshUsedCount();
  return total == shown;
}

// A holder may have inserted rows past the fixed size during the load. Each such row with any text
// counts as a refused insert, and then the list is cut back to profile.records.
void CListGrid::FinishStartUp() {
  plat::Control& l = list();
  // Rows a holder inserted beyond the fixed size: never cut silently.
  if (rowShape() && l.rowCount() > profile_.records && !profile_.keepExtraRecords) {
    int extra = 0;
    for (int r = profile_.records; r < l.rowCount(); ++r)
      for (const auto& cell : l.rows[r])
        if (!cell.empty()) {
          extra++;
          break;
        }
    refusedInserts_ += extra;
    while (l.rowCount() > profile_.records) {
      l.deleteRow(l.rowCount() - 1);
      if (!itemData_.empty()) itemData_.pop_back();
    }
  }
  // The list is padded to its full row count. With keepExtraRecords, rows beyond the count stay.
  // The item data is then sized to match the rows exactly.
  while (l.rowCount() < listRows()) {
    l.insertRow(l.rowCount());
    itemData_.emplace_back();
  }
  itemData_.resize(l.rowCount());
  // Refused inserts are reported only when LoadRecords has not already reported. The used count
  // plus the refused inserts is given as the total.
  if (refusedInserts_ > 0 && state_.droppedOnLoad == 0) {
    int used = UsedRecordCount();
    reportOverflow(used + refusedInserts_, used);
  }
  // From here on, SetCell answers a refused insert with a message instead of counting it silently.
  loading_ = false;

  TakeListPlace();
  state_.rowHeight = l.geometry.rowHeight;
  state_.rememberedTop = l.geometry.topIndex;
  state_.mouseZone = zone::Initial;
  state_.editClosed = 1;
  state_.editing = 0;
  state_.askDelete = 1;
  state_.askMove = 1;
  state_.changed = 0;
  state_.downKey = 0;
  state_.fieldsCleared = 0;
  state_.shownRecord = 0;
  forgetEntryRecords();
  own_ = {};
  windowFields_.Note(window_, [this](int id) { return IsEntryField(id); });
  SetStageLabels();
  // The current row is the first one after the last used row. For example, with 10 records and row
  // 4 the last used, row 5 becomes current and selectRow(4) selects it, since that call is
  // 0-based. When the last row is used, no row is current.
  if (rowShape()) {
    state_.currentColumn = 1;
    int n = GetLastUsedRow();
    if (n > profile_.records - 1) {
      state_.currentRow = 0;
    } else {
      state_.currentRow = n + 1;
      l.selectRow(n);
    }
  } else {
    state_.currentRow = 1;
    // A stage dialog starts on column 1 only when it is empty; a form view
    // as its profile says.
    const bool always = formViewColumns() && profile_.startColumn == StartColumn::First;
    // A column-records grid starts on column 1 when it is empty, or when it is a form view with
    // StartColumn::First. Otherwise no column is current.
    state_.currentColumn = always || GetLastUsedColumn() == 0 ? 1 : 0;
  }
  RefreshUsedCount();
  changedControl(l);
  // The Enter direction kept in the run state is applied again whenever the profile names the
  // radios.
  if (profile_.enterDownRadio > 0) SetEnterDirection(CurrentRun().g_nGridEnterDirection);
}

// ---- cell primitives ------------------------------------------------------

int CListGrid::SetCell(int row, int column, const std::string& text) {
  plat::Control& l = list();
  if (column == 0) {
    // The grid has a fixed size: an insert beyond it is refused.
    bool refused = row < 0 || row > l.rowCount() || l.rowCount() >= listRows();
    if (refused) {
      if (loading_) {
        refusedInserts_++;
        return 0;
      }
      if (profile_.insertFailShows4001) {
        plat::messageBox(4001);
        return 1;
      }
      plat::messageBox(901);
      return 0;
    }
    l.insertRow(row);
    // The item data gets a blank entry at the same position, so every later row keeps its own item
    // data.
    itemData_.insert(itemData_.begin() + std::min<size_t>(row, itemData_.size()), std::string());
    l.setCell(row, 0, text);
    changedControl(l);
    return 1;
  }
  return SetCellText(row, column, text);
}

int CListGrid::SetCellText(int row, int column, const std::string& text) {
  plat::Control& l = list();
  // Writing outside the list returns 0 and leaves the list untouched.
  if (row < 0 || row >= l.rowCount() || column < 0 || column >= l.columnCount()) return 0;
  l.setCell(row, column, text);
  changedControl(l);
  return 1;
}

// The combo's text is appended only to a non-empty text in the exponent field's column that holds
// no E or e. For example, "1.5" with combo "E-03" becomes "1.5E-03", while "2e4" stays as it is.
// The column compared is the field's list column in the row shape, or exponentField - 1 otherwise.
int CListGrid::SetCellWithExponent(int row, int column, const std::string& text) {
  const std::string exponent = window_.getText(profile_.exponentComboId);
  const int flowColumn = rowShape() ? ListColumnOf(profile_.exponentField) : profile_.exponentField - 1;
  if (profile_.exponentField > 0 && column == flowColumn && !text.empty() &&
      text.find_first_of("Ee") == std::string::npos)
    return SetCellText(row, column, text + exponent);
  return SetCellText(row, column, text);
}

std::string CListGrid::CellText(int row, int column) const { return list().cell(row, column); }

// The list's, frame's and editor's rectangles are recorded for the pointer and editor handling.
// The frame and editor are optional. Without a list, the state keeps its old rectangles.
void CListGrid::TakeListPlace() {
  const plat::Control* l = window_.find(profile_.listId);
  if (!l) return;
  state_.listRect = l->rect;
  state_.listWidth = l->rect.width();
  if (const plat::Control* frame = window_.find(profile_.frameId)) state_.frameRect = frame->rect;
  if (const plat::Control* ed = editor()) state_.editorRect = ed->rect;
}

int CListGrid::InsertColumn(int index, int width, const std::string& header) {
  plat::Control& l = list();
  // The index is clamped into the existing columns. Each row long enough gets an empty cell at the
  // index, so the cells after it keep their columns.
  index = std::clamp(index, 0, l.columnCount());
  l.columns.insert(l.columns.begin() + index, plat::ListColumn{header, width});
  l.cellsChanging();
  for (auto& r : l.rows)
    if (static_cast<int>(r.size()) >= index) r.insert(r.begin() + index, std::string());
  changedControl(l);
  return 1;
}

int CListGrid::GetSelectedRow() const { return list().selectedRow(); }

// The result is 1-based, with 0 meaning no used row. When the profile has program texts, a row
// counts only if it holds a real entry (recordUsed), so rows holding only the program's starting
// numbers are passed over.
int CListGrid::GetLastUsedRow() const {
  const plat::Control& l = list();
  if (holdsProgramTexts()) {
    const std::vector<int> cells = fieldCells();
    for (int r = l.rowCount(); r >= 1; --r)
      if (recordUsed(l.rows, cells, r)) return r;
    return 0;
  }
  for (int r = l.rowCount(); r >= 1; --r)
    if (rowUsed(l, r - 1)) return r;
  return 0;
}

// The scan runs from the last record column back to the first, bounded by both the record count
// and the list's columns. A column counts as used at the first field row that holds text.
int CListGrid::GetLastUsedColumn() const {
  const plat::Control& l = list();
  if (holdsProgramTexts()) {
    const std::vector<int> cells = fieldCells();
    for (int k = std::min(profile_.records, l.columnCount()); k >= 1; --k)
      if (recordUsed(l.rows, cells, k)) return k;
    return 0;
  }
  for (int k = std::min(profile_.records, l.columnCount()); k >= 1; --k)
    for (int f = 1; f <= profile_.fields; ++f)
      if (!cellAt(l.rows, f - 1, k - 1).empty()) return k;
  return 0;
}

// In the column shape, or with no row selected, the function only clears the current row and
// returns 0.
int CListGrid::DeleteSelectedRow() {
  plat::Control& l = list();
  int sel = GetSelectedRow();
  if (sel < 0 || !rowShape()) {
    state_.currentRow = 0;
    return 0;
  }
  l.deleteRow(sel);
  if (sel < static_cast<int>(itemData_.size())) itemData_.erase(itemData_.begin() + sel);
  // The row that moved up into the deleted position loses its selection and focus, so it does not
  // appear current.
  if (sel < l.rowCount()) {
    l.selected[sel] = false;
    if (l.focusedRow == sel) l.focusedRow = -1;
  }
  // The grid keeps its row count (rows loaded beyond it shrink back to it).
  if (!profile_.keepExtraRecords || l.rowCount() < profile_.records) {
    int at = std::min(profile_.records - 1, l.rowCount());
    l.insertRow(at);
    itemData_.insert(itemData_.begin() + std::min<size_t>(at, itemData_.size()), std::string());
  }
  state_.currentRow = 0;
  state_.shownRecord = 0;
  forgetEntryRecords();
  own_ = {};
  changedControl(l);
  RefreshUsedCount();
  return 1;
}

// The row is 0-based. Rows without item data read as "".
std::string CListGrid::ItemData(int row) const {
  return row >= 0 && row < static_cast<int>(itemData_.size()) ? itemData_[row] : std::string();
}

// Only a current row that is within the used rows, holds an entry and carries this item data
// counts.
bool CListGrid::CurrentRowHolds(const std::string& text) const {
  const int row = state_.currentRow;
  return row >= 1 && row <= GetLastUsedRow() && IsRecordUsed(row) && ItemData(row - 1) == text;
}

// Nothing changed in the control gives Unchanged. Otherwise the grid is marked changed and the
// leave step runs as if the focus had left the field. The record's own-text note is taken before
// that leave, so keepRecordText can keep the text as the record's own.
CListGrid::DialogText CListGrid::TakeDialogText(int id, const std::string& text, const std::function<void()>& leave) {
  if (!::vemtra::TakeDialogText(window_, id, text)) return DialogText::Unchanged;
  state_.changed = 1;
  const bool ownNoted = ownTextsNoted(state_.shownRecord);
  if (leave)
    leave();
  else
    OnKillFocusField(id);
  // A dialog's text is the record's own, not the next entry's typing.
  keepRecordText(fieldOfControl(id), ownNoted);
  if (text.empty()) return DialogText::Taken;
  // Taken where the record shown holds the text.
  const int record = rowShape() ? state_.currentRow : state_.currentColumn;
  const int field = fieldOfControl(id);
  bool held = false;
  // The held check reads the fields into staged, then puts the earlier staged texts back. The
  // check therefore leaves the staged record as it found it.
  if (field > 0 && record >= 1 && record <= LastUsedRecord() && IsRecordUsed(record)) {
    std::vector<std::string> kept = state_.staged;
    GetFieldTexts();
    held = recordHoldsStaged(record, field);
    state_.staged = std::move(kept);
  }
  return held ? DialogText::Taken : DialogText::Pending;
}

// The item data is grown to the list's row count only for a row that exists in the list. Rows past
// the list are ignored.
void CListGrid::SetItemData(int row, const std::string& text) {
  if (row < 0) return;
  if (row >= static_cast<int>(itemData_.size())) {
    if (row >= list().rowCount()) return;
    itemData_.resize(list().rowCount());
  }
  itemData_[row] = text;
}

// The row is 0-based. Both the row's selection and its focus are dropped.
void CListGrid::deselectRow(int row0) {
  plat::Control& l = list();
  if (row0 < 0 || row0 >= l.rowCount()) return;
  if (row0 < static_cast<int>(l.selected.size())) l.selected[row0] = false;
  if (l.focusedRow == row0) l.focusedRow = -1;
  changedControl(l);
}

// ---- records by number --------------------------------------------------------

int CListGrid::ListColumnOf(int field) const {
  // In the column shape this is always -1, since listColumns_ is filled only for row-records.
  return field < 1 || field > profile_.fields ? -1 : listColumns_[static_cast<size_t>(field)];
}

int CListGrid::RecordCount() const {
  // Only a row-records grid that keeps extra records can count beyond profile.records, by as many
  // rows as the list holds.
  if (!rowShape() || !profile_.keepExtraRecords) return profile_.records;
  return std::max(profile_.records, list().rowCount());
}

// For each field this gives its list column in the row shape, or its list row (f-1) in the column
// shape. A -1 for an unbound field reads as "" through cellAt.
std::vector<int> CListGrid::fieldCells() const {
  std::vector<int> cells(static_cast<size_t>(profile_.fields) + 1, -1);
  for (int f = 1; f <= profile_.fields; ++f) cells[static_cast<size_t>(f)] = rowShape() ? ListColumnOf(f) : f - 1;
  return cells;
}

const std::string& CListGrid::fieldText(const plat::CellRows& rows, const std::vector<int>& cells, int record,
                                        int field) const {
  static const std::string none;
  if (record < 1 || field < 1 || field > profile_.fields) return none;
  const int at = cells[static_cast<size_t>(field)];
  // The record number picks the row in the row shape and the column in the column shape. A record
  // past the list reads as "".
  return rowShape() ? cellAt(rows, record - 1, at) : cellAt(rows, at, record - 1);
}

std::string CListGrid::Field(int record, int field) const {
  if (record < 1 || record > RecordCount() || field < 1 || field > profile_.fields) return {};
  if (rowShape()) {
    int col = ListColumnOf(field);
    return col < 0 ? std::string() : CellText(record - 1, col);
  }
  return CellText(field - 1, record - 1);
}

int CListGrid::SetField(int record, int field, const std::string& text) {
  // While loading, a row-records grid that keeps extra records accepts any positive record number
  // and grows the list to reach it.
  const int limit = loading_ && rowShape() && profile_.keepExtraRecords ? record : RecordCount();
  if (record < 1 || record > limit || field < 1 || field > profile_.fields) return 0;
  int row, col;
  if (rowShape()) {
    row = record - 1;
    col = ListColumnOf(field);
    if (col < 0) return 0;
    plat::Control& l = list();
    while (loading_ && l.rowCount() < record) {  // filled from the top at start-up
      l.insertRow(l.rowCount());
      itemData_.emplace_back();
    }
  } else {
    row = field - 1;
    col = record - 1;
  }
  // The reload puts the sheet's texts into the cells as they stand: the
  // holder's cell setter (a sign rule, a check) is for entries.
  int written;
  // The loaded texts go in raw. After the load, the holder's setter is used first if set, then the
  // exponent rule, then plain text.
  if (loading_) written = SetCellText(row, col, text);
  else if (hooks.setCellText) written = hooks.setCellText(row, col, text);
  else if (profile_.exponentField > 0) written = SetCellWithExponent(row, col, text);
  else written = SetCellText(row, col, text);
  // (A load counts once, at its end: counting reads every cell.)
  if (!loading_) RefreshUsedCount();
  return written;
}

// The texts come back with slot 0 empty and fields 1..fields in their own slots. A record out of
// range gives all empty texts.
std::vector<std::string> CListGrid::Record(int record) const {
  std::vector<std::string> r(profile_.fields + 1);
  if (record < 1 || record > RecordCount()) return r;
  const plat::Control& l = list();
  const std::vector<int> cells = fieldCells();
  for (int f = 1; f <= profile_.fields; ++f) r[f] = fieldText(l.rows, cells, record, f);
  return r;
}

// Records 1..last used row are listed, including unused rows between them. Each record holds its
// texts 0-based, without the slot 0 that Record() has.
GridRecords CListGrid::UsedRows() const {
  GridRecords rows;
  const plat::Control& l = list();
  const std::vector<int> cells = fieldCells();
  for (int r = 1, last = GetLastUsedRow(), count = RecordCount(); r <= last; ++r) {
    std::vector<std::string>& record = rows.emplace_back(static_cast<size_t>(profile_.fields));
    for (int f = 1; f <= profile_.fields && r <= count; ++f)
      record[static_cast<size_t>(f - 1)] = fieldText(l.rows, cells, r, f);
  }
  return rows;
}

// IsEntry decides per field whether the text counts as an entry, so one entry is enough to make
// the record used.
bool CListGrid::recordUsed(const plat::CellRows& rows, const std::vector<int>& cells, int record) const {
  for (int f = 1; f <= profile_.fields; ++f)
    if (IsEntry(f, fieldText(rows, cells, record, f))) return true;
  return false;
}

bool CListGrid::IsRecordUsed(int record) const {
  return record >= 1 && record <= RecordCount() && recordUsed(list().rows, fieldCells(), record);
}

CListGrid::RecordsInUse CListGrid::RecordsToLastUsed() const { return RecordsToLastUsed(list().rows); }

// Every record up to the last used one is listed with its texts (0-based) and a flag saying
// whether it holds an entry.
CListGrid::RecordsInUse CListGrid::RecordsToLastUsed(const plat::CellRows& rows) const {
  const std::vector<int> cells = fieldCells();
  const int last = lastUsedRecord(rows, cells);
  RecordsInUse records;
  records.fields.resize(static_cast<size_t>(last));
  records.used.resize(static_cast<size_t>(last));
  for (int r = 1; r <= last; ++r) {
    std::vector<std::string>& fields = records.fields[static_cast<size_t>(r - 1)];
    fields.reserve(static_cast<size_t>(profile_.fields));
    bool used = false;
    for (int f = 1; f <= profile_.fields; ++f) {
      const std::string& text = fieldText(rows, cells, r, f);
      used = used || IsEntry(f, text);
      fields.push_back(text);
    }
    records.used[static_cast<size_t>(r - 1)] = used;
  }
  return records;
}

// The answer is true only when the number of records up to the last used one is the same and every
// text matches byte for byte. A record with a different number of fields fails.
bool CListGrid::RecordsAre(const GridRecords& fields) const {
  const plat::Control& l = list();
  const std::vector<int> cells = fieldCells();
  const int last = lastUsedRecord(l.rows, cells);
  if (last != static_cast<int>(fields.size())) return false;
  for (int r = 1; r <= last; ++r) {
    const std::vector<std::string>& seen = fields[static_cast<size_t>(r - 1)];
    if (static_cast<int>(seen.size()) != profile_.fields) return false;
    for (int f = 1; f <= profile_.fields; ++f)
      if (fieldText(l.rows, cells, r, f) != seen[static_cast<size_t>(f - 1)]) return false;
  }
  return true;
}

int CListGrid::lastUsedRecord(const plat::CellRows& rows, const std::vector<int>& cells) const {
  // A row-record beyond the list's rows holds nothing.
  const int held = static_cast<int>(rows.size());
  // Column-records start the search from the record count. Row-records start from the rows the
  // list holds, capped at profile.records unless extra records are kept.
  int last = !rowShape() ? profile_.records : profile_.keepExtraRecords ? held : std::min(profile_.records, held);
  while (last >= 1 && !recordUsed(rows, cells, last)) --last;
  return last;
}

// Every used record up to RecordCount is counted, including those after gaps.
int CListGrid::UsedRecordCount() const {
  const plat::Control& l = list();
  const std::vector<int> cells = fieldCells();
  int n = 0;
  for (int r = 1, count = RecordCount(); r <= count; ++r)
    if (recordUsed(l.rows, cells, r)) n++;
  return n;
}

void CListGrid::RefreshUsedCount() {
  if (rowShape()) return;  // the list counts its used rows itself
  list().usedRows = UsedRecordCount();
}

// ---- OK and Cancel -------------------------------------------------------------

void CListGrid::TrackPointer() { OnSetCursor(window_.screenToClient(window_.backend().cursorPos())); }

// The pointer is read now rather than at its last move. Editor becomes List, and any other zone
// becomes Outside.
void CListGrid::UpdateZoneForOk() {
  // The zone follows the pointer on every move; take its place now, so a
  // click on OK (the pointer over the button) is seen as outside the grid.
  TrackPointer();
  state_.mouseZone = state_.mouseZone == zone::Editor ? zone::List : zone::Outside;
}

bool CListGrid::EditingHoldsOk() {
  // The flag is read and reset on every call, so an Enter from the editor holds at most one OK.
  const bool enterInEditor = std::exchange(enterInEditor_, false);
  if (state_.editing != 1) return false;
  if (!enterInEditor && state_.editClosed != begin_edit::Shown) {
    // The editor is closed (the navigation stopped in a cell it could not
    // open, or the focus left it) and the press did not come from it.
    state_.editing = 0;
    return false;
  }
  // OK is held while the editor is open. With the pointer outside the grid, editing ends here, so
  // the next OK goes through.
  if (state_.mouseZone == zone::Outside) state_.editing = 0;
  return true;
}

bool CListGrid::OnOK() {
  UpdateZoneForOk();
  // false keeps the window open. When an entry is pending, question 132 is asked: Yes keeps the
  // window open to finish it, while No drops the typed record and goes on to the key check.
  if (EditingHoldsOk()) return false;
  const bool holderPending = hooks.holderEntryPending && hooks.holderEntryPending();
  if (!holderPending && EntryPending()) {
    const std::string word = hooks.pendingEntryWord ? hooks.pendingEntryWord() : std::string();
    if (plat::messageBox(132, word, plat::MsgButtons::YesNo) == plat::IDYES) return false;
    dropTypedRecord();  // closing without the entry: none of it stays in the grid
  }
  return CheckUsedRecordKeys();
}

int CListGrid::LastUsedRecord() const { return rowShape() ? GetLastUsedRow() : GetLastUsedColumn(); }

// Cancel asks only after a change and while at least one record is used.
bool CListGrid::CancelNeedsQuestion() const { return state_.changed == 1 && LastUsedRecord() >= 1; }

bool CListGrid::OnCancel(bool holderChanged) {
  // An open in-place edit is taken first, so its text counts toward the question. A refused
  // question keeps the window open and leaves the changed flag set.
  TakeEditedCell();
  if (!CancelConfirmed(holderChanged || CancelNeedsQuestion() || FieldsTyped())) return false;
  state_.changed = 0;
  return true;
}

// A field outside the column table is ignored.
void CListGrid::SetColumnEditKind(int field, int kind) {
  if (field >= 1 && field <= static_cast<int>(profile_.columns.size()))
    profile_.columns[static_cast<size_t>(field) - 1].editKind = kind;
}

// Rules that checked the old key field follow the key to its new field. For example, a rule on
// field 1 with keyField 1 checks field 3 after SetKey(3, ...).
void CListGrid::SetKey(int field, const std::string& label) {
  for (KeyRule& rule : profile_.keyRules)
    if (rule.field == profile_.keyField) rule.field = field;
  profile_.keyField = field;
  profile_.keyLabel = label;
}

// ---- typed keys (grid_key_rules.h) ------------------------------------------

std::string KeyText(const std::string& typed) {
  // Leading and then trailing tabs, spaces and three-byte full-width spaces are stripped; blanks
  // inside the key stay. For example, " \tA B" followed by a full-width space gives "A B", and a
  // text of blanks only gives "".
  static const std::string kWideSpace = "\xE3\x80\x80";
  size_t from = 0, to = typed.size();
  auto blankAt = [&typed](size_t at, size_t& width) {
    if (typed[at] == ' ' || typed[at] == '\t') return (width = 1), true;
    if (typed.compare(at, kWideSpace.size(), kWideSpace) == 0) return (width = kWideSpace.size()), true;
    return false;
  };
  for (size_t w = 0; from < to && blankAt(from, w);) from += w;
  for (;;) {
    if (to > from && (typed[to - 1] == ' ' || typed[to - 1] == '\t')) --to;
    else if (to >= from + kWideSpace.size() && typed.compare(to - kWideSpace.size(), kWideSpace.size(), kWideSpace) == 0)
      to -= kWideSpace.size();
    else break;
  }
  return typed.substr(from, to - from);
}

// Entry fields act as the key only for a grid with no key kind, a non-empty entryKeyFields list
// and no duplicate notice.
bool KeyedByEntryFields(const GridProfile& profile) {
  return profile.keyKind == KeyKind::None && !profile.entryKeyFields.empty() && profile.duplicateKeyNotice == 0;
}

// A grid without a key kind has key fields only when its entry fields are its key. A computed key
// counts only the listed keyParts.
bool IsKeyField(const GridProfile& profile, int field) {
  switch (profile.keyKind) {
    case KeyKind::None:
      return KeyedByEntryFields(profile) &&
             std::find(profile.entryKeyFields.begin(), profile.entryKeyFields.end(), field) !=
                 profile.entryKeyFields.end();
    case KeyKind::Computed:  // its parts, as typed: a date and a time, say
      return std::find(profile.keyParts.begin(), profile.keyParts.end(), field) != profile.keyParts.end();
    case KeyKind::IntegerPair: return field == profile.keyField || field == profile.keyField2;
    default: return field == profile.keyField;
  }
}

// The shown record must be in range and hold an entry. It is then stored rather than started by
// typing only while StartTypedRecord says it was not started.
bool StoredRecordShown(CListGrid& grid) {
  const int shown = grid.state().shownRecord;
  if (shown < 1 || shown > grid.RecordCount() || !grid.IsRecordUsed(shown)) return false;
  // A used record is one the typing started only while the fields show
  // it as started (asking changes nothing for a used record).
  return !grid.StartTypedRecord(shown);
}

// A selection change in the combo moves the focus to nextId. The window is captured by reference,
// so it must outlive this binding.
void BindSelChangeFocusNext(plat::Window& window, int comboId, int nextId) {
  window.bind(comboId, plat::Notify::SelChange, [&window, nextId](const plat::NotifyInfo&) { window.setFocus(nextId); });
}

}  // namespace vemtra
