#pragma once
// The headless backend: no display, fully deterministic. A driver (the
// scenario runner or a test) supplies the pump that feeds a person's steps
// while a modal loop runs, and queues the answers of message boxes; every
// message box shown is recorded.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/backend.h"

namespace plat {

struct MessageRecord {
  int number = 0;
  std::string caption;
  std::string text;
  MsgButtons buttons = MsgButtons::OK;
  int answer = 0;
  bool queued = true;  // false: no answer was queued, the first button was taken
};

class HeadlessBackend : public Backend {
public:
  // Runs the driver's steps until done() is true or the steps run out.
  using Pump = std::function<void(const std::function<bool()>& done)>;

  void setPump(Pump pump) { pump_ = std::move(pump); }
  void runModal(Dialog& dialog) override;
  int messageBox(const std::string& caption, const std::string& text, MsgButtons buttons,
                 int number) override;
  bool openDocument(const std::string& hostPath) override;

  std::deque<int> answers;             // IDOK, IDCANCEL, IDYES, IDNO
  std::vector<MessageRecord> messages;
  std::vector<std::string> opened;     // documents the program asked to open
  bool openSucceeds = true;

private:
  Pump pump_;
};

}  // namespace plat
