// CListGrid: the record the typing started. Where the current record is
// empty (the first empty row at start-up, an empty row or column clicked),
// the field sync writes the entry into it as it is typed, and the record
// is the entry's: an add takes it back first, so that the entry is added
// once, and a No to 132 takes it back out of the grid. It stays the
// entry's while it holds the entry's key, or nothing beyond its key (a key
// mistyped and corrected). Once the fields hold another key, it is a
// record of its own, as if it had been added: it is never taken back, no
// record is current, and the fields are an entry of their own, which 追加
// appends after the used records (a stored key typed shows its record as
// it does over that record shown).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "framework/grid/grid_key_rules.h"
#include "framework/grid/list_grid.h"

namespace vemtra {

bool CListGrid::startTypedRecord(int record) {
  if (typedRecord_ == record && state_.shownRecord == record) return true;
  if (IsRecordUsed(record)) return false;
  typedRecordWas_ = Record(record);
  if (rowShape()) typedRecordDataWas_ = ItemData(record - 1);
  typedRecordOwn_.clear();
  typedRecordLastWrite_.clear();
  return true;
}

void CListGrid::noteTypedRecordWrite(int record, const std::vector<std::string>& cells, const std::string& data) {
  if (record < 1 || typedRecord_ != record) return;
  const std::vector<std::string> now = Record(record);
  std::vector<int> changed;
  bool overwrote = false;
  for (int f = 1; f <= profile_.fields && f < static_cast<int>(now.size()) && f < static_cast<int>(cells.size()); ++f)
    if (now[f] != cells[f]) {
      changed.push_back(f);
      overwrote = overwrote || (!cells[f].empty() && !entryKeyField(f));
    }
  if (rowShape() && ItemData(record - 1) != data) {
    changed.push_back(0);
    overwrote = overwrote || !data.empty();
  }
  // The last write changed this one text alone: the same edit, corrected.
  const bool sameEdit = changed.size() == 1 && typedRecordLastWrite_ == changed;
  if (overwrote && !sameEdit && typedRecordOwn_.empty()) {
    typedRecordOwn_ = cells;
    typedRecordOwnData_ = data;
  }
  typedRecordLastWrite_ = std::move(changed);
}

void CListGrid::keepTypedRecordText(int field, bool ownBefore) {
  typedRecordLastWrite_.clear();
  const int record = typedRecord_;
  if (typedRecordOwn_.empty() || record < 1) return;
  // The write that took the text began no next record.
  if (!ownBefore) {
    typedRecordOwn_.clear();
    return;
  }
  if (field > 0 && field < static_cast<int>(typedRecordOwn_.size())) typedRecordOwn_[field] = Field(record, field);
  if (rowShape()) typedRecordOwnData_ = ItemData(record - 1);
}

void CListGrid::restoreTypedRecordTexts(int record) {
  const std::vector<std::string> own = std::move(typedRecordOwn_);
  typedRecordOwn_.clear();
  typedRecordLastWrite_.clear();
  // (Its key is the one it held then: a write of another key lets it go first.)
  if (!own.empty()) putBackRecordTexts(record, own, typedRecordOwnData_);
}

void CListGrid::putBackRecordTexts(int record, const std::vector<std::string>& texts, const std::string& data) {
  // The cells as they were, as a move leaves them: not through the cell setter.
  for (int f = 1; f <= profile_.fields && f < static_cast<int>(texts.size()); ++f) {
    if (!rowShape())
      SetCellText(f - 1, record - 1, texts[f]);
    else if (const int col = ListColumnOf(f); col >= 0)
      SetCellText(record - 1, col, texts[f]);
  }
  if (rowShape()) SetItemData(record - 1, data);
  RefreshUsedCount();
}

void CListGrid::TypedRecordWritten(int record, bool typed, const std::vector<std::string>& cells) {
  state_.shownRecord = record;
  typedRecord_ = typed ? record : 0;
  fieldsFrom_ = 0;
  noteTypedRecordWrite(record, cells, rowShape() ? ItemData(record - 1) : std::string());
}

bool CListGrid::entryKeyField(int field) const {
  if (profile_.keyKind != KeyKind::None) return IsKeyField(profile_, field);
  const std::vector<int>& fields = profile_.entryKeyFields;
  return fields.empty() ? field == profile_.keyField : std::find(fields.begin(), fields.end(), field) != fields.end();
}

bool CListGrid::entryNamesOtherRecord(int record) const {
  auto staged = [this](int f) { return f < static_cast<int>(state_.staged.size()) ? state_.staged[f] : std::string(); };
  if (profile_.keyKind == KeyKind::None) {
    // No key: the texts that tell one record from another (a date).
    for (int f = 1; f <= profile_.fields; ++f) {
      if (!entryKeyField(f)) continue;
      const std::string held = KeyText(Field(record, f)), typed = KeyText(staged(f));
      if (!held.empty() && !typed.empty() && held != typed) return true;
    }
    return false;
  }
  // A key not typed yet, or a record that holds none, names nothing else.
  if (!stagedKeyGiven()) return false;
  if (!rowShape()) return !Field(record, profile_.keyField).empty() && !columnKeyEquals(record);
  if (profile_.keyKind == KeyKind::Text) return !Field(record, profile_.keyField).empty() && !keyMatches(record);
  // As the field sync compares them.
  return keyCellIsNumber(record) && !keyMatches(record, profile_.fieldSyncTolerance);
}

int CListGrid::typedRecordOfEntry() {
  const int record = typedRecord_;
  if (record == 0 || record != state_.shownRecord) return 0;
  bool holdsMore = false;
  for (int f = 1; f <= profile_.fields && !holdsMore; ++f)
    holdsMore = !entryKeyField(f) && IsEntry(f, Field(record, f));
  if (!holdsMore) return record;
  std::vector<std::string> kept = state_.staged;
  GetFieldTexts();
  const bool left = entryNamesOtherRecord(record);
  state_.staged = std::move(kept);
  if (!left) return record;
  // A record of its own now, as if it had been added: the entry is no
  // longer shown in it, and a stored key typed shows its record over the
  // fields as over a record shown. What the next record's typing wrote over
  // its texts goes back.
  restoreTypedRecordTexts(record);
  typedRecord_ = 0;
  state_.shownRecord = 0;
  fieldsFrom_ = record;
  if (rowShape() && state_.currentRow == record) {
    deselectRow(record - 1);
    state_.currentRow = 0;
  }
  return 0;
}

bool CListGrid::TypedRecordIsEntry(int record) const {
  return record >= 1 && typedRecord_ == record && state_.shownRecord == record;
}

void CListGrid::dropTypedRecord() {
  const int record = typedRecordOfEntry();
  typedRecord_ = 0;
  if (record >= 1) putBackRecordTexts(record, typedRecordWas_, typedRecordDataWas_);
}

void CListGrid::takeBackTypedRecord() {
  // The record the typing started (the field sync wrote the entry into it)
  // goes back to what it was: the add makes the entry's record once and
  // asks nothing about a key that only the entry holds.
  if (typedRecordOfEntry() == 0) return;
  dropTypedRecord();
  state_.shownRecord = 0;
}

}  // namespace vemtra
