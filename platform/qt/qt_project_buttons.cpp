// Push buttons, check boxes and radio buttons. Check boxes and radio buttons
// show the model's check; only the model changes it.
#include <QPushButton>

#include "platform/qt/qt_projection.h"
#include "platform/qt/qt_widgets.h"

namespace plat {

// Check boxes and radio buttons get the model's own widget classes; every other kind becomes a
// plain push button.
void createButton(ControlView& cv, QWidget* canvas) {
  switch (cv.control->kind) {
    case ControlKind::CheckBox:
      cv.button = new ModelCheckBox(canvas);
      break;
    case ControlKind::RadioButton:
      cv.button = new ModelRadioButton(canvas);
      // Without this, radio buttons under the same parent would uncheck one another by themselves;
      // here only the model's check sets them, in applyButton.
      cv.button->setAutoExclusive(false);
      break;
    default: {
      auto* b = new QPushButton(canvas);
      // A push button does not become the default when it takes the focus; only the control's
      // defaultButton flag makes one default.
      b->setAutoDefault(false);
      cv.button = b;
      break;
    }
  }
  // cv.widget is the button itself, so the geometry, enabling and showing done elsewhere all act
  // on the button.
  cv.widget = cv.button;
}

void applyButton(ControlView& cv) {
  const Control& c = *cv.control;
  switch (c.kind) {
    case ControlKind::CheckBox:
      static_cast<QCheckBox*>(cv.button)->setTristate(c.threeState);
      // A check of 1 is checked and 2 is partly checked; any other value, 0 included, shows
      // unchecked.
      static_cast<QCheckBox*>(cv.button)->setCheckState(c.check == 1   ? Qt::Checked
                                                        : c.check == 2 ? Qt::PartiallyChecked
                                                                       : Qt::Unchecked);
      break;
    case ControlKind::RadioButton:
      cv.button->setChecked(c.check != 0);
      break;
    default:
      static_cast<QPushButton*>(cv.button)->setDefault(c.defaultButton);
      break;
  }
  cv.button->setText(qs(c.text));
  cv.widget->setGeometry(toQRect(c.rect));
}

}  // namespace plat
