#pragma once
// A program run in a process of its own on the same drives, as the launcher
// would start a second one: for the scenario runner's second program and
// the tests of the work-folder lock (where it runs as another user).
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"

namespace vemtra {

class CDataSheetApp;
struct ProgramModule;

struct ChildProgramRun {
  // The child could not become the user asked for (no such user here, or
  // no right to change users): nothing ran.
  bool noSuchUser = false;
  // The program was running after its start-up (and `then`).
  bool started = false;
  // Its message boxes, each answered as the headless backend answers.
  std::vector<plat::MessageRecord> messages;
  // Empty, or what went wrong with the child process.
  std::string error;
};

// Starts `module` in a child process from a fresh run state on a headless
// backend of its own (as user `asUser` when given), runs `then` on it when
// it is running, closes it, and reports what it showed. The parent's
// program is left alone in the child's copy of the process.
ChildProgramRun RunProgramInChild(const ProgramModule& module, std::optional<uid_t> asUser = std::nullopt,
                                  const std::function<void(CDataSheetApp&)>& then = {});

}  // namespace vemtra
