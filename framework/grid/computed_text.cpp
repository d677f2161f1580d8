#include "framework/grid/computed_text.h"

#include "framework/grid/list_grid.h"

namespace vemtra {

bool TakeComputedText(std::string& held, const std::string& computed) {
  if (computed.empty()) return false;
  held = computed;
  return true;
}

bool PutComputedText(plat::Window& window, int controlId, const std::string& computed, ComputedNotice notice) {
  if (computed.empty()) return false;
  if (notice == ComputedNotice::Silent) window.setTextSilently(controlId, computed);
  else window.setText(controlId, computed);
  return true;
}

bool PutComputedField(CListGrid& grid, int record, int field, const std::string& computed, ComputedNotice notice) {
  if (computed.empty()) return false;
  const int id = grid.profile().column(field).controlId;
  if (id > 0) PutComputedText(grid.holder(), id, computed, notice);
  auto& staged = grid.state().staged;
  if (field >= 1 && field < static_cast<int>(staged.size())) staged[static_cast<size_t>(field)] = computed;
  grid.SetField(record, field, computed);
  return true;
}

}  // namespace vemtra
