#include "framework/view/list_fill.h"

#include <algorithm>

namespace vemtra::layout_parts {

namespace {

// A main window's caption, menu bar and borders, as the window system
// draws them at most.
constexpr int kFrameChrome = 64;
// The margin below a form's lowest control.
constexpr int kFormMargin = 8;
// A list's header.
constexpr int kHeaderHeight = 20;

// Where a control ends as the form shows it: a combo box by its edit, not
// by the list it drops.
int shownBottom(const plat::ControlSpec& c) { return c.y + (c.kind == plat::ControlKind::Combo ? 21 : c.h); }

}  // namespace

int FormClientHeight(int frameHeight) { return frameHeight - kFrameChrome; }

void GrowListToHeight(plat::Layout& layout, int listId, int height, int maxRows, int rowHeight) {
  auto list = std::find_if(layout.begin(), layout.end(), [listId](const plat::ControlSpec& c) {
    return c.id == listId && c.kind == plat::ControlKind::ListView;
  });
  if (list == layout.end() || rowHeight <= 0) return;
  int bottom = 0;
  for (const auto& c : layout) bottom = std::max(bottom, shownBottom(c));
  const int rowsShown = (list->h - kHeaderHeight) / rowHeight;
  const int rows = std::min((height - kFormMargin - bottom) / rowHeight, maxRows - rowsShown);
  if (rows <= 0) return;
  const int grow = rows * rowHeight;
  const int top = list->y, end = list->y + list->h;
  for (auto& c : layout) {
    if (c.y >= end - 2) c.y += grow;
    else if (c.kind == plat::ControlKind::GroupBox && c.y <= top && c.y + c.h >= end) c.h += grow;
  }
  list->h += grow;
}

}  // namespace vemtra::layout_parts
