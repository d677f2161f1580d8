/*
 * Runs one parsed scenario against a program on the headless backend, in a fresh temporary drive
 * map, and returns whether it passed along with the failing step's line. Runner owns the backend,
 * the app and the temporary folder. run() sets them up, then pump executes the steps in order. The
 * backend's pump hook also calls pump with its own done() condition, so later steps run from
 * inside whatever the backend waits on until that condition holds. Every failure is thrown as
 * Failure and caught in run(). The destructor resets the shared drive map user, backend, string
 * table and run state, so the next scenario starts clean.
 */
#include "tools/scenario/scenario_runner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/app/run_state.h"
#include "platform/files/drive_map.h"
#include "platform/files/file_io.h"
#include "platform/headless/headless_backend.h"
#include "platform/text/cp932.h"
#include "platform/ui/messages.h"
#include "tools/scenario/child_program.h"
#include "tools/scenario/scenario_parser.h"

namespace fs = std::filesystem;

namespace scenario {

namespace {

struct Failure {
  std::string message;
};

// Failure does not derive from std::exception, so run() can tell a scenario failure (reported as
// is) from any other exception (prefixed "exception: ").
[[noreturn]] void fail(const std::string& message) { throw Failure{message}; }

std::string quote(const std::string& s) { return "\"" + s + "\""; }

// stoi throws invalid_argument or out_of_range, both logic_errors, and those become the same
// failure. Trailing characters such as "12x" also fail, because `used` must cover the whole
// string.
int toInt(const std::string& s) {
  try {
    size_t used = 0;
    int v = std::stoi(s, &used);
    if (used != s.size()) fail("not a number: " + s);
    return v;
  } catch (const std::logic_error&) {
    fail("not a number: " + s);
  }
}

// A file mode written in octal, as chmod takes it (0444).
unsigned toMode(const std::string& s) {
  // At most four octal digits are taken, so the largest mode is 07777. For example, "644" gives
  // 420.
  if (s.empty() || s.size() > 4 || s.find_first_not_of("01234567") != std::string::npos)
    fail("not an octal mode: " + s);
  return static_cast<unsigned>(std::stoul(s, nullptr, 8));
}

std::string showMode(unsigned mode) {
  char text[8];
  // The mode is padded to four digits, so "444" and "0444" both show as "0444" and compare equal
  // in expect-mode.
  std::snprintf(text, sizeof text, "%04o", mode);
  return text;
}

std::string readHostFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) fail("cannot read " + p.string());
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Shows bytes readably in a failure message.
std::string showBytes(const std::string& bytes) {
  // The bytes are decoded from code page 932 first, then CR and LF are escaped so line endings
  // stay visible within one message line.
  std::string text = plat::decodeCp932(bytes), out;
  for (char c : text) {
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else out += c;
  }
  return out;
}

// The first line (ending in "\n") where two files differ, each side shown
// in full, decoded as code page 932.
std::string firstDifference(const std::string& want, const std::string& got) {
  size_t start = 0, line = 1;
  for (size_t i = 0; i < want.size() && i < got.size() && want[i] == got[i]; ++i)
    if (want[i] == '\n') {
      start = i + 1;
      line++;
    }
  const auto lineAt = [start](const std::string& bytes) -> std::string {
    // When one side ends at the line where the other goes on, that side shows "(end of file)".
    if (start >= bytes.size()) return "(end of file)";
    const size_t nl = bytes.find('\n', start);
    return quote(showBytes(bytes.substr(start, nl == std::string::npos ? std::string::npos : nl - start + 1)));
  };
  return "differs at line " + std::to_string(line) + ": expected " + lineAt(want) + " but got " + lineAt(got);
}

plat::KeyEvent keyByName(const std::string& name) {
  using plat::KeyEvent;
  namespace vk = plat::vk;
  static const std::pair<const char*, int> names[] = {
      {"Enter", vk::Return}, {"Tab", vk::Tab},   {"Esc", vk::Escape},    {"Up", vk::Up},
      {"Down", vk::Down},    {"Left", vk::Left}, {"Right", vk::Right},   {"Delete", vk::Delete},
      {"Backspace", vk::Back}, {"Home", vk::Home}, {"End", vk::End},     {"PageUp", vk::Prior},
      {"PageDown", vk::Next}, {"F1", vk::F1},
  };
  // Prefixes may come in any order, for example "Ctrl+Shift+Tab" gives Tab with both shift and
  // ctrl. The size check strips a prefix only when something follows it.
  std::string base = name;
  bool shift = false, ctrl = false;
  for (;;) {
    if (base.rfind("Shift+", 0) == 0 && base.size() > 6) {
      shift = true;
      base = base.substr(6);
    } else if (base.rfind("Ctrl+", 0) == 0 && base.size() > 5) {
      ctrl = true;
      base = base.substr(5);
    } else {
      break;
    }
  }
  for (auto& [n, code] : names)
    if (base == n) {
      KeyEvent k = KeyEvent::virtualKey(code, shift);
      k.ctrl = ctrl;
      return k;
    }
  // Ctrl with one other character sends its upper-cased code as a virtual key, so "Ctrl+s" becomes
  // key 'S' with ctrl.
  if (ctrl && base.size() == 1) {
    KeyEvent k = KeyEvent::virtualKey(std::toupper(static_cast<unsigned char>(base[0])), shift);
    k.ctrl = true;
    return k;
  }
  // A name without modifiers that is not in the table is typed as characters. Shift on such a name
  // fails.
  if (!base.empty() && !shift && !ctrl) return KeyEvent::character(base);
  fail("unknown key " + name);
}

class Runner {
public:
  Runner(std::vector<Step> steps, fs::path baseDir) : steps_(std::move(steps)), baseDir_(std::move(baseDir)) {}

