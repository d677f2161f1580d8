// The Qt backend's windows: a window of the model opened, closed and kept in
// step with its widgets (controls added, captions, the focus). How each
// control kind is projected is in qt_projection.h; a person's input in
// qt_input.cpp; modal dialogs and message boxes in qt_modal_loops.cpp.
#include "platform/qt/qt_backend.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QLineEdit>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_projection.h"
#include "platform/qt/qt_widgets.h"
#include "platform/qt/qt_width_measure.h"
#include "platform/ui/fit_widths.h"
#include "platform/ui/window.h"

#if __has_include("platform/desktop/open_document.h")
#include "platform/desktop/open_document.h"
#define VEMTRA_HAS_DESKTOP_OPEN 1
#endif

namespace plat {

QtBackend::QtBackend() {
  if (qApp) qApp->installEventFilter(this);
}

QtBackend::~QtBackend() {
  setPointerHidden(false);
  if (qApp) qApp->removeEventFilter(this);
  for (auto& v : views_) {
    if (v->dialog) delete v->dialog.data();
    else if (v->scroll) delete v->scroll.data();
  }
}

WindowView* QtBackend::viewOf(const Window& window) const {
  for (auto& v : views_)
    if (v->window == &window) return v.get();
  return nullptr;
}

QWidget* QtBackend::clientWidget(const Window& window) const {
  WindowView* v = viewOf(window);
  return v ? v->scroll.data() : nullptr;
}

QDialog* QtBackend::dialogWidget(const Window& window) const {
  WindowView* v = viewOf(window);
  return v ? v->dialog.data() : nullptr;
}

QWidget* QtBackend::controlWidget(const Window& window, int id) const {
  WindowView* v = viewOf(window);
  if (!v) return nullptr;
  for (auto& cv : v->controls)
    if (cv->control->id == id) return cv->widget;
  return nullptr;
}

Point QtBackend::clientExtent(const Window& window) const {
  Point p{0, 0};
  for (const auto& c : window.controls()) {
    int bottom = isDropCombo(*c) ? c->rect.top + closedComboHeight(*c) : c->rect.bottom;
    p.x = std::max(p.x, c->rect.right);
    p.y = std::max(p.y, bottom);
  }
  return p;
}

// ---- windows -----------------------------------------------------------------

void QtBackend::windowOpened(Window& window) {
  Backend::windowOpened(window);
  auto wv = std::make_unique<WindowView>();
  wv->window = &window;
  QWidget* parent = nullptr;
  if (window.isDialog()) {
    // Owned by the window below it: the dialog under it, else the main window.
    for (auto it = views_.rbegin(); it != views_.rend() && !parent; ++it)
      if ((*it)->dialog) parent = (*it)->dialog;
    if (!parent) parent = mainWidget_;
    wv->dialog = new ModelDialog(*this, window, parent);
    auto* layout = new QVBoxLayout(wv->dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    wv->scroll = new QScrollArea(wv->dialog);
    layout->addWidget(wv->scroll);
  } else {
    wv->scroll = new QScrollArea;
  }
  wv->scroll->setFrameShape(QFrame::NoFrame);
  wv->scroll->setWidgetResizable(false);
  wv->scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  wv->scroll->setFocusPolicy(Qt::NoFocus);
  wv->canvas = new QWidget;
  wv->canvas->setFont(namedFont(window.fontName.c_str(), window.fontPoints));
  wv->canvas->setMouseTracking(true);
  wv->canvas->setFocusPolicy(Qt::NoFocus);
  wv->scroll->setWidget(wv->canvas);
  WindowView& ref = *wv;
  views_.push_back(std::move(wv));
  for (const auto& c : window.controls()) createControlView(ref, *c);
  layoutCanvas(ref);
  syncCaption(ref);
}

void QtBackend::windowClosed(Window& window) {
  Backend::windowClosed(window);
  if (lastPointerWindow_ == &window) lastPointerWindow_ = nullptr;
  auto it = std::find_if(views_.begin(), views_.end(), [&](auto& v) { return v->window == &window; });
  if (it == views_.end()) return;
  std::unique_ptr<WindowView> wv = std::move(*it);
  views_.erase(it);
  std::erase_if(stale_, [&](ControlView* cv) { return cv->window == &window; });
  for (auto i = widgets_.begin(); i != widgets_.end();) {
    if (i->second->window == &window) i = widgets_.erase(i);
    else ++i;
  }
  // The widgets may be in the middle of delivering the input that closed
  // the window: they go once control returns to the event loop.
  if (wv->dialog) {
    wv->dialog->hide();
    wv->dialog->deleteLater();
  } else if (wv->scroll) {
    wv->scroll->hide();
    wv->scroll->deleteLater();
  }
}

void QtBackend::layoutCanvas(WindowView& wv) {
  Point ext = clientExtent(*wv.window);
  QSize size(ext.x + 8, ext.y + 8);
  if (wv.canvas->size() != size) wv.canvas->setFixedSize(size);
  if (wv.dialog) {
    // The dialog's rectangle (outer size) or what its controls need, on screen.
    QSize want = size;
    const Rect& r = wv.window->rect;
    if (r.width() > 0 && r.height() > 0) want = want.expandedTo(QSize(r.width() - 6, r.height() - 26));
    // No larger than the screen the program was given (a larger form scrolls).
    Point screen = screenSize();
    if (screen.x > 0 && screen.y > 0) want = want.boundedTo(QSize(screen.x, screen.y) * 95 / 100);
    if (!wv.dialog->isVisible()) wv.dialog->resize(want);
  }
}

namespace {
// A form's frame outside its client area, and the margin the canvas keeps
// right of and below its controls (layoutCanvas).
constexpr int kFrameBorders = 24, kCanvasMargin = 8;
}  // namespace

void QtBackend::fitWidths(Window& window) {
  WindowView* wv = viewOf(window);
  if (!wv) return;
  if (!wv->measure) wv->measure = std::make_unique<QtWidthMeasure>(window);
  // The room: a dialog's, the screen's share it may take (layoutCanvas); a
  // form's, its frame's client area, inside its borders. Either less the
  // canvas's margin.
  const int room = window.isDialog() ? screenSize().x * 95 / 100 : window.rect.width() - kFrameBorders;
  fitting_ = true;
  const bool changed = FitWidths(window, *wv->measure, room - kCanvasMargin, &wv->laidOut);
  fitting_ = false;
  measured(*wv, changed);
}

void QtBackend::widenInPlace(WindowView& wv) {
  // The room: what the window shows of its client area now (a dialog as it
  // was sized for its controls, a form as its frame shows it).
  int room = wv.dialog ? wv.dialog->width() : wv.window->rect.width() - kFrameBorders;
  if (wv.scroll->isVisible()) room = wv.scroll->viewport()->width();
  fitting_ = true;
  const bool changed = WidenInPlace(*wv.window, *wv.measure, room - kCanvasMargin, &wv.laidOut);
  fitting_ = false;
  measured(wv, changed);
}

void QtBackend::measured(WindowView& wv, bool changed) {
  // What the controls shown hold now was measured (a hidden field's value
  // is, once it is shown).
  for (auto& cv : wv.controls) {
    if (!cv->control->visible) continue;
    cv->valuesSeen = cv->control->cellChanges;
    cv->valueSeen = cv->control->text;
  }
  if (changed) layoutCanvas(wv);
}

void QtBackend::syncCaption(WindowView& wv) {
  if (!wv.dialog) return;
  QString caption = qs(wv.window->caption);
  if (wv.dialog->windowTitle() != caption) wv.dialog->setWindowTitle(caption);
}

// ---- controls ----------------------------------------------------------------

void QtBackend::createControlView(WindowView& wv, Control& c) {
  auto cvp = std::make_unique<ControlView>();
  ControlView& cv = *cvp;
  cv.window = wv.window;
  cv.control = &c;
  createWidgets(cv, wv.canvas);
  wv.byControl[&c] = &cv;
  widgets_[cv.widget] = &cv;
  if (cv.table) widgets_[cv.table->viewport()] = &cv;
  wv.controls.push_back(std::move(cvp));
  wire(cv);
  apply(cv);
  if (wv.canvas->isVisible()) {
    cv.widget->setVisible(c.visible);
    if (cv.border) cv.border->setVisible(c.visible);
  }
}

void QtBackend::apply(ControlView& cv) {
  bool was = syncing_;
  syncing_ = true;
  applyControl(cv);
  syncing_ = was;
  noteValues(cv);
}

void QtBackend::noteValues(ControlView& cv) {
  if (fitting_ || !cv.control->visible) return;
  const Control& c = *cv.control;
  // (What the last fit measured needs no look again.)
  if (c.kind == ControlKind::ListView) {
    if (cv.valuesSeen == c.cellChanges) return;
  } else if (c.kind != ControlKind::Edit && c.kind != ControlKind::Combo) {
    return;
  } else if (cv.valueSeen == c.text) {
    return;
  }
  WindowView* wv = viewOf(*cv.window);
  if (!wv || !wv->measure || wv->refit) return;
  cv.valuesSeen = c.cellChanges;
  cv.valueSeen = c.text;
  if (!ShowsItsValues(*cv.window, c, *wv->measure)) wv->refit = refitsDue_ = true;
}

void QtBackend::controlChanged(Window& window, Control& control) {
  WindowView* wv = viewOf(window);
  if (!wv) return;
  auto it = wv->byControl.find(&control);
  if (it == wv->byControl.end()) {
    createControlView(*wv, control);
    layoutCanvas(*wv);
  } else if (holds_ == 0) {
    apply(*it->second);
  } else if (!it->second->stale) {
    // (A grid's load changes its list cell by cell.)
    it->second->stale = true;
    stale_.push_back(it->second);
  }
  if (control.id == window.focusId() && &window == top()) syncFocus(*wv);
}

void QtBackend::flushStale() {
  if (flushing_ || syncing_) return;
  flushing_ = true;
  while (!stale_.empty()) {
    std::vector<ControlView*> views = std::exchange(stale_, {});
    for (ControlView* cv : views) {
      cv->stale = false;
      apply(*cv);
    }
  }
  while (std::exchange(refitsDue_, false))
    for (auto& v : views_)
      if (std::exchange(v->refit, false)) widenInPlace(*v);
  flushing_ = false;
}

// ---- keeping widgets and model in step ----------------------------------------

void QtBackend::holdingUpdates(const std::function<void()>& f) {
  struct Hold {
    QtBackend& backend;
    explicit Hold(QtBackend& b) : backend(b) { ++backend.holds_; }
    ~Hold() {
      if (--backend.holds_ == 0) backend.flushStale();
    }
  } hold(*this);
  f();
}

void QtBackend::dispatch(const std::function<void()>& f) {
  if (syncing_) return;
  try {
    holdingUpdates(f);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "unhandled error in an input handler: %s\n", e.what());
  }
  sync();
  if (afterInput_) afterInput_();
}

void QtBackend::sync() {
  flushStale();
  // Dialogs whose model dialog has ended close, innermost first.
  for (auto it = views_.rbegin(); it != views_.rend(); ++it) {
    WindowView& v = **it;
    if (v.dialog && v.window->ended() && v.dialog->isVisible()) v.dialog->finish(v.window->result());
  }
  for (auto& v : views_) {
    // Controls added to the model after the window opened.
    if (v->controls.size() != v->window->controls().size()) {
      for (const auto& c : v->window->controls())
        if (!v->byControl.count(c.get())) createControlView(*v, *c);
      layoutCanvas(*v);
    }
    syncCaption(*v);
  }
  if (Window* t = top())
    if (WindowView* wv = viewOf(*t)) syncFocus(*wv);
}

void QtBackend::syncFocus(WindowView& wv) {
  if (!wv.canvas) return;
  Window& w = *wv.window;
  Control* c = w.find(w.focusId());
  auto it = c ? wv.byControl.find(c) : wv.byControl.end();
  QWidget* target = it != wv.byControl.end() ? it->second->focusWidget() : wv.canvas.data();
  auto inStep = [&] {
    QWidget* now = wv.canvas->window()->focusWidget();
    return now == target || (now && target->isAncestorOf(now) && target != wv.canvas);
  };
  if (inStep()) return;
  // The widgets take the model's state before the focus moves, as they had
  // it when every change was applied as it came.
  flushStale();
  if (inStep()) return;
  bool was = syncing_;
  syncing_ = true;
  target->setFocus(tabFocus_ ? Qt::TabFocusReason : Qt::OtherFocusReason);
  // Typing in a field the program moved the focus to goes on at its end (a
  // text it was given unfocused is shown from its start); Tab selects it all.
  if (auto* line = qobject_cast<QLineEdit*>(target); line && !tabFocus_) line->end(false);
  if (it != wv.byControl.end() && wv.scroll) wv.scroll->ensureWidgetVisible(it->second->widget, 0, 0);
  syncing_ = was;
}

bool QtBackend::openDocument(const std::string& hostPath) {
#ifdef VEMTRA_HAS_DESKTOP_OPEN
  // The window waits while the opener says whether it worked (some seconds
  // at most): the busy cursor says so.
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  const bool opened = openWithDesktop(hostPath);
  QGuiApplication::restoreOverrideCursor();
  return opened;
#else
  return QDesktopServices::openUrl(QUrl::fromLocalFile(qs(hostPath)));
#endif
}

}  // namespace plat
