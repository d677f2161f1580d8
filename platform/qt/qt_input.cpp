// A person's input on the projected windows: keys, clicks, typing, the
// pointer and the focus, turned into the model's notifications as the
// headless backend's driver gives them.
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <utility>

#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_projection.h"
#include "platform/qt/qt_widgets.h"
#include "platform/text/cp932.h"
#include "platform/ui/window.h"

namespace plat {

namespace {

// The text after typing, held to the edit's limit in code page 932 bytes:
// the part that was typed or pasted is cut to what still fits, as an edit
// with a text limit takes only what fits.
std::string fitToLimit(const QString& before, const QString& after, int limit) {
  std::string full = us(after);
  if (limit <= 0 || cp932Length(full) <= static_cast<size_t>(limit)) return full;
  int prefix = 0;
  while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) prefix++;
  int suffix = 0;
  while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
    suffix++;
  std::string head = us(before.left(prefix));
  std::string tail = us(before.right(suffix));
  std::string inserted = us(after.mid(prefix, after.size() - prefix - suffix));
  size_t kept = cp932Length(head) + cp932Length(tail);
  if (kept >= static_cast<size_t>(limit)) return us(before);
  return head + cp932Prefix(inserted, limit - kept) + tail;
}

}  // namespace

// ---- what a control's widgets report -------------------------------------------

void QtBackend::wire(ControlView& cv) {
  ControlView* p = &cv;
  if (cv.line) {
    QObject::connect(cv.line, &QLineEdit::textEdited, p, [this, p](const QString& t) {
      if (syncing_) return;
      QString before = qs(p->control->text);
      typed(*p, fitToLimit(before, t, p->control->limitText));
    });
  }
  if (cv.text) {
    QObject::connect(cv.text, &QPlainTextEdit::textChanged, p, [this, p] {
      if (syncing_) return;
      QString now = p->text->toPlainText();
      QString before = toWidgetText(p->control->text);
      if (now == before) return;
      // Limits count CR LF as two bytes, as the model holds the text.
      QString b = qs(p->control->text), a = qs(fromWidgetText(now));
      typed(*p, fitToLimit(b, a, p->control->limitText));
    });
  }
  if (cv.combo) {
    QObject::connect(cv.combo, qOverload<int>(&QComboBox::activated), p, [this, p](int i) {
      if (!syncing_) selected(*p, i);
    });
  }
  if (cv.list) {
    // A selection is a person's: the row Qt makes current by itself when
    // the list takes the focus is not one.
    QObject::connect(cv.list, &QListWidget::itemSelectionChanged, p, [this, p] {
      if (syncing_) return;
      QList<QListWidgetItem*> chosen = p->list->selectedItems();
      if (!chosen.isEmpty()) selected(*p, p->list->row(chosen.front()));
    });
    QObject::connect(cv.list, &QListWidget::itemDoubleClicked, p, [this, p](QListWidgetItem*) {
      if (syncing_) return;
      Window* w = p->window;
      int id = p->control->id;
      dispatch([w, id] { w->notify(id, Notify::DblClick); });
    });
  }
  if (cv.button) {
    QObject::connect(cv.button, &QAbstractButton::clicked, p, [this, p] {
      if (!syncing_) clicked(*p);
    });
  }
  if (cv.table) {
    cv.table->viewport()->installEventFilter(this);
    QObject::connect(cv.table->verticalScrollBar(), &QScrollBar::valueChanged, p, [this, p] {
      if (!syncing_) listScrolled(*p);
    });
    QObject::connect(cv.table->horizontalScrollBar(), &QScrollBar::valueChanged, p, [this, p] {
      if (!syncing_) listScrolled(*p);
    });
    QObject::connect(cv.header, &QHeaderView::sectionResized, p, [this, p](int i, int, int size) {
      if (syncing_) return;
      if (i >= 0 && i < p->control->columnCount()) p->control->columns[i].width = size;
    });
  }
}

void QtBackend::typed(ControlView& cv, const std::string& value) {
  Window* w = cv.window;
  int id = cv.control->id;
  dispatch([w, id, value] { w->typeText(id, value); });
}

