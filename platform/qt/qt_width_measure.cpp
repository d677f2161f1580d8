#include "platform/qt/qt_width_measure.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <algorithm>

#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_projection.h"
#include "platform/ui/window.h"

namespace plat {

namespace {

QStyle* appStyle() { return QApplication::style(); }

}  // namespace

QtWidthMeasure::QtWidthMeasure(const Window& window)
    : widths_(namedFont(window.fontName.c_str(), window.fontPoints)),
      lineHeight_(widths_.metrics().height()),
      editChrome_(2 * appStyle()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4),
      cellMargins_(2 * (appStyle()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1)),
      headingMargins_(2 * appStyle()->pixelMetric(QStyle::PM_HeaderMargin)) {}

int QtWidthMeasure::valueWidth(const std::string& text, int fits) const { return widths_.width(text, fits - 1) + 1; }

// What a combo of the style takes beside its edit part's text: its frame,
// its button and the edit's margins of 2 on each side.
int QtWidthMeasure::comboChrome(bool editable) const {
  int& chrome = comboChrome_[editable ? 1 : 0];
  if (chrome < 0) {
    QStyleOptionComboBox opt;
    opt.editable = editable;
    opt.frame = true;
    opt.state = QStyle::State_Enabled;
    opt.fontMetrics = widths_.metrics();
    opt.rect = QRect(0, 0, 100, 22);
    const QRect field = appStyle()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, nullptr);
    chrome = 100 - field.width() + 4;
  }
  return chrome;
}

// A check box's or radio button's width: its indicator, the spacing and
// its caption, as its size hint asks the style for them.
int QtWidthMeasure::buttonWidth(const Control& c, const std::string& text, int fits) const {
  const bool radio = c.kind == ControlKind::RadioButton;
  QStyleOptionButton opt;
  opt.text = qs(text);
  opt.state = QStyle::State_Enabled;
  opt.fontMetrics = widths_.metrics();
  const QStyle::ContentsType type = radio ? QStyle::CT_RadioButton : QStyle::CT_CheckBox;
  auto around = [&](int textWidth) {
    return appStyle()->sizeFromContents(type, &opt, QSize(textWidth, lineHeight_), nullptr).width();
  };
  const int chrome = around(0);
  return around(widths_.captionWidth(text, fits - chrome));
}

int QtWidthMeasure::controlWidth(const Window&, const Control& c, const std::string& text, int fits) const {
  switch (c.kind) {
    case ControlKind::Static:
      // A label with room for more lines wraps its text.
      if (c.rect.height() >= 2 * lineHeight_) return 0;
      return widths_.width(withoutMnemonics(text), fits - 2) + 2;  // and two clear pixels after it
    case ControlKind::Button: return widths_.width(withoutMnemonics(text), fits - 6) + 6;
    case ControlKind::GroupBox: return widths_.width(withoutMnemonics(text), fits - 16) + 16;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: return buttonWidth(c, text, fits);
    case ControlKind::Edit: return valueWidth(text, fits - editChrome_) + editChrome_;
    case ControlKind::Combo: {
      const int chrome = comboChrome(c.comboStyle == ComboStyle::DropDown);
      return valueWidth(text, fits - chrome) + chrome;
    }
    default: return 0;
  }
}

// A cell's text has the margins of the item view round it, and beside it
// the grid's line, which the view takes off the column's width.
int QtWidthMeasure::cellWidth(const Window&, const Control& list, const std::string& text, int fits) const {
  const int chrome = cellMargins_ + (list.gridLines ? 1 : 0);
  return widths_.cellWidth(text, fits - chrome) + chrome;
}

int QtWidthMeasure::headingWidth(const Window&, const Control&, const std::string& text, int fits) const {
  return widths_.cellWidth(text, fits - headingMargins_) + headingMargins_;
}

}  // namespace plat
