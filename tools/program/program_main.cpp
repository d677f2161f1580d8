// The entry point of every program's executable: the module linked in
// registers itself; the Qt backend shows it to a person.
#include <csignal>
#include <cstdio>

#include "framework/app/program_registry.h"

#ifdef VEMTRA_WITH_QT
#include "tools/program/qt_program.h"
#endif

int main(int argc, char** argv) {
  // A write past the file-size limit (ulimit -f) fails with EFBIG and is
  // reported like any other failed write; by default the signal that comes
  // with it would end the program and lose what was typed.
  std::signal(SIGXFSZ, SIG_IGN);
  const vemtra::ProgramModule* module = vemtra::findModule(VEMTRA_PROGRAM_ID);
  if (!module) {
    std::fprintf(stderr, "%s: the program's module is missing\n", VEMTRA_PROGRAM_ID);
    return 1;
  }
#ifdef VEMTRA_WITH_QT
  return vemtra::runWithQt(*module, argc, argv);
#else
  std::fprintf(stderr, "%s: this build has no window backend yet; the program runs in the tests only.\n",
               VEMTRA_PROGRAM_ID);
  return 1;
#endif
}