namespace {

// A person's click on an enabled button.
void clickInModel(Window* w, Control* c) {
  if (c->enabled) w->clickButton(c->id);
}

// An arrow key on a radio button: the next (or previous) button of the
// group that can take the focus gets it and is clicked.
void moveInRadioGroup(Window* w, Control* c, bool forward) {
  std::vector<Control*> group = w->radioGroup(c->id);
  int n = static_cast<int>(group.size()), at = 0;
  while (at < n && group[at] != c) at++;
  for (int step = 1; step < n; ++step) {
    Control* next = group[((at + (forward ? step : -step)) % n + n) % n];
    if (!next->enabled || !next->visible) continue;
    w->setFocus(next->id);
    if (w->focusId() == next->id) clickInModel(w, next);
    return;
  }
}

}  // namespace

void QtBackend::clicked(ControlView& cv) {
  Window* w = cv.window;
  Control* c = cv.control;
  dispatch([w, c] { clickInModel(w, c); });
}

void QtBackend::selected(ControlView& cv, int index) {
  Window* w = cv.window;
  int id = cv.control->id;
  dispatch([w, id, index] { w->chooseItem(id, index); });
}

void QtBackend::listMouse(ControlView& cv, QMouseEvent* e, bool dbl) {
  WindowView* wv = viewOf(*cv.window);
  if (!wv || !wv->canvas) return;
  QPoint at = cv.table->viewport()->mapTo(wv->canvas, e->position().toPoint());
  Point p{at.x(), at.y()};
  Window* w = cv.window;
  Control* c = cv.control;
  dispatch([this, w, c, p, dbl] {
    Backend::setCursorPos(w->clientToScreen(p));
    int row = -1, col = -1;
    c->hitTest(p, row, col);
    NotifyInfo info{row, col, 0, p};
    if (dbl) {
      w->notify(c->id, Notify::DblClick, info);
      return;
    }
    if (row >= 0) {
      if (row >= static_cast<int>(c->selected.size()) || !c->selected[row] || c->focusedRow != row) {
        c->selectRow(row);
        w->notify(c->id, Notify::ItemChanged, info);
      }
    } else if (c->selectedRow() >= 0) {
      // A click below the rows takes the selection away.
      c->selectRow(-1);
      w->notify(c->id, Notify::ItemChanged, info);
    }
    w->notify(c->id, Notify::Click, info);
    controlChanged(*w, *c);
  });
}

void QtBackend::listScrolled(ControlView& cv) {
  Window* w = cv.window;
  Control* c = cv.control;
  int top = cv.table->verticalScrollBar()->value();
  int x = cv.table->horizontalScrollBar()->value();
  if (top == c->geometry.topIndex && x == c->geometry.scrollX) return;
  dispatch([w, c, top, x] {
    c->geometry.topIndex = top;
    c->geometry.scrollX = x;
    w->notify(c->id, Notify::Scroll);
  });
}

bool QtBackend::routeKeyToTop(const KeyEvent& k, bool widgetKey) {
  Window* t = top();
  if (!t) return false;
  KeyEvent key = k;
  t->noteKey(key);
  if (t->preTranslateKey(key)) return true;
  if (widgetKey) return false;
  t->defaultKey(key);
  return true;
}

namespace {

// Carries out a clipboard or undo key in the focused edit.
bool runEditCommand(QWidget* w, EditCommand cmd) {
  if (auto* le = qobject_cast<QLineEdit*>(w)) {
    switch (cmd) {
      case EditCommand::Cut: if (!le->isReadOnly()) le->cut(); return true;
      case EditCommand::Copy: le->copy(); return true;
      case EditCommand::Paste: if (!le->isReadOnly()) le->paste(); return true;
      case EditCommand::Undo: if (!le->isReadOnly()) le->undo(); return true;
      case EditCommand::SelectAll: le->selectAll(); return true;
      case EditCommand::None: return false;
    }
  }
  if (auto* te = qobject_cast<QPlainTextEdit*>(w)) {
    switch (cmd) {
      case EditCommand::Cut: if (!te->isReadOnly()) te->cut(); return true;
      case EditCommand::Copy: te->copy(); return true;
      case EditCommand::Paste: if (!te->isReadOnly()) te->paste(); return true;
      case EditCommand::Undo: if (!te->isReadOnly()) te->undo(); return true;
      case EditCommand::SelectAll: te->selectAll(); return true;
      case EditCommand::None: return false;
    }
  }
  return false;
}

}  // namespace

