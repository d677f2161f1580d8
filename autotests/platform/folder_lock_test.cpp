#include "platform/files/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>

#include "temp_drives.h"

namespace plat {
namespace {

namespace fs = std::filesystem;
using FolderLockTest = testing::TempDrivesTest;
using Outcome = FolderLock::Outcome;

// The user "nobody" of Debian: another user than the one running the tests.
constexpr uid_t kOtherUser = 65534;
constexpr int kNoOtherUser = 77;  // exit status of a child that could not become it

// What FolderLock::Acquire gives in a child process, run as another user
// when `otherUser`: its exit status (kNoOtherUser: no other user here).
int AcquireInChild(const std::string& folder, bool otherUser = false, FolderLock* inherited = nullptr) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Ending the child's copy of the parent's hold gives nothing up.
    if (inherited) inherited->Release();
    if (otherUser && (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0)) ::_exit(kNoOtherUser);
    FolderLock lock;
    ::_exit(static_cast<int>(lock.Acquire(folder)));
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A child process that takes the lock of `folder` (as another user when
// `otherUser`) and holds it until Let() or its end; it dies holding it, so
// the system gives the lock up.
class HoldingChild {
public:
  HoldingChild(const std::string& folder, bool otherUser) {
    if (::pipe(ready_) != 0 || ::pipe(done_) != 0) return;
    pid_ = ::fork();
    if (pid_ != 0) return;
    if (otherUser && (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0)) ::_exit(kNoOtherUser);
    FolderLock lock;
    const char held = lock.Acquire(folder) == Outcome::Held ? '1' : '0';
    (void)!::write(ready_[1], &held, 1);
    char c;
    (void)!::read(done_[0], &c, 1);
    ::_exit(0);  // without releasing: the system does
  }
  ~HoldingChild() {
    Let();
    for (int fd : {ready_[0], ready_[1], done_[0], done_[1]})
      if (fd >= 0) ::close(fd);
  }
  // Whether the child took the lock (once it has tried).
  bool Held() {
    char held = 0;
    return pid_ > 0 && ::read(ready_[0], &held, 1) == 1 && held == '1';
  }
  // The child ends, and with it its hold.
  void Let() {
    if (pid_ <= 0) return;
    (void)!::write(done_[1], "x", 1);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

private:
  int ready_[2] = {-1, -1};
  int done_[2] = {-1, -1};
  pid_t pid_ = -1;
};

std::set<std::string> Listing(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

TEST_F(FolderLockTest, OneHolderAtATimeAcrossProcessesUntilReleasedAndNoFileMade) {
  makeFile("d/w/Sheet.tmp", "x");
  const auto before = Listing(host("d/w"));
  FolderLock first;
  ASSERT_EQ(first.Acquire("D:\\w"), Outcome::Held);
  EXPECT_TRUE(first.held());
  EXPECT_EQ(first.Acquire("D:\\w"), Outcome::Held);  // held already

  // Another process, and another holder in this one, are refused.
  EXPECT_EQ(AcquireInChild("D:\\w", false, &first), static_cast<int>(Outcome::HeldElsewhere));
  EXPECT_EQ(AcquireInChild("D:\\W"), static_cast<int>(Outcome::HeldElsewhere));
  FolderLock second;
  EXPECT_EQ(second.Acquire("D:\\w"), Outcome::HeldElsewhere);
  EXPECT_FALSE(second.held());
  EXPECT_EQ(Listing(host("d/w")), before);

  // Released, the folder is free again, and holds what it held.
  first.Release();
  EXPECT_FALSE(first.held());
  EXPECT_EQ(AcquireInChild("D:\\w"), static_cast<int>(Outcome::Held));
  EXPECT_EQ(second.Acquire("D:\\w"), Outcome::Held);
  EXPECT_EQ(Listing(host("d/w")), before);
}

TEST_F(FolderLockTest, AProcessThatEndsGivesTheFolderUp) {
  makeFile("d/w/Sheet.tmp", "x");
  HoldingChild child("D:\\w", false);
  EXPECT_TRUE(child.Held());
  FolderLock mine;
  EXPECT_EQ(mine.Acquire("D:\\w"), Outcome::HeldElsewhere);
  child.Let();
  EXPECT_EQ(mine.Acquire("D:\\w"), Outcome::Held);
}

TEST_F(FolderLockTest, AMissingFolderIsToldApart) {
  FolderLock lock;
  EXPECT_EQ(lock.Acquire("D:\\missing"), Outcome::Missing);
  EXPECT_FALSE(lock.held());
  EXPECT_FALSE(fs::exists(host("d/missing")));
  makeFile("d/file", "x");
  EXPECT_EQ(lock.Acquire("D:\\file"), Outcome::Missing);
}

// A shared work folder: a lock file an earlier run left, which the other
// user may not open, locks nothing any more; a read-only folder is held as
// any other.
TEST_F(FolderLockTest, AnotherUsersProcessIsRefusedWhateverFilesTheFolderHolds) {
  makeFile("d/w/Vemtra.lck", "");
  ASSERT_EQ(::chmod(host("d/w/Vemtra.lck").c_str(), 0600), 0);
  ASSERT_EQ(::chmod(host("d/w").c_str(), 0555), 0);
  ASSERT_EQ(::chmod(host("d").c_str(), 0755), 0);
  ASSERT_EQ(::chmod(root_.c_str(), 0755), 0);
  const auto before = Listing(host("d/w"));
  {
    FolderLock mine;
    ASSERT_EQ(mine.Acquire("D:\\w"), Outcome::Held);
    const int other = AcquireInChild("D:\\w", true, &mine);
    if (other == kNoOtherUser || ::geteuid() != 0) GTEST_SKIP() << "no other user to run as";
    EXPECT_EQ(other, static_cast<int>(Outcome::HeldElsewhere));
  }
  // The other user's program first: this one is refused.
  HoldingChild other("D:\\w", true);
  EXPECT_TRUE(other.Held());
  FolderLock mine;
  EXPECT_EQ(mine.Acquire("D:\\w"), Outcome::HeldElsewhere);
  other.Let();
  EXPECT_EQ(Listing(host("d/w")), before);
  ::chmod(host("d/w").c_str(), 0755);
}

// A folder the user may not list cannot be opened, so it cannot be locked;
// the reason is kept.
TEST_F(FolderLockTest, AFolderTheUserMayNotOpenIsUnavailable) {
  makeFile("d/w/Sheet.tmp", "x");
  ASSERT_EQ(::chmod(host("d/w").c_str(), 0733), 0);
  ASSERT_EQ(::chmod(host("d").c_str(), 0755), 0);
  ASSERT_EQ(::chmod(root_.c_str(), 0755), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0) ::_exit(kNoOtherUser);
    FolderLock lock;
    const Outcome outcome = lock.Acquire("D:\\w");
    ::_exit(outcome == Outcome::Unavailable && lock.error() == EACCES && !lock.held() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::chmod(host("d/w").c_str(), 0755);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kNoOtherUser || ::geteuid() != 0) GTEST_SKIP() << "no other user to run as";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace plat
