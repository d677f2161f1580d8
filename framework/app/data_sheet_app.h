#pragma once
// The application: creates the frame and the one form view, routes menu and
// accelerator commands and the keys of the window on top, runs the about box.
#include <memory>

#include "framework/app/main_frame.h"
#include "framework/app/program_registry.h"
#include "framework/view/data_sheet_view.h"
#include "platform/ui/keys.h"

namespace vemtra {

class CDataSheetApp {
public:
  explicit CDataSheetApp(const ProgramModule& module);
  ~CDataSheetApp();

  // Where a command comes from: a person (the menu, an accelerator) or the
  // form view itself (OK and Cancel close the program they have finished
  // with the exit command).
  enum class CommandOrigin { User, View };

  // Start-up: frame, view, the view's start-up, the window title. True when
  // the start-up ran, even when it closed the program (running() is false
  // then).
  bool InitInstance();
  void OnAppAbout();
  // A command: the view's handlers first, then the application's (about,
  // exit, new, open). A person's exit command closes as the close box does.
  bool OnCommand(int command, CommandOrigin origin = CommandOrigin::User);
  // The close box, and the menu's exit item: the view's Cancel question
  // first (CDataSheetView::QueryCancel); its No keeps the program open.
  void OnClose();
  // A key pressed in the window on top: its pre-translate hook, then the
  // accelerators (main window only, and only commands with a handler), then
  // the window's own handling.
  void PressKey(plat::KeyEvent key);

  const ProgramInfo& info() const { return *info_; }
  const ProgramModule& module() const { return module_; }
  CMainFrame& frame() { return frame_; }
  CDataSheetView* view() { return view_.get(); }
  bool running() const { return running_; }

  // The frame closes: the view's OnDestroy, then the program has ended.
  void CloseFrame();

private:
  const ProgramModule& module_;
  const ProgramInfo* info_;
  CMainFrame frame_;
  std::unique_ptr<CDataSheetView> view_;
  bool running_ = false;
};

}  // namespace vemtra
