// vemtra-screenshots OUTDIR [ID ...]: starts each program on the Qt backend
// (meant for the offscreen platform) on the drive map of $VEMTRA_DRIVES and
// writes a picture of its main window, OUTDIR/<Id>.png, and of each dialog a
// push button of the form opens, OUTDIR/<Id>-<dialog>.png. Without ids,
// every program built into the tool; an id of the program table that has no
// module yet shows the bare shell. Message boxes are answered with their
// last button (Cancel or No where there is one) and logged.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/app/program_table.h"
#include "framework/app/run_state.h"
#include "framework/view/data_sheet_view.h"
#include "platform/qt/qt_backend.h"
#include "platform/ui/messages.h"
#include "tools/program/qt_program.h"
#include "tools/screenshots/dialog_tour.h"

namespace {

bool save(QWidget& w, const QString& path) {
  QPixmap pic = w.grab();
  if (!pic.save(path, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

int shoot(const vemtra::ProgramModule& module, const QString& outDir) {
  vemtra::resetRunState();
  vemtra::QtProgram program(module, plat::Point{1024, 768});
  vemtra::cancelEachDialog(program, [&](plat::Dialog& dlg, QDialog& widget) {
    save(widget, outDir + "/" + QString::fromStdString(module.id) + "-" + QString::number(dlg.resourceId()) + ".png");
  });
  if (!program.start()) {
    std::fprintf(stderr, "%s did not start\n", module.id.c_str());
    return 1;
  }
  QApplication::processEvents();
  int failures = save(program.frame(), outDir + "/" + QString::fromStdString(module.id) + ".png") ? 0 : 1;
  // The dialogs of the form's push buttons and of the menu (about box, key
  // settings, help).
  vemtra::openEachDialog(program);
  return failures;
}

}  // namespace

// The offscreen platform says what it cannot do (window hints, raising,
// keyboard grabs) on every window; those notes are dropped.
static QtMessageHandler previousHandler = nullptr;
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith("This plugin does not support")) return;
  if (previousHandler) previousHandler(type, context, message);
  else std::fprintf(stderr, "%s\n", qPrintable(message));
}

int main(int argc, char** argv) {
  previousHandler = qInstallMessageHandler(quietOffscreenNotes);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  vemtra::ProgramApplication app(argc, argv);
  QStringList args = app.arguments();
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: vemtra-screenshots OUTDIR [ID ...]\n");
    return 2;
  }
  QString outDir = args[1];
  QDir().mkpath(outDir);
  std::vector<std::string> ids;
  for (int i = 2; i < args.size(); ++i) ids.push_back(args[i].toStdString());
  if (ids.empty()) ids = vemtra::registeredPrograms();
  if (ids.empty()) {
    std::printf("no program is built yet: nothing to show\n");
    return 0;
  }
  QTimer answering;
  QObject::connect(&answering, &QTimer::timeout, [] {
    QString text;
    if (vemtra::answerMessageBox(&text)) std::fprintf(stderr, "  message box: %s\n", qPrintable(text));
  });
  answering.start(20);
  plat::StringTable noStrings;
  int failures = 0;
  for (const auto& id : ids) {
    const vemtra::ProgramModule* module = vemtra::findModule(id);
    vemtra::ProgramModule shell;
    if (!module) {
      if (!vemtra::findProgram(id)) {
        std::fprintf(stderr, "no program %s\n", id.c_str());
        failures++;
        continue;
      }
      shell.id = id;
      shell.strings = &noStrings;
      shell.createView = [] { return std::make_unique<vemtra::CDataSheetView>(); };
      module = &shell;
    }
    failures += shoot(*module, outDir);
  }
  return failures ? 1 : 0;
}
