// vemtra-screenshots [--verbose] OUTDIR [ID ...]: starts each program on the
// Qt backend (meant for the offscreen platform) on the drive map of
// $VEMTRA_DRIVES and writes a picture of its main window, OUTDIR/<Id>.png,
// and of each dialog a push button of the form opens, OUTDIR/<Id>-<dialog>.png.
// Without ids, every program built into the tool; an id of the program table
// that has no module yet shows the bare shell. Message boxes are answered
// with their last button (Cancel or No where there is one). It says one line
// per program and, at the end, the folder and the number of pictures;
// --verbose names each picture and each message box answered.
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

bool verbose = false;

// Writes a picture of `w`; counts it in `saved`.
bool save(QWidget& w, const QString& path, int& saved) {
  QPixmap pic = w.grab();
  if (!pic.save(path, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  saved++;
  if (verbose) std::printf("%s\n", qPrintable(path));
  return true;
}

// The pictures of one program; `saved` counts them.
int shoot(const vemtra::ProgramModule& module, const QString& outDir, int& saved) {
  vemtra::resetRunState();
  vemtra::QtProgram program(module, plat::Point{1024, 768});
  int failures = 0;
  const QString picture = outDir + "/" + QString::fromStdString(module.id);
  // The form, then the dialogs of its push buttons and of the menu (about
  // box, key settings, help).
  const bool started = vemtra::tourProgram(
      program,
      [&](plat::Dialog& dlg, QDialog& widget) { save(widget, picture + "-" + QString::number(dlg.resourceId()) + ".png", saved); },
      [&] { failures = save(program.frame(), picture + ".png", saved) ? 0 : 1; });
  if (!started) {
    std::fprintf(stderr, "%s did not start\n", module.id.c_str());
    return 1;
  }
  return failures;
}

}  // namespace

// The offscreen platform says what it cannot do (window hints, raising,
// keyboard grabs) on every window; those notes are dropped, and unless
// --verbose, so is the note of a session without a runtime folder.
static QtMessageHandler previousHandler = nullptr;
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith("This plugin does not support")) return;
  if (!verbose && message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set")) return;
  if (previousHandler) previousHandler(type, context, message);
  else std::fprintf(stderr, "%s\n", qPrintable(message));
}

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) verbose = verbose || std::string(argv[i]) == "--verbose";
  previousHandler = qInstallMessageHandler(quietOffscreenNotes);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  vemtra::ProgramApplication app(argc, argv);
  QStringList args = app.arguments();
  args.removeAll("--verbose");
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: vemtra-screenshots [--verbose] OUTDIR [ID ...]\n");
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
    if (vemtra::answerMessageBox(&text) && verbose) std::printf("  message box: %s\n", qPrintable(text));
  });
  answering.start(20);
  plat::StringTable noStrings;
  int failures = 0, pictures = 0;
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
    int saved = 0;
    failures += shoot(*module, outDir, saved);
    pictures += saved;
    std::printf("%s: %d picture%s\n", id.c_str(), saved, saved == 1 ? "" : "s");
    std::fflush(stdout);
  }
  std::printf("%d pictures in %s\n", pictures, qPrintable(QDir(outDir).absolutePath()));
  return failures ? 1 : 0;
}
