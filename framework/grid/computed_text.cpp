/*
 * Tracks, for each computed value, how many changes each input control has had. A change is a
 * person's edit or a proposal. Comparing these counts with those stored when the value last
 * followed tells a working-out whether a person changed an input (PersonChanged) or the person
 * only looked (Looking). The writers below apply one rule: an empty result under Looking changes
 * nothing. ProposeText raises a control's proposal count before it sets the text, so
 * ComputedInputs sees a proposal as a change.
 */
#include "framework/grid/computed_text.h"

#include <utility>

#include "framework/grid/list_grid.h"

namespace vemtra {

// followed_ starts at zero for each input, so the first Cause reports PersonChanged for any input
// already edited or proposed.
ComputedInputs::ComputedInputs(std::vector<int> controlIds) : ids_(std::move(controlIds)), followed_(ids_.size(), 0) {}

int ComputedInputs::edits(const plat::Window& window, size_t input) const {
  const plat::Control* c = window.find(ids_[input]);
  // A control the window cannot find counts as zero changes.
  return c ? c->personEdits + c->proposals : 0;
}

ComputedCause ComputedInputs::Cause(const plat::Window& window) const {
  for (size_t k = 0; k < ids_.size(); ++k)
    if (edits(window, k) != followed_[k]) return ComputedCause::PersonChanged;
  return ComputedCause::Looking;
}

void ComputedInputs::Followed(const plat::Window& window) {
  for (size_t k = 0; k < ids_.size(); ++k) followed_[k] = edits(window, k);
}

ComputedCause ComputedInputs::Recompute(const plat::Window& window) {
  // Cause has to read the counts before Followed overwrites them; in the other order it would
  // always return Looking.
  const ComputedCause cause = Cause(window);
  Followed(window);
  return cause;
}

void ProposeText(plat::Window& window, int controlId, const std::string& text) {
  plat::Control* c = window.find(controlId);
  if (!c) return;
  // The proposal is counted before setText, so anything that reacts to the text change already
  // sees it as a change.
  c->proposals++;
  window.setText(controlId, text);
}

void FillText(plat::Window& window, int controlId, const std::string& text) { ProposeText(window, controlId, text); }

bool TakeComputedText(std::string& held, const std::string& computed, ComputedCause cause) {
  // Example: "" with Looking returns false and leaves held as it was; "" with PersonChanged
  // empties held and returns true.
  if (computed.empty() && cause == ComputedCause::Looking) return false;
  held = computed;
  return true;
}

bool PutComputedText(plat::Window& window, int controlId, const std::string& computed, ComputedNotice notice) {
  return PutComputedText(window, controlId, computed, ComputedCause::Looking, notice);
}

bool PutComputedText(plat::Window& window, int controlId, const std::string& computed, ComputedCause cause,
                     ComputedNotice notice) {
  if (computed.empty() && cause == ComputedCause::Looking) return false;
  if (notice == ComputedNotice::Silent) window.setTextSilently(controlId, computed);
  else window.setText(controlId, computed);
  return true;
}

bool PutComputedField(CListGrid& grid, int record, int field, const std::string& computed, ComputedNotice notice) {
  return PutComputedField(grid, record, field, computed, ComputedCause::Looking, notice);
}

bool PutComputedField(CListGrid& grid, int record, int field, const std::string& computed, ComputedCause cause,
                      ComputedNotice notice) {
  if (computed.empty() && cause == ComputedCause::Looking) return false;
  const int id = grid.profile().column(field).controlId;
  // A field with no entry control (id 0 or less) only has its staged text and its cell written.
  if (id > 0) PutComputedText(grid.holder(), id, computed, cause, notice);
  auto& staged = grid.state().staged;
  // Index 0 and indices at or past staged's size are skipped.
  if (field >= 1 && field < static_cast<int>(staged.size())) staged[static_cast<size_t>(field)] = computed;
  grid.SetField(record, field, computed);
  return true;
}

}  // namespace vemtra
