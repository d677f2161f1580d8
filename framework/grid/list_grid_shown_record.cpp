// What the entry fields held when the grid last filled them, and whether a
// person's typing has changed them since (Cancel's question).
#include <algorithm>

#include "framework/grid/list_grid.h"

namespace vemtra {

std::vector<int> CListGrid::entryFieldIds() const {
  std::vector<int> ids;
  auto add = [&ids](int id) {
    if (id > 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  };
  for (const auto& c : profile_.columns) add(c.controlId);
  for (int id : profile_.syncFields) add(id);
  return ids;
}

void CListGrid::NoteFieldsShown() {
  shownFields_.clear();
  for (int id : entryFieldIds())
    if (const plat::Control* c = window_.find(id)) shownFields_.push_back({id, c->personEdits, c->text});
}

bool CListGrid::ShownRecordTyped() const {
  const GridState& s = state_;
  const bool current =
      s.currentRow >= 1 && s.currentRow <= listRows() && s.currentColumn >= 1 && s.currentColumn <= listColumns();
  if (!current) return false;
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

}  // namespace vemtra
