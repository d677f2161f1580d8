#pragma once
// The push buttons a tour of a window's dialogs presses: every button with
// an id but the window's OK and Cancel (by id or by caption), in the
// window's order. The screenshot tour and the look-only test share it.
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace vemtra {

inline bool ClosesTheWindow(const plat::Control& c) {
  return c.id == plat::IDOK || c.id == plat::IDCANCEL || c.text == "OK" || c.text == "ｷｬﾝｾﾙ" || c.text == "キャンセル";
}

inline std::vector<int> TourButtons(const plat::Window& window) {
  std::vector<int> ids;
  for (const auto& c : window.controls())
    if (c->kind == plat::ControlKind::Button && c->id > 0 && !ClosesTheWindow(*c)) ids.push_back(c->id);
  return ids;
}

}  // namespace vemtra
