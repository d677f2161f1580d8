#pragma once
// The main frame: title, menu, and the size rule that sizes it to a share of
// the screen when it is created.
#include <string>
#include <vector>

#include "framework/app/program_table.h"
#include "platform/ui/control.h"
#include "platform/ui/resource.h"

namespace vemtra {

class CMainFrame {
public:
  // Fills the creation rectangle: the class library's default (a cascade
  // position and three quarters of the screen), then the program's size rule.
  static plat::Rect PreCreateWindow(const ProgramInfo& info, plat::Point screen);

  std::string title;
  std::vector<plat::MenuItem> menu;
  plat::Rect createdRect;  // as the frame was created
  plat::Rect rect;         // now (the form view may shrink it to fit)

  // The class library's resize-to-fit, shrink only: the client area becomes
  // no larger than the form's extent.
  void shrinkToFit(int formWidth, int formHeight);
};

constexpr int kDefaultFramePosition = 26;

}  // namespace vemtra
