#pragma once
// What a person's hand does in the walks over every program: message boxes
// answered as Esc answers them, and clicks on a button or a list's cell
// made as the scenario runner's `click` and `cell ... click` make them (the
// focus first, the pointer on what is clicked).
#include <deque>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/ui/window.h"

namespace testing_support {

// Every message box is answered as Esc answers it (No, Cancel, OK) and
// logged; a question takes the first answer queued, where one is (a
// person who answers Yes).
class EscapeBackend : public plat::HeadlessBackend {
public:
  int messageBox(const std::string& caption, const std::string& text, plat::MsgButtons buttons, int number) override;
  std::deque<int> answers;
};

// Whether a person can reach the control: visible and enabled.
bool shownToPerson(const plat::Control& c);

// A click on button `id`; nothing where it is not shown, or where the
// leave step of the focused control stops the press (a message shown, the
// button turned off).
void clickAsPerson(plat::Backend& backend, plat::Window& w, int id);

// A click on a cell (0-based) of list `id`, scrolled into view first;
// nothing where the list has no such cell.
void clickCellAsPerson(plat::Backend& backend, plat::Window& w, int id, int row, int col);

// A double-click on a cell (0-based) of list `id`: its click, then the
// double-click's notification.
void dblClickCellAsPerson(plat::Backend& backend, plat::Window& w, int id, int row, int col);

}  // namespace testing_support
