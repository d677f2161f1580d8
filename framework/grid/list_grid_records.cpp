// CListGrid: entry fields and record operations (both shapes).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "framework/grid/list_grid.h"
#include "framework/grid/grid_key_rules.h"
#include "framework/text/text_helpers.h"
#include "framework/times/number_text.h"
#include "platform/ui/messages.h"

namespace vemtra {

namespace {
bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
bool isNumber(const std::string& s) { return StartsLikeNumber(s); }

// The first character of a UTF-8 text.
std::string firstCharacter(const std::string& s) {
  if (s.empty()) return s;
  size_t n = 1;
  while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) n++;
  return s.substr(0, n);
}
}  // namespace

// ---- entry fields ----------------------------------------------------------

void CListGrid::GetFieldTexts() {
  for (int f = 1; f <= profile_.fields; ++f) {
    int id = profile_.column(f).controlId;
    if (id > 0) state_.staged[f] = IsKeyField(profile_, f) ? KeyText(window_.getText(id)) : window_.getText(id);
  }
  if (hooks.afterGetFieldTexts) hooks.afterGetFieldTexts();
}

std::string CListGrid::shownText(int record, int field) const {
  if (rowShape() && field == profile_.itemDataField) return ItemData(record - 1);
  const auto& parts = profile_.itemDataParts;
  const auto part = std::find(parts.begin(), parts.end(), field);
  if (rowShape() && part != parts.end() && profile_.splitItemData) {
    const std::vector<std::string> held = profile_.splitItemData(ItemData(record - 1));
    const size_t i = static_cast<size_t>(part - parts.begin());
    return i < held.size() ? held[i] : std::string();
  }
  return Field(record, field);
}

void CListGrid::CopyRecordToFields(int row, int column) {
  copyRecordToFields(row, column, {});
  NoteFieldsShown();
}

void CListGrid::copyRecordToFields(int row, int column, const KeptTexts& keep) {
  refusedTexts_.clear();
  auto kept = [&keep](int id) {
    return std::find_if(keep.begin(), keep.end(), [id](const auto& k) { return k.first == id; }) != keep.end();
  };
  // A field kept stands as it is, and is staged as it stands.
  auto show = [&](int f, const std::string& text) {
    const int id = profile_.column(f).controlId;
    if (kept(id)) {
      state_.staged[f] = window_.getText(id);
      return false;
    }
    window_.setText(id, text);
    state_.staged[f] = text;
    return true;
  };
  if (rowShape()) {
    if (row < 1 || row > profile_.records) return;
    for (int id : profile_.alsoEmptyOnCopy)
      if (!kept(id)) window_.setText(id, "");
    bool one = profile_.copyOnlyGivenColumn && column >= 1 && column <= profile_.fields;
    bool exponentShown = false;
    for (int f = 1; f <= profile_.fields; ++f) {
      if (profile_.column(f).controlId <= 0 || (one && f != column)) continue;
      if (show(f, shownText(row, f))) exponentShown = exponentShown || f == profile_.exponentField;
    }
    if (exponentShown) splitExponentField(row, one ? column : 0);
    plat::Control& l = list();
    l.selectRow(row - 1, true);
    changedControl(l);
    state_.shownRecord = row;
    forgetEntryRecords();
    noteOwnTexts(row);
  } else {
    // Column-records: `row` is the field row, `column` the record.
    if (column < 1 || column > profile_.records) return;
    for (int id : profile_.alsoEmptyOnCopy)
      if (!kept(id)) window_.setText(id, "");
    bool one = row >= 1 && row <= profile_.fields;
    for (int f = 1; f <= profile_.fields; ++f)
      if (profile_.column(f).controlId > 0 && !(one && f != row)) show(f, Field(column, f));
    if (!one) {
      state_.shownRecord = column;
      forgetEntryRecords();
      noteOwnTexts(column);
    }
  }
  if (hooks.afterCopy) hooks.afterCopy(row, column);
  // What the holder's step put over a kept field goes back.
  for (const auto& [id, text] : keep)
    if (window_.getText(id) != text) window_.setText(id, text);
}

void CListGrid::ClearFields() {
  state_.shownRecord = 0;
  forgetEntryRecords();
  own_ = {};
  refusedTexts_.clear();
  if (hooks.clearFields) hooks.clearFields();
  else StandardClearFields();
  NoteFieldsShown();
}

void CListGrid::StandardClearFields() {
  auto keptByCheckBox = [this](int id) {
    for (const auto& [field, checkBox] : profile_.keepOnClearUnlessChecked)
      if (field == id && window_.getCheck(checkBox) == 0) return true;
    return false;
  };
  for (const auto& c : profile_.columns)
    if (c.controlId > 0 && !contains(profile_.keepOnClear, c.controlId) && !keptByCheckBox(c.controlId))
      window_.setText(c.controlId, "");
  for (int id : profile_.alsoClear) window_.setText(id, "");
  state_.fieldsCleared = 1;
  if (hooks.afterClear) hooks.afterClear();
}

void CListGrid::SetStageLabels() {
  for (const auto& [id, text] : profile_.stageLabels) window_.setText(id, text);
}

// The flow shown as its number and its power of ten: "1.5E-05" gives 1.5 in
// the field and E-05 in the combo; only a capital "E" after the first
// character splits, so "1.5e-05" stays whole and the combo keeps its text.
// A flow with no power of ten ("12") puts the combo on its empty item, so
// that the record, written again from the fields, stays as it is; but a
// power of ten a person picked for the record shown stays when that record
// is shown again (the click of the double-click that edits its flow in
// place), so that the flow typed takes it.
void CListGrid::splitExponentField(int row, int column) {
  const int f = profile_.exponentField;
  if (column >= 1 && column <= profile_.fields && column != f) return;
  const std::string cell = Field(row, f);
  if (!cell.empty() && cell.find_first_of("Ee") == std::string::npos) {
    const bool picked = row == state_.shownRecord && contains(typedFieldIds(), profile_.exponentComboId);
    if (!picked) window_.setText(profile_.exponentComboId, "");
    return;
  }
  if (!isNumber(cell)) return;
  const size_t e = cell.find('E');
  if (e == std::string::npos || e == 0) return;
  const std::string mantissa = cell.substr(0, e);
  window_.setText(profile_.column(f).controlId, mantissa);
  state_.staged[f] = mantissa;
  window_.setText(profile_.exponentComboId, cell.substr(e));
}

