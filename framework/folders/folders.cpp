/*
 * Derives the suite's folders from a location file once per run and stores them in the run state.
 * SetUpPaths counts every call but does its work only on the first. ResetFolders clears the
 * folders and the counter so that the work can run again.
 */
#include "framework/folders/folders.h"

#include "framework/app/run_state.h"
#include "framework/text/text_helpers.h"
#include "platform/files/drive_map.h"
#include "platform/text/cp932.h"

namespace vemtra {

namespace {

// The first two bytes of a path: its drive ("C:").
std::string driveOf(const std::string& path) {
  // Works on code page 932 bytes: "C:\Windows" gives "C:".
  return plat::decodeCp932(plat::encodeCp932(path).substr(0, 2));
}

// Splits a location line into its drive letter (first byte) and folder (from
// the third byte on). False when the line has fewer than 3 bytes.
bool splitLocationLine(const std::string& line, std::string& letter, std::string& folder) {
  const std::string bytes = plat::encodeCp932(line);
  if (bytes.size() < 3) return false;
  letter = plat::decodeCp932(bytes.substr(0, 1));
  // The second byte, normally ":", is skipped without being checked: "D:\Data" gives "D" and
  // "\Data".
  folder = plat::decodeCp932(bytes.substr(2));
  return true;
}

}  // namespace

void SetUpPaths(int edition) {
  RunState& run = CurrentRun();
  if (run.setUpPathsCalls++ > 0) return;

  const std::string year = edition == 2026 ? "2026" : "2017";
  run.g_strEditionFolder = "\\A" + year;
  run.g_strDefaultBaseFolder = "\\Brenhol\\Vemtra" + year;
  run.g_strLocationFile = "\\Brenhol\\Kesta" + year + ".whr";

  std::string letter, folder, windowsDrive;
  const plat::DriveMap& drives = plat::DriveMap::instance();
  const std::string windowsDirectory = drives.windowsDirectory();
  if (plat::cp932Length(windowsDirectory) >= 2) {
    windowsDrive = driveOf(windowsDirectory);
    // The current directory's drive is tried only when the line read on the Windows drive has
    // fewer than 3 bytes.
    if (!splitLocationLine(ReadFirstLine(windowsDrive + run.g_strLocationFile), letter, folder)) {
      const std::string currentDrive = driveOf(drives.currentDirectory());
      splitLocationLine(ReadFirstLine(currentDrive + run.g_strLocationFile), letter, folder);
    }
  }
  // A folder of one byte, as "D:\" gives, also falls back to the default folder.
  if (letter.empty() || plat::cp932Length(folder) <= 1) {
    letter = plat::decodeCp932(plat::encodeCp932(windowsDrive).substr(0, 1));
    folder = run.g_strDefaultBaseFolder;
  }
  run.g_strBaseFolder = letter + ":" + folder;
  // Example: the location line "D:\Data" with edition 2017 gives the base folder "D:\Data" and the
  // work folder "D:\Data\A2017".
  run.g_strWorkFolder = run.g_strBaseFolder + run.g_strEditionFolder;
  run.g_strSoilMasterPath = run.g_strBaseFolder + "\\Mst\\Zbn.mst";
  run.g_strStandardCodePath = run.g_strBaseFolder + "\\VeskCode.ndx";
}

int SetUpPathsCallCount() { return CurrentRun().setUpPathsCalls; }

void ResetFolders() {
  RunState& run = CurrentRun();
  run.setUpPathsCalls = 0;
  for (std::string* folder : {&run.g_strEditionFolder, &run.g_strDefaultBaseFolder, &run.g_strLocationFile,
                              &run.g_strBaseFolder, &run.g_strWorkFolder, &run.g_strSoilMasterPath,
                              &run.g_strStandardCodePath})
    folder->clear();
}

}  // namespace vemtra
