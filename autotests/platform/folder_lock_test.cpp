#include "platform/files/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "temp_drives.h"

namespace plat {
namespace {

using FolderLockTest = testing::TempDrivesTest;
using Outcome = FolderLock::Outcome;

// What FolderLock::Acquire gives in a child process: its exit status.
int AcquireInChild(const std::string& folder, bool releaseInherited, FolderLock* inherited) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Ending the child's copy of the parent's hold gives nothing up.
    if (releaseInherited && inherited) inherited->Release();
    FolderLock lock;
    ::_exit(static_cast<int>(lock.Acquire(folder, "\\Vemtra.lck")));
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(FolderLockTest, OneHolderAtATimeAcrossProcessesUntilReleased) {
  makeFile("d/w/Sheet.tmp", "x");
  FolderLock first;
  ASSERT_EQ(first.Acquire("D:\\w", "\\Vemtra.lck"), Outcome::Held);
  EXPECT_TRUE(first.held());
  EXPECT_EQ(first.Acquire("D:\\w", "\\Vemtra.lck"), Outcome::Held);  // held already
  EXPECT_TRUE(std::filesystem::exists(host("d/w/Vemtra.lck")));

  // Another process, and another holder in this one, are refused.
  EXPECT_EQ(AcquireInChild("D:\\w", true, &first), static_cast<int>(Outcome::HeldElsewhere));
  EXPECT_EQ(AcquireInChild("D:\\W", false, nullptr), static_cast<int>(Outcome::HeldElsewhere));
  FolderLock second;
  EXPECT_EQ(second.Acquire("D:\\w", "\\Vemtra.lck"), Outcome::HeldElsewhere);
  EXPECT_FALSE(second.held());

  // Released, the folder is free again; the lock file stays.
  first.Release();
  EXPECT_FALSE(first.held());
  EXPECT_EQ(AcquireInChild("D:\\w", false, nullptr), static_cast<int>(Outcome::Held));
  EXPECT_EQ(second.Acquire("D:\\w", "\\Vemtra.lck"), Outcome::Held);
  EXPECT_TRUE(std::filesystem::exists(host("d/w/Vemtra.lck")));
}

TEST_F(FolderLockTest, AProcessThatEndsGivesTheFolderUp) {
  makeFile("d/w/Sheet.tmp", "x");
  int ready[2], done[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(done), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    FolderLock lock;
    const char held = lock.Acquire("D:\\w", "\\Vemtra.lck") == Outcome::Held ? '1' : '0';
    (void)!::write(ready[1], &held, 1);
    char c;
    (void)!::read(done[0], &c, 1);
    ::_exit(0);  // without releasing: the system does
  }
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, '1');
  FolderLock mine;
  EXPECT_EQ(mine.Acquire("D:\\w", "\\Vemtra.lck"), Outcome::HeldElsewhere);
  (void)!::write(done[1], "x", 1);
  ::waitpid(pid, nullptr, 0);
  EXPECT_EQ(mine.Acquire("D:\\w", "\\Vemtra.lck"), Outcome::Held);
  for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
}

TEST_F(FolderLockTest, NoLockWhereTheFolderIsMissing) {
  FolderLock lock;
  EXPECT_EQ(lock.Acquire("D:\\missing", "\\Vemtra.lck"), Outcome::Unavailable);
  EXPECT_FALSE(lock.held());
  EXPECT_FALSE(std::filesystem::exists(host("d/missing")));
}

}  // namespace
}  // namespace plat