  // CloseFrame may throw, and a destructor must not let that out. The app is destroyed before the
  // backend stops being current, and the temporary folder is removed unless a file comparison kept
  // it.
  ~Runner() {
    try {
      if (app_ && app_->running()) app_->CloseFrame();
    } catch (...) {
    }
    app_.reset();
    plat::Backend::setCurrent(nullptr);
    plat::installStringTable(nullptr, {});
    vemtra::resetRunState();
    std::error_code ec;
    if (!root_.empty() && !keepRoot_) fs::remove_all(root_, ec);
  }

  // Because done() never holds, pump runs every step. The check after it also covers a scenario
  // with no steps.
  Result run() {
    Result result;
    try {
      setUp();
      pump([] { return false; });
      checkUnanswered();
    } catch (const Failure& f) {
      result.passed = false;
      // The line is 0 when the failure came before any step, for example from mkdtemp.
      result.line = current_ ? current_->line : 0;
      result.message = f.message;
    } catch (const std::exception& e) {
      result.passed = false;
      result.line = current_ ? current_->line : 0;
      result.message = std::string("exception: ") + e.what();
    }
    return result;
  }

private:
  void setUp() {
    vemtra::resetRunState();
    // mkdtemp fills in the XXXXXX in place, so tmpl then holds the new folder's path.
    char tmpl[] = "/tmp/vemtra-scenario-XXXXXX";
    if (!mkdtemp(tmpl)) fail("cannot create a temporary drive map");
    root_ = tmpl;
    auto& map = plat::DriveMap::instance();
    map.setRoot(root_.string());
    map.setCurrentDirectory("C:\\");
    map.ensureDrive('C');
    // A fixed default screen keeps frame sizes independent of the host machine. The "screen" step
    // changes it.
    backend_.setScreenSize({1024, 768});
    backend_.setPump([this](const std::function<bool()>& done) { pump(done); });
    plat::Backend::setCurrent(&backend_);
  }

