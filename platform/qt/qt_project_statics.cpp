// Labels, group boxes and pictures: they show, take no focus and let
// clicks through to the window.
#include <QGroupBox>
#include <QLabel>

#include "platform/qt/qt_projection.h"
#include "platform/qt/qt_widgets.h"

namespace plat {

// A doubled "&" becomes one "&", a single one is dropped, and so is a trailing one: "Save &&
// &Exit" gives "Save & Exit".
std::string withoutMnemonics(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&') {
      if (i + 1 < s.size() && s[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += s[i];
  }
  return out;
}

void createStatic(ControlView& cv, QWidget* canvas) {
  switch (cv.control->kind) {
    case ControlKind::GroupBox:
      cv.group = new QGroupBox(canvas);
      cv.widget = cv.group;
      break;
    // A picture is only a sunken panel; applyStatic sets nothing on it but its geometry.
    case ControlKind::Picture: {
      auto* f = new QFrame(canvas);
      f->setFrameShape(QFrame::Panel);
      f->setFrameShadow(QFrame::Sunken);
      cv.widget = f;
      break;
    }
    default:
      cv.label = new QLabel(canvas);
      cv.label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      cv.label->setTextFormat(Qt::PlainText);
      cv.widget = cv.label;
      break;
  }
  // Every kind made here, the default label included, lets the mouse through to what lies beneath
  // it.
  cv.widget->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void applyStatic(ControlView& cv) {
  const Control& c = *cv.control;
  QRect r = toQRect(c.rect);
  if (cv.label) {
    QString t = qs(withoutMnemonics(c.text));
    if (cv.label->text() != t) cv.label->setText(t);
    const Qt::Alignment align = (c.centered ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
    if (cv.label->alignment() != align) cv.label->setAlignment(align);
    // Text wraps when the label has room for more than one line.
    cv.label->setWordWrap(c.rect.height() >= 2 * cv.label->fontMetrics().height());
  } else if (cv.group) {
    // Unlike a label's text, a group box's title is set on every apply without comparing it first.
    cv.group->setTitle(qs(withoutMnemonics(c.text)));
  }
  cv.widget->setGeometry(r);
}

}  // namespace plat
