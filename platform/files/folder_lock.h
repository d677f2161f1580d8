#pragma once
// A folder held by one process at a time: an advisory lock (flock) on a lock
// file of our own in the folder. The operating system releases it when the
// process ends, however it ends, so a crash never leaves the folder held.
// The lock file itself stays in the folder (removing it would let two
// processes lock two different files of one name).
#include <string>

namespace plat {

class FolderLock {
public:
  enum class Outcome {
    Held,           // this object holds the folder now
    HeldElsewhere,  // another process (or another FolderLock) holds it
    Unavailable,    // no lock to be had: the folder is missing, the lock
                    // file cannot be opened or created, or the file
                    // system keeps no locks
  };

  FolderLock() = default;
  ~FolderLock() { Release(); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock on `lockFileName` ("\\Vemtra.lck") in the folder
  // `folderWindowsPath`, creating the file (empty) when it is missing.
  // Never waits. Held again when this object holds it already.
  Outcome Acquire(const std::string& folderWindowsPath, const std::string& lockFileName);
  // Gives the folder up. The lock file is closed, never unlocked
  // explicitly: a child process that shares the descriptor (fork) cannot
  // release the parent's hold by ending.
  void Release();
  bool held() const { return fd_ >= 0; }

private:
  int fd_ = -1;
};

}  // namespace plat
