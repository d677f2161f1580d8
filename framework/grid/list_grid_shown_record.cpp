// What the entry fields held when the grid last filled them, and whether a
// person's typing has changed them since: the one notion behind Cancel's
// question (a dialog's grid, a form's), OK's question about an entry
// not added, and the question before a click replaces the entry.
#include <algorithm>
#include <string>

#include "framework/grid/grid_key_rules.h"
#include "framework/grid/list_grid.h"
#include "framework/text/text_helpers.h"
#include "platform/ui/messages.h"

namespace vemtra {

namespace {

// A coded combo's item ("0  よこ置き") is the code its field keeps ("0"):
// the item of the code shown, chosen again, is what the field showed.
bool SameChoice(const std::string& text, const std::string& shown) {
  if (text == shown) return true;
  const std::string& item = text.size() > shown.size() ? text : shown;
  const std::string& code = text.size() > shown.size() ? shown : text;
  return !code.empty() && item.compare(0, code.size(), code) == 0 && item[code.size()] == ' ';
}

}  // namespace

std::vector<int> CListGrid::entryFieldIds() const {
  std::vector<int> ids;
  auto add = [&ids](int id) {
    if (id > 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  };
  for (const auto& c : profile_.columns) add(c.controlId);
  for (int id : profile_.syncFields) add(id);
  for (int id : profile_.alsoClear) add(id);
  for (int id : profile_.alsoEmptyOnCopy) add(id);
  for (const auto& [id, text] : profile_.stageLabels) add(id);
  add(profile_.exponentComboId);
  for (int id : ownEntryFields_) add(id);
  return ids;
}

void CListGrid::AddEntryFields(const std::vector<int>& ids) {
  ownEntryFields_.insert(ownEntryFields_.end(), ids.begin(), ids.end());
}

bool CListGrid::IsEntryField(int controlId) const {
  if (controlId == profile_.editorId) return true;
  const std::vector<int> ids = entryFieldIds();
  return std::find(ids.begin(), ids.end(), controlId) != ids.end();
}

void CListGrid::NoteFieldsShown() { shownFields_.NoteOnly(window_, entryFieldIds()); }

void CListGrid::NoteFieldsShown(const std::vector<int>& ids) { shownFields_.NoteAgain(window_, ids); }

std::vector<int> CListGrid::typedFieldIds() const {
  const std::vector<int>& coded = profile_.codeCharFields;
  return shownFields_.TypedIds(
      window_, entryFieldIds(), [&coded](int id, const std::string& now, const std::string& shown) {
        return std::find(coded.begin(), coded.end(), id) != coded.end() ? SameChoice(now, shown) : now == shown;
      });
}

bool CListGrid::EntryTyped() const { return !typedFieldIds().empty(); }

bool CListGrid::ShownRecordTyped() const {
  const GridState& s = state_;
  const bool current =
      s.currentRow >= 1 && s.currentRow <= listRows() && s.currentColumn >= 1 && s.currentColumn <= listColumns();
  return current && EntryTyped();
}

void CListGrid::forgetKeyCleared() {
  if (!StoredRecordShown(*this)) return;
  const std::vector<int> typed = typedFieldIds();
  if (typed.empty()) return;
  for (int id : typed) {
    const int f = fieldOfControl(id);
    if (f == 0 || !IsKeyField(profile_, f) || !KeyText(window_.getText(id)).empty()) return;
  }
  NoteFieldsShown(typed);
}

void CListGrid::forgetKeyRespelled() {
  if (!StoredRecordShown(*this)) return;
  std::vector<int> looked;
  std::vector<std::string> kept = state_.staged;
  GetFieldTexts();
  for (int id : typedFieldIds())
    if (const int f = fieldOfControl(id); f > 0 && keyHeldInAnySpelling(state_.shownRecord, f)) looked.push_back(id);
  state_.staged = std::move(kept);
  if (!looked.empty()) NoteFieldsShown(looked);
}

bool CListGrid::FieldsTyped() const {
  return EntryTyped() || windowFields_.Typed(window_, [this](int id) { return IsEntryField(id); });
}

bool CListGrid::EntryPending() {
  const std::vector<int> typed = typedFieldIds();
  if (typed.empty()) return false;
  // The fields as a record, as an add or overwrite would take them.
  std::vector<std::string> saved = state_.staged;
  GetFieldTexts();
  // The typed texts are kept where a used record holds them all: the current
  // one (the field sync wrote them there), or the one the key names (they
  // are its texts).
  const int last = LastUsedRecord();
  auto holds = [&](int record, bool keyNamed) {
    return record >= 1 && record <= last && IsRecordUsed(record) && recordHoldsTyped(record, typed, keyNamed);
  };
  bool held = holds(rowShape() ? state_.currentRow : state_.currentColumn, false);
  // An empty key names no record; nor does one that is no number where
  // the key is a number.
  for (int r = 1; r <= last && !held && stagedKeyGiven(); ++r) {
    bool named;
    if (!rowShape())
      named = columnKeyEquals(r);
    else if (profile_.keyKind == KeyKind::Real || profile_.keyKind == KeyKind::Computed)
      named = keyCellIsNumber(r) && keyMatches(r);
    else
      named = keyMatches(r);
    held = named && holds(r, true);
  }
  state_.staged = std::move(saved);
  return !held;
}

int CListGrid::fieldOfControl(int controlId) const {
  for (int f = 1; f <= profile_.fields; ++f)
    if (profile_.column(f).controlId == controlId) return f;
  return 0;
}

bool CListGrid::recordHoldsTyped(int record, const std::vector<int>& typed, bool keyNamed) const {
  // A key that named the record is its key, however it is written ("60"
  // and "60.0000001" compare equal as numbers).
  auto isKey = [&](int f) {
    const bool pair = profile_.keyKind == KeyKind::IntegerPair;
    return keyNamed && f > 0 && (f == profile_.keyField || (pair && f == profile_.keyField2));
  };
  auto holds = [&](int f) { return isKey(f) || recordHoldsStaged(record, f); };
  auto holdsAll = [&] {
    for (int f = 1; f <= profile_.fields; ++f)
      if (profile_.column(f).controlId > 0 && !holds(f)) return false;
    return true;
  };
  for (int id : typed) {
    int field = fieldOfControl(id);
    // The power of ten belongs to the flow's number.
    if (field == 0 && profile_.exponentField > 0 && id == profile_.exponentComboId) field = profile_.exponentField;
    // A field of no record field (the holder's own) goes with the whole record.
    if (field > 0 ? !holds(field) : !holdsAll()) return false;
  }
  return true;
}

bool CListGrid::recordHoldsStaged(int record, int field) const {
  const std::string& text = state_.staged[field];
  if (rowShape() && field == profile_.itemDataField) return ItemData(record - 1) == text;
  const auto& parts = profile_.itemDataParts;
  const auto part = std::find(parts.begin(), parts.end(), field);
  if (rowShape() && part != parts.end()) {
    // Compared with the row's own text: its cell may show only a preview of it.
    if (!profile_.splitItemData) return ItemData(record - 1) == StagedItemData();
    const std::vector<std::string> held = profile_.splitItemData(ItemData(record - 1));
    const size_t i = static_cast<size_t>(part - parts.begin());
    return text == (i < held.size() ? held[i] : std::string());
  }
  const std::string cell = Field(record, field);
  if (cell == text) return true;
  // The flow's cell holds its power of ten from the combo.
  return field == profile_.exponentField && !text.empty() && text.find_first_of("Ee") == std::string::npos &&
         cell == text + window_.getText(profile_.exponentComboId);
}

bool CListGrid::keyHeldInAnySpelling(int record, int field) const {
  if (profile_.keyKind == KeyKind::None || profile_.keyKind == KeyKind::Computed) return false;
  const bool pair = profile_.keyKind == KeyKind::IntegerPair;
  if (field != profile_.keyField && !(pair && field == profile_.keyField2)) return false;
  // The record the typing started is the entry's: it takes the key as typed.
  return !TypedRecordIsEntry(record) && keyNamesRecord(record);
}

bool CListGrid::StagedDiffersFromRow(int row) const {
  for (int f = 1; f <= profile_.fields; ++f)
    if (profile_.column(f).controlId > 0 && !recordHoldsStaged(row, f) && !keyHeldInAnySpelling(row, f) &&
        !fieldTextRefused(f))
      return true;
  return profile_.itemDataField > 0 && ItemData(row - 1) != state_.staged[profile_.itemDataField];
}

std::string CListGrid::exponentOf(int record) const {
  const std::string cell = Field(record, profile_.exponentField);
  const size_t e = cell.find('E');
  return StartsLikeNumber(cell) && e != std::string::npos && e != 0 ? cell.substr(e) : std::string();
}

bool CListGrid::EntryUnheld(int clicked) {
  const std::vector<int> typed = typedFieldIds();
  if (typed.empty()) return false;
  const int current = rowShape() ? state_.currentRow : state_.currentColumn;
  auto inGrid = [this](int record) { return record >= 1 && record <= profile_.records; };
  // The fields as a record, as the field sync and an add take them.
  std::vector<std::string> kept = state_.staged;
  GetFieldTexts();
  bool allHeld = inGrid(current);
  for (int f = 1; f <= profile_.fields && allHeld; ++f)
    if (profile_.column(f).controlId > 0 && !recordHoldsStaged(current, f)) allHeld = false;
  bool unheld = false;
  for (int id : typed) {
    const int field = fieldOfControl(id);
    if (profile_.exponentField > 0 && id == profile_.exponentComboId) {
      // The power of ten chosen: held by the record whose number has it;
      // left in its combo by a record whose number splits none off.
      const std::string combo = window_.getText(profile_.exponentComboId);
      const std::string shown = inGrid(clicked) ? exponentOf(clicked) : std::string();
      const bool held = inGrid(current) && exponentOf(current) == combo;
      if (!held && !shown.empty() && shown != combo) unheld = true;
    } else if (field > 0 ? !(inGrid(current) && recordHoldsStaged(current, field)) : !allHeld) {
      unheld = true;
    }
  }
  state_.staged = std::move(kept);
  return unheld;
}

bool CListGrid::KeepEntryOnClick(int clicked) {
  const bool holderPending = hooks.holderEntryPending && hooks.holderEntryPending();
  if (!holderPending && !EntryUnheld(clicked)) return false;
  const std::string word = hooks.pendingEntryWord ? hooks.pendingEntryWord() : std::string();
  if (plat::messageBox(132, word, plat::MsgButtons::YesNo) == plat::IDYES) return true;
  dropTypedRecord();  // the entry goes: none of it stays in the grid
  if (hooks.holderEntryDropped) hooks.holderEntryDropped();
  return false;
}

bool CListGrid::stagedKeyGiven() const {
  auto staged = [this](int f) { return f < static_cast<int>(state_.staged.size()) ? state_.staged[f] : std::string(); };
  // A number key read from an empty text (or from no number) is 0: it
  // would name the record keyed 0, the usual first one.
  switch (profile_.keyKind) {
    case KeyKind::None: {
      if (!KeyedByEntryFields(profile_)) return false;
      for (int f : profile_.entryKeyFields)
        if (KeyText(staged(f)).empty()) return false;
      return true;
    }
    case KeyKind::Text: return !staged(profile_.keyField).empty();
    case KeyKind::Integer:
    case KeyKind::Real: return StartsLikeNumber(staged(profile_.keyField));
    case KeyKind::IntegerPair:
      return StartsLikeNumber(staged(profile_.keyField)) && StartsLikeNumber(staged(profile_.keyField2));
    case KeyKind::Computed: {
      GridRecordTexts record(state_.staged);
      record.resize(static_cast<size_t>(profile_.fields) + 1);
      for (int f : profile_.keyParts)
        if (f >= 1 && f <= profile_.fields && record[static_cast<size_t>(f)].empty()) return false;
      return !profile_.hasKey || profile_.hasKey(record);
    }
  }
  return false;
}

}  // namespace vemtra
