#include "framework/datasheet/scratch_section.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/datasheet/sheet_writer.h"
#include "framework/folders/folders.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "support/test_support.h"

using namespace vemtra;

namespace {

const std::string kMessage = "ファイルに書き込めません\n（C:\\Work\\A0000.tmp）";

struct ScratchFixture : ::testing::Test {
  ScratchFixture() {
    std::filesystem::create_directories(drives.hostPath('C', "Work"));
    CurrentRun().g_strWorkFolder = "C:\\Work";
  }
  // A folder where the scratch file should be: it cannot be written.
  void Block() {
    Unblock();
    std::filesystem::create_directories(drives.hostPath('C', "Work/A0000.tmp/sub"));
  }
  void Unblock() { std::filesystem::remove_all(drives.hostPath('C', "Work/A0000.tmp")); }
  std::string Written(const ScratchSection& s) {
    DataSheetWriter w;
    w.AddLine("<前>");
    s.AddTo(w);
    w.AddLine("<後>");
    return w.bytes();
  }
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const auto& m : drives.backend.messages) texts.push_back(m.text);
    drives.backend.messages.clear();
    return texts;
  }

  testing_support::TempDrives drives;
};

const std::string kBefore = plat::encodeCp932("<前>\r\n");
const std::string kAfter = plat::encodeCp932("<後>\r\n");

}  // namespace

TEST_F(ScratchFixture, StoredSectionGoesToTheFileAndFromThereIntoTheSheet) {
  ScratchSection s("\\A0000.tmp");
  EXPECT_EQ(s.Path(), "C:\\Work\\A0000.tmp");
  const std::string text = "<グラフ DTD_version=\"04\">\r\n<グラフ番号>1</グラフ番号>\r\n";
  EXPECT_TRUE(s.StoreText(text));
  EXPECT_FALSE(s.Pending());
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(plat::readFileBytes(s.Path()), plat::encodeCp932(text));
  EXPECT_EQ(Written(s), kBefore + plat::encodeCp932(text) + kAfter);

  // Without a section and without a file nothing is added.
  s.Clear();
  ASSERT_TRUE(plat::deleteFile(s.Path()));
  DataSheetWriter w;
  EXPECT_FALSE(s.AddTo(w));
  EXPECT_EQ(w.bytes(), "");
}

TEST_F(ScratchFixture, UnwritableFileIsReportedAndTheHeldSectionWritesTheSameBytes) {
  Block();
  // Lines as a sheet may hold them: a lead byte without its trail byte before
  // the line end, a lone LF inside a line, an empty line, bytes that are no
  // character at all.
  const std::string sections[] = {
      plat::encodeCp932("<グラフ DTD_version=\"04\">\r\n<グラフタイトル>圧密量-時間</グラフタイトル>\r\n</グラフ>\r\n"),
      std::string("<a>\x81\r\n<b>x\ny</b>\r\n\r\n<c>\xff\xa0\x80</c>\r\n"),
      "",
  };
  for (const std::string& bytes : sections) {
    ScratchSection s("\\A0000.tmp");
    EXPECT_FALSE(s.StoreBytes(bytes));
    EXPECT_TRUE(s.Pending());
    EXPECT_EQ(Messages(), std::vector<std::string>{kMessage});
    EXPECT_EQ(Written(s), kBefore + bytes + kAfter);
  }
}

TEST_F(ScratchFixture, HeldSectionIsStoredAgainBeforeTheDialogAndTheDialogsFileWins) {
  Block();
  ScratchSection s("\\A0000.tmp");
  const std::string bytes = plat::encodeCp932("<グラフ番号>1</グラフ番号>\r\n");
  EXPECT_FALSE(s.StoreBytes(bytes));
  Messages();
  // Still blocked: told again, still held.
  EXPECT_FALSE(s.StoreAgain());
  EXPECT_EQ(Messages(), std::vector<std::string>{kMessage});
  EXPECT_EQ(Written(s), kBefore + bytes + kAfter);
  // Free now: the section goes to the file, once.
  Unblock();
  EXPECT_TRUE(s.StoreAgain());
  EXPECT_FALSE(s.Pending());
  EXPECT_EQ(plat::readFileBytes(s.Path()), bytes);
  EXPECT_TRUE(s.StoreAgain());
  EXPECT_TRUE(Messages().empty());

  // Held again; the dialog then writes the file itself: its file goes into
  // the sheet, not the old section.
  Block();
  EXPECT_FALSE(s.StoreBytes(bytes));
  Unblock();
  ASSERT_TRUE(plat::writeFileBytesAtomic(s.Path(), "edited\r\n"));
  EXPECT_TRUE(s.FileRewritten());
  EXPECT_EQ(Written(s), kBefore + "edited\r\n" + kAfter);
}

// A dialog OKed on the section as it was writes the same bytes: nothing
// changed. One that writes other bytes changed the section, also where the
// file was missing before it; the next dialog counts from its own start.
TEST_F(ScratchFixture, RewrittenOnlyWhenTheDialogLeftOtherBytes) {
  ScratchSection s("\\A0000.tmp");
  const std::string bytes = plat::encodeCp932("<記事>一</記事>\r\n");
  ASSERT_TRUE(s.StoreBytes(bytes));
  EXPECT_TRUE(s.StoreAgain());
  ASSERT_TRUE(plat::writeFileBytesAtomic(s.Path(), bytes));
  EXPECT_FALSE(s.FileRewritten());
  EXPECT_EQ(Written(s), kBefore + bytes + kAfter);

  EXPECT_TRUE(s.StoreAgain());
  ASSERT_TRUE(plat::writeFileBytesAtomic(s.Path(), "edited\r\n"));
  EXPECT_TRUE(s.FileRewritten());
  EXPECT_TRUE(s.StoreAgain());
  ASSERT_TRUE(plat::writeFileBytesAtomic(s.Path(), "edited\r\n"));
  EXPECT_FALSE(s.FileRewritten());

  ScratchSection fresh("\\A0001.tmp");
  EXPECT_TRUE(fresh.StoreAgain());
  ASSERT_TRUE(plat::writeFileBytesAtomic(fresh.Path(), "new\r\n"));
  EXPECT_TRUE(fresh.FileRewritten());
}
