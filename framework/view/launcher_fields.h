#pragma once
// The launcher's sample number (1089) and depths (1090 "～" 1091) in one
// row from (x, y), as most forms show them: "試料番号" with the number
// `numberWidth` wide, "深度" with the two depths `depthWidth` wide each.
#include "framework/view/layout_parts.h"

namespace vemtra::layout_parts {

inline void launcherFields(plat::Layout& out, int x, int y, int numberWidth, int depthWidth,
                           unsigned style = plat::style::ReadOnly) {
  label(out, "試料番号", x, y, 56);
  edit(out, 1089, x + 58, y, numberWidth, style);
  const int depthX = x + 58 + numberWidth + 12;
  label(out, "深度", depthX, y, 30);
  edit(out, 1090, depthX + 32, y, depthWidth, style);
  const int toX = depthX + 32 + depthWidth + 4;
  label(out, "～", toX, y, 16);
  edit(out, 1091, toX + 18, y, depthWidth, style);
}

}  // namespace vemtra::layout_parts