  // Runs steps until done() holds or the steps run out.
  void pump(const std::function<bool()>& done) {
    // next_ is shared, so a nested pump carries on from where the outer one stopped, and the outer
    // loop then skips the steps already taken.
    while (next_ < steps_.size() && !done()) {
      const Step& step = steps_[next_++];
      current_ = &step;
      execute(step);
      checkUnanswered();
    }
  }

  void checkUnanswered() {
    // checkedQueue_ makes each logged box checked once only. A box shown with no queued answer
    // fails the scenario after the step that showed it.
    for (; checkedQueue_ < backend_.messages.size(); ++checkedQueue_) {
      const auto& m = backend_.messages[checkedQueue_];
      if (!m.queued)
        fail("message box " + std::to_string(m.number) + " " + quote(m.text) + " had no queued answer");
    }
  }

  void need(const Step& s, size_t n) {
    if (s.args.size() < n) fail(s.verb + " needs " + std::to_string(n) + " argument(s)");
  }

  plat::Window& top() {
    plat::Window* w = backend_.top();
    if (!w) fail("no window is open");
    return *w;
  }

  // Only the window on top is searched, so a control of the main view cannot be reached while a
  // dialog is open.
  plat::Control& control(int id) {
    plat::Control* c = top().find(id);
    if (!c) fail("no control " + std::to_string(id) + " in the window on top");
    return *c;
  }

  vemtra::CDataSheetApp& app() {
    if (!app_) fail("the program has not been started");
    return *app_;
  }

  void requireRunning() {
    if (!app().running()) fail("the program has ended");
  }

  void focusForInput(int id) {
    requireRunning();
    plat::Control& c = control(id);
    if (!c.visible) fail("control " + std::to_string(id) + " is hidden");
    if (!c.enabled) fail("control " + std::to_string(id) + " is disabled");
    top().setFocus(id);
  }

  void typeText(int id, const std::string& text, bool append) {
    focusForInput(id);
    plat::Window& w = top();
    plat::Control& c = control(id);
    bool editable = (c.kind == plat::ControlKind::Edit && !c.readOnly) ||
                    (c.kind == plat::ControlKind::Combo && c.comboStyle != plat::ComboStyle::DropDownList);
    if (!editable) fail("control " + std::to_string(id) + " does not take typing");
    if (w.focusId() != id) return;  // a handler moved the focus away
    // With append, the typed text joins what the control already holds.
    std::string value = append ? c.text + text : text;
    // The limit counts bytes in code page 932. For example, with limitText 5, typing "abcdefg"
    // leaves "abcde".
    if (c.limitText > 0 && plat::cp932Length(value) > static_cast<size_t>(c.limitText))
      value = plat::cp932Prefix(value, c.limitText);
    w.typeText(id, value);
  }

  void click(int id) {
    requireRunning();
    plat::Control& c = control(id);
    using plat::ControlKind;
    if (c.kind != ControlKind::Button && c.kind != ControlKind::CheckBox && c.kind != ControlKind::RadioButton)
      fail("control " + std::to_string(id) + " is not a button");
    if (!c.visible) fail("control " + std::to_string(id) + " is hidden");
    if (!c.enabled) fail("control " + std::to_string(id) + " is disabled");
    plat::Window& w = top();
    // The press takes the focus first; the leave step of the focused
    // control stops it where it shows a message or turns the button off,
    // as at a desk.
    if (!w.focusForPress(id)) return;
    backend_.setCursorPos(w.clientToScreen(c.rect.center()));  // the pointer is on what it clicks
    w.clickButton(id);
  }

