/*
 * Each control kind is sent to its own create and apply pair, and what all kinds share is applied
 * here. createWidgets builds the widgets once, then sets their focus policy, mouse tracking and
 * stacking; applyControl runs after each model change and applies the kind's state, then enabled
 * and visible. createWidgets must come first, because the apply functions use the widget pointers
 * it fills in. focusWidget chooses which of a control's widgets takes the keyboard.
 */
#include "platform/qt/qt_projection.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QWidget>

#include "platform/qt/qt_widgets.h"

namespace plat {

void createWidgets(ControlView& cv, QWidget* canvas) {
  const Control& c = *cv.control;
  switch (c.kind) {
    case ControlKind::Edit: createEdit(cv, canvas); break;
    case ControlKind::Combo: createCombo(cv, canvas); break;
    case ControlKind::ListBox: createListBox(cv, canvas); break;
    case ControlKind::ListView: createListView(cv, canvas); break;
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: createButton(cv, canvas); break;
    case ControlKind::Static:
    case ControlKind::GroupBox:
    case ControlKind::Picture: createStatic(cv, canvas); break;
  }
  // Controls with an id of zero or below take no focus, and neither does any static, group box or
  // picture, whatever its id.
  if (c.id <= 0 || c.kind == ControlKind::Static || c.kind == ControlKind::GroupBox ||
      c.kind == ControlKind::Picture)
    cv.widget->setFocusPolicy(Qt::NoFocus);
  cv.widget->setMouseTracking(true);
  // Group boxes and pictures, and a report list's border, go beneath their siblings, so the
  // controls placed over them stay in sight.
  if (c.kind == ControlKind::GroupBox || c.kind == ControlKind::Picture) cv.widget->lower();
  if (cv.border) cv.border->lower();
}

void applyControl(ControlView& cv) {
  const Control& c = *cv.control;
  switch (c.kind) {
    case ControlKind::Edit: applyEdit(cv); break;
    case ControlKind::Combo: applyCombo(cv); break;
    case ControlKind::ListBox: applyListBox(cv); break;
    case ControlKind::ListView: applyListView(cv); break;
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: applyButton(cv); break;
    case ControlKind::Static:
    case ControlKind::GroupBox:
    case ControlKind::Picture: applyStatic(cv); break;
  }
  cv.widget->setEnabled(c.enabled);
  // isHidden() equal to visible means the widget's state differs from the model's, so visibility
  // and raising change only when the control is shown or hidden.
  if (cv.widget->isHidden() == c.visible) {
    cv.widget->setVisible(c.visible);
    if (cv.border) cv.border->setVisible(c.visible);
    // A control shown over another (a grid's cell editor over its list)
    // lies on top.
    if (c.visible && c.kind == ControlKind::Edit) cv.widget->raise();
  }
}

// The line edit comes first, so a drop-down or simple combo puts the keyboard in its edit part.
QWidget* ControlView::focusWidget() const {
  if (line) return line;
  if (text) return text;
  if (combo) return combo;
  if (list) return list;
  if (table) return table;
  return widget;
}

}  // namespace plat
