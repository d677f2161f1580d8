#include "platform/qt/qt_width_measure.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QStyle>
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
    : font_(namedFont(window.fontName.c_str(), window.fontPoints)), metrics_(font_) {}

QtWidthMeasure::~QtWidthMeasure() = default;

int QtWidthMeasure::textWidth(const QString& text) const {
  return std::max(metrics_.horizontalAdvance(text), metrics_.boundingRect(text).right() + 1);
}

// A value stands for others of its kind ("0000." for "12.34"), whose last
// glyph's ink may reach a pixel further.
int QtWidthMeasure::valueWidth(const std::string& text) const { return textWidth(qs(text)) + 1; }

// What a combo of the style takes beside its edit part's text: its frame,
// its button and the edit's margins of 2 on each side.
int QtWidthMeasure::comboChrome(bool editable) const {
  auto& probe = editable ? editableCombo_ : combo_;
  if (!probe) {
    probe = std::make_unique<QComboBox>();
    probe->setEditable(editable);
    probe->setFont(font_);
    probe->resize(100, 22);
  }
  QStyleOptionComboBox opt;
  opt.initFrom(probe.get());
  opt.editable = editable;
  opt.rect = QRect(0, 0, 100, 22);
  const QRect field =
      probe->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, probe.get());
  return 100 - field.width() + 4;
}

int QtWidthMeasure::controlWidth(const Window&, const Control& c, const std::string& text) const {
  const QString t = qs(withoutMnemonics(text));
  switch (c.kind) {
    case ControlKind::Static:
      // A label with room for more lines wraps its text.
      if (c.rect.height() >= 2 * metrics_.height()) return 0;
      return textWidth(t) + 2;  // and two clear pixels after it
    case ControlKind::Button: return textWidth(t) + 6;
    case ControlKind::GroupBox: return textWidth(t) + 16;
    case ControlKind::CheckBox:
      if (!check_) {
        check_ = std::make_unique<QCheckBox>();
        check_->setFont(font_);
      }
      check_->setText(t);
      return check_->sizeHint().width();
    case ControlKind::RadioButton:
      if (!radio_) {
        radio_ = std::make_unique<QRadioButton>();
        radio_->setFont(font_);
      }
      radio_->setText(t);
      return radio_->sizeHint().width();
    case ControlKind::Edit: return valueWidth(text) + 2 * appStyle()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
    case ControlKind::Combo: return valueWidth(text) + comboChrome(c.comboStyle == ComboStyle::DropDown);
    default: return 0;
  }
}

int QtWidthMeasure::cellWidth(const Window&, const Control&, const std::string& text) const {
  return valueWidth(text) + 2 * (appStyle()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
}

int QtWidthMeasure::headingWidth(const Window&, const Control&, const std::string& text) const {
  return textWidth(qs(text)) + 2 * appStyle()->pixelMetric(QStyle::PM_HeaderMargin);
}

}  // namespace plat
