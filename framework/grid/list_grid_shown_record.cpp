// What the entry fields held when the grid last filled them, and whether a
// person's typing has changed them since: the one notion behind Cancel's
// question (a dialog's grid, a form's) and OK's question about an entry
// not added.
#include <algorithm>
#include <string>

#include "framework/grid/list_grid.h"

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

void CListGrid::NoteFieldsShown() {
  shownFields_.clear();
  for (int id : entryFieldIds())
    if (const plat::Control* c = window_.find(id)) shownFields_.push_back({id, c->personEdits, c->text});
}

void CListGrid::NoteFieldsShown(const std::vector<int>& ids) {
  for (int id : ids) {
    const plat::Control* c = window_.find(id);
    if (!c) continue;
    auto at = std::find_if(shownFields_.begin(), shownFields_.end(), [id](const ShownField& f) { return f.id == id; });
    if (at == shownFields_.end())
      shownFields_.push_back({id, c->personEdits, c->text});
    else
      *at = {id, c->personEdits, c->text};
  }
}

bool CListGrid::EntryTyped() const {
  for (int id : entryFieldIds()) {
    const plat::Control* c = window_.find(id);
    if (!c) continue;
    ShownField shown;
    for (const ShownField& f : shownFields_)
      if (f.id == id) shown = f;
    if (c->personEdits == shown.personEdits) continue;
    const bool coded =
        std::find(profile_.codeCharFields.begin(), profile_.codeCharFields.end(), id) != profile_.codeCharFields.end();
    if (coded ? !SameChoice(c->text, shown.text) : c->text != shown.text) return true;
  }
  return false;
}

bool CListGrid::ShownRecordTyped() const {
  const GridState& s = state_;
  const bool current =
      s.currentRow >= 1 && s.currentRow <= listRows() && s.currentColumn >= 1 && s.currentColumn <= listColumns();
  return current && EntryTyped();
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
  bool found = false;
  for (int r = 1; r <= last && !found; ++r) {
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

}  // namespace vemtra
