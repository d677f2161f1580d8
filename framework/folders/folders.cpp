#include "framework/folders/folders.h"

#include "framework/app/run_state.h"
#include "framework/text/text_helpers.h"
#include "platform/files/drive_map.h"
#include "platform/text/cp932.h"

namespace vemtra {

std::string g_strEditionFolder;
std::string g_strDefaultBaseFolder;
std::string g_strLocationFile;
std::string g_strBaseFolder;
std::string g_strWorkFolder;
std::string g_strSoilMasterPath;
std::string g_strStandardCodePath;

namespace {

int g_setUpPathsCalls = 0;

const RunStateReset resetFolders([] { ResetFolders(); });

// The first two bytes of a path: its drive ("C:").
std::string driveOf(const std::string& path) {
  return plat::decodeCp932(plat::encodeCp932(path).substr(0, 2));
}

// Splits a location line into its drive letter (first byte) and folder (from
// the third byte on). False when the line has fewer than 3 bytes.
bool splitLocationLine(const std::string& line, std::string& letter, std::string& folder) {
  const std::string bytes = plat::encodeCp932(line);
  if (bytes.size() < 3) return false;
  letter = plat::decodeCp932(bytes.substr(0, 1));
  folder = plat::decodeCp932(bytes.substr(2));
  return true;
}

}  // namespace

void SetUpPaths(int edition) {
  if (g_setUpPathsCalls++ > 0) return;

  const std::string year = edition == 2026 ? "2026" : "2017";
  g_strEditionFolder = "\\A" + year;
  g_strDefaultBaseFolder = "\\Brenhol\\Vemtra" + year;
  g_strLocationFile = "\\Brenhol\\Kesta" + year + ".whr";

  std::string letter, folder, windowsDrive;
  const plat::DriveMap& drives = plat::DriveMap::instance();
  const std::string windowsDirectory = drives.windowsDirectory();
  if (plat::cp932Length(windowsDirectory) >= 2) {
    windowsDrive = driveOf(windowsDirectory);
    if (!splitLocationLine(ReadFirstLine(windowsDrive + g_strLocationFile), letter, folder)) {
      const std::string currentDrive = driveOf(drives.currentDirectory());
      splitLocationLine(ReadFirstLine(currentDrive + g_strLocationFile), letter, folder);
    }
  }
  if (letter.empty() || plat::cp932Length(folder) <= 1) {
    letter = plat::decodeCp932(plat::encodeCp932(windowsDrive).substr(0, 1));
    folder = g_strDefaultBaseFolder;
  }
  g_strBaseFolder = letter + ":" + folder;
  g_strWorkFolder = g_strBaseFolder + g_strEditionFolder;
  g_strSoilMasterPath = g_strBaseFolder + "\\Mst\\Zbn.mst";
  g_strStandardCodePath = g_strBaseFolder + "\\VeskCode.ndx";
}

int SetUpPathsCallCount() { return g_setUpPathsCalls; }

void ResetFolders() {
  g_setUpPathsCalls = 0;
  g_strEditionFolder.clear();
  g_strDefaultBaseFolder.clear();
  g_strLocationFile.clear();
  g_strBaseFolder.clear();
  g_strWorkFolder.clear();
  g_strSoilMasterPath.clear();
  g_strStandardCodePath.clear();
}

}  // namespace vemtra
