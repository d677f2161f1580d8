// Edits (one line or several) and combo boxes (simple, drop-down, drop-list).
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

#include "platform/qt/qt_projection.h"
#include "platform/qt/qt_widgets.h"

namespace plat {

namespace {

// The colour behind an edit's text: its own when the program gives it one,
// else the window's colour when it is read-only, else the usual one. A
// widget is created with the usual look, so only a change is applied (each
// palette change is sent to the widget and all it holds).
void setEditLook(ControlView& cv, QWidget* w, const Control& c) {
  const int look = c.background >= 0 ? c.background : c.readOnly ? kReadOnlyLook : kUsualLook;
  if (cv.editLook == look) return;
  cv.editLook = look;
  QPalette p = w->palette();
  QPalette base = QApplication::palette(w);
  if (c.background >= 0)
    p.setBrush(QPalette::Base, QColor(c.background & 0xFF, (c.background >> 8) & 0xFF, (c.background >> 16) & 0xFF));
  else
    p.setBrush(QPalette::Base, c.readOnly ? base.brush(QPalette::Window) : base.brush(QPalette::Base));
  w->setPalette(p);
}

// An edit widget whose read-only state holds for an input method too. Qt's
// read-only edits refuse keys, the clipboard and drops, but still take the
// text an input method composes and commits: here the input method is off
// while the edit is read-only (it composes nothing there, so nothing shows
// in the field) and whatever it sends all the same is refused.
template <class Edit>
class ModelEdit : public Edit {
public:
  using Edit::Edit;
  using Edit::inputMethodQuery;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
    if (query == Qt::ImEnabled && this->isReadOnly()) return false;
    return Edit::inputMethodQuery(query);
  }

protected:
  void inputMethodEvent(QInputMethodEvent* e) override {
    if (this->isReadOnly()) e->ignore();
    else Edit::inputMethodEvent(e);
  }
};

// A combo box whose selection only a person's choice or the program
// changes. An editable QComboBox whose edit text matches one of its items
// chooses that item by itself when it loses the focus, and reports it as
// chosen (activated): as a person's choice, it moved the model's focus back
// into the combo while the focus was on its way to the field clicked. Here
// losing the focus chooses nothing, and the combo shows what it showed.
//
// Its open list is as wide as its longest item (never narrower than the
// combo), whatever the style: a style lets the list of a combo that takes
// typing be as narrow as the combo, cutting its items short.
class ModelComboBox : public QComboBox {
public:
  using QComboBox::QComboBox;

  void showPopup() override {
    QAbstractItemView* list = view();
    // Made here, the list of an editable combo scrolls as setEditable's
    // would have.
    if (isEditable()) list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    int width = list->sizeHintForColumn(0) + 2 * list->frameWidth();
    if (count() > maxVisibleItems()) width += list->verticalScrollBar()->sizeHint().width();
    list->setMinimumWidth(std::max(width, this->width()));
    QComboBox::showPopup();
  }

protected:
  void focusOutEvent(QFocusEvent* e) override {
    const QSignalBlocker quiet(this);
    const int index = currentIndex();
    const QString text = currentText();
    QComboBox::focusOutEvent(e);
    if (currentIndex() == index) return;
    setCurrentIndex(index);
    if (isEditable()) setEditText(text);
  }
};

// A completer of nothing, one for the application (and gone with it): it
// stands in a combo's new line edit until the combo drops it.
QCompleter* noCompleter() {
  static QPointer<QCompleter> none;
  if (!none) none = new QCompleter(qApp);
  return none;
}

}  // namespace

void createEdit(ControlView& cv, QWidget* canvas) {
  if (cv.control->multiline) {
    cv.text = new ModelEdit<QPlainTextEdit>(canvas);
    cv.text->setTabChangesFocus(true);
    cv.text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    cv.widget = cv.text;
  } else {
    cv.line = new ModelEdit<QLineEdit>(canvas);
    cv.widget = cv.line;
  }
}

void applyEdit(ControlView& cv) {
  const Control& c = *cv.control;
  if (cv.text) {
    QString t = toWidgetText(c.text);
    if (cv.text->toPlainText() != t) {
      cv.text->setPlainText(t);
      cv.text->moveCursor(QTextCursor::End);
    }
    cv.text->setReadOnly(c.readOnly);
    setEditLook(cv, cv.text, c);
  } else {
    QString t = qs(c.text);
    if (cv.line->text() != t) {
      cv.line->setText(t);
      // A text set while nobody types in the field is seen from its
      // start, as in an edit control: a number longer than the field
      // shows its first digits, never only its last ones.
      if (!cv.line->hasFocus()) cv.line->setCursorPosition(0);
    }
    cv.line->setReadOnly(c.readOnly);
    setEditLook(cv, cv.line, c);
    // An edit as low as a list row (a grid's cell editor) has no frame.
    bool framed = c.rect.height() >= 19;
    if (cv.line->hasFrame() != framed) {
      cv.line->setFrame(framed);
      cv.line->setTextMargins(framed ? 0 : 2, 0, 0, 0);
    }
  }
  cv.widget->setGeometry(toQRect(c.rect));
}

void createCombo(ControlView& cv, QWidget* canvas) {
  const Control& c = *cv.control;
  if (c.comboStyle == ComboStyle::Simple) {
    // An edit above a list that is always shown.
    cv.widget = new QWidget(canvas);
    cv.line = new QLineEdit(cv.widget);
    cv.list = new QListWidget(cv.widget);
    cv.list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cv.list->setUniformItemSizes(true);
    return;
  }
  cv.combo = new ModelComboBox(canvas);
  cv.combo->setInsertPolicy(QComboBox::NoInsert);
  if (c.comboStyle == ComboStyle::DropDown) {
    // Editable through a line edit of our own: setEditable would build
    // the popup list at once (it is built when first opened), and the
    // combo gives a line edit without a completer one of its items. A
    // typed text is never completed from the items: the line edit comes
    // with a completer of nothing, which the combo then drops.
    auto* line = new QLineEdit(cv.combo);
    line->setPalette(cv.combo->palette());
    line->setCompleter(noCompleter());
    cv.combo->setLineEdit(line);
    cv.combo->setCompleter(nullptr);
    cv.line = cv.combo->lineEdit();
  }
  cv.combo->setMaxVisibleItems(std::max(5, (c.rect.height() - 22) / 16));
  cv.widget = cv.combo;
}

void applyCombo(ControlView& cv) {
  const Control& c = *cv.control;
  QRect r = toQRect(c.rect);
  if (cv.shownItems != c.items) {
    QStringList items;
    for (auto& s : c.items) items << qs(s);
    if (cv.combo) {
      cv.combo->clear();
      cv.combo->addItems(items);
    } else {
      cv.list->clear();
      cv.list->addItems(items);
    }
    cv.shownItems = c.items;
  }
  if (cv.combo) {
    if (cv.combo->currentIndex() != c.curSel) cv.combo->setCurrentIndex(c.curSel);
    if (cv.combo->isEditable() && cv.combo->currentText() != qs(c.text)) cv.combo->setEditText(qs(c.text));
    cv.widget->setGeometry(r.x(), r.y(), r.width(), closedComboHeight(c));
  } else {
    if (cv.list->currentRow() != c.curSel) cv.list->setCurrentRow(c.curSel);
    if (cv.line->text() != qs(c.text)) cv.line->setText(qs(c.text));
    cv.widget->setGeometry(r);
    int editH = std::min(21, r.height());
    cv.line->setGeometry(0, 0, r.width(), editH);
    cv.list->setGeometry(0, editH, r.width(), std::max(0, r.height() - editH));
  }
}

}  // namespace plat
