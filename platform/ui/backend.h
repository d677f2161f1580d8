#pragma once
// The backend a program runs on: headless (tests) or Qt (people). It runs
// modal loops, shows message boxes, knows the screen and the pointer, and
// opens a file with the desktop's application.
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace plat {

class Window;
class Dialog;

// YesNoEscapeNo: Yes and No, where Esc and the close box answer No (a
// question whose No keeps everything as it is).
enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel, YesNoEscapeNo };

class Backend {
public:
  virtual ~Backend() = default;

  static Backend& current();
  static void setCurrent(Backend* backend);

  // Runs until the dialog has ended (Dialog::endDialog).
  virtual void runModal(Dialog& dialog) = 0;
  // Shows a message box and returns IDOK, IDCANCEL, IDYES or IDNO.
  virtual int messageBox(const std::string& caption, const std::string& text, MsgButtons buttons,
                         int number) = 0;
  // Opens a host file with the desktop's default application for text, else
  // a graphical text editor; false when nothing could be started.
  virtual bool openDocument(const std::string& hostPath) = 0;
  // A control's state changed in the model (the Qt backend repaints it).
  virtual void controlChanged(Window& window, Control& control) {}
  // The window's contents stand (a dialog's start-up, the form's): the
  // controls that cannot show what they hold in the font they are shown in
  // are widened (platform/ui/fit_widths.h). The headless backend shows no
  // font: its windows keep the sizes of their layouts.
  virtual void fitWidths(Window& window) {}
  // A window was created / is going away.
  virtual void windowOpened(Window& window) { stack_.push_back(&window); }
  virtual void windowClosed(Window& window);

  Point screenSize() const { return screen_; }
  void setScreenSize(Point p) { screen_ = p; }
  Point cursorPos() const { return cursor_; }
  virtual void setCursorPos(Point p) { cursor_ = p; }

  // The window on top: the innermost open dialog, else the main form.
  Window* top() const { return stack_.empty() ? nullptr : stack_.back(); }
  const std::vector<Window*>& windows() const { return stack_; }

protected:
  std::vector<Window*> stack_;
  Point screen_{1024, 768};
  Point cursor_{0, 0};
};

}  // namespace plat