bool QtBackend::handleKey(QObject* target, QKeyEvent* e) {
  const int keyOfList = std::exchange(keyOfOpenList_, 0);
  // An input method's keys, and the keys of an open drop-down list, are theirs.
  if (composing() || QApplication::activePopupWidget()) return false;
  // So is the key that closed the list before its press came (Esc closes
  // only the list, in a dialog as on a form).
  if (keyOfList != 0 && keyOfList == e->key()) return true;
  WindowView* wv = windowViewOfWidget(target);
  if (!wv || wv->window != top()) return false;
  std::optional<KeyEvent> k = toKeyEvent(*e);
  if (!k) return false;
  Window& w = *wv->window;
  ControlView* cv = controlViewOfWidget(target);
  Control* focused = w.find(w.focusId());
  bool widgetKey = cv && cv->control == focused && widgetHandlesKey(focused, *k);
  bool taken = false;
  tabFocus_ = k->key == vk::Tab;
  dispatch([&] { taken = router_ ? router_(*k, widgetKey) : routeKeyToTop(*k, widgetKey); });
  tabFocus_ = false;
  if (!widgetKey) return true;  // the dialog manager's keys never reach a widget
  if (taken) return true;
  if (focused->kind == ControlKind::RadioButton && k->key != 0) {
    bool forward = k->key == vk::Down || k->key == vk::Right;
    dispatch([&w, focused, forward] { moveInRadioGroup(&w, focused, forward); });
    return true;
  }
  EditCommand cmd = editCommandOf(*k);
  cv = controlViewOfWidget(target);  // (the hook may have closed the window)
  if (cmd != EditCommand::None && cv) {
    QWidget* fw = QApplication::focusWidget();
    if (!fw || !cv->widget->isAncestorOf(fw)) fw = cv->focusWidget();
    if (runEditCommand(fw, cmd)) return true;
  }
  return false;
}

ControlView* QtBackend::controlViewOfWidget(QObject* o) const {
  for (QObject* p = o; p; p = p->parent()) {
    auto it = widgets_.find(p);
    if (it != widgets_.end()) return it->second;
    if (auto* w = qobject_cast<QWidget*>(p); w && w->isWindow() && w->windowType() != Qt::Popup) return nullptr;
  }
  return nullptr;
}

WindowView* QtBackend::windowViewOfWidget(QObject* o) const {
  for (QObject* p = o; p; p = p->parent()) {
    for (auto& v : views_)
      if (p == v->canvas || p == v->scroll || p == v->dialog) return v.get();
    if (auto* w = qobject_cast<QWidget*>(p); w && w->isWindow() && w->windowType() != Qt::Popup) return nullptr;
  }
  return nullptr;
}

// ---- text an input method is converting ----------------------------------------
//
// Text being converted belongs to the input method until it commits it: the
// edit shows it, its control does not hold it yet. Whatever may read the
// control (a click, the pointer leaving a grid's cell editor, the focus
// moving on, the window's close box) commits it first, so it reaches the
// control as typed, once.
//
// Input methods answer a request to commit in their own ways: some commit at
// once (on commit, or only on reset), some only later, when their server's
// answer comes in or the focus has moved, and some not at all. What is still
// composed after both requests goes in as it stands, and a commit of the
// same text that comes after all is dropped rather than typed a second time.

namespace {

// How long after the backend committed a text itself the input method's own
// commit of it is taken for a late answer (its server answers within
// milliseconds; a person cannot type the text again that fast).
constexpr qint64 kLateCommitMs = 2000;

}  // namespace

