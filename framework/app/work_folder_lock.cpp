#include "framework/app/work_folder_lock.h"

#include "framework/app/framework_strings.h"
#include "framework/datasheet/template_table.h"
#include "platform/files/file_io.h"
#include "platform/files/folder_lock.h"
#include "platform/ui/messages.h"

namespace vemtra {

namespace {

plat::FolderLock g_lock;
bool g_ours = false;

// The sheet of the program that holds the folder: its run marker's line.
std::string HolderSheet(const std::string& runMarkerPath) {
  const auto lines = plat::readTextLines(runMarkerPath, kMaxSheetLineBytes);
  if (!lines || lines->empty() || lines->front().empty()) return "不明";
  return lines->front();
}

}  // namespace

bool HoldWorkFolder(const std::string& workFolder, const std::string& runMarkerPath) {
  if (g_ours) return true;
  if (g_lock.Acquire(workFolder, kWorkFolderLockFile) == plat::FolderLock::Outcome::HeldElsewhere) {
    plat::messageBoxWith(kWorkFolderHeldMessage, {workFolder, HolderSheet(runMarkerPath)});
    return false;
  }
  g_ours = true;
  return true;
}

bool WorkFolderIsOurs() { return g_ours; }

void ReleaseWorkFolder() {
  g_lock.Release();
  g_ours = false;
}

}  // namespace vemtra
