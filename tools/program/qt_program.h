#pragma once
// The entry point of a program's window for a person, and the program run on
// the Qt backend as the screenshot tool and the GUI tests drive it: the
// backend made current, the frame sized by the real screen, the shell's
// start-up, the main window with its title, menu and form.
#include <QApplication>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/control.h"

class QMainWindow;

namespace plat {
class QtBackend;
}

namespace vemtra {

struct ProgramModule;
class CDataSheetApp;

// Runs the program for a person until its frame closes; the process's exit
// status.
int runWithQt(const ProgramModule& module, int argc, char** argv);

// The QApplication the programs run in (the screenshot tool and the GUI
// tests too), with the programs' fonts. `argc` must outlive it.
class ProgramApplication : public QApplication {
public:
  ProgramApplication(int& argc, char** argv);
};

// One program on the Qt backend. A QApplication must exist.
class QtProgram {
public:
  // screen: the screen size the frame size rule uses (default: the primary
  // screen's).
  explicit QtProgram(const ProgramModule& module, std::optional<plat::Point> screen = {});
  ~QtProgram();
  QtProgram(const QtProgram&) = delete;
  QtProgram& operator=(const QtProgram&) = delete;

  // The shell's start-up, then the main window is shown. False when the
  // start-up failed; running() is false when it closed the program.
  bool start();
  bool running() const;
  // Called once when the program has ended (its frame closed).
  void setOnEnded(std::function<void()> f);

  CDataSheetApp& app();
  plat::QtBackend& backend();
  QMainWindow& frame();

  // Stands in for the desktop's application that opens a file for the user
  // (a help text): `open` is called with the file's host path in its place
  // and says whether it was opened.
  void setDocumentOpener(std::function<bool(const std::string& hostPath)> open);

private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace vemtra
