// One program at a time in a work folder, whoever runs it: a second
// program, here another user's process, says so and closes before it
// touches anything, whatever lock file an earlier run left; a folder that
// cannot be locked at all closes the program with one message naming the
// folder and the reason; a read-only folder still opens and OK says that
// it cannot write.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/app/run_state.h"
#include "support/test_support.h"
#include "tools/scenario/child_program.h"

using namespace vemtra;
namespace fs = std::filesystem;

namespace {

using testing_support::readHostFile;
using testing_support::TempDrives;

constexpr uid_t kOtherUser = 65534;  // "nobody"
const std::string kWork = "Brenhol/Vemtra2017/A2017/";

// Program `id` run in a child process as the user "nobody", on this test's
// drives, with `then` on it when it is running.
ChildProgramRun RunAsOtherUser(const std::string& id, const std::function<void(CDataSheetApp&)>& then = {}) {
  ChildProgramRun run = RunProgramInChild(*findModule(id), kOtherUser, then);
  EXPECT_EQ(run.error, "");
  return run;
}

// Only root may run a program as another user; and when the tests run as
// "nobody", a program run as "nobody" is no other user.
class WorkFolderLock : public ::testing::Test {
protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can run a program as another user";
  }
};

std::set<std::string> Listing(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// Drives C and D from a program's fixtures, open to every user as a shared
// work folder is.
void LayOutShared(TempDrives& drives, const std::string& fixtures, mode_t workMode) {
  drives.copyDrive('C', fixtures + "/loc/c");
  drives.copyDrive('D', fixtures + "/full/d");
  ::chmod(drives.root().c_str(), 0755);
  ::chmod(drives.hostPath('D', kWork).c_str(), workMode);
}

TEST_F(WorkFolderLock, AnotherUsersProgramOnAHeldFolderTouchesNothing) {
  TempDrives drives;
  LayOutShared(drives, "lab-mechanical/Cbrlb/fixtures", 0777);
  // A lock file of an earlier run that the other user may not open.
  drives.writeBytes('D', kWork + "Vemtra.lck", "");
  ::chmod(drives.hostPath('D', kWork + "Vemtra.lck").c_str(), 0600);
  CDataSheetApp app(*findModule("Cbrlb"));
  ASSERT_TRUE(app.InitInstance());
  ASSERT_TRUE(app.running());
  // The first program's set 1 as its dialog left it.
  const std::string set1 = drives.hostPath('D', kWork + "A0001.tmp");
  drives.writeBytes('D', kWork + "A0001.tmp", "<CBR試験>\r\n</CBR試験>\r\n");
  ::chmod(set1.c_str(), 0666);
  const auto before = Listing(drives.hostPath('D', kWork));
  const std::string marker = readHostFile(drives.hostPath('D', kWork + "VeskRun.tmp"));

  for (const std::string other : {"Cbrlb", "Cgprm"}) {
    SCOPED_TRACE(other);
    const ChildProgramRun run = RunAsOtherUser(other);
    if (run.noSuchUser) GTEST_SKIP() << "no other user to run as";
    EXPECT_FALSE(run.started);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].number, 4045);
    EXPECT_EQ(readHostFile(set1), "<CBR試験>\r\n</CBR試験>\r\n");
    EXPECT_EQ(readHostFile(drives.hostPath('D', kWork + "VeskRun.tmp")), marker);
    EXPECT_EQ(Listing(drives.hostPath('D', kWork)), before);
  }
  app.CloseFrame();
  // The lock file is no one's to delete.
  EXPECT_TRUE(fs::exists(drives.hostPath('D', kWork + "Vemtra.lck")));
}

TEST_F(WorkFolderLock, AFolderThatCannotBeLockedClosesTheProgramWithOneMessage) {
  TempDrives drives;
  // The other user may write there, but not open the folder to list it.
  LayOutShared(drives, "lab-physical/Wsolc/fixtures", 0733);
  const auto before = Listing(drives.hostPath('D', kWork));
  const ChildProgramRun run = RunAsOtherUser("Wsolc");
  ::chmod(drives.hostPath('D', kWork).c_str(), 0755);
  if (run.noSuchUser) GTEST_SKIP() << "no other user to run as";
  EXPECT_FALSE(run.started);
  ASSERT_EQ(run.messages.size(), 1u);
  EXPECT_EQ(run.messages[0].number, 4047);
  EXPECT_EQ(run.messages[0].text,
            "作業フォルダを使用中にできません. このプログラムは終了します.\n（D:\\Brenhol\\Vemtra2017\\A2017）\n"
            "理由：フォルダを開く権限がありません");
  EXPECT_EQ(Listing(drives.hostPath('D', kWork)), before);
}

TEST_F(WorkFolderLock, AReadOnlyFolderOpensAndOkSaysItCannotWrite) {
  TempDrives drives;
  LayOutShared(drives, "lab-physical/Wsolc/fixtures", 0555);
  const std::string sheet = readHostFile(drives.hostPath('D', kWork + "Wsolc.tmp"));
  const ChildProgramRun run = RunAsOtherUser("Wsolc", [](CDataSheetApp& app) { app.view()->clickButton(1000); });
  ::chmod(drives.hostPath('D', kWork).c_str(), 0755);
  if (run.noSuchUser) GTEST_SKIP() << "no other user to run as";
  EXPECT_TRUE(run.started);
  ASSERT_EQ(run.messages.size(), 1u);
  EXPECT_EQ(run.messages[0].text, "ファイルに書き込めません\n（D:\\Brenhol\\Vemtra2017\\A2017\\Wsolc.tmp）");
  EXPECT_EQ(readHostFile(drives.hostPath('D', kWork + "Wsolc.tmp")), sheet);
}

}  // namespace
