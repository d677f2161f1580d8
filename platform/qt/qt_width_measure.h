#pragma once
// The widths of texts as the Qt backend shows them: in the window's font,
// with the frames, margins and buttons of the style's widgets.
#include <QFont>
#include <QFontMetrics>

#include <memory>

#include "platform/ui/fit_widths.h"

class QComboBox;
class QCheckBox;
class QRadioButton;

namespace plat {

class QtWidthMeasure : public WidthMeasure {
public:
  explicit QtWidthMeasure(const Window& window);
  ~QtWidthMeasure() override;

  int controlWidth(const Window& window, const Control& control, const std::string& text) const override;
  int cellWidth(const Window& window, const Control& list, const std::string& text) const override;
  int headingWidth(const Window& window, const Control& list, const std::string& text) const override;

  // A text's width in the font: its advance, or its ink where a glyph
  // reaches past its advance.
  int textWidth(const QString& text) const;

private:
  int valueWidth(const std::string& text) const;
  int comboChrome(bool editable) const;

  QFont font_;
  QFontMetrics metrics_;
  mutable std::unique_ptr<QComboBox> combo_, editableCombo_;
  mutable std::unique_ptr<QCheckBox> check_;
  mutable std::unique_ptr<QRadioButton> radio_;
};

}  // namespace plat