int CListGrid::ValidateFields(int count, int report) {
  return hooks.validate ? hooks.validate(count, report) : StandardValidateFields(count, report);
}

bool CListGrid::IsEntry(int field, const std::string& text) const {
  if (text.empty() || contains(profile_.derivedFields, field)) return false;
  for (const auto& [f, programText] : profile_.programTexts)
    if (f == field && text == programText) return false;
  return true;
}

bool CListGrid::StagedHoldsEntry(int count) const {
  const auto& staged = state_.staged;
  for (int f = 1; f <= count && f < static_cast<int>(staged.size()); ++f)
    if (IsEntry(f, staged[f])) return true;
  return false;
}

int CListGrid::HasStagedData(int count, int report) {
  const auto& staged = state_.staged;
  bool any = StagedHoldsEntry(count);
  if (any && profile_.stagedNeedsKey)
    any = profile_.keyField < static_cast<int>(staged.size()) && !staged[profile_.keyField].empty();
  if (!any && report >= 1) plat::messageBox(903);
  return any ? 1 : 0;
}

int CListGrid::StandardValidateFields(int count, int report) {
  const auto& staged = state_.staged;
  const bool any = StagedHoldsEntry(std::min(count, profile_.fields));
  if (!any) {
    if (report > 0) plat::messageBox(903);
    return 0;
  }
  for (const KeyRule& rule : profile_.keyRules) {
    std::string s = rule.field < static_cast<int>(staged.size()) ? staged[rule.field] : std::string();
    if (rule.number ? !isNumber(s) : s.empty()) {
      if (report > 0) plat::messageBox(903);
      return 0;
    }
    if (!rule.number) continue;
    if (!keyInRange(rule, s)) {
      if (report > 0) plat::messageBox(profile_.keyRangeMessage, profile_.keyLabel);
      if (!rule.rangeIsNotice) return 0;
    }
  }
  return 1;
}

bool CListGrid::keyInRange(const KeyRule& rule, const std::string& text) const {
  if (rule.whole && !IsWholeNumberText(text)) return false;
  // A number beyond the int range reads as the range's end, never wrapped.
  const double value = rule.real ? std::atof(text.c_str()) : static_cast<double>(TextToInt(text));
  return value >= rule.min && value <= rule.max;
}

bool CListGrid::cellKeyAccepted(int field, const std::string& text) const {
  for (const KeyRule& rule : profile_.keyRules) {
    if (rule.field != field || !rule.checkedInCell || !rule.number || !isNumber(text) || keyInRange(rule, text))
      continue;
    plat::messageBox(profile_.keyRangeMessage, profile_.keyLabel);
    if (!rule.rangeIsNotice) return false;
  }
  return true;
}

// ---- keys --------------------------------------------------------------------

bool CListGrid::keyCellIsNumber(int record) const {
  if (profile_.keyKind == KeyKind::Computed) return !profile_.hasKey || profile_.hasKey(Record(record));
  if (!isNumber(Field(record, profile_.keyField))) return false;
  if (profile_.keyKind == KeyKind::IntegerPair) return isNumber(Field(record, profile_.keyField2));
  return true;
}

bool CListGrid::keyMatches(int record, double tolerance) const {
  if (tolerance <= 0) tolerance = profile_.keyTolerance;
  auto staged = [this](int f) {
    return f < static_cast<int>(state_.staged.size()) ? state_.staged[f] : std::string();
  };
  std::string cell = Field(record, profile_.keyField);
  std::string key = staged(profile_.keyField);
  switch (profile_.keyKind) {
    case KeyKind::None: {
      // A key of entry fields: each of them the record's text.
      if (!KeyedByEntryFields(profile_)) return false;
      for (int f : profile_.entryKeyFields) {
        const std::string held = KeyText(Field(record, f));
        if (held.empty() || held != KeyText(staged(f))) return false;
      }
      return true;
    }
    case KeyKind::Text:
      return !cell.empty() && cell == key;
    case KeyKind::Integer:
      return TextToInt(cell) == TextToInt(key);
    case KeyKind::IntegerPair:
      return TextToInt(cell) == TextToInt(key) &&
             TextToInt(Field(record, profile_.keyField2)) == TextToInt(staged(profile_.keyField2));
    case KeyKind::Real:
      return isNumber(cell) && std::fabs(std::atof(cell.c_str()) - std::atof(key.c_str())) < tolerance;
    case KeyKind::Computed: {
      if (!profile_.keyOf) return false;
      GridRecordTexts staged(state_.staged);
      staged.resize(static_cast<size_t>(profile_.fields) + 1);
      return std::fabs(profile_.keyOf(Record(record)) - profile_.keyOf(staged)) < tolerance;
    }
  }
  return false;
}

int CListGrid::findKeyRecord(int last) const {
  if (profile_.keyKind == KeyKind::None) return 0;
  for (int r = 1; r <= last; ++r) {
    // A real key's search ends at the first key cell that is not a number,
    // a computed key's at the first record without a key (unless it passes
    // over them).
    if (profile_.keyKind == KeyKind::Real && !isNumber(Field(r, profile_.keyField))) {
      if (profile_.keySearchPassesNonNumbers) continue;
      return 0;
    }
    if (profile_.keyKind == KeyKind::Computed && !keyCellIsNumber(r)) {
      if (profile_.keySearchPassesNonNumbers) continue;
      return 0;
    }
    if (keyMatches(r)) return r;
  }
  return 0;
}

