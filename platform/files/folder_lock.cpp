#include "platform/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/drive_map.h"

namespace plat {

FolderLock::Outcome FolderLock::Acquire(const std::string& folderWindowsPath, const std::string& lockFileName) {
  if (held()) return Outcome::Held;
  const auto host = DriveMap::instance().toHost(folderWindowsPath + lockFileName);
  if (!host) return Outcome::Unavailable;
  // Close-on-exec: a program the user opens from this one (a text editor)
  // does not keep the folder held.
  int fd;
  do {
    fd = ::open(host->c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    // A read-only folder that holds the lock file still takes the lock.
    do {
      fd = ::open(host->c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return Outcome::Unavailable;
  }
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) {
    fd_ = fd;
    return Outcome::Held;
  }
  const bool busy = errno == EWOULDBLOCK;
  ::close(fd);
  return busy ? Outcome::HeldElsewhere : Outcome::Unavailable;
}

void FolderLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

}  // namespace plat
