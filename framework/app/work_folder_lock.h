#pragma once
// One program at a time in a work folder. Programs of one edition share
// their work folder's scratch files, run marker and settings; two at once
// would delete each other's scratch sections and overwrite each other's
// sheets. A program holds its work folder from its start-up until its frame
// closes (an advisory lock on the folder itself, which the operating system
// drops when the process ends, crash included; no file of ours is made for
// it). A program started on a work folder that another one holds, or on one
// that cannot be locked at all, says so and closes before it writes,
// deletes or creates anything.
//
// Earlier runs locked a file "Vemtra.lck" in the work folder. Such a file
// is left alone: an empty file of that name may as well be someone else's.
#include <string>

namespace vemtra {

// Takes the work folder `workFolder` for this run. True when the run may go
// on: it holds the folder now (the hidden temporary files that a write cut
// short by the end of its process left there are removed once the folder is
// taken) or held it already (the start-up run again),
// or the folder is not there (nothing can be written or deleted there
// either; OK reports that it cannot write). False when the run must close:
// another program holds the folder (message kWorkFolderHeldMessage names
// the folder and that program's sheet, read from its run marker
// `runMarkerPath`), or the folder cannot be locked (message
// kWorkFolderNotLockedMessage names the folder and the reason).
bool HoldWorkFolder(const std::string& workFolder, const std::string& runMarkerPath);

// Whether this run got past HoldWorkFolder: only then are the work folder's
// files its own to delete at the close.
bool WorkFolderIsOurs();

// The frame has closed: the folder is given up.
void ReleaseWorkFolder();

}  // namespace vemtra
