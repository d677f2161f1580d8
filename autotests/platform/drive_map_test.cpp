/*
 * Exercises DriveMap, which maps drive-letter paths to host paths under a folder per drive,
 * together with userCacheFolder, inside TempDrivesTest's temporary drive tree. The tests cover how
 * the root and cache folders are chosen from the environment, case-insensitive matching of
 * existing names, and relative paths resolved against the current directory. They also check that
 * paths climbing above a drive's root are refused, and that C:\Windows is created.
 */
#include "platform/files/drive_map.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/files/user_folders.h"
#include "temp_drives.h"

namespace plat {
namespace {

using DriveMapTest = testing::TempDrivesTest;

// The drive map and our cache folder, from the environment as XDG says.
TEST_F(DriveMapTest, RootComesFromTheEnvironment) {
  // Each variable the test touches is saved here and restored at the end. A failing EXPECT does
  // not stop the test, so the restore still runs and later tests see the environment they started
  // with.
  struct Saved {
    const char* name;
    bool had;
    std::string value;
  } saved[] = {{"VEMTRA_DRIVES", false, {}}, {"XDG_DATA_HOME", false, {}}, {"XDG_CACHE_HOME", false, {}},
                  {"HOME", false, {}}};
  for (Saved& s : saved) {
    if (const char* v = getenv(s.name)) s.had = true, s.value = v;
  }

  // VEMTRA_DRIVES takes precedence over the XDG variables, and its trailing slash is dropped from
  // the root.
  setenv("VEMTRA_DRIVES", "/srv/drives/", 1);
  setenv("XDG_DATA_HOME", "/xdg", 1);
  setenv("HOME", "/home/u", 1);
  EXPECT_EQ(DriveMap::defaultRoot(), "/srv/drives");
  unsetenv("VEMTRA_DRIVES");
  EXPECT_EQ(DriveMap::defaultRoot(), "/xdg/vemtra/drives");
  setenv("XDG_DATA_HOME", "relative", 1);  // ignored, as XDG asks
  // A relative XDG_DATA_HOME gives the same result as an unset one: $HOME/.local/share plus
  // vemtra/drives.
  EXPECT_EQ(DriveMap::defaultRoot(), "/home/u/.local/share/vemtra/drives");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(DriveMap::defaultRoot(), "/home/u/.local/share/vemtra/drives");

  // The cache folder follows the same rule, falling back to $HOME/.cache when the variable is
  // relative or unset.
  setenv("XDG_CACHE_HOME", "/xdg-cache", 1);
  EXPECT_EQ(userCacheFolder(), "/xdg-cache/vemtra");
  setenv("XDG_CACHE_HOME", "relative", 1);
  EXPECT_EQ(userCacheFolder(), "/home/u/.cache/vemtra");
  unsetenv("XDG_CACHE_HOME");
  EXPECT_EQ(userCacheFolder(), "/home/u/.cache/vemtra");

  for (const Saved& s : saved) {
    if (s.had)
      setenv(s.name, s.value.c_str(), 1);
    else
      unsetenv(s.name);
  }
}

TEST_F(DriveMapTest, MatchesExistingNamesWithoutRegardToCase) {
  makeFile("d/brenhol/VEMTRA2017/a2017/WSOLC.TMP", "x");
  makeFile("d/brenhol/VEMTRA2017/a2017/VAV.NDX", "x");
  DriveMap& map = DriveMap::instance();

  // Each segment is matched against existing entries regardless of case, and the host's own
  // spelling is returned.
  EXPECT_EQ(map.toHost("D:\\Brenhol\\Vemtra2017\\A2017\\Wsolc.tmp"),
            host("d/brenhol/VEMTRA2017/a2017/WSOLC.TMP"));
  EXPECT_EQ(map.toHost("d:/BRENHOL/vemtra2017/A2017/wsolc.TMP"), host("d/brenhol/VEMTRA2017/a2017/WSOLC.TMP"));
  // A name that is not there yet keeps its spelling, and so does everything
  // below a folder that is missing.
  EXPECT_EQ(map.toHost("D:\\Brenhol\\Vemtra2017\\A2017\\New.tmp"), host("d/brenhol/VEMTRA2017/a2017/New.tmp"));
  // Vemtra2026 does not exist, so it and every segment below it keep the spelling given.
  EXPECT_EQ(map.toHost("D:\\Brenhol\\Vemtra2026\\A2026\\Vav.ndx"), host("d/brenhol/Vemtra2026/A2026/Vav.ndx"));
  // A bare drive and a drive with only its root both map to the drive folder itself.
  EXPECT_EQ(map.toHost("D:\\"), host("d"));
  EXPECT_EQ(map.toHost("D:"), host("d"));

  // Paths without a drive letter use the current directory.
  map.setCurrentDirectory("D:\\Brenhol\\Vemtra2017\\A2017");
  // A path starting with a backslash takes the current drive D; a bare name and the drive-relative
  // D:vav.ndx take the current directory.
  EXPECT_EQ(map.toHost("\\brenhol\\vemtra2017\\a2017\\vav.ndx"), host("d/brenhol/VEMTRA2017/a2017/VAV.NDX"));
  EXPECT_EQ(map.toHost("vav.ndx"), host("d/brenhol/VEMTRA2017/a2017/VAV.NDX"));
  EXPECT_EQ(map.toHost("D:vav.ndx"), host("d/brenhol/VEMTRA2017/a2017/VAV.NDX"));
  EXPECT_EQ(map.toHost("\\Kesta.whr"), host("d/Kesta.whr"));
}

TEST_F(DriveMapTest, PrefersTheExactSpellingWhenBothExist) {
  makeFile("c/data/File.txt", "1");
  makeFile("c/data/FILE.TXT", "2");
  EXPECT_EQ(DriveMap::instance().toHost("C:\\data\\FILE.TXT"), host("c/data/FILE.TXT"));
  EXPECT_EQ(DriveMap::instance().toHost("C:\\data\\File.txt"), host("c/data/File.txt"));
  // Neither spelled so: the first in byte order.
  EXPECT_EQ(DriveMap::instance().toHost("C:\\data\\file.txt"), host("c/data/FILE.TXT"));
}

TEST_F(DriveMapTest, NeverLeavesTheDriveFolder) {
  DriveMap& map = DriveMap::instance();
  // Dot and dot-dot segments are resolved within the path before mapping, and .. may climb as long
  // as it stays inside the drive.
  EXPECT_EQ(map.toHost("D:\\Brenhol\\..\\Work\\.\\a.tmp"), host("d/Work/a.tmp"));
  map.setCurrentDirectory("D:\\Brenhol");
  EXPECT_EQ(map.toHost("..\\a.tmp"), host("d/a.tmp"));

  for (const char* path : {"D:\\..\\c\\Windows", "D:\\Brenhol\\..\\..\\etc\\passwd", "\\..\\x", "../../x",
                           "..\\..", "D:/a/../../b"}) {
    EXPECT_EQ(map.toHost(path), std::nullopt) << path;
  }
  // Not drive paths at all.
  EXPECT_EQ(map.toHost(""), std::nullopt);
  EXPECT_EQ(map.toHost("\\\\server\\share\\x"), std::nullopt);
  // The string is built with length 6 so the NUL byte stays inside it, and a path containing NUL
  // is refused.
  EXPECT_EQ(map.toHost(std::string("C:\\a\0b", 6)), std::nullopt);
}

// The host folder c/Windows exists after the call, and the returned path maps back to it;
// ensureDrive likewise creates a drive's folder.
TEST_F(DriveMapTest, WindowsDirectoryIsCreatedOnDriveC) {
  DriveMap& map = DriveMap::instance();
  EXPECT_EQ(map.windowsDirectory(), "C:\\Windows");
  EXPECT_TRUE(std::filesystem::is_directory(host("c/Windows")));
  EXPECT_EQ(map.toHost(map.windowsDirectory()), host("c/Windows"));

  map.ensureDrive('E');
  EXPECT_TRUE(std::filesystem::is_directory(host("e")));
}

// A folder differing only in case is reused rather than a second one made, while the reported path
// is still C:\Windows.
TEST_F(DriveMapTest, WindowsDirectoryReusesAnExistingFolderOfOtherCase) {
  std::filesystem::create_directories(host("c/WINDOWS"));
  EXPECT_EQ(DriveMap::instance().windowsDirectory(), "C:\\Windows");
  EXPECT_FALSE(std::filesystem::exists(host("c/Windows")));
  EXPECT_EQ(DriveMap::instance().toHost("C:\\Windows"), host("c/WINDOWS"));
}

}  // namespace
}  // namespace plat
