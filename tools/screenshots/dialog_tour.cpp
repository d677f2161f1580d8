#include "tools/screenshots/dialog_tour.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_table.h"
#include "framework/view/data_sheet_view.h"
#include "platform/qt/qt_backend.h"
#include "tools/program/qt_program.h"
#include "tools/screenshots/tour_buttons.h"

namespace vemtra {

namespace {

// Counts the modal dialogs shown while the tour runs.
int dialogsShown = 0;

std::vector<int> radioButtons(plat::Window& window) {
  std::vector<int> ids;
  for (const auto& c : window.controls())
    if (c->kind == plat::ControlKind::RadioButton && c->id > 0 && !ClosesTheWindow(*c)) ids.push_back(c->id);
  return ids;
}

void click(QtProgram& program, plat::Window& window, int id) {
  if (auto* b = qobject_cast<QAbstractButton*>(program.backend().controlWidget(window, id))) b->click();
  QApplication::processEvents();
}

bool clickable(plat::Window& window, int id) {
  const plat::Control* c = window.find(id);
  return c && c->visible && c->enabled;
}

// Presses each push button of the window that is shown and enabled (but
// OK and Cancel, and those in `pressed`), as long as the program runs and
// the window is open; `pressed` gets the buttons that opened a dialog.
void pressEachButton(QtProgram& program, plat::Window& window, const std::function<bool()>& open,
                     std::set<int>* pressed = nullptr) {
  for (int id : TourButtons(window)) {
    if (!program.running() || !open()) return;
    if (pressed && pressed->count(id)) continue;
    if (!clickable(window, id)) continue;
    const int before = dialogsShown;
    click(program, window, id);
    if (pressed && dialogsShown != before) pressed->insert(id);
  }
}

}  // namespace

void cancelEachDialog(QtProgram& program, std::function<void(plat::Dialog&, QDialog&)> look) {
  // A help text's 「開いて印刷」 is pressed too: it is taken as opened.
  program.setDocumentOpener([](const std::string&) { return true; });
  auto seen = std::make_shared<std::set<int>>();
  program.backend().setModalShown([&program, seen, look = std::move(look)](plat::Dialog& dlg, QDialog& widget) {
    ++dialogsShown;
    if (seen->insert(dlg.resourceId()).second) {
      look(dlg, widget);
      // The dialogs this dialog opens (a grid dialog's sub-dialog, say) are
      // met the same way, each inside the one that opened it.
      pressEachButton(program, dlg, [&dlg] { return !dlg.ended(); });
    }
    if (dlg.ended()) return;
    program.backend().dispatch([&dlg] { dlg.notify(plat::IDCANCEL, plat::Notify::Click); });
    if (!dlg.ended()) {
      dlg.endDialog(plat::IDCANCEL);
      program.backend().sync();
    }
  });
}

void openEachDialog(QtProgram& program) {
  plat::Window& form = *program.app().view();
  std::set<int> pressed;
  pressEachButton(program, form, [] { return true; }, &pressed);
  // A button that only a choice of the form enables (one method's records
  // of two, say) is met after that choice is made.
  for (int id : radioButtons(form)) {
    if (!program.running()) return;
    const plat::Control* c = form.find(id);
    if (!c || !c->visible || !c->enabled || c->check == 1) continue;
    click(program, form, id);
    pressEachButton(program, form, [] { return true; }, &pressed);
  }
  for (const auto& item : program.app().frame().menu) {
    if (!program.running()) return;
    if (item.command == ID_APP_EXIT) continue;
    int command = item.command;
    program.backend().dispatch([&program, command] { program.app().OnCommand(command); });
    QApplication::processEvents();
  }
}

bool tourProgram(QtProgram& program, std::function<void(plat::Dialog&, QDialog&)> dialog,
                 const std::function<void()>& form) {
  cancelEachDialog(program, std::move(dialog));
  if (!program.start()) return false;
  QApplication::processEvents();
  form();
  openEachDialog(program);
  return true;
}

bool answerMessageBox(QString* text) {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || box->buttons().isEmpty()) return false;
  if (text) *text = box->text();
  (box->escapeButton() ? box->escapeButton() : box->buttons().back())->click();
  return true;
}

}  // namespace vemtra