void CListGrid::writeStagedInto(int record, bool keepKey) {
  for (int f = 1; f <= profile_.fields; ++f)
    if (profile_.column(f).controlId > 0 && !(keepKey && (keyHeldInAnySpelling(record, f) || fieldTextRefused(f))))
      SetField(record, f, state_.staged[f]);
  if (rowShape() && profile_.itemDataField > 0) SetItemData(record - 1, state_.staged[profile_.itemDataField]);
  if (rowShape() && !profile_.itemDataParts.empty()) SetItemData(record - 1, StagedItemData());
  state_.shownRecord = record;  // the fields hold what it now holds
  forgetEntryRecords();
  // An add or an overwrite makes the texts the record's own; the field
  // sync writes into the record the fields are on, whose own they stay.
  if (!keepKey) noteOwnTexts(record);
  RefreshUsedCount();
}

std::string CListGrid::StagedItemData() const {
  if (profile_.itemDataParts.empty() || !profile_.joinItemData) return {};
  std::vector<std::string> parts;
  for (int f : profile_.itemDataParts)
    parts.push_back(f >= 0 && f < static_cast<int>(state_.staged.size()) ? state_.staged[f] : std::string());
  return profile_.joinItemData(parts);
}

void CListGrid::scrollRowIntoView(int row0) {
  plat::Control& l = list();
  int top = l.geometry.topIndex, per = l.rowsPerPage(), h = std::max(1, l.geometry.rowHeight);
  if (row0 >= top + per) l.scrollBy(0, (row0 - per + 1 - top) * h);
  else if (row0 < top) l.scrollBy(0, (row0 - top) * h);
  changedControl(l);
}

// ---- add, overwrite, field sync -----------------------------------------------

int CListGrid::AddRecord(int report) {
  takeBackTypedRecord();
  return hooks.addRecord ? hooks.addRecord(report) : StandardAddRecord(report);
}

int CListGrid::StandardAddRecord(int report) {
  takeBackTypedRecord();
  if (!rowShape()) return columnAddRecord(report);
  if (profile_.duplicateKeyNotice > 0) return AddRecordWithNotice(report);
  int added = 0;
  GetFieldTexts();
  if (ValidateFields(profile_.fields, report)) {
    int n = GetLastUsedRow();
    if (n >= profile_.capacity()) {
      if (report > 0) plat::messageBox(902);
    } else {
      bool refuse = false;
      if (findKeyRecord(n) > 0)
        refuse = report <= 0 ||
                 plat::messageBox(profile_.duplicateQuestion, profile_.keyLabel, plat::MsgButtons::YesNo) ==
                     plat::IDYES;
      if (!refuse) {
        writeStagedInto(n + 1);
        plat::Control& l = list();
        int per = l.rowsPerPage();
        if (n + 1 >= per) {
          int down = n + 1 - per - l.geometry.topIndex;
          if (down > 0) l.scrollBy(0, down * std::max(1, l.geometry.rowHeight));
        }
        state_.currentRow = n + 1;
        changedControl(l);
        added = 1;
      }
    }
  }
  if (added || profile_.refusedAddSetsChanged) state_.changed = 1;
  return added;
}

int CListGrid::OverwriteRecord(int row, int column, int report) {
  return hooks.overwriteRecord ? hooks.overwriteRecord(row, column, report)
                               : StandardOverwriteRecord(row, column, report);
}

int CListGrid::AddRecordWithNotice(int report) {
  GetFieldTexts();
  if (!ValidateFields(profile_.fields, report)) return 0;
  const int n = GetLastUsedRow();
  if (n >= profile_.capacity()) {
    if (report > 0) plat::messageBox(902);
    return 0;
  }
  // The same key may be recorded twice (a pressure on the way up and down):
  // the notice only tells so.
  const std::string& key = state_.staged[profile_.keyField];
  for (int r = 1; r <= n; ++r)
    if (Field(r, profile_.keyField) == key) {
      if (report > 0) plat::messageBox(profile_.duplicateKeyNotice, profile_.keyLabel);
      break;
    }
  writeStagedInto(n + 1);
  plat::Control& l = list();
  const int per = l.rowsPerPage();
  if (n + 1 >= per) {
    const int down = n + 1 - per - l.geometry.topIndex;
    if (down > 0) l.scrollBy(0, down * std::max(1, l.geometry.rowHeight));
  }
  state_.currentRow = n + 1;
  state_.changed = 1;
  changedControl(l);
  return 1;
}

// The entries go into the current record. With none current (the selection
// was moved by the keyboard) they go into the selected one: the record the
// keys were compared with, so nothing typed is lost.
int CListGrid::OverwriteCurrentRecord(int row, int column, int report) {
  (void)column;
  state_.editing = 0;
  GetFieldTexts();
  if (!ValidateFields(profile_.fields, report)) return 0;
  const bool inside = row >= 1 && row <= profile_.records;
  if (!inside && !(row == 0 && report == 2)) {
    if (report >= 1) plat::messageBox(905);
    return 0;
  }
  const int sel = GetSelectedRow();
  if (sel < 0) {
    plat::messageBox(profile_.overwriteNoSelection);
    return 0;
  }
  const int target = inside ? row : sel + 1;
  if (target > profile_.records) {  // a row loaded beyond the grid's rows
    if (report >= 1) plat::messageBox(905);
    return 0;
  }
  const std::string cell = Field(sel + 1, profile_.keyField);
  const std::string& key = state_.staged[profile_.keyField];
  const bool differ = profile_.overwriteKeyAsText
                          ? cell != key
                          : std::fabs(std::atof(key.c_str()) - std::atof(cell.c_str())) >= profile_.overwriteKeyTolerance;
  if (differ && plat::messageBox(profile_.overwriteKeyQuestion, profile_.keyLabel, plat::MsgButtons::YesNo) != plat::IDYES)
    return 0;
  writeStagedInto(target);
  scrollRowIntoView(target - 1);
  state_.changed = 1;
  return 1;
}

