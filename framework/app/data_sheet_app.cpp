/*
 * Drives one program's single form view. InitInstance looks up the module's facts, installs its
 * strings, sizes the frame, creates the view, registers it with the backend and runs its start-up.
 * OnCommand, PressKey and OnClose then route input. CloseFrame ends the run once, guarded by
 * running_, and is also called from the destructor.
 */
#include "framework/app/data_sheet_app.h"

#include "framework/app/about_dlg.h"
#include "platform/ui/backend.h"
#include "platform/ui/messages.h"

namespace vemtra {

CDataSheetApp::CDataSheetApp(const ProgramModule& module)
    : module_(module), info_(findProgram(module.id)) {}

CDataSheetApp::~CDataSheetApp() {
  if (running_) CloseFrame();
}

bool CDataSheetApp::InitInstance() {
  // A module with no registered facts or no view factory fails before anything is installed.
  if (!info_ || !module_.createView) return false;
  plat::installStringTable(module_.strings, info_->id);
  auto& backend = plat::Backend::current();
  frame_.createdRect = frame_.rect = CMainFrame::PreCreateWindow(*info_, backend.screenSize());
  frame_.menu = info_->menu();
  view_ = module_.createView();
  if (!view_) return false;
  view_->attach(this);
  view_->rect = frame_.rect;
  view_->CreateForm();
  // Set before windowOpened and OnInitialUpdate, so a start-up that calls CloseFrame finds the
  // program running and ends it, while InitInstance still returns true.
  running_ = true;
  backend.windowOpened(*view_);
  view_->OnInitialUpdate();
  frame_.title = info_->title;
  view_->caption = frame_.title;
  return true;
}

void CDataSheetApp::OnAppAbout() {
  CAboutDlg dlg(*info_);
  dlg.doModal();
}

bool CDataSheetApp::OnCommand(int command, CommandOrigin origin) {
  if (!running_) return false;
  // The view's handlers win; application cases run only for commands it declines.
  if (view_ && view_->command(command)) return true;
  switch (command) {
    case ID_APP_ABOUT:
      OnAppAbout();
      return true;
    case ID_APP_EXIT:
      // OK and Cancel have settled everything before they send it.
      if (origin == CommandOrigin::View) CloseFrame();
      else OnClose();
      return true;
    case ID_FILE_NEW:
    case ID_FILE_OPEN:
      // The one document is reused: the view's start-up runs again, on the
      // sheet the launcher names (the open command's file dialog has no
      // other to offer), once Cancel's question let the form go.
      if (view_ && view_->QueryCancel()) view_->StartAgain();
      return true;
    default:
      return false;
  }
}

void CDataSheetApp::PressKey(plat::KeyEvent key) {
  plat::Window* top = plat::Backend::current().top();
  if (!top) return;
  top->noteKey(key);
  if (top->preTranslateKey(key)) return;
  // Only with the main view on top and a key code set, and only new/open entries are dispatched;
  // all else falls to defaultKey.
  if (top == view_.get() && key.key != 0) {
    for (const auto& acc : acceleratorTable()) {
      if (acc.key == key.key && acc.ctrl == key.ctrl && acc.shift == key.shift && acc.alt == key.alt &&
          (acc.command == ID_FILE_NEW || acc.command == ID_FILE_OPEN)) {
        OnCommand(acc.command);
        return;
      }
    }
  }
  top->defaultKey(key);
}

void CDataSheetApp::OnClose() {
  if (!running_) return;
  if (view_ && !view_->QueryCancel()) return;
  CloseFrame();
}

void CDataSheetApp::CloseFrame() {
  // Cleared first, so a second call (from the destructor, say) does nothing.
  if (!running_) return;
  running_ = false;
  if (view_) {
    view_->OnDestroy();
    plat::Backend::current().windowClosed(*view_);
  }
}

}  // namespace vemtra
