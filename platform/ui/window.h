#pragma once
// A window (the form view) or a modal dialog: controls owned by id, handlers
// bound to (control id, notification) the way a message map binds them,
// focus with kill-focus / set-focus, a pre-translate key hook and menu
// commands.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/keys.h"
#include "platform/ui/resource.h"

namespace plat {

enum class Notify {
  Change,      // edit text changed (typed or set), combo edit text typed
  SetFocus,
  KillFocus,
  Click,       // button, check box, radio; list: a click on a cell
  DblClick,
  SelChange,   // combo / list box selection chosen
  KeyDown,     // list view key (after the pre-translate hook let it through)
  ItemChanged, // list view selection moved
  Scroll,      // list view scrolled
};

// What came with a notification: the cell of a list click, the key of a
// key-down, the pointer position.
struct NotifyInfo {
  int row = -1;
  int col = -1;
  int key = 0;
  Point point;
};

using Handler = std::function<void(const NotifyInfo&)>;

// Standard command ids.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

class Backend;

class Window {
public:
  explicit Window(int resourceId = 0);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  int resourceId() const { return resourceId_; }

  // Creates the controls of a layout table (order = tab order).
  void createControls(const Layout& layout);
  Control& addControl(ControlKind kind, int id);

  std::string caption;
  Rect rect;  // position and size (screen coordinates)

  Control* find(int id);
  const Control* find(int id) const;
  Control& item(int id);  // throws std::out_of_range when there is no such control
  bool has(int id) const { return find(id) != nullptr; }
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

  // ---- control state, as the window functions offer it ----------------
  std::string getText(int id) const;
  // Sets a control's text. For an edit this notifies Change, as a typed
  // change would; other kinds are set silently.
  void setText(int id, const std::string& text);
  void setTextSilently(int id, const std::string& text);
  // A person's typing: the new text, counted in the control's personEdits,
  // then Change. Both backends and the scenario runner type through it.
  void typeText(int id, const std::string& text);
  void enable(int id, bool on);
  void show(int id, bool on);
  int getCheck(int id) const;
  void setCheck(int id, int state);
  // The radio buttons of the group the radio button `id` belongs to (from
  // one with the group style to the next), in the window's order.
  std::vector<Control*> radioGroup(int id);
  // What a click does to a button: a check box takes its next state (three
  // in turn when it has three), a radio button is checked and the others of
  // its group unchecked; then the window hears Click.
  void clickButton(int id);
  // combo / list box
  void resetContent(int id);
  int addString(int id, const std::string& s);
  int findStringExact(int id, const std::string& s) const;
  int getCurSel(int id) const;
  void setCurSel(int id, int index);  // a combo's text follows the selection
  // A person's choice of item `index` in a combo or list box: the
  // selection (a combo's counted in personEdits), then SelChange.
  void chooseItem(int id, int index);

  // ---- message map ------------------------------------------------------
  void bind(int id, Notify n, Handler h);
  void bind(int id, Notify n, std::function<void()> h);
  void bindCommand(int command, std::function<void()> h);
  // Runs the handler bound to (id, n); returns false when none is bound.
  // The notify listeners hear it around the handler.
  bool notify(int id, Notify n, const NotifyInfo& info = {});
  // A part of the program that follows the window's controls whatever
  // changes them (framework/grid/computed_values.h) hears every
  // notification: `before` ahead of its handler, `after` once the handler
  // returned (also where none is bound).
  struct NotifyListener {
    std::function<void(int id, Notify n)> before;
    std::function<void(int id, Notify n)> after;
  };
  int addNotifyListener(NotifyListener listener);  // returns a token
  void removeNotifyListener(int token);
  bool command(int command);