int CListGrid::StandardOverwriteRecord(int row, int column, int report) {
  if (profile_.overwriteCurrentRecord && rowShape()) return OverwriteCurrentRecord(row, column, report);
  // Fields that show no stored record (typed after an add, or into an
  // empty record) take the record their key names where they are empty,
  // before the entry is checked: the overwrite writes what they then
  // show, and blanks nothing.
  GetFieldTexts();
  if (!StoredRecordShown(*this)) showRecordOfStagedKey();
  if (!rowShape()) return columnOverwriteRecord(column, report);
  state_.editing = 0;
  GetFieldTexts();
  if (!ValidateFields(profile_.fields, report)) return 0;
  bool inside = row >= 1 && row <= profile_.records;
  if (!inside && !(row == 0 && report == 2)) {
    if (report >= 1) plat::messageBox(905);
    return 0;
  }
  int n = GetLastUsedRow();
  if (n == 0) {
    if (report == 2) plat::messageBox(904);
    return 0;
  }
  int target;
  if (profile_.keyKind == KeyKind::None) {
    // Without a key the selected record is the one overwritten.
    if (!inside) {
      if (report >= 1) plat::messageBox(905);
      return 0;
    }
    target = row;
  } else {
    // The record the fields show, where their key names it: the overwrite
    // writes what they show, wherever the search for the key would stop.
    const int shown = state_.shownRecord;
    target = shown >= 1 && shown <= n && IsRecordUsed(shown) && keyNamesRecord(shown) ? shown : findKeyRecord(n);
    if (target == 0) {
      if (report > 0) plat::messageBox(907, profile_.keyLabel);
      return 0;
    }
  }
  writeStagedInto(target);
  scrollRowIntoView(target - 1);
  state_.changed = 1;
  return 1;
}

void CListGrid::UpdateSelectedFromFields() {
  // A record the typing started that the entry left is no longer current:
  // no sync writes the next entry into it.
  typedRecordOfEntry();
  if (hooks.updateSelectedFromFields) hooks.updateSelectedFromFields();
  else StandardUpdateSelectedFromFields();
}

void CListGrid::StandardUpdateSelectedFromFields() {
  if (!rowShape()) {
    columnUpdateSelected();
    return;
  }
  GetFieldTexts();
  int row = state_.currentRow;
  if (row < 1 || row > profile_.records) return;
  // A key that names a stored record shows it before the entry is checked.
  if (showRecordOfStagedKey()) return;
  if (!ValidateFields(profile_.fields, 0)) return;
  if (profile_.fieldSyncUsedLimit > 0 && GetLastUsedRow() > profile_.fieldSyncUsedLimit) return;
  bool take;
  switch (profile_.keyKind) {
    case KeyKind::None:
      take = true;
      break;
    case KeyKind::Text:
      take = Field(row, profile_.keyField).empty() || keyMatches(row);
      break;
    default:
      take = !keyCellIsNumber(row) || keyMatches(row, profile_.fieldSyncTolerance);
      break;
  }
  // A changed key is taken over only by add or overwrite, but by the record
  // the typing started while it is the entry's.
  if (!take && !TypedRecordIsEntry(row)) return;
  if (!StagedDiffersFromRow(row)) return;
  // A write that leaves every cell and the row's own text as they were (a
  // cell setter that joins what the fields keep apart) changes nothing.
  const std::vector<std::string> cells = Record(row);
  const std::string data = ItemData(row - 1);
  const bool typed = startTypedRecord(row);
  // A key typed in another spelling of the row's looks: the row keeps its own.
  writeStagedInto(row, true);
  if (typed) typedRecord_ = row;
  noteTypedRecordWrite(row, cells, data);
  if (Record(row) != cells || ItemData(row - 1) != data) state_.changed = 1;
}

void CListGrid::RefuseFieldText(int controlId) {
  const std::string text = window_.getText(controlId);
  for (auto& [id, refused] : refusedTexts_)
    if (id == controlId) {
      refused = text;
      return;
    }
  refusedTexts_.emplace_back(controlId, text);
}

bool CListGrid::fieldTextRefused(int field) const {
  const int id = profile_.column(field).controlId;
  for (const auto& [refusedId, text] : refusedTexts_)
    if (refusedId == id) return !text.empty() && window_.getText(id) == text;
  return false;
}

