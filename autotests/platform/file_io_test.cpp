#include "platform/files/file_io.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/text/cp932.h"
#include "temp_drives.h"

namespace plat {
namespace {

using namespace std::string_literals;
using FileIoTest = testing::TempDrivesTest;
using Lines = std::vector<std::string>;

std::vector<std::string> folderEntries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(FileIoTest, BinaryLinesKeepTheirLineEndsAndAreDecoded) {
  makeFile("d/w/Sheet.tmp", "<\x8E\x8E\x97\xBF>\r\nplain\n\r\nlast"s);  // <試料>
  EXPECT_EQ(readBinaryLines("D:\\w\\sheet.tmp", 799), (Lines{"<試料>\r\n", "plain\n", "\r\n", "last"}));
  EXPECT_EQ(readTextLines("D:\\w\\sheet.tmp", 799), (Lines{"<試料>", "plain", "", "last"}));
  EXPECT_EQ(readFileBytes("D:\\W\\SHEET.TMP"), "<\x8E\x8E\x97\xBF>\r\nplain\n\r\nlast"s);

  makeFile("d/w/empty.tmp", "");
  EXPECT_EQ(readBinaryLines("D:\\w\\empty.tmp", 799), Lines{});
}

TEST_F(FileIoTest, ACarriageReturnAloneEndsALine) {
  makeFile("c/cr.tmp", "<a>1</a>\r<b>2</b>\r\r\nmixed\n\rlast\r"s);
  EXPECT_EQ(readBinaryLines("C:\\cr.tmp", 799), (Lines{"<a>1</a>\r", "<b>2</b>\r", "\r\n", "mixed\n", "\r", "last\r"}));
  EXPECT_EQ(readBinaryLines("C:\\cr.tmp", 0), (Lines{"<a>1</a>\r", "<b>2</b>\r", "\r\n", "mixed\n", "\r", "last\r"}));
  EXPECT_EQ(readTextLines("C:\\cr.tmp", 799), (Lines{"<a>1</a>", "<b>2</b>", "", "mixed", "", "last"}));
}

TEST_F(FileIoTest, LongLinesComeInPiecesOfTheBufferSize) {
  makeFile("c/f.txt", "abcdef\r\nxy\nlongtail");
  struct Case {
    size_t max;
    Lines binary;
    Lines text;  // CR LF counts as one byte there, as a text-mode reader sees it
  };
  const Case cases[] = {
      {4, {"abcd", "ef\r\n", "xy\n", "long", "tail"}, {"abcd", "ef", "xy", "long", "tail"}},
      {7, {"abcdef\r", "\n", "xy\n", "longtai", "l"}, {"abcdef", "xy", "longtai", "l"}},
      {6, {"abcdef", "\r\n", "xy\n", "longta", "il"}, {"abcdef", "", "xy", "longta", "il"}},
      {8, {"abcdef\r\n", "xy\n", "longtail"}, {"abcdef", "xy", "longtail"}},
      {0, {"abcdef\r\n", "xy\n", "longtail"}, {"abcdef", "xy", "longtail"}},  // no limit
  };
  for (const Case& c : cases) {
    EXPECT_EQ(readBinaryLines("C:\\f.txt", c.max), c.binary) << c.max;
    EXPECT_EQ(readTextLines("C:\\f.txt", c.max), c.text) << c.max;
  }
}

TEST_F(FileIoTest, PieceBoundaryInsideADoubleByteCharacterLosesNothing) {
  const std::string bytes = "\x82\xA0\x82\xA2\r\n\x82\xA4";  // あい / う
  makeFile("c/k.txt", bytes);
  const auto lines = readBinaryLines("C:\\k.txt", 3);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 3u);
  EXPECT_EQ((*lines)[0].substr(0, 3), "あ");
  std::string back;
  for (const std::string& l : *lines) back += encodeCp932(l);
  EXPECT_EQ(back, bytes);
}

TEST_F(FileIoTest, MissingFilesAndFoldersCannotBeRead) {
  std::filesystem::create_directories(host("c/folder"));
  for (const char* path : {"C:\\nothing.txt", "C:\\folder", "C:\\..\\x", ""}) {
    EXPECT_EQ(readFileBytes(path), std::nullopt) << path;
    EXPECT_EQ(readBinaryLines(path, 799), std::nullopt) << path;
    EXPECT_EQ(readTextLines(path, 159), std::nullopt) << path;
    EXPECT_FALSE(fileExists(path)) << path;
    EXPECT_FALSE(deleteFile(path)) << path;
  }
  EXPECT_TRUE(std::filesystem::is_directory(host("c/folder")));
}

TEST_F(FileIoTest, WriteReplacesTheFileWhateverTheCaseOfItsName) {
  makeFile("d/A2017/VAV.NDX", "old contents that are longer\r\n");
  DriveMap::instance().setCurrentDirectory("D:\\A2017");
  ASSERT_TRUE(writeFileAtomic("\\a2017\\vav.ndx", "Wsolc,1,1,0,0,$\r\n土①\r\n_\r\n"));
  EXPECT_EQ(hostBytes("d/A2017/VAV.NDX"), "Wsolc,1,1,0,0,$\r\n\x93\x79\x87\x40\r\n_\r\n");
  EXPECT_EQ(folderEntries(host("d/A2017")), Lines{"VAV.NDX"});  // no temporary left

  ASSERT_TRUE(writeFileBytesAtomic("D:\\A2017\\raw.tmp", "\x80\x00\xFF"s));
  EXPECT_EQ(hostBytes("d/A2017/raw.tmp"), "\x80\x00\xFF"s);
  EXPECT_TRUE(fileExists("d:\\a2017\\RAW.TMP"));
}

TEST_F(FileIoTest, WriteFailsWhereWindowsWouldAndLeavesNothingBehind) {
  makeFile("c/plain.txt", "x");
  std::filesystem::create_directories(host("c/sub.tmp"));
  EXPECT_FALSE(writeFileAtomic("C:\\missing\\a.txt", "a"));  // folder not there: not created
  EXPECT_FALSE(std::filesystem::exists(host("c/missing")));
  EXPECT_FALSE(writeFileAtomic("C:\\plain.txt\\a.txt", "a"));  // "folder" is a file
  EXPECT_FALSE(writeFileAtomic("C:\\sub.tmp", "a"));           // a folder of that name
  EXPECT_FALSE(writeFileAtomic("C:\\..\\escape.txt", "a"));
  EXPECT_TRUE(std::filesystem::is_directory(host("c/sub.tmp")));
  EXPECT_EQ(hostBytes("c/plain.txt"), "x");
  EXPECT_EQ(folderEntries(host("c")), (Lines{"plain.txt", "sub.tmp"}));
}

TEST_F(FileIoTest, FailedWriteKeepsThePreviousFile) {
  // Files flushed to the disk (sheets) and files that are not (scratch
  // files, the run marker) are replaced just as atomically.
  for (Durability durability : {Durability::Durable, Durability::Transient}) {
    makeFile("d/w/Dbshr.tmp", "previous sheet\r\n");
    // Let the write run out of room half-way (as on a full disk); this stops
    // writes even for root.
    rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = writeFileAtomic("D:\\w\\Dbshr.tmp", std::string(100, 'n'), durability);
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(hostBytes("d/w/Dbshr.tmp"), "previous sheet\r\n");
    EXPECT_EQ(folderEntries(host("d/w")), Lines{"Dbshr.tmp"});

    ASSERT_TRUE(writeFileAtomic("D:\\w\\Dbshr.tmp", "next\r\n", durability));
    EXPECT_EQ(hostBytes("d/w/Dbshr.tmp"), "next\r\n");
    EXPECT_EQ(folderEntries(host("d/w")), Lines{"Dbshr.tmp"});
  }
}

TEST_F(FileIoTest, ReadOnlyFileIsNotReplacedAndAReplacedFileKeepsItsMode) {
  namespace stdfs = std::filesystem;
  const auto modeOf = [&](const char* relative) {
    return stdfs::status(host(relative)).permissions() & stdfs::perms::mask;
  };
  // No write bit anywhere in the mode: read-only, also for root, who could
  // write it; the check does not rely on the kernel refusing.
  for (Durability durability : {Durability::Durable, Durability::Transient}) {
    makeFile("d/w/Wsolc.tmp", "kept\r\n");
    stdfs::permissions(host("d/w/Wsolc.tmp"), stdfs::perms(0444));
    EXPECT_FALSE(writeFileAtomic("D:\\w\\WSOLC.TMP", "lost\r\n", durability));
    EXPECT_EQ(hostBytes("d/w/Wsolc.tmp"), "kept\r\n");
    EXPECT_EQ(modeOf("d/w/Wsolc.tmp"), stdfs::perms(0444));
    EXPECT_EQ(folderEntries(host("d/w")), Lines{"Wsolc.tmp"});
    stdfs::remove(host("d/w/Wsolc.tmp"));
  }
  // Any write bit and the file is replaced with the mode it had.
  for (unsigned mode : {0640u, 0600u, 0664u, 0200u}) {
    makeFile("d/w/Wsolc.tmp", "old\r\n");
    stdfs::permissions(host("d/w/Wsolc.tmp"), stdfs::perms(mode));
    ASSERT_TRUE(writeFileAtomic("D:\\w\\Wsolc.tmp", "new\r\n")) << std::oct << mode;
    EXPECT_EQ(modeOf("d/w/Wsolc.tmp"), stdfs::perms(mode)) << std::oct << mode;
    stdfs::permissions(host("d/w/Wsolc.tmp"), stdfs::perms::owner_read, stdfs::perm_options::add);
    EXPECT_EQ(hostBytes("d/w/Wsolc.tmp"), "new\r\n") << std::oct << mode;
    stdfs::remove(host("d/w/Wsolc.tmp"));
  }
}

TEST_F(FileIoTest, AnUpdateLeavesAFileThatHoldsTheTextAsItIs) {
  namespace stdfs = std::filesystem;
  const auto inode = [&] {
    struct stat st {};
    ::stat(host("d/w/Vemtra.ini").c_str(), &st);
    return st.st_ino;
  };
  makeFile("d/w/Vemtra.ini", "[Wsolc]\r\n\x8E\x8E\x97\xBF\r\n"s);  // 試料
  const auto before = inode();
  // The same text: the very file stays (no temporary file, no rename).
  ASSERT_TRUE(updateFileAtomic("D:\\w\\VEMTRA.INI", "[Wsolc]\r\n試料\r\n"));
  EXPECT_EQ(inode(), before);
  // Other text, even of the same length: replaced.
  ASSERT_TRUE(updateFileAtomic("D:\\w\\Vemtra.ini", "[Wsolc]\r\n土質\r\n"));
  EXPECT_NE(inode(), before);
  EXPECT_EQ(hostBytes("d/w/Vemtra.ini"), "[Wsolc]\r\n\x93\x79\x8E\xBF\r\n"s);
  // A new file is written; a read-only one is refused even when it holds
  // the text already, as a write would refuse it.
  ASSERT_TRUE(updateFileAtomic("D:\\w\\New.ini", "a\r\n"));
  EXPECT_EQ(hostBytes("d/w/New.ini"), "a\r\n");
  stdfs::permissions(host("d/w/New.ini"), stdfs::perms(0444));
  EXPECT_FALSE(updateFileAtomic("D:\\w\\New.ini", "a\r\n"));
  EXPECT_FALSE(updateFileAtomic("D:\\w\\New.ini", "b\r\n"));
  EXPECT_EQ(hostBytes("d/w/New.ini"), "a\r\n");
}

// Durable writes made while a FolderFlushes lives replace their files at
// once and leave each folder's flush to it, one per folder; transient ones
// leave nothing for it.
TEST_F(FileIoTest, WritesSideBySideWaitForOneFlushOfTheirFolder) {
  makeFile("d/w/Wsolc.tmp", "old");
  std::filesystem::create_directories(host("d/v"));
  {
    FolderFlushes flushes;
    ASSERT_TRUE(writeFileBytesAtomic("D:\\w\\Wsolc.tmp", "sheet"));
    ASSERT_TRUE(updateFileAtomic("D:\\w\\Vav.ndx", "Wsolc,1\r\n"));
    ASSERT_TRUE(writeFileBytesAtomic("D:\\v\\CommonDic.txt", "dic"));
    ASSERT_TRUE(writeFileBytesAtomic("D:\\w\\VeskRun.tmp", "run", Durability::Transient));
    {
      FolderFlushes inner;  // the innermost takes them
      ASSERT_TRUE(writeFileBytesAtomic("D:\\w\\A0001.tmp", "graph"));
      EXPECT_EQ(inner.pending(), std::vector<std::string>{host("d/w")});
    }
    EXPECT_EQ(flushes.pending(), (std::vector<std::string>{host("d/w"), host("d/v")}));
    EXPECT_EQ(hostBytes("d/w/Wsolc.tmp"), "sheet");
    EXPECT_EQ(hostBytes("d/w/Vav.ndx"), "Wsolc,1\r\n");
    EXPECT_EQ(hostBytes("d/v/CommonDic.txt"), "dic");
  }
  // With none alive the flush is the write's own again.
  ASSERT_TRUE(writeFileBytesAtomic("D:\\w\\Wsolc.tmp", "again"));
  EXPECT_EQ(hostBytes("d/w/Wsolc.tmp"), "again");
}

TEST_F(FileIoTest, DeleteAndExistence) {
  makeFile("d/w/VeskRun.tmp", "D:\\w\\Wsolc.tmp\r\n");
  EXPECT_TRUE(fileExists("D:\\W\\veskrun.TMP"));
  EXPECT_FALSE(fileExists("D:\\w"));  // a folder is not a file
  EXPECT_TRUE(deleteFile("D:\\w\\VESKRUN.tmp"));
  EXPECT_FALSE(fileExists("D:\\w\\VeskRun.tmp"));
  EXPECT_FALSE(deleteFile("D:\\w\\VeskRun.tmp"));
}

TEST(FileIo, ParentFolder) {
  struct Case {
    const char* path;
    const char* parent;
  };
  const Case cases[] = {
      {"D:\\Brenhol\\Vemtra2017\\A2017\\Wsolc.tmp", "D:\\Brenhol\\Vemtra2017\\A2017"},
      {"D:\\Kesta2017.whr", "D:"},
      {"\\VeskRun.tmp", ""},
      {"Wsolc.tmp", ""},
      {"C:/a/b.txt", "C:/a"},
  };
  for (const Case& c : cases) EXPECT_EQ(parentFolder(c.path), c.parent) << c.path;
}

}  // namespace
}  // namespace plat
