#pragma once
// Inside the Qt backend: how a control of the model becomes widgets. Each
// control kind has a pair: create (the widgets, once, on the window's
// canvas) and apply (the control's state onto them, after every change of
// the model). qt_projection.cpp holds what every kind shares; the kinds are
// in qt_project_edits.cpp (edits, combo boxes), qt_project_lists.cpp (list
// boxes, report lists), qt_project_buttons.cpp (push buttons, check boxes,
// radio buttons) and qt_project_statics.cpp (labels, group boxes, pictures).
#include <QRect>
#include <QString>

#include <algorithm>
#include <string>

#include "platform/ui/control.h"

class QWidget;

namespace plat {

struct ControlView;

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string us(const QString& s) { return s.toStdString(); }

// A multi-line edit keeps CR LF in the model and LF in the widget.
inline QString toWidgetText(const std::string& s) {
  QString q = qs(s);
  q.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return q;
}
inline std::string fromWidgetText(const QString& q) {
  QString t = q;
  t.replace(QLatin1String("\n"), QLatin1String("\r\n"));
  return us(t);
}

inline QRect toQRect(const Rect& r) {
  return QRect(r.left, r.top, std::max(0, r.width()), std::max(0, r.height()));
}

// A static shows "&&" as "&" and takes a single "&" as the mark of a
// mnemonic, which a label without a partner control does not underline.
std::string withoutMnemonics(const std::string& s);

// A drop-down combo box shows its edit part; its rectangle's height holds
// the dropped list too.
inline int closedComboHeight(const Control& c) { return c.rect.height() > 30 ? 22 : c.rect.height(); }
inline bool isDropCombo(const Control& c) {
  return c.kind == ControlKind::Combo && c.comboStyle != ComboStyle::Simple;
}

// The widgets of cv.control, children of `canvas`; cv.widget is the one
// placed at the control's rectangle.
void createWidgets(ControlView& cv, QWidget* canvas);
// The control's state onto its widgets (texts, items, checks, geometry,
// enabled, visible).
void applyControl(ControlView& cv);

// ---- per control kind ----------------------------------------------------------
void createEdit(ControlView& cv, QWidget* canvas);
void applyEdit(ControlView& cv);
void createCombo(ControlView& cv, QWidget* canvas);
void applyCombo(ControlView& cv);
void createListBox(ControlView& cv, QWidget* canvas);
void applyListBox(ControlView& cv);
void createListView(ControlView& cv, QWidget* canvas);
void applyListView(ControlView& cv);
void createButton(ControlView& cv, QWidget* canvas);
void applyButton(ControlView& cv);
void createStatic(ControlView& cv, QWidget* canvas);
void applyStatic(ControlView& cv);

}  // namespace plat