void CListGrid::OnKillFocusField(int controlId) {
  if (contains(profile_.codeCharFields, controlId)) {
    std::string text = window_.getText(controlId);
    if (!text.empty()) window_.setTextSilently(controlId, firstCharacter(text));
  }
  // A record the fields were on that the entry left is current no more.
  const bool storedShown = StoredRecordShown(*this);
  typedRecordOfEntry();
  int rows = listRows(), cols = listColumns();
  bool current = state_.currentRow >= 1 && state_.currentRow <= rows && state_.currentColumn >= 1 &&
                 state_.currentColumn <= cols;
  if (current) {
    UpdateSelectedFromFields();
  } else if (isKeyControl(controlId) && (profile_.duplicateKeyNotice == 0 || storedShown)) {
    // No record current (at start, after an add, an overwrite or a delete):
    // a stored key typed shows its record all the same. Where records may
    // share a key (the rising and falling steps of one pressure), a key
    // typed with no record current is a new entry's; over a stored record
    // shown, which it let go, it shows the record it names.
    ShowRecordOfTypedKey();
  }
  if (isKeyControl(controlId)) KeyFieldLeft();
  if (controlId == profile_.addToggleField && profile_.addButton > 0) {
    if (profile_.addToggle == AddToggle::EnableAndDisable || !StoredRecordShown(*this)) UpdateAddButton();
    if (profile_.addToggleToTop) {
      scrollToTop();
      AlignLabelList();
    }
  }
  for (const ScrollRule& rule : profile_.scrollRules) {
    if (rule.field != controlId) continue;
    plat::Control& l = list();
    if (rule.rows == 0) {
      scrollToTop();
    } else if (l.geometry.topIndex < rule.rows) {
      l.scrollBy(0, rule.rows * std::max(1, l.geometry.rowHeight));
      changedControl(l);
    }
    AlignLabelList();
  }
  // Only a move onto the filled field is passed on: a click elsewhere keeps
  // the focus where it went.
  for (const FocusSkip& skip : profile_.focusSkips)
    if (skip.from == controlId && window_.focusId() == skip.between && !window_.getText(skip.between).empty())
      window_.setFocus(skip.to);
}

// ---- buttons -------------------------------------------------------------------

void CListGrid::OnButtonAdd() {
  state_.editing = 0;
  bool added = AddRecord(1) == 1;
  if (added) {
    ClearFields();
    SetStageLabels();
    if (hooks.afterRecordStored) hooks.afterRecordStored();
  }
  if (rowShape()) ClearCurrentRow();
  if (int id = firstFieldId()) window_.setFocus(id);
}

void CListGrid::UpdateAddButton() {
  if (profile_.addButton > 0) window_.enable(profile_.addButton, !StoredRecordShown(*this));
}

void CListGrid::ClearCurrentRow() {
  if (state_.currentRow >= 1) deselectRow(state_.currentRow - 1);
  state_.currentRow = 0;
  // (A record the fields let go may stay selected for the overwrite.)
  if (const int sel = GetSelectedRow(); rowShape() && sel >= 0) deselectRow(sel);
}

void CListGrid::OnButtonAddReading() {
  state_.editing = 0;
  if (AddRecord(1) == 1) {
    ClearFields();
    if (hooks.afterRecordStored) hooks.afterRecordStored();
  }
  ClearCurrentRow();
  int flag = hooks.readingFlag ? hooks.readingFlag() : 0;
  window_.setFocus(flag == 1 ? profile_.readingFocusIfFlag : profile_.readingFocusOtherwise);
}

void CListGrid::OnButtonOverwrite() {
  bool written;
  if (rowShape()) {
    written = OverwriteRecord(state_.currentRow, state_.currentColumn, 2) == 1;
  } else if (formViewRules()) {
    // 0 or 1: written (1 when the current column moved on); 9: refused.
    written = OverwriteRecord(state_.currentRow, state_.currentColumn, 1) != 9;
  } else {
    written = OverwriteRecord(state_.currentRow, state_.currentColumn, 1) == 1;
  }
  if (written) {
    ClearFields();
    if (hooks.afterRecordStored) hooks.afterRecordStored();
  } else if (StoredRecordShown(*this)) {
    // Refused (a key no record has, say): no record is current, and what
    // the fields hold is an entry of their own, which add adds; the texts
    // not typed are still that record's.
    fieldsFrom_ = state_.shownRecord;
    state_.shownRecord = 0;
  }
  ClearCurrentRow();
  if (!rowShape() && !formViewRules() && (!formViewColumns() || profile_.overwriteLeavesNoColumn))
    state_.currentColumn = 0;
  if (profile_.addButton > 0) window_.enable(profile_.addButton, true);
  if (int id = firstFieldId()) window_.setFocus(id);
}

void CListGrid::OnButtonDelete() {
  if (!rowShape()) {
    columnDelete();
    return;
  }
  if (DeleteSelectedRow()) {
    ClearFields();
    SetStageLabels();
    state_.changed = 1;
  }
  bool cellCurrent = state_.currentRow >= 1 && state_.currentRow <= profile_.records &&
                     state_.currentColumn >= 1 && state_.currentColumn <= profile_.fields;
  if (profile_.addButton > 0) window_.enable(profile_.addButton, !cellCurrent);
  if (int id = firstFieldId()) window_.setFocus(id);
}

// The staged texts into a moved record's new row as they stand: a move
// changes no text (the holder's cell setter is for entries).
void CListGrid::moveRecordAsIs(int to) {
  for (int f = 1; f <= profile_.fields; ++f) {
    const int col = ListColumnOf(f);
    if (col >= 0) SetCellText(to - 1, col, state_.staged[f]);
  }
}

void CListGrid::OnButtonMovePrev() {
  if (!rowShape()) {
    columnMove(-1);
    return;
  }
  plat::Control& l = list();
  int sel = GetSelectedRow();
  if (sel <= 0) return;
  for (int f = 1; f <= profile_.fields; ++f) state_.staged[f] = Field(sel + 1, f);
  std::string data = ItemData(sel);
  l.deleteRow(sel);
  itemData_.erase(itemData_.begin() + sel);
  l.insertRow(sel - 1);
  itemData_.insert(itemData_.begin() + (sel - 1), data);
  moveRecordAsIs(sel);
  if (sel - 1 < l.geometry.topIndex) l.scrollBy(0, -std::max(1, l.geometry.rowHeight));
  l.selectRow(sel - 1);
  // The record shown in the fields stays the current one where it went.
  if (state_.currentRow == sel + 1) state_.currentRow = sel;
  else if (state_.currentRow == sel) state_.currentRow = sel + 1;
  if (state_.shownRecord == sel + 1) state_.shownRecord = sel;
  else if (state_.shownRecord == sel) state_.shownRecord = sel + 1;
  forgetEntryRecords();  // the moved records are stored ones
  noteOwnTexts(state_.shownRecord);
  state_.changed = 1;
  changedControl(l);
}

