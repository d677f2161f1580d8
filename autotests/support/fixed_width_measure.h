#pragma once
// A fixed measure of texts for the tests of plat::FitWidths: 7 pixels a
// half-width character, 13 a full-width one, and each kind's frame and
// margins (an edit 6, a combo 24, a frame 16, a label or button 2; a cell
// 6, a heading 8).
#include <string>

#include "platform/ui/control.h"
#include "platform/ui/fit_widths.h"

namespace testing_support {

class FixedWidthMeasure : public plat::WidthMeasure {
public:
  static int textWidth(const std::string& s) {
    int w = 0;
    for (size_t i = 0; i < s.size();) {
      const auto b = static_cast<unsigned char>(s[i]);
      const size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
      w += len == 1 ? 7 : 13;
      i += len;
    }
    return w;
  }
  int controlWidth(const plat::Window&, const plat::Control& c, const std::string& text, int) const override {
    using plat::ControlKind;
    const int chrome = c.kind == ControlKind::Edit       ? 6
                       : c.kind == ControlKind::Combo    ? 24
                       : c.kind == ControlKind::GroupBox ? 16
                                                         : 2;
    return textWidth(text) + chrome;
  }
  int cellWidth(const plat::Window&, const plat::Control&, const std::string& text, int) const override {
    return textWidth(text) + 6;
  }
  int headingWidth(const plat::Window&, const plat::Control&, const std::string& text, int) const override {
    return textWidth(text) + 8;
  }
};

}  // namespace testing_support
