/*
 * Stands in for a person at the backend. EscapeBackend answers each message box from its queue or
 * with a default, and records every box it answers. The click helpers skip missing controls and
 * out-of-range cells, move the cursor to the spot, then drive the window.
 */
#include "support/person_hand.h"

#include <algorithm>

namespace testing_support {

int EscapeBackend::messageBox(const std::string& caption, const std::string& text, plat::MsgButtons buttons,
                              int number) {
  int answer = plat::IDOK;
  // With no queued answer, a box gets Cancel where it has one, No for the yes/no kinds, and OK for
  // OK.
  switch (buttons) {
    case plat::MsgButtons::OK: answer = plat::IDOK; break;
    case plat::MsgButtons::OKCancel:
    case plat::MsgButtons::YesNoCancel: answer = plat::IDCANCEL; break;
    case plat::MsgButtons::YesNo:
    case plat::MsgButtons::YesNoEscapeNo: answer = plat::IDNO; break;
  }
  // A plain OK box never uses up a queued answer, so the queue serves only boxes with a choice.
  if (buttons != plat::MsgButtons::OK && !answers.empty()) {
    answer = answers.front();
    answers.pop_front();
  }
  messages.push_back({number, caption, text, buttons, answer, false});
  return answer;
}

bool shownToPerson(const plat::Control& c) { return c.visible && c.enabled; }

void clickAsPerson(plat::Backend& backend, plat::Window& w, int id) {
  const plat::Control* c = w.find(id);
  if (!c || !shownToPerson(*c)) return;
  if (!w.focusForPress(id)) return;
  backend.setCursorPos(w.clientToScreen(c->rect.center()));
  w.clickButton(id);
}

void clickCellAsPerson(plat::Backend& backend, plat::Window& w, int id, int row, int col) {
  plat::Control* c = w.find(id);
  if (!c || row >= c->rowCount() || col >= c->columnCount()) return;
  w.setFocus(id);
  c->ensureVisible(row);
  plat::Rect r = c->cellRect(row, col);
  // A cell cut off at either side is scrolled so its left edge lines up with the list's, then
  // measured again.
  if (r.left < c->rect.left || r.right > c->rect.right) {
    c->scrollBy(r.left - c->rect.left, 0);
    r = c->cellRect(row, col);
  }
  // Aims 2 pixels inside the visible left edge, at mid-height; r.left -10 with rect.left 0 gives x
  // = 2.
  const plat::Point p{std::max(r.left, c->rect.left) + 2, r.top + r.height() / 2};
  backend.setCursorPos(w.clientToScreen(p));
  const plat::NotifyInfo info{row, col, 0, p};
  // ItemChanged is sent only when the row was not already selected and focused.
  if (!c->selected[row] || c->focusedRow != row) {
    c->selectRow(row);
    w.notify(id, plat::Notify::ItemChanged, info);
  }
  w.notify(id, plat::Notify::Click, info);
}

void dblClickCellAsPerson(plat::Backend& backend, plat::Window& w, int id, int row, int col) {
  plat::Control* c = w.find(id);
  if (!c || row >= c->rowCount() || col >= c->columnCount()) return;
  clickCellAsPerson(backend, w, id, row, col);
  const plat::Rect r = c->cellRect(row, col);
  const plat::Point p{std::max(r.left, c->rect.left) + 2, r.top + r.height() / 2};
  w.notify(id, plat::Notify::DblClick, plat::NotifyInfo{row, col, 0, p});
}

}  // namespace testing_support
