// A write killed before its rename leaves its hidden temporary file beside
// the file it was for. The next program to take the work folder removes
// every such file there (no other program can be writing in a folder it
// holds); in the base folder, which programs of other work folders write
// too, a program removes only the dictionary's, and only those whose writer
// is gone and that have not been touched for ten minutes. Files of any
// other name stay.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "platform/files/file_io.h"
#include "support/test_support.h"

using namespace vemtra;
namespace fs = std::filesystem;

namespace {

const std::string kBase = "Brenhol/Vemtra2017/";
const std::string kWork = kBase + "A2017/";

std::set<std::string> Listing(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// Writes `windowsPath` in a child process that the system kills in the
// middle of the write (it may write only a few bytes: SIGXFSZ), and returns
// the name of the temporary file it left in `hostFolder`.
std::string CutShortWrite(const std::string& windowsPath, const std::string& hostFolder) {
  const auto before = Listing(hostFolder);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const rlimit small{4, 4};
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    ::setrlimit(RLIMIT_FSIZE, &small);
    ::signal(SIGXFSZ, SIG_DFL);
    plat::writeFileAtomic(windowsPath, std::string(4096, 'x'));
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
  std::string left;
  for (const std::string& name : Listing(hostFolder))
    if (!before.count(name)) left = name;
  EXPECT_FALSE(left.empty());
  return left;
}

void TouchedMinutesAgo(const std::string& hostPath, int minutes) {
  fs::last_write_time(hostPath, fs::file_time_type::clock::now() - std::chrono::minutes(minutes));
}

TEST(StaleTemporaries, AStartRemovesWhatWritesCutShortLeftAndNothingElse) {
  testing_support::TempDrives drives;
  drives.copyDrive('C', "field-sounding/Swsnd/fixtures/loc/c");
  drives.copyDrive('D', "field-sounding/Swsnd/fixtures/full/d");
  const std::string work = drives.hostPath('D', kWork);
  const std::string base = drives.hostPath('D', kBase);
  const std::string sheet = testing_support::readHostFile(work + "Swsnd.tmp");

  // Work folder: an OK killed while it wrote the sheet and the settings.
  const std::string sheetTemp = CutShortWrite("D:\\Brenhol\\Vemtra2017\\A2017\\Swsnd.tmp", work);
  const std::string settingsTemp = CutShortWrite("D:\\Brenhol\\Vemtra2017\\A2017\\Vav.ndx", work);
  EXPECT_EQ(sheetTemp.rfind(".Swsnd.tmp.tmp", 0), 0u);
  // Names that are not of that form, and a folder that is.
  const std::set<std::string> otherNames = {"Swsnd.tmp.tmp4242-0", ".Swsnd.tmp.tmp4242-", ".Swsnd.tmp.tmpx-0",
                                            ".tmp4242-0", ".Swsnd.tmp.tmp4242-0.bak", ".Swsnd.tmp.tmp-1-0"};
  for (const std::string& name : otherNames) drives.writeBytes('D', kWork + name, "x");
  fs::create_directory(work + ".Swsnd.tmp.tmp4242-1");

  // Base folder: the dictionary's temporaries of writers that are gone, one
  // left an hour ago, one just now (it may be a writer on another machine);
  // one of a writer that still runs (this process); one of another file.
  const std::string dicPath = "D:\\Brenhol\\Vemtra2017\\CommonDic.txt";
  const std::string dicOld = CutShortWrite(dicPath, base);
  TouchedMinutesAgo(base + dicOld, 60);
  const std::string dicNew = CutShortWrite(dicPath, base);
  const std::string dicLive = ".CommonDic.txt.tmp" + std::to_string(::getpid()) + "-0";
  drives.writeBytes('D', kBase + dicLive, "x");
  TouchedMinutesAgo(base + dicLive, 60);
  const std::string otherFile = CutShortWrite("D:\\Brenhol\\Vemtra2017\\VeskCode.ndx", base);
  TouchedMinutesAgo(base + otherFile, 60);

  {
    CDataSheetApp app(*findModule("Swsnd"));
    ASSERT_TRUE(app.InitInstance());
    ASSERT_TRUE(app.running());
    app.CloseFrame();
  }

  const auto workAfter = Listing(work);
  EXPECT_FALSE(workAfter.count(sheetTemp));
  EXPECT_FALSE(workAfter.count(settingsTemp));
  for (const std::string& name : otherNames) EXPECT_TRUE(workAfter.count(name)) << name;
  EXPECT_TRUE(fs::is_directory(work + ".Swsnd.tmp.tmp4242-1"));
  EXPECT_EQ(testing_support::readHostFile(work + "Swsnd.tmp"), sheet);

  const auto baseAfter = Listing(base);
  EXPECT_FALSE(baseAfter.count(dicOld));
  EXPECT_TRUE(baseAfter.count(dicNew));
  EXPECT_TRUE(baseAfter.count(dicLive));
  EXPECT_TRUE(baseAfter.count(otherFile));
  EXPECT_TRUE(baseAfter.count("CommonDic.txt"));
}

}  // namespace