void CListGrid::OnButtonMoveNext() {
  if (!rowShape()) {
    columnMove(1);
    return;
  }
  plat::Control& l = list();
  int sel = GetSelectedRow();
  int n = GetLastUsedRow();
  if (sel < 0 || sel >= n - 1) return;
  for (int f = 1; f <= profile_.fields; ++f) state_.staged[f] = Field(sel + 1, f);
  std::string data = ItemData(sel);
  l.deleteRow(sel);
  itemData_.erase(itemData_.begin() + sel);
  l.insertRow(sel + 1);
  itemData_.insert(itemData_.begin() + (sel + 1), data);
  moveRecordAsIs(sel + 2);
  if (sel + 2 >= l.geometry.topIndex + l.rowsPerPage()) l.scrollBy(0, std::max(1, l.geometry.rowHeight));
  l.selectRow(sel + 1);
  if (state_.currentRow == sel + 1) state_.currentRow = sel + 2;
  else if (state_.currentRow == sel + 2) state_.currentRow = sel + 1;
  if (state_.shownRecord == sel + 1) state_.shownRecord = sel + 2;
  else if (state_.shownRecord == sel + 2) state_.shownRecord = sel + 1;
  forgetEntryRecords();  // the moved records are stored ones
  noteOwnTexts(state_.shownRecord);
  state_.changed = 1;
  changedControl(l);
}

// ---- column-records ---------------------------------------------------------------

void CListGrid::AlignLabelList() {
  plat::Control* labels = labelList();
  if (!labels) return;
  plat::Control& l = list();
  int delta = l.geometry.topIndex - labels->geometry.topIndex;
  if (delta == 0) return;
  labels->scrollBy(0, delta * std::max(1, labels->geometry.rowHeight));
  changedControl(*labels);
}

void CListGrid::EnsureColumnVisible(int column) {
  plat::Control& l = list();
  int width = state_.listWidth > 0 ? state_.listWidth : l.rect.width();
  int x0 = -l.geometry.scrollX;
  int right = x0;
  for (int c = 0; c < column && c < l.columnCount(); ++c) right += l.columns[c].width;
  int limit = std::min(profile_.records, l.columnCount());
  if (right > 0) {
    if (right > width) {
      int acc = 0;
      for (int c = 0; c < limit; ++c) {
        acc += l.columns[c].width;
        if (right - acc <= width) break;
      }
      l.scrollBy(acc, 0);
    }
  } else if (column == 1) {
    l.scrollBy(x0, 0);
  } else {
    int acc = 0;
    for (int c = 0; c < limit; ++c) {
      acc += l.columns[c].width;
      if (acc + right > 0) break;
    }
    l.scrollBy(-acc, 0);
  }
  changedControl(l);
}

bool CListGrid::columnKeyEquals(int column) const {
  // A numeric key compares by value (stage numbers "3" and "3.0"); the
  // others as the texts are.
  if (profile_.keyKind == KeyKind::Integer || profile_.keyKind == KeyKind::Real) return keyMatches(column);
  return Field(column, profile_.keyField) == state_.staged[profile_.keyField];
}

int CListGrid::columnAddRecord(int report) {
  int added = 0;
  GetFieldTexts();
  // A form view adds anything entered and says nothing when nothing is.
  const bool entered =
      formViewRules() ? HasStagedData(profile_.fields, profile_.stagedNeedsKey ? report : 0) == 1
                      : ValidateFields(profile_.fields, report) == 1;
  if (entered) {
    int n = GetLastUsedColumn();
    if (n >= profile_.capacity()) {
      if (report > 0) plat::messageBox(902);
    } else {
      bool duplicate = false;
      for (int c = 1; c <= n && !duplicate; ++c) duplicate = columnKeyEquals(c);
      bool refuse = duplicate && (report <= 0 || plat::messageBox(profile_.duplicateQuestion, profile_.keyLabel,
                                                                  plat::MsgButtons::YesNo) == plat::IDYES);
      if (!refuse) {
        state_.currentColumn = n + 1;
        writeStagedInto(n + 1);
        EnsureColumnVisible(n + 1);
        plat::Control& l = list();
        l.scrollBy(0, -l.geometry.topIndex * std::max(1, l.geometry.rowHeight));
        AlignLabelList();
        changedControl(l);
        added = 1;
      }
    }
  }
  state_.changed = 1;
  return added;
}

int CListGrid::columnOverwriteRecord(int column, int report) {
  if (formViewRules()) return viewOverwriteRecord(column, report);
  state_.editing = 0;
  GetFieldTexts();
  if (!ValidateFields(profile_.fields, report)) return 0;
  if (column < 1 || column > profile_.records) {
    if (report >= 1) plat::messageBox(905);
    return 0;
  }
  int n = GetLastUsedColumn();
  if (n > 0) {
    int found = 0;
    for (int c = 1; c <= n && !found; ++c)
      if (columnKeyEquals(c)) found = c;
    if (!found) {
      if (report > 0) plat::messageBox(907, profile_.keyLabel);
      return 0;
    }
    column = found;
  } else if (report == 2) {
    plat::messageBox(904);
  }
  state_.currentColumn = column;
  writeStagedInto(column);
  plat::Control& l = list();
  l.scrollBy(0, -l.geometry.topIndex * std::max(1, l.geometry.rowHeight));
  AlignLabelList();
  changedControl(l);
  state_.changed = 1;
  return 1;
}

