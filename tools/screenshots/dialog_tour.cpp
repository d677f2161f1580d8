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

namespace vemtra {

namespace {

bool closesTheForm(const std::string& text) { return text == "OK" || text == "ｷｬﾝｾﾙ" || text == "キャンセル"; }

// Presses each push button of the window that is shown and enabled (but
// OK and Cancel), as long as the program runs and the window is open.
void pressEachButton(QtProgram& program, plat::Window& window, const std::function<bool()>& open) {
  std::vector<int> buttons;
  for (const auto& c : window.controls())
    if (c->kind == plat::ControlKind::Button && c->id > 0 && c->id != plat::IDOK && c->id != plat::IDCANCEL &&
        !closesTheForm(c->text))
      buttons.push_back(c->id);
  for (int id : buttons) {
    if (!program.running() || !open()) return;
    plat::Control* c = window.find(id);
    if (!c || !c->visible || !c->enabled) continue;
    if (auto* b = qobject_cast<QPushButton*>(program.backend().controlWidget(window, id))) b->click();
    QApplication::processEvents();
  }
}

}  // namespace

void cancelEachDialog(QtProgram& program, std::function<void(plat::Dialog&, QDialog&)> look) {
  auto seen = std::make_shared<std::set<int>>();
  program.backend().setModalShown([&program, seen, look = std::move(look)](plat::Dialog& dlg, QDialog& widget) {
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
  pressEachButton(program, *program.app().view(), [] { return true; });
  for (const auto& item : program.app().frame().menu) {
    if (!program.running()) return;
    if (item.command == ID_APP_EXIT) continue;
    int command = item.command;
    program.backend().dispatch([&program, command] { program.app().OnCommand(command); });
    QApplication::processEvents();
  }
}

bool answerMessageBox(QString* text) {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || box->buttons().isEmpty()) return false;
  if (text) *text = box->text();
  (box->escapeButton() ? box->escapeButton() : box->buttons().back())->click();
  return true;
}

}  // namespace vemtra
