#pragma once
// The Qt 6 Widgets backend: projects each window of the model onto real
// widgets (one projection per control kind, placed at the control's
// rectangle) and turns a person's input into the same model changes and
// notifications the headless backend's driver gives. Model changes come back
// through controlChanged and update the widgets without echoing anything;
// while the model reacts to an input (or starts up), a changed control's
// view is marked stale instead and takes the model's state once, when the
// reaction ends (or a modal loop starts, or the focus moves): a list filled
// cell by cell is projected once.
// Windows and their step with the model: qt_backend.cpp; the projection of
// each control kind: qt_projection.h; input: qt_input.cpp; modal dialogs
// and message boxes: qt_modal_loops.cpp.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/backend.h"
#include "platform/ui/keys.h"

class QWidget;
class QDialog;
class QMessageBox;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QSinglePointEvent;

namespace plat {

class Window;
struct ControlView;
struct WindowView;

class QtBackend : public QObject, public Backend {
public:
  QtBackend();
  ~QtBackend() override;

  // ---- Backend ------------------------------------------------------------
  void runModal(Dialog& dialog) override;
  int messageBox(const std::string& caption, const std::string& text, MsgButtons buttons,
                 int number) override;
  bool openDocument(const std::string& hostPath) override;
  void controlChanged(Window& window, Control& control) override;
  // Widens the window's controls to what they hold, in the window's font
  // (platform/ui/fit_widths.h), and sizes the window to them. Once fitted,
  // a window's controls are widened again where they stand when a value
  // comes that a field, combo or list column does not show whole at its
  // width (a record clicked, a summary the program writes, a record
  // added), once the stale views have taken the model's state: none moves,
  // each widens only into the room beside it that the window shows.
  void fitWidths(Window& window) override;
  void windowOpened(Window& window) override;
  void windowClosed(Window& window) override;
  void setCursorPos(Point p) override;

  // ---- wiring ---------------------------------------------------------------
  // The widget that shows a window's client area (a scroll area holding the
  // controls at their model coordinates). A dialog's lives in its QDialog;
  // the main form's is put into the frame by whoever shows it.
  QWidget* clientWidget(const Window& window) const;
  // The QDialog of an open modal dialog.
  QDialog* dialogWidget(const Window& window) const;
  // The widget projecting control `id` of a window (nullptr when none).
  QWidget* controlWidget(const Window& window, int id) const;
  // The size a window's client area needs to show every control.
  Point clientExtent(const Window& window) const;

  // Key routing. A key press in a projected window becomes a KeyEvent;
  // `widgetKey` says whether the focused control's widget does the key's
  // work itself (typing, caret, clipboard). The router returns true when the
  // key was taken (the widget then never sees it). Without a router, the
  // window on top gets preTranslateKey, then (for keys that are not the
  // widget's) defaultKey.
  using KeyRouter = std::function<bool(const KeyEvent& key, bool widgetKey)>;
  void setKeyRouter(KeyRouter router) { router_ = std::move(router); }
  // The standard routing for the window on top (what the router falls back to).
  bool routeKeyToTop(const KeyEvent& key, bool widgetKey);

  // Runs after every input that reached the model (the entry point keeps the
  // frame's title and its life in step with the program).
  void setAfterInput(std::function<void()> hook) { afterInput_ = std::move(hook); }

  // Called when a modal dialog has been shown and is about to wait for input
  // (the screenshot tool takes its picture here).
  void setModalShown(std::function<void(Dialog&, QDialog&)> hook) { modalShown_ = std::move(hook); }

  // The parent of dialogs and message boxes when no dialog is open.
  void setMainWidget(QWidget* w) { mainWidget_ = w; }

  // Hides the mouse pointer over every window (while a grid's cell is typed
  // in) or shows it again.
  void setPointerHidden(bool hidden);

  // True while an input method holds a composition (its keys are its own).
  bool composing() const { return !composingIn_.isNull(); }

  // Runs `f` as the model's reaction to one input, with the views' updates
  // held (see holdingUpdates), then brings the widgets in step (ended
  // dialogs close, the focus follows the model). Nothing runs while the
  // backend is itself updating widgets.
  void dispatch(const std::function<void()>& f);

  // Runs `f`, model code that may change many controls many times (a
  // start-up, a reaction to input), with the views' updates held: a changed
  // control's view is marked stale, and the stale views take the model's
  // state once, when the outermost `f` returns, or sooner when a modal
  // dialog or message box is about to show or the Qt focus is about to move.
  void holdingUpdates(const std::function<void()>& f);

  // Brings widgets and model back in step: the stale views, ended dialogs
  // closed, widgets of controls added since, the Qt focus moved to the
  // model's.
  void sync();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  friend struct ControlView;
  WindowView* viewOf(const Window& window) const;
  ControlView* controlViewOfWidget(QObject* o) const;
  WindowView* windowViewOfWidget(QObject* o) const;
  void createControlView(WindowView& wv, Control& c);
  void apply(ControlView& cv);
  // A control of a fitted window whose value no longer shows whole at its
  // width has its window's controls widened in place at the end of the
  // flush.
  void noteValues(ControlView& cv);
  void flushStale();  // the stale views take the model's state, then the windows due are widened
  void widenInPlace(WindowView& wv);
  void measured(WindowView& wv, bool changed);  // after a fit: what the controls hold was measured
  void layoutCanvas(WindowView& wv);
  void syncFocus(WindowView& wv);
  void syncCaption(WindowView& wv);
  bool handleKey(QObject* target, QKeyEvent* e);
  void commitComposition();
  bool takeLateCommit(QInputMethodEvent& e);
  bool moveKeepsComposition(const WindowView& wv, Point client) const;
  bool pointerOnComposition(const QObject* window, const QSinglePointEvent& e) const;
  void wire(ControlView& cv);

  // user input on a control
  void typed(ControlView& cv, const std::string& value);
  void clicked(ControlView& cv);
  void selected(ControlView& cv, int index);
  void listMouse(ControlView& cv, QMouseEvent* e, bool dbl);
  void listScrolled(ControlView& cv);

  std::vector<std::unique_ptr<WindowView>> views_;
  std::map<QObject*, ControlView*> widgets_;
  int holds_ = 0;                    // holdingUpdates calls running
  std::vector<ControlView*> stale_;  // in the order they went stale
  bool flushing_ = false;
  bool refitsDue_ = false;  // a fitted window's value no longer shows whole
  bool fitting_ = false;
  KeyRouter router_;
  std::function<void()> afterInput_;
  std::function<void(Dialog&, QDialog&)> modalShown_;
  QPointer<QWidget> mainWidget_;
  bool syncing_ = false;
  QPointer<QWidget> composingIn_;  // the edit an input method composes in
  QString preedit_;                // and its text not yet committed
  // Text the backend committed itself because the input method had not yet
  // when asked; the input method's own commit of it, arriving later, is
  // dropped (see takeLateCommit).
  QString committedForInputMethod_;
  QElapsedTimer committedForInputMethodAt_;
  bool tabFocus_ = false;
  // The key whose shortcut check met an open drop-down list (0: none): Qt
  // closes the list on that check (Esc, Enter), then sends the key press
  // to the window, which must not take it too.
  int keyOfOpenList_ = 0;
  bool pointerHidden_ = false;
  Window* lastPointerWindow_ = nullptr;
  Point lastPointer_;  // the focus moves by Tab (an edit then selects its text)
};

}  // namespace plat