// The form view's overwrite: 9 refused, else written; 1 when the written
// column was the last used one and the current column moved on past it.
int CListGrid::viewOverwriteRecord(int column, int report) {
  constexpr int kRefused = 9;
  state_.editing = 0;
  GetFieldTexts();
  if (!HasStagedData(profile_.fields, 0)) return kRefused;
  if (column < 1 || column > profile_.records) {
    if (report == 1) plat::messageBox(905);
    return kRefused;
  }
  const int n = GetLastUsedColumn();
  if (n == 0) {
    if (report == 2) plat::messageBox(904);
  } else {
    const std::string& key = state_.staged[profile_.keyField];
    int found = 0;
    for (int c = 1; c <= n && !found; ++c) {
      const std::string cell = Field(c, profile_.keyField);
      if (!cell.empty() && cell == key) found = c;
    }
    if (!found) {
      if (report >= 1) plat::messageBox(907, profile_.keyLabel);
      return kRefused;
    }
    column = found;
  }
  state_.currentColumn = column;
  writeStagedInto(column);
  int result = 0;
  if (column == n) {
    if (n < profile_.records) {
      state_.currentColumn = n + 1;
      EnsureColumnVisible(n + 1);
    }
    result = 1;
  }
  changedControl(list());
  state_.changed = 1;
  return result;
}

void CListGrid::scrollToTop() {
  plat::Control& l = list();
  if (l.geometry.topIndex == 0) return;
  l.scrollBy(0, -l.geometry.topIndex * std::max(1, l.geometry.rowHeight));
  changedControl(l);
}

void CListGrid::columnUpdateSelected() {
  GetFieldTexts();
  int col = state_.currentColumn;
  if (col < 1 || col > profile_.records) return;
  if (showRecordOfStagedKey()) return;
  if (!(formViewRules() ? HasStagedData(profile_.fields, 0) : ValidateFields(profile_.fields, 0))) return;
  // A stored record that the fields do not show is not theirs to rewrite
  // (its empty fields would empty it).
  if (state_.shownRecord != col && IsRecordUsed(col)) return;
  std::string key = Field(col, profile_.keyField);
  if (!key.empty() && key != state_.staged[profile_.keyField] && !TypedRecordIsEntry(col)) return;
  const bool typed = startTypedRecord(col);
  const std::vector<std::string> cells = Record(col);
  bool wrote = false;
  for (int f = 1; f <= profile_.fields; ++f)
    if (profile_.column(f).controlId > 0 && Field(col, f) != state_.staged[f] && !fieldTextRefused(f)) {
      SetField(col, f, state_.staged[f]);
      wrote = true;
    }
  state_.shownRecord = col;
  if (typed) typedRecord_ = col;
  noteTypedRecordWrite(col, cells, std::string());
  if (wrote) {
    state_.changed = 1;
    RefreshUsedCount();
  }
}

bool CListGrid::isKeyControl(int controlId) const {
  if (controlId <= 0) return false;
  if (profile_.keyKind == KeyKind::None) {
    for (int f : profile_.entryKeyFields)
      if (IsKeyField(profile_, f) && profile_.column(f).controlId == controlId) return true;
    return false;
  }
  if (profile_.column(profile_.keyField).controlId == controlId) return true;
  if (profile_.keyKind == KeyKind::Computed)
    for (int f : profile_.keyParts)
      if (profile_.column(f).controlId == controlId) return true;
  return profile_.keyKind == KeyKind::IntegerPair && profile_.column(profile_.keyField2).controlId == controlId;
}

bool CListGrid::keyNamesRecord(int record) const {
  if (!rowShape())
    return !state_.staged[profile_.keyField].empty() && !Field(record, profile_.keyField).empty() &&
           columnKeyEquals(record);
  if (!stagedKeyGiven()) return false;
  if (profile_.keyKind == KeyKind::Text || profile_.keyKind == KeyKind::None) return keyMatches(record);
  return keyCellIsNumber(record) && keyMatches(record);
}

bool CListGrid::ShowRecordOfTypedKey() {
  GetFieldTexts();
  return showRecordOfStagedKey();
}

bool CListGrid::showRecordOfStagedKey() {
  // Fields that show no record, or the record they started, are an entry:
  // what was typed into them stays. Fields that show a stored record whose
  // key was changed to another stored one show that one instead.
  const bool started = typedRecordOfEntry() != 0;
  const bool fresh = state_.shownRecord == 0 || started;
  const int was = fresh ? 0 : state_.shownRecord;
  // The key the fields show still names their record: nothing to show.
  if (was >= 1 && was <= LastUsedRecord() && keyNamesRecord(was)) return false;
  int found = 0;
  for (int r = 1, n = LastUsedRecord(); r <= n && !found; ++r)
    if (r != typedRecord_ && r != was && IsRecordUsed(r) && keyNamesRecord(r)) found = r;
  if (!found) return false;
  // What the entry holds stays (typedTextsKept); everything else shows the
  // named record as a click on it shows it, its packed and hidden values
  // included.
  // Fields still holding the texts of a record whose overwrite was refused
  // keep what was typed over that record, as fields that show it do.
  const int from = was >= 1 ? was : started ? 0 : fieldsFrom_;
  const KeptTexts kept = typedTextsKept(from >= 1 && from <= LastUsedRecord() && IsRecordUsed(from) ? from : 0);
  // The record the typing started goes back to what it was: the entry is
  // the fields', and the record it names is shown with it.
  if (started) dropTypedRecord();
  plat::Control& l = list();
  if (profile_.addButton > 0) window_.enable(profile_.addButton, false);
  const TypedFields noted = shownFields_;
  if (rowShape()) {
    state_.currentRow = found;
    if (state_.currentColumn < 1) state_.currentColumn = 1;  // none was current
    scrollRowIntoView(found - 1);
    copyRecordToFields(found, 0, kept);
  } else {
    state_.currentColumn = found;
    if (state_.currentRow < 1) state_.currentRow = 1;  // none was current
    EnsureColumnVisible(found);
    // As a click: the fields emptied, the column's record shown.
    clearFieldsKeeping(kept);
    copyRecordToFields(0, found, kept);
    if (hooks.afterClick) hooks.afterClick();
  }
  // What the fields show of the named record is no typing, nor is its key
  // in any spelling the key rule takes for it ("0.4" for a stored "0.40",
  // blanks around it): looking is looking. The other texts typed and kept
  // still count as typed.
  shownFields_ = noted;
  std::vector<int> shownIds;
  for (int id : entryFieldIds()) {
    const int f = fieldOfControl(id);
    const bool key = f > 0 && IsKeyField(profile_, f);
    if (key || std::find_if(kept.begin(), kept.end(), [id](const auto& k) { return k.first == id; }) == kept.end())
      shownIds.push_back(id);
  }
  NoteFieldsShown(shownIds);
  changedControl(l);  // the selection or the column highlight moves
  return true;
}

