#pragma once
// The launcher's sample number (1089) and depths (1090 "～" 1091) on one
// line at the top of a form, each read-only field after its label; every
// width and gap can be set (launcherFields in grid_layout.h sets the usual
// ones).
#include "platform/ui/resource.h"

namespace vemtra::layout_parts {

struct SampleHeader {
  int x = 8, y = 8;
  int numberLabelWidth = 56, numberWidth = 150;
  int depthLabelWidth = 30, depthWidth = 70;
  int labelGap = 2;     // from a label to its field
  int depthGap = 12;    // from the sample number to the depth's label
  int labelHeight = 17;
  unsigned flags = plat::style::ReadOnly;
};

// Places the header; returns the x right of its last field.
inline int sampleHeader(plat::Layout& out, const SampleHeader& h = {}) {
  using plat::ControlKind;
  int x = h.x;
  out.push_back({ControlKind::Static, -1, "試料番号", x, h.y + 3, h.numberLabelWidth, h.labelHeight});
  x += h.numberLabelWidth + h.labelGap;
  out.push_back({ControlKind::Edit, 1089, "", x, h.y, h.numberWidth, 21, h.flags});
  x += h.numberWidth + h.depthGap;
  out.push_back({ControlKind::Static, -1, "深度", x, h.y + 3, h.depthLabelWidth, h.labelHeight});
  x += h.depthLabelWidth + h.labelGap;
  out.push_back({ControlKind::Edit, 1090, "", x, h.y, h.depthWidth, 21, h.flags});
  x += h.depthWidth + 4;
  out.push_back({ControlKind::Static, -1, "～", x, h.y + 3, 16, h.labelHeight});
  x += 16 + 2;
  out.push_back({ControlKind::Edit, 1091, "", x, h.y, h.depthWidth, 21, h.flags});
  return x + h.depthWidth;
}

}  // namespace vemtra::layout_parts