void QtBackend::commitComposition() {
  QPointer<QWidget> edit = composingIn_;
  if (!edit) return;
  QString text = preedit_;
  QInputMethod* im = QGuiApplication::inputMethod();
  im->commit();
  if (composingIn_ == edit) im->reset();
  if (composingIn_ == edit && edit) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(edit, &commit);
  }
  composingIn_ = nullptr;
  preedit_.clear();
  // However it went in, the text is in: a commit of it still to come from
  // the input method is its answer to these requests.
  committedForInputMethod_ = text;
  committedForInputMethodAt_.start();
}

// An input method's late commit of the text a composition ended with (see
// commitComposition) loses that text; anything else it carries (a new
// composition) goes on. True when nothing is left of the event.
bool QtBackend::takeLateCommit(QInputMethodEvent& e) {
  if (committedForInputMethod_.isEmpty()) return false;
  bool late = committedForInputMethodAt_.elapsed() <= kLateCommitMs;
  if (!late || e.commitString() != committedForInputMethod_) {
    // A new composition (or a commit of other text) ends the wait.
    if (!late || !e.preeditString().isEmpty() || !e.commitString().isEmpty()) committedForInputMethod_.clear();
    return false;
  }
  committedForInputMethod_.clear();
  if (e.preeditString().isEmpty() && e.replacementLength() == 0) return true;
  e.setCommitString(QString(), e.replacementStart(), e.replacementLength());
  return false;
}

// A pointer move means something only to a grid, whose cell editor lies
// over its list: the composition stays while the pointer is over the edit
// or a control beneath it (the list, the grid's frame), and over any window
// when the edit lies over no list.
bool QtBackend::moveKeepsComposition(const WindowView& wv, Point client) const {
  ControlView* cv = controlViewOfWidget(composingIn_);
  if (!cv || cv->window != wv.window) return true;
  const Rect& r = cv->control->rect;
  Point centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  bool overList = false, overBeneath = false;
  for (const auto& c : wv.window->controls()) {
    if (!c->visible || !c->rect.contains(centre)) continue;
    overList = overList || c->kind == ControlKind::ListView;
    overBeneath = overBeneath || c->rect.contains(client);
  }
  return !overList || overBeneath;
}

// A click or wheel turn on the composing edit is the input method's (a click
// may move within the text being converted).
bool QtBackend::pointerOnComposition(const QObject* window, const QSinglePointEvent& e) const {
  QWidget* edit = composingIn_;
  return edit && edit->isVisible() && edit->window()->windowHandle() == window &&
         edit->rect().contains(edit->mapFromGlobal(e.globalPosition()).toPoint());
}