CListGrid::KeptTexts CListGrid::typedTextsKept(int was) {
  // The staged record is the fields' (the caller took them).
  const std::vector<int> typed = typedFieldIds();
  // The record field of an entry field (the power of ten goes with its
  // flow), 0 for a field of no record field.
  auto fieldOf = [this](int id) {
    return profile_.exponentField > 0 && id == profile_.exponentComboId ? profile_.exponentField : fieldOfControl(id);
  };
  auto unheld = [&](int f) { return !IsKeyField(profile_, f) && !recordHoldsStaged(was, f); };
  bool wasHoldsAll = true;
  for (int f = 1; was >= 1 && f <= profile_.fields && wasHoldsAll; ++f)
    if (profile_.column(f).controlId > 0 && unheld(f)) wasHoldsAll = false;
  KeptTexts kept;
  for (int id : entryFieldIds()) {
    std::string text = window_.getText(id);
    const int f = fieldOf(id);
    const bool isTyped = contains(typed, id);
    bool keep;
    if (was < 1)  // an entry: what it holds, but what the program put there itself unless typed over
      keep = !text.empty() && (isTyped || (f > 0 && !programFilled(f, id, text)));
    else
      keep = f > 0 ? IsKeyField(profile_, f) || (isTyped && unheld(f)) : isTyped && !wasHoldsAll;
    if (keep) kept.emplace_back(id, std::move(text));
  }
  // The power of ten shown goes with the flow shown.
  if (profile_.exponentField > 0) {
    auto at = [&kept](int id) {
      return std::find_if(kept.begin(), kept.end(), [id](const auto& k) { return k.first == id; });
    };
    const bool flowKept = at(profile_.column(profile_.exponentField).controlId) != kept.end();
    const auto combo = at(profile_.exponentComboId);
    if (!flowKept && combo != kept.end()) kept.erase(combo);
  }
  return kept;
}

bool CListGrid::programFilled(int field, int controlId, const std::string& text) const {
  return !IsEntry(field, text) || contains(profile_.usedRecordKey.ignoredFields, field) ||
         contains(profile_.keepOnClear, controlId);
}

void CListGrid::clearFieldsKeeping(const KeptTexts& kept) {
  ClearFields();
  for (const auto& [id, text] : kept)
    if (window_.getText(id) != text) window_.setText(id, text);
}

void CListGrid::columnDelete() {
  if (state_.askDelete) {
    if (plat::messageBox(profile_.deleteQuestion, {}, plat::MsgButtons::YesNoCancel) != plat::IDYES) return;
    state_.askDelete = 0;
  }
  int col = state_.currentColumn;
  const bool inside = col >= 1 && col <= profile_.records;
  if (!inside && !formViewColumns()) {
    plat::messageBox(profile_.noColumnMessage, profile_.keyLabel);
    return;
  }
  // The column stays where it is, blank; later records do not move. A form
  // view passes over a column out of range.
  if (inside)
    for (int f = 1; f <= profile_.fields; ++f) SetField(col, f, "");
  RefreshUsedCount();
  ClearFields();
  bool cellCurrent = state_.currentRow >= 1 && state_.currentRow <= profile_.fields && col >= 1 &&
                     col <= profile_.records;
  if (profile_.addButton > 0) window_.enable(profile_.addButton, !cellCurrent);
  if (int id = firstFieldId()) window_.setFocus(id);
  state_.changed = 1;
}

void CListGrid::columnMove(int direction) {
  int col = state_.currentColumn;
  const int records = profile_.records;
  if (state_.askMove) {
    bool due = direction < 0 ? col >= 2 : col < records;
    if (!due) return;
    int question = direction < 0 ? profile_.movePrevQuestion : profile_.moveNextQuestion;
    if (plat::messageBox(question, {}, plat::MsgButtons::YesNo) != plat::IDYES) return;
    state_.askMove = 0;
  }
  bool possible = direction < 0 ? (col >= 2 && col <= records) : (col >= 1 && col <= records - 1);
  if (!possible) return;
  int other = col + direction;
  // The staged record holds one column while the two change places.
  for (int f = 1; f <= profile_.fields; ++f) state_.staged[f] = Field(col, f);
  for (int f = 1; f <= profile_.fields; ++f) SetField(col, f, Field(other, f));
  for (int f = 1; f <= profile_.fields; ++f) SetField(other, f, state_.staged[f]);
  state_.currentColumn = other;
  // The record the fields show moved with its column.
  if (state_.shownRecord == col) state_.shownRecord = other;
  else if (state_.shownRecord == other) state_.shownRecord = col;
  EnsureColumnVisible(other);
  RefreshUsedCount();
  forgetEntryRecords();  // the moved records are stored ones
  noteOwnTexts(state_.shownRecord);
  state_.changed = 1;
}

}  // namespace vemtra