  void clickCell(int id, int row, int col, bool dbl) {
    plat::Control& c = control(id);
    if (c.kind != plat::ControlKind::ListView) fail("control " + std::to_string(id) + " is not a list");
    // Rows and columns are counted from 1 in scenarios and from 0 in the control.
    if (row < 1 || row > c.rowCount()) fail("list " + std::to_string(id) + " has no row " + std::to_string(row));
    if (col < 1 || col > c.columnCount())
      fail("list " + std::to_string(id) + " has no column " + std::to_string(col));
    focusForInput(id);
    plat::Window& w = top();
    c.ensureVisible(row - 1);
    plat::Rect r = c.cellRect(row - 1, col - 1);
    // A cell scrolled out of sight sideways comes into view first.
    if (r.left < c.rect.left || r.right > c.rect.right) {
      c.scrollBy(r.left - c.rect.left, 0);
      r = c.cellRect(row - 1, col - 1);
    }
    // The pointer goes 2 pixels inside the cell's visible left edge, clamped to the list's left,
    // at the cell's middle height.
    plat::Point p{std::max(r.left, c.rect.left) + 2, r.top + r.height() / 2};
    backend_.setCursorPos(w.clientToScreen(p));
    // ItemChanged is sent only when the row is not already both selected and focused, so clicking
    // the current row again sends just Click.
    if (!c.selected[row - 1] || c.focusedRow != row - 1) {
      c.selectRow(row - 1);
      w.notify(id, plat::Notify::ItemChanged, plat::NotifyInfo{row - 1, col - 1, 0, p});
    }
    plat::NotifyInfo info{row - 1, col - 1, 0, p};
    w.notify(id, plat::Notify::Click, info);
    if (dbl) w.notify(id, plat::Notify::DblClick, info);
    backend_.controlChanged(w, c);
  }

  void select(int id, int index, const std::string& what) {
    focusForInput(id);
    plat::Control& c = control(id);
    // Any index outside the items, including a negative one, fails, and the message names the item
    // by `what`.
    if (index < 0 || index >= static_cast<int>(c.items.size()))
      fail("control " + std::to_string(id) + " has no item " + what);
    top().chooseItem(id, index);
  }

  void expectEqual(const std::string& what, const std::string& want, const std::string& got) {
    if (want != got) fail(what + ": expected " + quote(want) + " but got " + quote(got));
  }

  // The result is never empty, because fail throws first.
  std::optional<std::string> hostPath(const std::string& windowsPath) {
    auto p = plat::DriveMap::instance().toHost(windowsPath);
    if (!p) fail("not a drive path: " + windowsPath);
    return p;
  }

