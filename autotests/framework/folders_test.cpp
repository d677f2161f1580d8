/*
 * Checks how `SetUpPaths` derives the base, work and soil-master paths for an edition year. A
 * location file named after the year is looked for on drive C first, then on the current drive.
 * Its first line becomes the base folder, and the work folder is the base plus \A and the year.
 * Without a usable line, the default under C:\Brenhol is taken. Each case builds its own temporary
 * drives and sets the current directory before calling `SetUpPaths`. A repeated call keeps the
 * folders, and only `ResetFolders` makes the next call read the file again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/folders/folders.h"
#include "platform/files/drive_map.h"
#include "support/test_support.h"

using namespace vemtra;

namespace {

// The bytes are written exactly as given, so each case controls line ends and encoding.
struct LocationFile {
  char drive;
  const char* relative;  // host path below the drive
  std::string bytes;
};

}  // namespace

TEST(Folders, BaseAndWorkFolderFromTheLocationFile) {
  struct Case {
    const char* name;
    int edition;
    const char* currentDirectory;
    // An empty list means no drive holds a location file.
    std::vector<LocationFile> files;
    const char* base;
    const char* work;
  } cases[] = {
      {"on the Windows drive", 2017, "C:\\",
       {{'C', "Brenhol/Kesta2017.whr", "D:\\Brenhol\\Vemtra2017\r\n"}},
       "D:\\Brenhol\\Vemtra2017", "D:\\Brenhol\\Vemtra2017\\A2017"},
      {"Windows drive before the current drive", 2017, "E:\\Work",
       {{'C', "Brenhol/Kesta2017.whr", "D:\\Base\r\n"}, {'E', "Brenhol/Kesta2017.whr", "F:\\Other\r\n"}},
       "D:\\Base", "D:\\Base\\A2017"},
      {"only on the current drive", 2017, "E:\\Work\\Sub",
       {{'E', "Brenhol/Kesta2017.whr", "F:\\Data\\Base\r\nignored\r\n"}},
       "F:\\Data\\Base", "F:\\Data\\Base\\A2017"},
      {"no location file", 2017, "C:\\", {}, "C:\\Brenhol\\Vemtra2017", "C:\\Brenhol\\Vemtra2017\\A2017"},
      {"two-character first lines on both drives", 2017, "E:\\",
       {{'C', "Brenhol/Kesta2017.whr", "D:\r\n"}, {'E', "Brenhol/Kesta2017.whr", "F:\r\n"}},
       "C:\\Brenhol\\Vemtra2017", "C:\\Brenhol\\Vemtra2017\\A2017"},
      {"three-character first line: a one-character folder", 2017, "C:\\",
       {{'C', "Brenhol/Kesta2017.whr", "D:\\\r\n"}},
       "C:\\Brenhol\\Vemtra2017", "C:\\Brenhol\\Vemtra2017\\A2017"},
      {"last line without a line end", 2026, "C:\\",
       {{'C', "Brenhol/Kesta2026.whr", "D:\\Brenhol\\Vemtra2026"}},
       "D:\\Brenhol\\Vemtra2026", "D:\\Brenhol\\Vemtra2026\\A2026"},
      {"the other edition's file is not read", 2026, "C:\\",
       {{'C', "Brenhol/Kesta2017.whr", "D:\\Brenhol\\Vemtra2017\r\n"}},
       "C:\\Brenhol\\Vemtra2026", "C:\\Brenhol\\Vemtra2026\\A2026"},
      {"names matched without regard to case", 2017, "C:\\",
       {{'C', "BRENHOL/kesta2017.WHR", "G:\\Suite\r\n"}}, "G:\\Suite", "G:\\Suite\\A2017"},
      {"Japanese folder name", 2017, "C:\\",
       {{'C', "Brenhol/Kesta2017.whr", "D:\\\x8e\x8e\x8c\xb1\r\n"}}, "D:\\試験", "D:\\試験\\A2017"},
  };
  // Each case makes fresh TempDrives, so files from one case are not seen by the next.
  for (const auto& c : cases) {
    testing_support::TempDrives drives;
    for (const auto& f : c.files) drives.writeBytes(f.drive, f.relative, f.bytes);
    // The current directory's drive is the second place searched. In "Windows drive before the
    // current drive", E's file is ignored because C has one.
    plat::DriveMap::instance().setCurrentDirectory(c.currentDirectory);

    SetUpPaths(c.edition);

    // Short first lines fall back to the default. "D:" (two characters) and "D:\" (three
    // characters) both give C:\Brenhol\Vemtra2017, even with E as the current drive.
    EXPECT_EQ(CurrentRun().g_strBaseFolder, c.base) << c.name;
    EXPECT_EQ(CurrentRun().g_strWorkFolder, c.work) << c.name;
    // The soil master path always hangs off the base folder, whether the base is read or the
    // default.
    EXPECT_EQ(CurrentRun().g_strSoilMasterPath, std::string(c.base) + "\\Mst\\Zbn.mst") << c.name;
    // Expected to be 1 in every case, so each case's call counts as the run's first start-up.
    EXPECT_EQ(SetUpPathsCallCount(), 1) << c.name;
  }
}

TEST(Folders, EditionStrings) {
  for (int edition : {2017, 2026}) {
    testing_support::TempDrives drives;
    SetUpPaths(edition);
    const std::string year = std::to_string(edition);
    // The year appears in all three strings; for 2026, the location file is
    // \Brenhol\Kesta2026.whr.
    EXPECT_EQ(CurrentRun().g_strEditionFolder, "\\A" + year);
    EXPECT_EQ(CurrentRun().g_strDefaultBaseFolder, "\\Brenhol\\Vemtra" + year);
    EXPECT_EQ(CurrentRun().g_strLocationFile, "\\Brenhol\\Kesta" + year + ".whr");
  }
}

TEST(Folders, SecondStartUpKeepsTheFolders) {
  testing_support::TempDrives drives;
  drives.writeBytes('C', "Brenhol/Kesta2017.whr", "D:\\Brenhol\\Vemtra2017\r\n");
  SetUpPaths(2017);
  ASSERT_EQ(CurrentRun().g_strWorkFolder, "D:\\Brenhol\\Vemtra2017\\A2017");

  // The location file changes while the program runs; a new start-up
  // (Ctrl+N) reads nothing.
  drives.writeBytes('C', "Brenhol/Kesta2017.whr", "E:\\Elsewhere\r\n");
  // The rewritten file is not read again, but the call still counts, raising the count to 2.
  SetUpPaths(2017);
  EXPECT_EQ(CurrentRun().g_strBaseFolder, "D:\\Brenhol\\Vemtra2017");
  EXPECT_EQ(CurrentRun().g_strWorkFolder, "D:\\Brenhol\\Vemtra2017\\A2017");
  EXPECT_EQ(SetUpPathsCallCount(), 2);

  // A fresh run reads it again.
  ResetFolders();
  EXPECT_EQ(SetUpPathsCallCount(), 0);
  EXPECT_EQ(CurrentRun().g_strWorkFolder, "");
  SetUpPaths(2017);
  // Only now does the changed first line take effect.
  EXPECT_EQ(CurrentRun().g_strWorkFolder, "E:\\Elsewhere\\A2017");
}
