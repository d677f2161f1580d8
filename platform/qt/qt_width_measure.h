#pragma once
// The widths of texts as the Qt backend shows them: in the window's font,
// with the frames, margins and buttons of the style's widgets. The texts'
// widths are worked out by TextWidths (qt_text_widths.h) without shaping
// them; the frames are asked of the style, without widgets.
#include "platform/qt/qt_text_widths.h"
#include "platform/ui/fit_widths.h"

namespace plat {

class QtWidthMeasure : public WidthMeasure {
public:
  explicit QtWidthMeasure(const Window& window);

  int controlWidth(const Window& window, const Control& control, const std::string& text, int fits) const override;
  int cellWidth(const Window& window, const Control& list, const std::string& text, int fits) const override;
  int headingWidth(const Window& window, const Control& list, const std::string& text, int fits) const override;

private:
  // A value stands for others of its kind ("0000." for "12.34"), whose last
  // glyph's ink may reach a pixel further.
  int valueWidth(const std::string& text, int fits) const;
  int comboChrome(bool editable) const;
  int buttonWidth(const Control& c, const std::string& text, int fits) const;

  mutable TextWidths widths_;
  int lineHeight_;
  // What an edit takes beside its text (its frame and margins), a cell, a
  // heading.
  int editChrome_, cellMargins_, headingMargins_;
  mutable int comboChrome_[2] = {-1, -1};
};

}  // namespace plat
