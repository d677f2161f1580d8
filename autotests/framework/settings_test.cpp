/*
 * Tests for the settings store. LoadSettings reads the record of one program key from an index
 * file into the current run's four Enter and grid flags and the text after the record's first
 * dollar. SaveSettings rewrites that file, replacing the key's records and keeping every other
 * record's bytes. Each test makes a fresh SettingsFixture, writes the file's bytes directly, sets
 * the run's values with setFlags, then calls the store and compares the flags or the file's exact
 * bytes. The failure tests lower the file-size limit or change the file's mode, and put each back
 * before checking that the old file is still whole.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "support/test_support.h"

using namespace vemtra;

namespace {

// The path the store is given; kHost is the same file's place inside the fixture's D drive, which
// write and read use.
const std::string kPath = "D:\\Brenhol\\Vemtra2017\\A2017\\Vav.ndx";
const std::string kHost = "Brenhol/Vemtra2017/A2017/Vav.ndx";

struct SettingsFixture {
  testing_support::TempDrives drives;

  // An empty .keep file makes the A2017 work folder exist, so even a test that writes no settings
  // file has a folder to save into.
  SettingsFixture() { drives.writeBytes('D', "Brenhol/Vemtra2017/A2017/.keep", ""); }
  void write(const std::string& bytes) const { drives.writeBytes('D', kHost, bytes); }
  // Binary mode returns the bytes unchanged, so CR LF line ends can be compared exactly.
  std::string read() const {
    std::ifstream in(drives.hostPath('D', kHost), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

// The tests set 7s and "stale" before a load, so a value the load leaves untouched fails the
// comparison instead of passing by chance.
void setFlags(int a, int b, int c, int d, const std::string& text) {
  CurrentRun().g_nEnterKeyAction = a;
  CurrentRun().g_nGridEnterDirection = b;
  CurrentRun().g_nGridAtLastRow = c;
  CurrentRun().g_nGridAtLastColumn = d;
  CurrentRun().g_strSettingsText = text;
}

// Records of keys K1000+from upward, each "K…,1,1,0,0,$" ending in CR LF; for example, records(2,
// 60) gives K1060 and K1061.
std::string records(int count, int from = 0) {
  std::string s;
  for (int i = from; i < from + count; ++i) s += "K" + std::to_string(1000 + i) + ",1,1,0,0,$\r\n";
  return s;
}

}  // namespace

TEST(Settings, LoadsTheRecordOfItsKey) {
  struct Case {
    const char* name;
    std::string file;  // empty: no file
    int a, b, c, d;
    const char* text;
  } cases[] = {
      {"no file", "", 1, 1, 0, 0, ""},
      {"Enter action 2", "Trxun,2,0,1,1,$\r\n_\r\n", 2, 0, 1, 1, ""},
      {"flags out of range", "Trxun,5,5,2,-1,$\r\n_\r\n", 0, 0, 0, 0, ""},
      {"text with commas", "Dbshr,0,1,0,0,$1,0,1\r\nTrxun,1,0,0,1,$3,1,0\r\n_\r\n", 1, 0, 0, 1, "3,1,0"},
      {"text after the first dollar", "Trxun,1,1,0,0,$a$b,c\r\n_\r\n", 1, 1, 0, 0, "a$b,c"},
      {"no dollar", "Trxun,2,1,1,0\r\n_\r\n", 2, 1, 1, 0, ""},
      {"no record of the key", "Dbshr,2,0,1,1,$1,1,1\r\n_\r\n", 1, 1, 0, 0, ""},
      {"last line another program's record", "Dbshr,2,0,1,1,$1,1,1\r\n", 1, 1, 0, 0, ""},
      {"key only inside another record's text", "Gwlvl,2,0,1,1,$1,0,Trxun\r\n_\r\n", 1, 1, 0, 0, ""},
      {"key inside a longer key", "XTrxun,2,0,1,1,$9\r\nTrxunX,2,0,1,1,$8\r\n_\r\n", 1, 1, 0, 0, ""},
      {"first of two records", "Trxun,0,0,0,0,$first\r\nTrxun,2,1,1,1,$second\r\n_\r\n", 0, 0, 0, 0, "first"},
      {"lines ended by LF alone", "Cnsil,0,0,0,0,$\nTrxun,2,1,0,0,$1,2,3\n_\n", 2, 1, 0, 0, "1,2,3"},
      {"blank lines before the record", "\r\n\r\n\nTrxun,0,1,1,1,$x\r\n_\r\n", 0, 1, 1, 1, "x"},
  };
  // From the cases: with no file, or no record starting with the key and a comma, the load gives
  // 1,1,0,0 and empty text; out-of-range flags give 0s; the first of two records of the key wins;
  // and LF-only or blank lines are accepted.
  for (const auto& c : cases) {
    SettingsFixture f;
    if (!c.file.empty()) f.write(c.file);
    setFlags(7, 7, 7, 7, "stale");
    LoadSettings(kPath, "Trxun");
    EXPECT_EQ(CurrentRun().g_nEnterKeyAction, c.a) << c.name;
    EXPECT_EQ(CurrentRun().g_nGridEnterDirection, c.b) << c.name;
    EXPECT_EQ(CurrentRun().g_nGridAtLastRow, c.c) << c.name;
    EXPECT_EQ(CurrentRun().g_nGridAtLastColumn, c.d) << c.name;
    EXPECT_EQ(CurrentRun().g_strSettingsText, c.text) << c.name;
  }
}

TEST(Settings, SaveIntoAnEmptyWorkFolder) {
  SettingsFixture f;
  LoadSettings(kPath, "Trxun");
  EXPECT_TRUE(SaveSettings(kPath, "Trxun"));
  // With no file, saving the loaded defaults writes only the key's record and the closing "_"
  // line.
  EXPECT_EQ(f.read(), "Trxun,1,1,0,0,$\r\n_\r\n");
}

TEST(Settings, SaveReplacesTheKeysRecordsAndKeepsTheOthers) {
  struct Case {
    const char* name;
    std::string before;
    std::string after;
  } cases[] = {
      {"in place, order kept, \"_\" last",
       "Dbshr,1,1,0,0,$1,0,1\r\nTrxun,1,1,0,0,$\r\nCnsil,2,0,0,0,$0,0,0\r\n_\r\n",
       "Dbshr,1,1,0,0,$1,0,1\r\nTrxun,2,0,1,0,$3,1,0\r\nCnsil,2,0,0,0,$0,0,0\r\n_\r\n"},
      {"added after the others",
       "Dbshr,1,1,0,0,$1,0,1\r\n_\r\n",
       "Dbshr,1,1,0,0,$1,0,1\r\nTrxun,2,0,1,0,$3,1,0\r\n_\r\n"},
      {"two records of the key both replaced",
       "Trxun,0,0,0,0,$a\r\nDbshr,1,1,0,0,$\r\nTrxun,1,1,1,1,$b\r\n_\r\n",
       "Trxun,2,0,1,0,$3,1,0\r\nDbshr,1,1,0,0,$\r\nTrxun,2,0,1,0,$3,1,0\r\n_\r\n"},
      {"another program's record holding the key in its text stays",
       "Gwlvl,0,1,0,0,$1,0,Trxun\r\n_\r\n",
       "Gwlvl,0,1,0,0,$1,0,Trxun\r\nTrxun,2,0,1,0,$3,1,0\r\n_\r\n"},
      {"short and empty lines dropped, LF lines rewritten with CR LF",
       "Dbshr,1,1,0,0,$\n\r\na\r\n_\r\nCnsil,0,0,0,0,$\n",
       "Dbshr,1,1,0,0,$\r\nCnsil,0,0,0,0,$\r\nTrxun,2,0,1,0,$3,1,0\r\n_\r\n"},
      {"another program's record longer than 249 bytes kept whole, even where a piece would look like the key's",
       "Gwlvl,1,1,0,0,$" + std::string(234, 'x') + "Trxun,0,0,0,0,$y\r\n_\r\n",
       "Gwlvl,1,1,0,0,$" + std::string(234, 'x') + "Trxun,0,0,0,0,$y\r\nTrxun,2,0,1,0,$3,1,0\r\n_\r\n"},
      {"other records' bytes kept exactly",
       "Gwlvl,1,1,0,0,$1,2,\x8a\xcf\x91\xaa\xff\xfe\r\n_\r\n",
       "Gwlvl,1,1,0,0,$1,2,\x8a\xcf\x91\xaa\xff\xfe\r\nTrxun,2,0,1,0,$3,1,0\r\n_\r\n"},
  };
  // Every case saves 2,0,1,0 with "3,1,0", so each of the key's records becomes
  // "Trxun,2,0,1,0,$3,1,0". A new record goes just before "_", and records whose text merely
  // contains the key stay as they are.
  for (const auto& c : cases) {
    SettingsFixture f;
    f.write(c.before);
    setFlags(2, 0, 1, 0, "3,1,0");
    EXPECT_TRUE(SaveSettings(kPath, "Trxun")) << c.name;
    EXPECT_EQ(f.read(), c.after) << c.name;
  }
}

TEST(Settings, TheFileHoldsAtMost120Records) {
  SettingsFixture f;
  setFlags(2, 0, 0, 0, "");

  // 119 others: the new record becomes the 120th.
  f.write(records(119) + "_\r\n");
  EXPECT_TRUE(SaveSettings(kPath, "Trxun"));
  // 119 other records plus the key's new one make 120; the next block checks that a 121st is
  // refused.
  EXPECT_EQ(f.read(), records(119) + "Trxun,2,0,0,0,$\r\n_\r\n");

  // 120 others: the 121st record is not added; the 120 stay as they are.
  f.write(records(120) + "_\r\n");
  EXPECT_TRUE(SaveSettings(kPath, "Trxun"));
  EXPECT_EQ(f.read(), records(120) + "_\r\n");
  // The key's record was refused, so the load finds none and gets the default Enter action 1.
  LoadSettings(kPath, "Trxun");
  EXPECT_EQ(CurrentRun().g_nEnterKeyAction, 1);

  // 120 records, the key's among them: replaced in place.
  setFlags(2, 0, 0, 0, "");
  f.write(records(60) + "Trxun,1,1,0,0,$\r\n" + records(59, 60) + "_\r\n");
  EXPECT_TRUE(SaveSettings(kPath, "Trxun"));
  EXPECT_EQ(f.read(), records(60) + "Trxun,2,0,0,0,$\r\n" + records(59, 60) + "_\r\n");
}

TEST(Settings, RoundTripOfFlagsAndText) {
  SettingsFixture f;
  f.write("Dbshr,1,1,0,0,$1,0,1\r\n_\r\n");
  setFlags(0, 1, 1, 1, "1,0,観測");
  // Saving under Gwlvl adds its record after Dbshr. The reload after 7s checks that each flag and
  // the multibyte text come back through the file.
  ASSERT_TRUE(SaveSettings(kPath, "Gwlvl"));
  setFlags(7, 7, 7, 7, "");
  LoadSettings(kPath, "Gwlvl");
  EXPECT_EQ(CurrentRun().g_nEnterKeyAction, 0);
  EXPECT_EQ(CurrentRun().g_nGridEnterDirection, 1);
  EXPECT_EQ(CurrentRun().g_nGridAtLastRow, 1);
  EXPECT_EQ(CurrentRun().g_nGridAtLastColumn, 1);
  EXPECT_EQ(CurrentRun().g_strSettingsText, "1,0,観測");
  // FindSettingsRecord returns the whole line without its line end, or an empty string for a key
  // with no record.
  EXPECT_EQ(FindSettingsRecord(kPath, "Gwlvl"), "Gwlvl,0,1,1,1,$1,0,観測");
  EXPECT_EQ(FindSettingsRecord(kPath, "Dbshr"), "Dbshr,1,1,0,0,$1,0,1");
  EXPECT_EQ(FindSettingsRecord(kPath, "Trxun"), "");
}

TEST(Settings, AFileThatCannotBeWrittenIsReportedAndKept) {
  SettingsFixture f;
  setFlags(2, 0, 0, 0, "");

  // No work folder: nothing is written, the caller is told.
  const std::string missing = "E:\\NoSuchFolder\\A2017\\Vav.ndx";
  EXPECT_FALSE(SaveSettings(missing, "Trxun"));
  // The report is checked on the fixture's backend as exactly one message naming the path.
  ReportFileNotWritten(missing);
  ASSERT_EQ(f.drives.backend.messages.size(), 1u);
  EXPECT_EQ(f.drives.backend.messages[0].text, "ファイルに書き込めません\n（" + missing + "）");

  // A write that fails half-way (the disk is full): the previous file stays whole.
  const std::string before = "Dbshr,1,1,0,0,$1,0,1\r\nTrxun,1,1,0,0,$\r\n_\r\n";
  f.write(before);
  rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit tiny = saved;
  // 16 bytes is shorter than before, so the save cannot finish writing a new file. SIGXFSZ is
  // ignored so the oversized write returns an error instead of ending the test process.
  tiny.rlim_cur = 16;
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  const bool written = SaveSettings(kPath, "Trxun");
  // The limit and handler are restored before any expectation, so later writes in this process are
  // not cut short.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(f.read(), before);

  // A read-only record (no write bit in its mode; root could write it).
  const std::string host = f.drives.hostPath('D', kHost);
  ASSERT_EQ(chmod(host.c_str(), 0444), 0);
  const bool overReadOnly = SaveSettings(kPath, "Trxun");
  // Write permission is restored right after the save, before the checks.
  chmod(host.c_str(), 0644);
  EXPECT_FALSE(overReadOnly);
  EXPECT_EQ(f.read(), before);
}

TEST(Settings, AnUnreadableFileIsNotReplacedByOneRecord) {
  // Root ignores mode bits, so the 0222 file below would still be readable and the test would
  // prove nothing.
  if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
  SettingsFixture f;
  const std::string before = "Dbshr,1,1,0,0,$1,0,1\r\n_\r\n";
  f.write(before);
  const std::string host = f.drives.hostPath('D', kHost);
  // Mode 0222 allows writing but not reading. The save must fail and leave the Dbshr record,
  // instead of writing a file that holds only the key's record.
  ASSERT_EQ(chmod(host.c_str(), 0222), 0);
  setFlags(2, 0, 0, 0, "");
  const bool saved = SaveSettings(kPath, "Trxun");
  chmod(host.c_str(), 0644);
  EXPECT_FALSE(saved);
  EXPECT_EQ(f.read(), before);
}
