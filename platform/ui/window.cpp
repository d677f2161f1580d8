/*
 * Keeps a window's controls, each owned by the window, and is the one path through which their
 * state changes: each setter edits the Control's fields and then tells the backend through
 * controlChanged. Person-like actions (typing, clicks, choosing items, keys) also raise
 * notifications, which notify routes to the handler bound for that id and kind, wrapped by
 * before/after listeners; an unbound OK or Cancel click in a dialog falls back to onOK/onCancel.
 * pressKey notes the focus state, offers the key to preTranslateKey, then lets defaultKey handle
 * Tab, Return, Escape, list navigation and typing. Dialog::doModal fixes the order: create, open,
 * initialise, fit widths, set focus, run modally, close.
 */
#include "platform/ui/window.h"

#include <algorithm>
#include <stdexcept>

#include "platform/text/cp932.h"
#include "platform/ui/backend.h"
#include "platform/ui/messages.h"

namespace plat {

Window::Window(int resourceId) : resourceId_(resourceId) {}

Window::~Window() = default;

// The window owns each control through a unique_ptr, so the returned reference stays valid when
// later additions grow the vector.
Control& Window::addControl(ControlKind kind, int id) {
  controls_.push_back(std::make_unique<Control>(kind, id));
  return *controls_.back();
}

// One control per spec, in spec order. The rect turns x,y,w,h into edges: x=10, w=50 gives left 10
// and right 60. Simple is applied after DropDownList, so it wins when both flags are set. Statics,
// group boxes and pictures never get a tab stop.
void Window::createControls(const Layout& layout) {
  for (const auto& spec : layout) {
    Control& c = addControl(spec.kind, spec.id);
    c.text = spec.text;
    c.widestText = spec.widest;
    c.rect = {spec.x, spec.y, spec.x + spec.w, spec.y + spec.h};
    c.readOnly = spec.flags & style::ReadOnly;
    c.multiline = spec.flags & style::Multiline;
    c.wantReturn = spec.flags & style::WantReturn;
    c.defaultButton = spec.flags & style::DefaultButton;
    c.group = spec.flags & style::Group;
    c.threeState = spec.flags & style::ThreeState;
    c.visible = !(spec.flags & style::Hidden);
    c.enabled = !(spec.flags & style::Disabled);
    if (spec.flags & style::DropDownList) c.comboStyle = ComboStyle::DropDownList;
    if (spec.flags & style::Simple) c.comboStyle = ComboStyle::Simple;
    c.sorted = spec.flags & style::Sorted;
    c.centered = spec.flags & style::Centered;
    c.preview = spec.flags & style::Preview;
    bool focusable = spec.kind != ControlKind::Static && spec.kind != ControlKind::GroupBox &&
                     spec.kind != ControlKind::Picture;
    c.tabStop = focusable && !(spec.flags & style::NoTabStop);
  }
}

// Linear search; where ids repeat, the first control in window order is found.
Control* Window::find(int id) {
  for (auto& c : controls_)
    if (c->id == id) return c.get();
  return nullptr;
}

const Control* Window::find(int id) const {
  for (auto& c : controls_)
    if (c->id == id) return c.get();
  return nullptr;
}

// Unlike find, a missing id throws instead of returning null.
Control& Window::item(int id) {
  Control* c = find(id);
  if (!c) throw std::out_of_range("no control " + std::to_string(id));
  return *c;
}

std::string Window::getText(int id) const {
  const Control* c = find(id);
  return c ? c->text : std::string();
}

// Raises no notification. A drop-down list accepts only text equal to an item and selects the last
// item that matches. With items {"A","B"} and text "C", curSel becomes -1 and the text is cleared.
void Window::setTextSilently(int id, const std::string& text) {
  Control* c = find(id);
  if (!c) return;
  c->text = text;
  if (c->kind == ControlKind::Combo && c->comboStyle == ComboStyle::DropDownList) {
    // A drop-down list shows only its items.
    c->curSel = -1;
    for (int i = 0; i < static_cast<int>(c->items.size()); ++i)
      if (c->items[i] == text) c->curSel = i;
    if (c->curSel < 0) c->text.clear();
  }
  backend().controlChanged(*this, *c);
}

// Acts as a person typing: it counts personEdits and always raises Change. setText does neither
// for controls other than edits.
void Window::typeText(int id, const std::string& text) {
  Control* c = find(id);
  if (!c) return;
  if (c->kind == ControlKind::Edit && c->readOnly) {
    // Whatever brought it, a read-only edit takes no typing: its widget
    // shows the control's own text again.
    backend().controlChanged(*this, *c);
    return;
  }
  setTextSilently(id, text);
  c->personEdits++;
  notify(id, Notify::Change);
}

void Window::setText(int id, const std::string& text) {
  Control* c = find(id);
  if (!c) return;
  setTextSilently(id, text);
  if (c->kind == ControlKind::Edit) notify(id, Notify::Change);
}

void Window::enable(int id, bool on) {
  if (Control* c = find(id)) {
    c->enabled = on;
    backend().controlChanged(*this, *c);
  }
}

void Window::show(int id, bool on) {
  if (Control* c = find(id)) {
    c->visible = on;
    backend().controlChanged(*this, *c);
  }
}

int Window::getCheck(int id) const {
  const Control* c = find(id);
  return c ? c->check : 0;
}

void Window::setCheck(int id, int state) {
  if (Control* c = find(id)) {
    c->check = state;
    backend().controlChanged(*this, *c);
  }
}

int Window::indexOf(int id) const {
  for (size_t i = 0; i < controls_.size(); ++i)
    if (controls_[i]->id == id) return static_cast<int>(i);
  return -1;
}

// Returns the half-open range [first, last) of radio buttons around `at`; a button with the group
// flag opens a range. With controls 0 button, 1 radio(group), 2 radio, 3 radio and at=3: first
// steps back to 1 and stops at its flag, and last runs to 4, giving {1,4}.
std::pair<size_t, size_t> Window::radioGroupAt(size_t at) const {
  size_t first = at;
  while (first > 0 && !controls_[first]->group && controls_[first - 1]->kind == ControlKind::RadioButton) first--;
  size_t last = first + 1;
  while (last < controls_.size() && controls_[last]->kind == ControlKind::RadioButton && !controls_[last]->group)
    last++;
  return {first, last};
}

std::vector<Control*> Window::radioGroup(int id) {
  const int at = indexOf(id);
  // An unknown id or a control that is not a radio button gives an empty group.
  if (at < 0 || controls_[static_cast<size_t>(at)]->kind != ControlKind::RadioButton) return {};
  const auto [first, last] = radioGroupAt(static_cast<size_t>(at));
  std::vector<Control*> group;
  for (size_t i = first; i < last; ++i) group.push_back(controls_[i].get());
  return group;
}

// A three-state box cycles 0→1→2→0; any other box goes from a nonzero check to 0 and from 0 to 1.
// A radio clears the rest of its group before checking itself. Click is raised for every kind,
// including controls that are neither.
void Window::clickButton(int id) {
  Control* c = find(id);
  if (!c) return;
  if (c->kind == ControlKind::CheckBox) {
    setCheck(id, c->threeState ? (c->check + 1) % 3 : (c->check ? 0 : 1));
  } else if (c->kind == ControlKind::RadioButton) {
    for (Control* other : radioGroup(id))
      if (other != c) setCheck(other->id, 0);
    setCheck(id, 1);
  }
  notify(id, Notify::Click);
}

void Window::resetContent(int id) {
  if (Control* c = find(id)) {
    c->items.clear();
    c->curSel = -1;
    backend().controlChanged(*this, *c);
  }
}

// A sorted control compares CP932-encoded bytes, so the order follows that encoding, not UTF-8.
// upper_bound puts a new string after equal ones. Returns the index it was inserted at, or -1 for
// an unknown id.
int Window::addString(int id, const std::string& s) {
  Control* c = find(id);
  if (!c) return -1;
  auto at = c->items.end();
  if (c->sorted) {
    // After the items that sort before it or equal to it.
    const std::string key = encodeCp932(s);
    at = std::upper_bound(c->items.begin(), c->items.end(), key,
                          [](const std::string& k, const std::string& item) { return k < encodeCp932(item); });
  }
  const int index = static_cast<int>(at - c->items.begin());
  c->items.insert(at, s);
  backend().controlChanged(*this, *c);
  return index;
}

int Window::findStringExact(int id, const std::string& s) const {
  const Control* c = find(id);
  if (!c) return -1;
  for (int i = 0; i < static_cast<int>(c->items.size()); ++i)
    if (c->items[i] == s) return i;
  return -1;
}

int Window::getCurSel(int id) const {
  const Control* c = find(id);
  return c ? c->curSel : -1;
}

// Any out-of-range index, -1 included, clears the selection; a combo's text follows the selected
// item or becomes empty.
void Window::setCurSel(int id, int index) {
  Control* c = find(id);
  if (!c) return;
  c->curSel = (index >= 0 && index < static_cast<int>(c->items.size())) ? index : -1;
  if (c->kind == ControlKind::Combo) c->text = c->curSel >= 0 ? c->items[c->curSel] : std::string();
  backend().controlChanged(*this, *c);
}

// Same as setCurSel, but counted as a person's edit for combos and followed by SelChange.
void Window::chooseItem(int id, int index) {
  Control* c = find(id);
  if (!c) return;
  setCurSel(id, index);
  if (c->kind == ControlKind::Combo) c->personEdits++;
  notify(id, Notify::SelChange);
}

// One handler per (id, notification) pair; binding again replaces it.
void Window::bind(int id, Notify n, Handler h) { handlers_[{id, n}] = std::move(h); }

void Window::bind(int id, Notify n, std::function<void()> h) {
  handlers_[{id, n}] = [h = std::move(h)](const NotifyInfo&) { h(); };
}

void Window::bindCommand(int command, std::function<void()> h) { commands_[command] = std::move(h); }

// The after hooks run only for listeners that are still registered once the handler returns. The
// result says whether a handler, or the dialog's OK/Cancel default, ran.
bool Window::notify(int id, Notify n, const NotifyInfo& info) {
  if (notifyListeners_.empty()) return runHandler(id, n, info);
  const auto listeners = notifyListeners_;  // a listener may remove itself
  for (const auto& [token, l] : listeners)
    if (l.before) l.before(id, n);
  const bool handled = runHandler(id, n, info);
  for (const auto& [token, l] : listeners)
    if (l.after && notifyListeners_.count(token)) l.after(id, n);
  return handled;
}

// The static_cast rests on isDialog_, which only the Dialog constructor sets.
bool Window::runHandler(int id, Notify n, const NotifyInfo& info) {
  auto it = handlers_.find({id, n});
  if (it != handlers_.end()) {
    Handler h = it->second;  // the handler may rebind itself
    h(info);
    return true;
  }
  if (isDialog_ && n == Notify::Click && (id == IDOK || id == IDCANCEL)) {
    auto* dlg = static_cast<Dialog*>(this);
    if (id == IDOK) dlg->onOK();
    else dlg->onCancel();
    return true;
  }
  return false;
}

int Window::addNotifyListener(NotifyListener listener) {
  const int token = nextNotifyToken_++;
  notifyListeners_[token] = std::move(listener);
  return token;
}

void Window::removeNotifyListener(int token) { notifyListeners_.erase(token); }

// The command handler is copied before the call, as in runHandler, so that rebinding inside it
// does not destroy the function while it runs.
bool Window::command(int command) {
  auto it = commands_.find(command);
  if (it == commands_.end()) return false;
  auto h = it->second;
  h();
  return true;
}

// focusMoves_ counts every change, so noteKey and defaultKey can see whether the pre-translate
// hook moved the focus. Id 0 means no focus and gets no notification. KillFocus goes to the old
// control before SetFocus goes to the new one.
void Window::setFocus(int id) {
  if (id == focus_) return;
  int old = focus_;
  focus_ = id;
  focusMoves_++;
  if (old) notify(old, Notify::KillFocus);
  // A kill-focus handler may have moved the focus elsewhere already.
  if (focus_ == id && id) notify(id, Notify::SetFocus);
  if (Control* c = find(focus_)) backend().controlChanged(*this, *c);
}

// Returns true at once when the focus is already where the press puts it. Otherwise it returns
// false if focus handlers ended the dialog, showed a message box, or left the button disabled or
// hidden.
bool Window::focusForPress(int id) {
  const Control* c = find(id);
  // A button that can take the focus takes it, as the click's press gives
  // it; the focus leaves the window's controls where none can.
  const int to = c && c->enabled && c->visible ? id : 0;
  if (to == focus_) return true;
  const int shown = messageBoxesShown();
  setFocus(to);
  // The focus stays with the button where a message took the press away,
  // as it stays where a mouse click put it.
  return !ended_ && messageBoxesShown() == shown && (!to || (c->enabled && c->visible));
}

// Example: Return in edit 5 with default button 1 moves the focus 5→1, clicks, then moves it back
// to 5. It stays on 1 if the click ended the window, opened another window on top, moved the focus
// itself, or left edit 5 unable to take it.
void Window::pressButton(int id) {
  const int from = focus_;
  Window* const topBefore = backend().top();
  const Control* c = find(id);
  const int to = c && c->enabled && c->visible ? id : 0;
  // A leave step that kept the focus (an entry refused) or sent it
  // elsewhere lets the press go too.
  if (!focusForPress(id) || focus_ != to) return;
  notify(id, Notify::Click);
  // The press left the window open and the focus where it put it: the
  // focus goes back to the control the key came to.
  const Control* back = find(from);
  if (to != from && !ended_ && focus_ == to && backend().top() == topBefore && back && back->enabled && back->visible)
    setFocus(from);
}

// These snapshots are taken before preTranslateKey runs, so defaultKey can compare them with the
// live counts.
void Window::noteKey(KeyEvent& key) const {
  key.targetId = focus_;
  key.focusMoves = focusMoves_;
  key.messagesShown = messageBoxesShown();
}

namespace {

// Controls with an id of zero or less never take the focus.
bool canTakeFocus(const Control& c) { return c.tabStop && c.enabled && c.visible && c.id > 0; }

}  // namespace

// Wraps around. For n=5, start=0 and backwards, step 1 gives ((0-1)%5+5)%5 = 4. An unknown `from`
// scans from index 0 forward, or from the last index backward. A radio group is entered only at
// its checked focusable button, else its first focusable one; the group being left is skipped
// whole. Returns `from` when nothing qualifies.
int Window::nextTabStop(int from, bool backwards) const {
  const int n = static_cast<int>(controls_.size());
  if (n == 0) return 0;
  const int start = indexOf(from);
  // The group of the button the move starts from is left as a whole.
  std::pair<size_t, size_t> fromGroup{0, 0};
  if (start >= 0 && controls_[static_cast<size_t>(start)]->kind == ControlKind::RadioButton)
    fromGroup = radioGroupAt(static_cast<size_t>(start));
  for (int step = 1; step <= n; ++step) {
    const int i = start < 0 ? (backwards ? n - step : step - 1) : ((start + (backwards ? -step : step)) % n + n) % n;
    const Control& c = *controls_[static_cast<size_t>(i)];
    if (!canTakeFocus(c)) continue;
    if (c.kind == ControlKind::RadioButton) {
      // A radio group's stop: its checked button, else its first one.
      const auto group = radioGroupAt(static_cast<size_t>(i));
      if (group == fromGroup) continue;
      size_t stop = group.second;
      for (size_t k = group.first; k < group.second; ++k) {
        if (!canTakeFocus(*controls_[k])) continue;
        if (stop == group.second || controls_[k]->check) stop = k;
        if (controls_[k]->check) break;
      }
      if (stop != static_cast<size_t>(i)) continue;
    }
    return c.id;
  }
  return from;
}

// Forward only, with the same wrap-around; returns `from` when no focusable entry field exists.
int Window::nextEntryField(int from) const {
  const int n = static_cast<int>(controls_.size());
  const int start = indexOf(from);
  for (int step = 1; step <= n; ++step) {
    const Control& c = *controls_[static_cast<size_t>(start < 0 ? step - 1 : (start + step) % n)];
    if (canTakeFocus(c) && c.isEntryField()) return c.id;
  }
  return from;
}

// Keys are handled in order: Tab, Return, Escape; the remaining branches need a focused control.
void Window::defaultKey(const KeyEvent& key) {
  Control* focused = find(focus_);
  if (key.key == vk::Tab) {
    setFocus(nextTabStop(focus_, key.shift));
    return;
  }
  if (key.key == vk::Return) {
    if (focused && focused->kind == ControlKind::Edit && focused->multiline && focused->wantReturn) {
      setText(focused->id, focused->text + "\r\n");
      return;
    }
    if (focused && focused->kind == ControlKind::Button) {
      notify(focused->id, Notify::Click);
      return;
    }
    // The default push button, else IDOK in a dialog, pressed as a click
    // presses it; where the pre-translate hook moved the focus for the key
    // (a grid's cell editor moving on), the entry the key came to has ended
    // and the button is pressed where the focus stands.
    const bool moved = key.focusMoves >= 0 && key.focusMoves != focusMoves_;
    // A message the hook showed on the way (an entry it ended refused) lets
    // the key go, as one shown by the leave step lets the press go.
    if (key.messagesShown >= 0 && key.messagesShown != messageBoxesShown()) return;
    // When the hook already moved the focus, the button is clicked in place without pressButton's
    // move to the button and back.
    auto press = [this, moved](int id) {
      if (moved)
        notify(id, Notify::Click);
      else
        pressButton(id);
    };
    // The first enabled default button in window order is pressed; only in a dialog without one is
    // IDOK pressed.
    for (auto& c : controls_)
      if (c->kind == ControlKind::Button && c->defaultButton && c->enabled) {
        press(c->id);
        return;
      }
    if (isDialog_) press(IDOK);
    return;
  }
  if (key.key == vk::Escape) {
    // Escape matters only in a dialog; runHandler turns an unbound IDCANCEL click into onCancel.
    if (isDialog_) notify(IDCANCEL, Notify::Click);
    return;
  }
  if (!focused) return;
  // KeyDown is raised for every key first. Only Up or Down inside the row range then moves the
  // focused row; at either end, or for any other key, nothing more happens.
  if (focused->kind == ControlKind::ListView) {
    NotifyInfo info;
    info.key = key.key;
    notify(focused->id, Notify::KeyDown, info);
    int row = focused->focusedRow;
    if (key.key == vk::Up && row > 0) row--;
    else if (key.key == vk::Down && row + 1 < focused->rowCount()) row++;
    else return;
    focused->selectRow(row);
    focused->ensureVisible(row);
    notify(focused->id, Notify::ItemChanged, NotifyInfo{row, -1, 0, {}});
    backend().controlChanged(*this, *focused);
    return;
  }
  // Moves the selection by one without wrapping. With curSel -1, Down selects item 0 and Up does
  // nothing.
  if ((focused->kind == ControlKind::Combo || focused->kind == ControlKind::ListBox) &&
      (key.key == vk::Up || key.key == vk::Down)) {
    int n = static_cast<int>(focused->items.size());
    int sel = focused->curSel + (key.key == vk::Down ? 1 : -1);
    if (n == 0 || sel < 0 || sel >= n) return;
    setCurSel(focused->id, sel);
    notify(focused->id, Notify::SelChange);
    return;
  }
  // Key 0 carrying characters is text input, appended at the end; read-only edits and drop-down
  // lists ignore it.
  if (key.key == 0 && !key.chars.empty()) {
    bool editable = (focused->kind == ControlKind::Edit && !focused->readOnly) ||
                    (focused->kind == ControlKind::Combo && focused->comboStyle != ComboStyle::DropDownList);
    if (editable) {
      focused->text += key.chars;
      backend().controlChanged(*this, *focused);
      notify(focused->id, Notify::Change);
    }
    return;
  }
  // Steps back over UTF-8 continuation bytes (10xxxxxx). For "aé", bytes 61 C3 A9: n=2 is a
  // continuation byte, n=1 is not, so erasing from 1 leaves "a".
  if (key.key == vk::Back && focused->kind == ControlKind::Edit && !focused->readOnly &&
      !focused->text.empty()) {
    // Remove the last UTF-8 character.
    size_t n = focused->text.size() - 1;
    while (n > 0 && (static_cast<unsigned char>(focused->text[n]) & 0xC0) == 0x80) n--;
    focused->text.erase(n);
    backend().controlChanged(*this, *focused);
    notify(focused->id, Notify::Change);
  }
}

// When preTranslateKey returns true the key is consumed and defaultKey never sees it.
void Window::pressKey(const KeyEvent& keyIn) {
  KeyEvent key = keyIn;
  noteKey(key);
  if (preTranslateKey(key)) return;
  defaultKey(key);
}

int Window::addLayoutListener(std::function<void()> moved) {
  int token = nextLayoutToken_++;
  layoutListeners_[token] = std::move(moved);
  return token;
}

void Window::removeLayoutListener(int token) { layoutListeners_.erase(token); }

// Runs over a copy, so a listener can remove itself or others while being called.
void Window::layoutChanged() {
  auto listeners = layoutListeners_;
  for (auto& [token, moved] : listeners)
    if (moved) moved();
}

int Window::addPointerListener(PointerListener listener) {
  int token = nextPointerToken_++;
  pointerListeners_[token] = std::move(listener);
  return token;
}

void Window::removePointerListener(int token) { pointerListeners_.erase(token); }

void Window::onPointerMove(Point client) {
  auto listeners = pointerListeners_;  // a listener may remove itself
  for (auto& [token, l] : listeners)
    if (l.move) l.move(client);
}

void Window::onBackgroundClick(Point client) {
  auto listeners = pointerListeners_;
  for (auto& [token, l] : listeners)
    if (l.backgroundClick) l.backgroundClick(client);
}

// Only records the end and the result; doModal, focusForPress and pressButton check ended_ to stop
// further steps.
void Window::endDialog(int result) {
  ended_ = true;
  result_ = result;
}

Backend& Window::backend() const { return Backend::current(); }

Dialog::Dialog(int resourceId) : Window(resourceId) { isDialog_ = true; }

// onInitDialog returning false means it set the focus itself. If initialisation ended the dialog,
// width fitting, initial focus and the modal loop are all skipped, but windowClosed still runs.
// The result is what endDialog stored, else 0.
int Dialog::doModal() {
  ended_ = false;
  result_ = 0;
  create();
  backend().windowOpened(*this);
  bool setFocusItself = !onInitDialog();
  if (!ended_) backend().fitWidths(*this);
  if (!setFocusItself && !ended_ && focusId() == 0) setFocus(nextTabStop(0));
  if (!ended_) backend().runModal(*this);
  backend().windowClosed(*this);
  return result_;
}

}  // namespace plat
