// CListGrid: the record the entry fields are on, and what it holds as its
// own. The fields come onto a record in two ways:
// - a stored record shown (a row or column clicked, its key typed): a field
//   left writes into it while the fields name it, and its own texts are
//   those it held when the fields came onto it;
// - the record the typing started: where the current record is empty (the
//   first empty row at start-up, an empty row or column clicked), the field
//   sync writes the entry into it as it is typed, and the record is the
//   entry's: an add takes it back first, so that the entry is added once,
//   and a No to 132 takes it back out of the grid. It stays the entry's
//   while it holds the entry's key, or nothing beyond its key (a key
//   mistyped and corrected). Its own texts are those the typing wrote
//   before a next record's typing began over them.
// Once the fields hold another key, the typing was the next record, not an
// edit of this one: the record gets its own texts back, in the list at
// once, and is let go. No record is current, and the fields are an entry
// of their own, which 追加 appends after the used records (and a stored key
// typed shows its record as it does over that record shown). A record the
// typing started stays a record of its own, as if it had been added: it is
// never taken back.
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
  own_ = {};
  typedRecordLastWrite_.clear();
  return true;
}

void CListGrid::noteOwnTexts(int record) {
  own_ = {};
  if (record < 1 || record > RecordCount() || !IsRecordUsed(record) || record == typedRecord_) return;
  own_.record = record;
  own_.texts = Record(record);
  if (rowShape()) own_.data = ItemData(record - 1);
}

void CListGrid::noteTypedRecordWrite(int record, const std::vector<std::string>& cells, const std::string& data) {
  if (record < 1 || typedRecord_ != record) return;
  const std::vector<std::string> now = Record(record);
  std::vector<int> changed;
  bool overwrote = false;
  const std::vector<int>& derived = profile_.derivedFields;
  for (int f = 1; f <= profile_.fields && f < static_cast<int>(now.size()) && f < static_cast<int>(cells.size()); ++f)
    if (now[f] != cells[f]) {
      changed.push_back(f);
      // (A text the program works out of the others follows them.)
      const bool own = entryKeyField(f) || std::find(derived.begin(), derived.end(), f) != derived.end();
      overwrote = overwrote || (!cells[f].empty() && !own);
    }
  if (rowShape() && ItemData(record - 1) != data) {
    changed.push_back(0);
    overwrote = overwrote || !data.empty();
  }
  // The last write changed this one text alone: the same edit, corrected.
  const bool sameEdit = changed.size() == 1 && typedRecordLastWrite_ == changed;
  if (overwrote && !sameEdit && !ownTextsNoted(record)) own_ = {record, cells, data};
  typedRecordLastWrite_ = std::move(changed);
}

void CListGrid::keepRecordText(int field, bool ownBefore) {
  typedRecordLastWrite_.clear();
  const int record = state_.shownRecord;
  if (!ownTextsNoted(record)) return;
  // The write that took the text began no next record.
  if (!ownBefore) {
    own_ = {};
    return;
  }
  if (field > 0 && field < static_cast<int>(own_.texts.size())) own_.texts[field] = Field(record, field);
  if (rowShape()) own_.data = ItemData(record - 1);
}

void CListGrid::restoreOwnTexts(int record) {
  const OwnTexts own = std::move(own_);
  own_ = {};
  typedRecordLastWrite_.clear();
  // (Its key is the one it held then: a write of another key lets it go first.)
  if (own.record == record) putBackRecordTexts(record, own.texts, own.data);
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

bool CListGrid::entryNamesOtherRecord(int record) {
  // The fields as they stand now, compared; the staged entry stays as it was.
  std::vector<std::string> staged = state_.staged;
  GetFieldTexts();
  for (int f = 1; f <= profile_.fields && f < static_cast<int>(state_.staged.size()); ++f) {
    if (fieldTextRefused(f)) state_.staged[f].clear();
    const bool part = std::find(profile_.keyParts.begin(), profile_.keyParts.end(), f) != profile_.keyParts.end();
    if (profile_.keyKind != KeyKind::Computed || !part) continue;
    const std::string held = Field(record, f);
    if (KeyText(held).empty())
      state_.staged[f].clear();
    else if (KeyText(state_.staged[f]).empty())
      state_.staged[f] = held;
  }
  const bool other = stagedNamesOtherRecord(record);
  state_.staged = std::move(staged);
  return other;
}

bool CListGrid::stagedNamesOtherRecord(int record) const {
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

void CListGrid::letGoOfRecordLeft() {
  const int record = state_.shownRecord;
  // A stored record shown (the record the typing started has its own rule).
  if (record < 1 || record == typedRecord_ || !ownTextsNoted(record)) return;
  if (!entryNamesOtherRecord(record)) return;
  letGoOf(record);
  UpdateAddButton();
}

void CListGrid::letGoOf(int record) {
  // What was typed over it goes back.
  restoreOwnTexts(record);
  typedRecord_ = 0;
  state_.shownRecord = 0;
  state_.recordsLetGo++;
  fieldsFrom_ = record;
  if (rowShape() && state_.currentRow == record) {
    // No sync writes the next entry into it. A grid whose overwrite works
    // on the selected record keeps it selected: 上書き can still take the
    // fields into it, asking about the changed key.
    if (!profile_.overwriteCurrentRecord) deselectRow(record - 1);
    state_.currentRow = 0;
  }
}

int CListGrid::typedRecordOfEntry() {
  letGoOfRecordLeft();
  const int record = typedRecord_;
  if (record == 0 || record != state_.shownRecord) return 0;
  bool holdsMore = false;
  for (int f = 1; f <= profile_.fields && !holdsMore; ++f)
    holdsMore = !entryKeyField(f) && IsEntry(f, Field(record, f));
  if (!holdsMore) return record;
  if (!entryNamesOtherRecord(record)) return record;
  // A record of its own now, as if it had been added: the entry is no
  // longer shown in it, and a stored key typed shows its record over the
  // fields as over a record shown.
  letGoOf(record);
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