bool QtBackend::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      if (QApplication::activePopupWidget()) keyOfOpenList_ = static_cast<QKeyEvent*>(event)->key();
      return false;
    case QEvent::KeyPress:
      if (!watched->isWidgetType()) return false;
      return handleKey(watched, static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod: {
      auto* edit = qobject_cast<QWidget*>(watched);
      if (!edit || !edit->testAttribute(Qt::WA_InputMethodEnabled)) return false;
      auto* im = static_cast<QInputMethodEvent*>(event);
      if (takeLateCommit(*im)) return true;
      if (!im->preeditString().isEmpty()) {
        composingIn_ = edit;
        preedit_ = im->preeditString();
      } else if (edit == composingIn_) {
        composingIn_ = nullptr;
        preedit_.clear();
      }
      return false;
    }
    case QEvent::FocusIn: {
      if (syncing_ || !watched->isWidgetType()) return false;
      auto* fe = static_cast<QFocusEvent*>(event);
      ControlView* cv = controlViewOfWidget(watched);
      if (!cv || cv->window != top()) return false;
      Window* w = cv->window;
      int id = cv->control->id;
      // Only a person's click moves the model's focus; Tab goes through the
      // model. Qt moving the focus by itself (a window getting active, a
      // focused widget hidden) is undone: the model's focus holds.
      if (fe->reason() != Qt::MouseFocusReason || id <= 0) {
        if (w->focusId() != id) QTimer::singleShot(0, this, [this] { sync(); });
        return false;
      }
      if (w->focusId() != id) dispatch([w, id] { w->setFocus(id); });
      return false;
    }
    case QEvent::FocusOut:
      // A click committed the composition before it moved the focus, and an
      // input method keeps the keys while it composes; the window losing
      // the focus to another commits it too.
      if (watched == composingIn_ && !syncing_ &&
          static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason)
        commitComposition();
      if (watched == composingIn_) {
        composingIn_ = nullptr;
        preedit_.clear();
      }
      return false;
    case QEvent::Close:
      // The close box (Alt+F4 too) of the window composed in asks what its
      // way out asks only once the text being converted is in the edit, as
      // a click on Cancel has it.
      if (composing() && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() &&
          composingIn_->window() == watched)
        commitComposition();
      return false;
    case QEvent::MouseMove: {
      if (!watched->isWidgetType()) return false;
      WindowView* wv = windowViewOfWidget(watched);
      if (!wv || !wv->canvas) return false;
      auto* me = static_cast<QMouseEvent*>(event);
      QPoint at = wv->canvas->mapFromGlobal(me->globalPosition().toPoint());
      Point client{at.x(), at.y()};
      Backend::setCursorPos(wv->window->clientToScreen(client));
      // The window hears of each movement once (the event also travels up
      // through the widgets under the pointer).
      if (wv->window == top() && !syncing_ && !(wv->window == lastPointerWindow_ && client == lastPointer_)) {
        lastPointerWindow_ = wv->window;
        lastPointer_ = client;
        if (composing() && !moveKeepsComposition(*wv, client)) commitComposition();
        Window* w = wv->window;
        dispatch([w, client] { w->onPointerMove(client); });
      }
      return false;
    }
    case QEvent::Wheel:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      if (!watched->isWidgetType()) {
        // The window system's click (or wheel turn, which scrolls a grid's
        // list and so ends its cell editing) reaches its window before Qt
        // moves the focus for it and hands it to a widget: a composition it
        // ends goes into its edit first.
        if (composing() && !pointerOnComposition(watched, *static_cast<QSinglePointEvent*>(event)))
          commitComposition();
        return false;
      }
      if (event->type() == QEvent::Wheel) return false;
      if (event->type() == QEvent::MouseButtonPress && !syncing_) {
        // A click on the window's own background (labels and frames let
        // clicks through to it).
        WindowView* wv = windowViewOfWidget(watched);
        auto* me = static_cast<QMouseEvent*>(event);
        QPoint at = me->position().toPoint();
        // (A press a control ignored travels on to the canvas: not the background's.)
        if (wv && watched == wv->canvas && wv->window == top() && me->button() == Qt::LeftButton &&
            !wv->canvas->childAt(at)) {
          Window* w = wv->window;
          Point client{at.x(), at.y()};
          Backend::setCursorPos(w->clientToScreen(client));
          dispatch([w, client] { w->onBackgroundClick(client); });
          return false;
        }
      }
      auto it = widgets_.find(watched);
      if (it == widgets_.end() || !it->second->table || watched != it->second->table->viewport()) return false;
      auto* me = static_cast<QMouseEvent*>(event);
      if (me->button() != Qt::LeftButton) return true;
      listMouse(*it->second, me, event->type() == QEvent::MouseButtonDblClick);
      return true;
    }
    default:
      return false;
  }
}

void QtBackend::setPointerHidden(bool hidden) {
  if (hidden == pointerHidden_) return;
  pointerHidden_ = hidden;
  if (hidden) QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
  else QGuiApplication::restoreOverrideCursor();
}

void QtBackend::setCursorPos(Point p) {
  Backend::setCursorPos(p);
  Window* t = top();
  WindowView* wv = t ? viewOf(*t) : nullptr;
  if (!wv || !wv->canvas || !wv->canvas->isVisible()) return;
  Point client = t->screenToClient(p);
  QCursor::setPos(wv->canvas->mapToGlobal(QPoint(client.x, client.y)));
}

}  // namespace plat