  void execute(const Step& s) {
    const std::string& v = s.verb;
    if (v == "program") {
      need(s, 1);
      module_ = vemtra::findModule(s.args[0]);
      if (!module_ && vemtra::findProgram(s.args[0])) {
        // A program whose module is not built yet runs as the bare shell.
        shellModule_.id = s.args[0];
        shellModule_.strings = &emptyStrings_;
        shellModule_.createView = [] { return std::make_unique<vemtra::CDataSheetView>(); };
        module_ = &shellModule_;
      }
      if (!module_) fail("no program " + s.args[0]);
    } else if (v == "drive") {
      need(s, 2);
      if (s.args[0].size() != 1 || !std::isalpha(static_cast<unsigned char>(s.args[0][0])))
        fail("not a drive letter: " + s.args[0]);
      // The folder under the root uses the lower-case letter, while the drive is registered in
      // upper case. The copy merges and overwrites, so two drive steps for one letter layer their
      // files.
      char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(s.args[0][0])));
      fs::path from = baseDir_ / s.args[1];
      if (!fs::is_directory(from)) fail("no folder " + from.string());
      fs::path to = root_ / std::string(1, letter);
      fs::create_directories(to);
      fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
      plat::DriveMap::instance().ensureDrive(static_cast<char>(std::toupper(letter)));
    } else if (v == "cwd") {
      need(s, 1);
      plat::DriveMap::instance().setCurrentDirectory(s.args[0]);
    } else if (v == "screen") {
      need(s, 2);
      backend_.setScreenSize({toInt(s.args[0]), toInt(s.args[1])});
    } else if (v == "start") {
      if (!module_) fail("start before program");
      // Only one start is allowed per scenario.
      if (app_) fail("the program was started already");
      app_ = std::make_unique<vemtra::CDataSheetApp>(*module_);
      if (!app_->InitInstance()) fail("the program did not start");
    } else if (v == "type" || v == "append") {
      need(s, 2);
      typeText(toInt(s.args[0]), s.args[1], v == "append");
    } else if (v == "leave") {
      requireRunning();
      top().setFocus(0);
    } else if (v == "focus") {
      need(s, 1);
      focusForInput(toInt(s.args[0]));
    } else if (v == "key") {
      need(s, 1);
      requireRunning();
      app().PressKey(keyByName(s.args[0]));
    } else if (v == "click") {
      need(s, 1);
      click(toInt(s.args[0]));
    } else if (v == "select") {
      need(s, 2);
      int id = toInt(s.args[0]);
      select(id, top().findStringExact(id, s.args[1]), quote(s.args[1]));
    } else if (v == "select-index") {
      need(s, 2);
      select(toInt(s.args[0]), toInt(s.args[1]), s.args[1]);
    } else if (v == "cell") {
      need(s, 4);
      const std::string& how = s.args[3];
      if (how != "click" && how != "dblclick") fail("cell takes click or dblclick");
      clickCell(toInt(s.args[0]), toInt(s.args[1]), toInt(s.args[2]), how == "dblclick");
    } else if (v == "menu") {
      need(s, 1);
      requireRunning();
      // Menu and close-box commands are only reachable while the main view is on top.
      if (&top() != app().view()) fail("a dialog is open: the menu cannot be reached");
      if (!app().OnCommand(toInt(s.args[0]))) fail("menu command " + s.args[0] + " has no handler");
    } else if (v == "close-box") {
      requireRunning();
      if (&top() != app().view()) fail("a dialog is open: the close box cannot be reached");
      app().OnClose();
    } else if (v == "start-other") {
      need(s, 1);
      startOther(s.args[0]);
    } else if (v == "expect-other-started") {
      need(s, 1);
      if (!otherStarted_) fail("no program was started with start-other");
      expectEqual("the other program started", s.args[0], *otherStarted_ ? "1" : "0");
    } else if (v == "answer") {
      need(s, 1);
      const std::string& a = s.args[0];
      // Answers are queued before the box that takes them appears. A box shown without one fails
      // in checkUnanswered.
      int code = a == "yes" ? plat::IDYES : a == "no" ? plat::IDNO : a == "ok" ? plat::IDOK
                 : a == "cancel" ? plat::IDCANCEL : 0;
      if (!code) fail("answer takes yes, no, ok or cancel");
      backend_.answers.push_back(code);
    } else if (v == "dialog-ok" || v == "dialog-cancel") {
      requireRunning();
      plat::Window& w = top();
      if (!w.isDialog()) fail("no dialog is open");
      // OK as a click on it: the focused control ends its entry first.
      if (v == "dialog-ok")
        w.pressButton(plat::IDOK);
      else
        w.notify(plat::IDCANCEL, plat::Notify::Click);
    } else if (v == "expect-title") {
      need(s, 1);
      expectEqual("title", s.args[0], app().frame().title);
    } else if (v == "expect-frame") {
      need(s, 4);
      plat::Rect r = app().frame().createdRect;
      std::string got = std::to_string(r.left) + " " + std::to_string(r.top) + " " +
                        std::to_string(r.width()) + " " + std::to_string(r.height());
      expectEqual("frame", s.args[0] + " " + s.args[1] + " " + s.args[2] + " " + s.args[3], got);
    } else if (v == "expect-caption") {
      need(s, 1);
      plat::Window& w = top();
      if (!w.isDialog()) fail("no dialog is open");
      expectEqual("caption", s.args[0], w.caption);
    } else if (v == "expect-message") {
      need(s, 1);
      // checkedMessages_ walks the same log as checkUnanswered but separately: each expect-message
      // step takes the next box in the order shown.
      if (checkedMessages_ >= backend_.messages.size())
        fail("expected message " + s.args[0] + " but no message box was shown");
      const auto& m = backend_.messages[checkedMessages_++];
      if (std::to_string(m.number) != s.args[0])
        fail("expected message " + s.args[0] + " but message " + std::to_string(m.number) + " " + quote(m.text) +
             " was shown");
      if (s.args.size() > 1) expectEqual("message text", s.args[1], m.text);
    } else if (v == "expect-no-message") {
      if (checkedMessages_ < backend_.messages.size()) {
        const auto& m = backend_.messages[checkedMessages_];
        fail("message " + std::to_string(m.number) + " " + quote(m.text) + " was shown");
      }
    } else if (v == "expect-text") {
      need(s, 2);
      expectEqual("text of " + s.args[0], s.args[1], control(toInt(s.args[0])).text);
    } else if (v == "expect-items") {
      need(s, 1);
      const auto& items = control(toInt(s.args[0])).items;
      // With only the id given, the list is expected to be empty.
      std::vector<std::string> want(s.args.begin() + 1, s.args.end());
      if (items != want) {
        std::string got;
        for (auto& i : items) got += quote(i) + " ";
        fail("items of " + s.args[0] + ": got " + got);
      }
    } else if (v == "expect-check") {
      need(s, 2);
      expectEqual("check of " + s.args[0], s.args[1], std::to_string(control(toInt(s.args[0])).check));
    } else if (v == "expect-enabled") {
      need(s, 2);
      expectEqual("enabled of " + s.args[0], s.args[1], control(toInt(s.args[0])).enabled ? "1" : "0");
    } else if (v == "expect-focus") {
      need(s, 1);
      expectEqual("focus", s.args[0], std::to_string(top().focusId()));
    } else if (v == "expect-cell") {
      need(s, 4);
      plat::Control& c = control(toInt(s.args[0]));
      expectEqual("cell " + s.args[1] + "," + s.args[2] + " of " + s.args[0], s.args[3],
                  c.cell(toInt(s.args[1]) - 1, toInt(s.args[2]) - 1));
    } else if (v == "expect-rows") {
      need(s, 2);
      expectEqual("used rows of " + s.args[0], s.args[1], std::to_string(control(toInt(s.args[0])).usedRowCount()));
    } else if (v == "expect-file") {
      need(s, 2);
      auto host = hostPath(s.args[0]);
      // The expected file is read before the existence check, so a missing expected file fails
      // through fail and the folder is not kept.
      std::string want = readHostFile(baseDir_ / s.args[1]);
      if (!fs::exists(*host)) failComparison("no file " + s.args[0]);
      std::string got = readHostFile(*host);
      if (want != got) failComparison(s.args[0] + " " + firstDifference(want, got));
    } else if (v == "expect-file-text") {
      need(s, 2);
      auto host = hostPath(s.args[0]);
      if (!fs::exists(*host)) failComparison("no file " + s.args[0]);
      // The expected text is encoded to code page 932, so it is compared as the bytes the program
      // writes.
      std::string want = plat::encodeCp932(s.args[1]);
      std::string got = readHostFile(*host);
      if (want != got) failComparison(s.args[0] + " " + firstDifference(want, got));
    } else if (v == "expect-no-file") {
      need(s, 1);
      auto host = hostPath(s.args[0]);
      if (fs::exists(*host)) fail("file " + s.args[0] + " exists");
    } else if (v == "delete-file") {
      // Someone outside the program (the launcher) removes a file.
      need(s, 1);
      auto host = hostPath(s.args[0]);
      std::error_code ec;
      // The error is ignored, so deleting a missing file is not a failure.
      fs::remove(*host, ec);
    } else if (v == "chmod") {
      // Someone outside the program sets a file's mode (0444: read-only).
      need(s, 2);
      auto host = hostPath(s.args[0]);
      if (!fs::exists(*host)) fail("no file " + s.args[0]);
      std::error_code ec;
      fs::permissions(*host, fs::perms(toMode(s.args[1])), ec);
      if (ec) fail("cannot set the mode of " + s.args[0] + ": " + ec.message());
    } else if (v == "expect-mode") {
      need(s, 2);
      auto host = hostPath(s.args[0]);
      if (!fs::exists(*host)) fail("no file " + s.args[0]);
      // Only the permission bits are kept, masked, before the comparison.
      const unsigned got = static_cast<unsigned>(fs::status(*host).permissions() & fs::perms::mask);
      expectEqual("mode of " + s.args[0], showMode(toMode(s.args[1])), showMode(got));
    } else if (v == "expect-open") {
      if (!app().running()) fail("the program has ended");
    } else if (v == "expect-closed") {
      if (app().running()) fail("the program is still running");
    } else {
      fail("unknown step " + v);
    }
  }

  // A second program started on the same drives while this one runs, in a
  // process of its own (as the launcher would start it): its start-up, each
  // of its message boxes taking the first button, then its close. Its
  // message boxes join this scenario's log.
  void startOther(const std::string& id) {
    const vemtra::ProgramModule* module = vemtra::findModule(id);
    if (!module) fail("no program " + id);
    // The child runs as the same user, so noSuchUser cannot arise here.
    const vemtra::ChildProgramRun run = vemtra::RunProgramInChild(*module);
    if (!run.error.empty()) fail(run.error);
    otherStarted_ = run.started;
    // Appending places the other program's boxes in the same log that expect-message and
    // checkUnanswered walk, after this program's earlier boxes.
    backend_.messages.insert(backend_.messages.end(), run.messages.begin(), run.messages.end());
  }

  // A file comparison failed: the drive folder stays for a look.
  [[noreturn]] void failComparison(const std::string& message) {
    // This flag makes the destructor leave the temporary folder in place.
    keepRoot_ = true;
    fail(message + " (drive folder kept: " + root_.string() + ")");
  }

  std::vector<Step> steps_;
  fs::path baseDir_;
  fs::path root_;
  bool keepRoot_ = false;
  size_t next_ = 0;
  // This points into steps_, which is never resized after construction, so it stays valid.
  const Step* current_ = nullptr;
  plat::HeadlessBackend backend_;
  const vemtra::ProgramModule* module_ = nullptr;
  vemtra::ProgramModule shellModule_;
  plat::StringTable emptyStrings_;
  std::unique_ptr<vemtra::CDataSheetApp> app_;
  // This is the next box for expect-message to take.
  size_t checkedMessages_ = 0;
  // This is the next box for checkUnanswered to check.
  size_t checkedQueue_ = 0;
  // Empty until a start-other step ran, so expect-other-started can fail when there was none.
  std::optional<bool> otherStarted_;
};

}  // namespace

// A parse error becomes a failed result with its line, and no temporary folder is made.
Result runScenario(const std::string& text, const std::string& baseDir) {
  std::vector<Step> steps;
  try {
    steps = parseScenario(text);
  } catch (const ParseError& e) {
    return Result{false, e.line, e.what()};
  }
  Runner runner(std::move(steps), baseDir);
  return runner.run();
}

Result runScenarioFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Result{false, 0, "cannot read the scenario file"};
  std::ostringstream ss;
  ss << in.rdbuf();
  // The scenario file's folder becomes the base, so paths in drive and expect-file steps are
  // relative to it.
  return runScenario(ss.str(), fs::path(path).parent_path().string());
}

std::vector<std::string> collectScenarioFiles(const std::vector<std::string>& args) {
  std::vector<std::string> files;
  for (const auto& a : args) {
    if (fs::is_directory(a)) {
      for (auto& e : fs::recursive_directory_iterator(a))
        if (e.is_regular_file() && e.path().extension() == ".scn") files.push_back(e.path().string());
    } else {
      files.push_back(a);
    }
  }
  // Sorting gives an order independent of directory iteration, and it also places files named
  // directly among the others. Duplicates are kept.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace scenario
