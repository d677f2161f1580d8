/*
 * Answers the backend's calls without a display: modal loops run the driver's pump, message boxes
 * take queued answers and are logged, and requests to open documents are recorded.
 */
#include "platform/headless/headless_backend.h"

#include "platform/ui/window.h"

namespace plat {

void HeadlessBackend::runModal(Dialog& dialog) {
  // Without a pump, the dialog is cancelled at once.
  if (pump_) pump_([&dialog] { return dialog.ended(); });
  // The steps ran out with the dialog still open: it goes away as if cancelled.
  if (!dialog.ended()) dialog.endDialog(IDCANCEL);
}

int HeadlessBackend::messageBox(const std::string& caption, const std::string& text,
                                MsgButtons buttons, int number) {
  MessageRecord rec{number, caption, text, buttons, 0, true};
  if (!answers.empty()) {
    rec.answer = answers.front();
    answers.pop_front();
  } else {
    rec.queued = false;
    // With nothing queued, a yes/no box answers IDYES and any other box answers IDOK.
    rec.answer = (buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel || buttons == MsgButtons::YesNoEscapeNo) ? IDYES : IDOK;
  }
  messages.push_back(rec);
  return rec.answer;
}

bool HeadlessBackend::openDocument(const std::string& hostPath) {
  opened.push_back(hostPath);
  return openSucceeds;
}

}  // namespace plat
