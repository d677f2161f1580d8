// What the entry fields held when the grid last filled them, and whether a
// person's typing has changed them since: the one notion behind Cancel's
// question (a dialog's grid, a form's) and OK's question about an entry
// not added.
#include <algorithm>

#include "framework/grid/list_grid.h"
#include "framework/text/text_helpers.h"

namespace vemtra {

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

void CListGrid::NoteFieldsShown() {
  shownFields_.clear();
  for (int id : entryFieldIds())
    if (const plat::Control* c = window_.find(id)) shownFields_.push_back({id, c->personEdits, c->text});
}

bool CListGrid::EntryTyped() const {
  for (int id : entryFieldIds()) {
    const plat::Control* c = window_.find(id);
    if (!c) continue;
    ShownField shown;
    for (const ShownField& f : shownFields_)
      if (f.id == id) shown = f;
    if (c->personEdits != shown.personEdits && c->text != shown.text) return true;
  }
  return false;
}

bool CListGrid::ShownRecordTyped() const {
  const GridState& s = state_;
  const bool current =
      s.currentRow >= 1 && s.currentRow <= listRows() && s.currentColumn >= 1 && s.currentColumn <= listColumns();
  return current && EntryTyped();
}

bool CListGrid::FieldsTyped() const {
  return EntryTyped() || windowFields_.Typed(window_, [this](int id) { return IsEntryField(id); });
}

bool CListGrid::EntryPending() {
  if (!EntryTyped()) return false;
  const int last = LastUsedRecord();
  if (profile_.keyKind == KeyKind::None) {
    // Without a key the fields belong to the current record, if any.
    const int current = rowShape() ? state_.currentRow : state_.currentColumn;
    return !(current >= 1 && current <= last && IsRecordUsed(current));
  }
  // The key as the fields hold it, compared as an add compares it.
  std::vector<std::string> kept = state_.staged;
  for (int f = 1; f <= profile_.fields; ++f) {
    const int id = profile_.column(f).controlId;
    state_.staged[f] = id > 0 ? window_.getText(id) : std::string();
  }
  // An empty key names no record.
  const bool given = stagedKeyGiven();
  bool found = false;
  for (int r = 1; r <= last && given && !found; ++r) {
    if (!IsRecordUsed(r)) continue;
    if (!rowShape()) found = columnKeyEquals(r);
    else if (profile_.keyKind == KeyKind::Real || profile_.keyKind == KeyKind::Computed)
      found = keyCellIsNumber(r) && keyMatches(r);
    else
      found = keyMatches(r);
  }
  state_.staged = std::move(kept);
  return !found;
}

bool CListGrid::stagedKeyGiven() const {
  auto staged = [this](int f) { return f < static_cast<int>(state_.staged.size()) ? state_.staged[f] : std::string(); };
  // A number key read from an empty text (or from no number) is 0: it
  // would name the record keyed 0, the usual first one.
  switch (profile_.keyKind) {
    case KeyKind::None: return false;
    case KeyKind::Text: return !staged(profile_.keyField).empty();
    case KeyKind::Integer:
    case KeyKind::Real: return StartsLikeNumber(staged(profile_.keyField));
    case KeyKind::IntegerPair:
      return StartsLikeNumber(staged(profile_.keyField)) && StartsLikeNumber(staged(profile_.keyField2));
    case KeyKind::Computed: {
      GridRecordTexts record(state_.staged);
      record.resize(static_cast<size_t>(profile_.fields) + 1);
      return !profile_.hasKey || profile_.hasKey(record);
    }
  }
  return false;
}

}  // namespace vemtra
