#pragma once
// The form view base (form 101). Each program derives its view from it,
// creates its form's controls and fills in the start-up, the writer and its
// own handlers.
#include <string>

#include "platform/ui/window.h"

namespace vemtra {

class CDataSheetApp;

class CDataSheetView : public plat::Window {
public:
  CDataSheetView() : plat::Window(101) {}
  ~CDataSheetView() override = default;

  // Creates the form's controls (called once, before the first start-up).
  virtual void CreateForm() {}
  // The program's start-up; run again by the new and open commands.
  virtual void OnInitialUpdate() {}
  // The view is going away (the frame closes).
  virtual void OnDestroy() {}

  void attach(CDataSheetApp* app) { app_ = app; }
  CDataSheetApp& app() const { return *app_; }
  // Sends a command to the parent frame (57665 closes the program).
  void SendFrameCommand(int command);

private:
  CDataSheetApp* app_ = nullptr;
};

}  // namespace vemtra
