/*
 * Keeps a single RunState for the whole process and rebuilds it from defaults between runs, after
 * giving up the work folder.
 */
#include "framework/app/run_state.h"

#include "framework/app/work_folder_lock.h"

namespace vemtra {

namespace {
RunState& state() {
  static RunState s;
  return s;
}
}  // namespace

RunState& CurrentRun() { return state(); }

void resetRunState() {
  ReleaseWorkFolder();
  state() = RunState{};
}

}  // namespace vemtra
