#pragma once
// The plain controls forms and dialogs are laid out with, at the suite's
// usual sizes: a label sits 3 pixels below the top of the 21-pixel edit
// beside it, a button 1 pixel above; a combo's height is its dropped list.
#include <string>

#include "platform/ui/resource.h"

namespace vemtra::layout_parts {

inline void label(plat::Layout& out, const std::string& text, int x, int y, int w, int h = 17) {
  out.push_back({plat::ControlKind::Static, -1, text, x, y + 3, w, h});
}
inline void edit(plat::Layout& out, int id, int x, int y, int w, unsigned style = 0) {
  out.push_back({plat::ControlKind::Edit, id, "", x, y, w, 21, style});
}
inline void combo(plat::Layout& out, int id, int x, int y, int w) {
  out.push_back({plat::ControlKind::Combo, id, "", x, y, w, 160});
}
inline void button(plat::Layout& out, int id, const std::string& text, int x, int y, int w, unsigned style = 0) {
  out.push_back({plat::ControlKind::Button, id, text, x, y - 1, w, 23, style});
}
inline void frame(plat::Layout& out, const std::string& caption, int x, int y, int w, int h) {
  out.push_back({plat::ControlKind::GroupBox, -1, caption, x, y, w, h});
}

}  // namespace vemtra::layout_parts
