/*
 * Resolves the folder through the drive map, opens it read-only and takes a non-blocking exclusive
 * flock on it; the open descriptor kept in fd_ is the hold itself, and Release drops it by
 * closing. Acquire records errno in error_ only for Unavailable.
 */
#include "platform/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/drive_map.h"

namespace plat {

FolderLock::Outcome FolderLock::Acquire(const std::string& folderWindowsPath) {
  if (held()) return Outcome::Held;
  error_ = 0;
  const auto host = DriveMap::instance().toHost(folderWindowsPath);
  if (!host) return Outcome::Missing;
  // Close-on-exec: a program the user opens from this one (a text editor)
  // does not keep the folder held.
  int fd;
  do {
    fd = ::open(host->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return Outcome::Missing;
    error_ = errno;
    return Outcome::Unavailable;
  }
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) {
    fd_ = fd;
    return Outcome::Held;
  }
  const int err = errno;
  ::close(fd);
  // EWOULDBLOCK means another open descriptor of the folder holds the lock, even one in this same
  // process.
  if (err == EWOULDBLOCK) return Outcome::HeldElsewhere;
  error_ = err;
  return Outcome::Unavailable;
}

void FolderLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

}  // namespace plat