  // ---- focus and keys -----------------------------------------------------
  int focusId() const { return focus_; }
  // How many times the focus has moved in this window.
  int focusMoves() const { return focusMoves_; }
  // Moves the focus: KillFocus to the old control, then SetFocus to the new.
  void setFocus(int id);
  // A button pressed from the keyboard (Enter's default button, a dialog's
  // OK) as a click presses it: the focus moves to the button first
  // (focusForPress), so the focused control ends its entry; then the
  // button hears Click. A button that is not there, hidden or disabled
  // still hears Click, the focus taken from the controls first. A press
  // that leaves the window open and the focus where it put it gives the
  // focus back to the control that had it.
  void pressButton(int id);
  // The first half of a press, a click's or a key's: the focus moves to
  // button `id` (away from every control where it cannot take it: not
  // there, hidden, disabled), the focused control's kill-focus ending its
  // entry. False when that leave step stops the press, as it stops a
  // mouse click at a desk: it showed a message (the focus then stays with
  // the button, a further press goes on), ended the window, or turned the
  // button off. (Enter's press stops also where it kept the focus.)
  bool focusForPress(int id);
  // Notes on a key what the window is when it comes (the target, the
  // focus moves, the message boxes shown), before any hook sees it.
  void noteKey(KeyEvent& key) const;
  // The next / previous enabled, visible tab stop after `from` (Tab's
  // move). A group of radio buttons is one stop: its checked button, else
  // its first one that can take the focus; from a button of the group the
  // move leaves the group.
  int nextTabStop(int from, bool backwards = false) const;
  // The next enabled, visible tab stop after `from` that is an entry field
  // (Control::isEntryField), passing buttons, check boxes, radio buttons,
  // lists and read-only edits, round to the first: where Enter's move to
  // the next field goes. `from` when there is no other.
  int nextEntryField(int from) const;
  // The hook that sees every key before the focused control does; return
  // true to swallow the key.
  virtual bool preTranslateKey(const KeyEvent& key) { return false; }
  // What the window does with a key nobody swallowed (the dialog manager's
  // part: Tab moves, Enter presses the default button with pressButton,
  // Esc cancels).
  virtual void defaultKey(const KeyEvent& key);
  // The full path of a key press in the focused control.
  void pressKey(const KeyEvent& key);

  // ---- the pointer ----------------------------------------------------------
  // The pointer moved over the window (client coordinates), as the window
  // system reports each movement, and a left click on the window's own
  // background (not on a control). The Qt backend calls these; they reach
  // every listener a part of the window (a list grid) has registered.
  struct PointerListener {
    std::function<void(Point)> move;
    std::function<void(Point)> backgroundClick;
  };
  int addPointerListener(PointerListener listener);  // returns a token
  void removePointerListener(int token);
  void onPointerMove(Point client);
  void onBackgroundClick(Point client);

  // ---- the layout ------------------------------------------------------------
  // Once the window's contents stand (a dialog's start-up, the form's), the
  // backend widens what cannot show what it holds (Backend::fitWidths);
  // those who keep a control's rectangle (a list grid) hear that the
  // controls moved.
  int addLayoutListener(std::function<void()> moved);  // returns a token
  void removeLayoutListener(int token);
  void layoutChanged();

  // The font of the window's controls, as its resource names it.
  std::string fontName = "ＭＳ Ｐゴシック";
  int fontPoints = 9;

  // ---- modal dialogs and closing -----------------------------------------
  bool isDialog() const { return isDialog_; }
  bool ended() const { return ended_; }
  int result() const { return result_; }
  void endDialog(int result);

  Backend& backend() const;

  // Point in client coordinates -> screen, and back.
  Point clientToScreen(Point p) const { return {p.x + rect.left, p.y + rect.top}; }
  Point screenToClient(Point p) const { return {p.x - rect.left, p.y - rect.top}; }

protected:
  bool isDialog_ = false;
  bool ended_ = false;
  int result_ = 0;

private:
  bool runHandler(int id, Notify n, const NotifyInfo& info);
  int indexOf(int id) const;  // -1: no such control
  // The controls [first, last) of the radio group of radio button `at`.
  std::pair<size_t, size_t> radioGroupAt(size_t at) const;

  int resourceId_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::map<std::pair<int, Notify>, Handler> handlers_;
  std::map<int, std::function<void()>> commands_;
  std::map<int, PointerListener> pointerListeners_;
  std::map<int, NotifyListener> notifyListeners_;
  int nextNotifyToken_ = 1;
  int nextPointerToken_ = 1;
  std::map<int, std::function<void()>> layoutListeners_;
  int nextLayoutToken_ = 1;
  int focus_ = 0;
  int focusMoves_ = 0;
};

// A modal dialog. Override onInitDialog / onOK / onCancel; clicks of IDOK and
// IDCANCEL call them unless a handler is bound to those ids.
class Dialog : public Window {
public:
  explicit Dialog(int resourceId);
  // Creates the controls (create()), runs onInitDialog, then the backend's
  // modal loop until endDialog; returns the result.
  int doModal();

protected:
  virtual void create() {}
  virtual bool onInitDialog() { return true; }
  virtual void onOK() { endDialog(IDOK); }
  virtual void onCancel() { endDialog(IDCANCEL); }
  friend class Window;
};

}  // namespace plat
