#include "framework/app/work_folder_lock.h"

#include <cerrno>
#include <cstring>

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

// Why the folder could not be locked, for the user.
std::string LockFailureReason(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "フォルダを開く権限がありません";
    case ENOLCK:
    case EOPNOTSUPP:
    case EINVAL:
    case EBADF:
      return "このフォルダはロックできません（ファイルシステムが対応していません）";
    case EMFILE:
    case ENFILE:
      return "開いているファイルが多すぎます";
    default:
      return std::strerror(error);
  }
}

}  // namespace

bool HoldWorkFolder(const std::string& workFolder, const std::string& runMarkerPath) {
  if (g_ours) return true;
  switch (g_lock.Acquire(workFolder)) {
    case plat::FolderLock::Outcome::Held:
      // No other program writes here now: the temporaries of a write that
      // did not finish (a program killed during its OK) are stale.
      plat::removeTemporaries(workFolder);
      g_ours = true;
      return true;
    case plat::FolderLock::Outcome::Missing:
      g_ours = true;
      return true;
    case plat::FolderLock::Outcome::HeldElsewhere:
      plat::messageBoxWith(kWorkFolderHeldMessage, {workFolder, HolderSheet(runMarkerPath)});
      return false;
    case plat::FolderLock::Outcome::Unavailable:
      break;
  }
  plat::messageBoxWith(kWorkFolderNotLockedMessage, {workFolder, LockFailureReason(g_lock.error())});
  return false;
}

bool WorkFolderIsOurs() { return g_ours; }

void ReleaseWorkFolder() {
  g_lock.Release();
  g_ours = false;
}

}  // namespace vemtra
