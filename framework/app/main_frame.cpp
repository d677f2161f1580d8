/*
 * Computes the frame's creation rectangle from the screen size and the program's size rule, and
 * shrinks the frame to fit the form.
 */
#include "framework/app/main_frame.h"

#include <algorithm>

namespace vemtra {

plat::Rect CMainFrame::PreCreateWindow(const ProgramInfo& info, plat::Point screen) {
  int x = kDefaultFramePosition, y = kDefaultFramePosition;
  // A 1024x768 screen gives 768x576 at (26,26).
  int cx = screen.x * 3 / 4, cy = screen.y * 3 / 4;
  if (info.sizeRule) {
    // Truncated to whole pixels, as an integer conversion does.
    cx = static_cast<int>(screen.x * info.widthShare);
    cy = static_cast<int>(screen.y * info.heightShare);
    if (info.position != kNoPosition) x = y = info.position;
  }
  return {x, y, x + cx, y + cy};
}

void CMainFrame::shrinkToFit(int formWidth, int formHeight) {
  rect.right = rect.left + std::min(rect.width(), formWidth);
  rect.bottom = rect.top + std::min(rect.height(), formHeight);
}

}  // namespace vemtra
