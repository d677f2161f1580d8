#pragma once
// One program at a time in a work folder. Programs of one edition share
// their work folder's scratch files, run marker and settings; two at once
// would delete each other's scratch sections and overwrite each other's
// sheets. A program holds its work folder from its start-up until its frame
// closes (an advisory lock on a lock file of its own there, which the
// operating system drops when the process ends, crash included). A program
// started on a work folder that another one holds says so and closes before
// it writes, deletes or creates anything.
#include <string>

namespace vemtra {

// The lock file in the work folder.
inline constexpr const char* kWorkFolderLockFile = "\\Vemtra.lck";

// Takes the work folder `workFolder` for this run. True when the run may go
// on: it holds the folder now (or held it already: the start-up run again),
// or no lock can be had there at all (a missing folder, where nothing can
// be written either). False when another program holds it: the message
// kWorkFolderHeldMessage has named the folder and that program's sheet, read
// from its run marker `runMarkerPath`.
bool HoldWorkFolder(const std::string& workFolder, const std::string& runMarkerPath);

// Whether this run got past HoldWorkFolder: only then are the work folder's
// files its own to delete at the close.
bool WorkFolderIsOurs();

// The frame has closed: the folder is given up.
void ReleaseWorkFolder();

}  // namespace vemtra
