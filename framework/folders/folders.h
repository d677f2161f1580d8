#pragma once
// The base and work folders of the suite. A location file on the root of a
// drive ("\Brenhol\Kesta2017.whr" or "\Brenhol\Kesta2026.whr") names the base
// folder in its first line: the drive letter, ":", then the folder. It is
// looked up on the Windows directory's drive, then on the current
// directory's drive; without one the base folder is the default folder on
// the Windows drive. The work folder is the base folder plus the edition
// folder. The folders are found once per run.
// The folders are members of the run's state (run_state.h).
#include <string>

#include "framework/app/run_state.h"

namespace vemtra {

// Finds the folders for the program's edition (2017 or 2026) on the first
// call of the run and sets the run's folders; every later call leaves them
// as they are. Shows no message and checks no folder for existence.
void SetUpPaths(int edition);

// How often SetUpPaths was called in this run.
int SetUpPathsCallCount();

// Back to the state at program start (no folders, counter 0).
void ResetFolders();

}  // namespace vemtra
