#pragma once
// A folder held by one process at a time: an advisory lock (flock) on the
// folder itself, opened read-only. No file is made for it, so nothing is
// left in the folder, and anyone who may list the folder may lock it (a
// read-only folder too). The operating system releases the lock when the
// process ends, however it ends, so a crash never leaves the folder held.
#include <string>

namespace plat {

class FolderLock {
public:
  enum class Outcome {
    Held,           // this object holds the folder now
    HeldElsewhere,  // another process (or another FolderLock) holds it
    Missing,        // the folder is not there (nor its drive)
    Unavailable,    // the folder is there but cannot be locked: error()
                    // says why
  };

  FolderLock() = default;
  ~FolderLock() { Release(); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock on the folder `folderWindowsPath`. Never waits. Held
  // again when this object holds it already.
  Outcome Acquire(const std::string& folderWindowsPath);
  // Gives the folder up. The folder's descriptor is closed, never unlocked
  // explicitly: a child process that shares the descriptor (fork) cannot
  // release the parent's hold by ending.
  void Release();
  bool held() const { return fd_ >= 0; }

  // The system's error number of the last Acquire that gave Unavailable.
  int error() const { return error_; }

private:
  int fd_ = -1;
  int error_ = 0;
};

}  // namespace plat
