// A data sheet of which the reader recognises nothing (not a sheet at all),
// a sheet saved in UTF-8, or one the user may not read, would be replaced
// on OK: every program says so once at start-up. A sheet in code page 932
// (CR LF, LF or CR line ends), a sheet that loads in part, and the sheet a
// program writes from its empty form, load without a word.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/app/program_table.h"
#include "framework/datasheet/sheet_layout.h"
#include "framework/datasheet/sheet_mend.h"
#include "platform/text/cp932.h"
#include "platform/text/utf8.h"
#include "support/sheet_walk.h"
#include "support/test_support.h"
#include "tools/scenario/child_program.h"

using namespace vemtra;
namespace fs = std::filesystem;

namespace {

using testing_support::readHostFile;

// The fixture sheets of a program: files named after it that hold the
// sheet's first line, in code page 932.
std::vector<fs::path> FixtureSheets(const std::string& id) {
  std::vector<fs::path> sheets;
  const std::string marker = plat::encodeCp932("<試験情報>");
  for (const auto& e : fs::recursive_directory_iterator(testing_support::autotestsDir()))
    if (e.is_regular_file() && e.path().filename() == id + ".tmp" &&
        readHostFile(e.path().string()).find(marker) != std::string::npos)
      sheets.push_back(e.path());
  std::sort(sheets.begin(), sheets.end());
  return sheets;
}

// The largest of them: a full sheet of that program.
std::string FixtureSheet(const std::string& id) {
  std::string best;
  for (const fs::path& p : FixtureSheets(id)) {
    std::string bytes = readHostFile(p.string());
    if (bytes.size() > best.size()) best = std::move(bytes);
  }
  return best;
}

// A text in UTF-16, as an editor saves it: either way round, its
// byte-order mark in front or not.
std::string Utf16(const std::string& utf8, bool bigEndian, bool mark) {
  std::string out;
  const auto put = [&](char16_t unit) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
  };
  if (mark) put(0xFEFF);
  for (size_t at = 0; at < utf8.size();) {
    const char32_t c = plat::nextCodePoint(utf8, at);
    if (c < 0x10000) {
      put(static_cast<char16_t>(c));
    } else {
      put(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      put(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
  }
  return out;
}

// What a window shows: each control's text, choice, check and cells.
std::string Shown(const plat::Window& w) {
  std::string shown;
  for (const auto& c : w.controls()) {
    shown += std::to_string(c->id) + " \"" + c->text + "\" " + std::to_string(c->curSel) + " " +
             std::to_string(c->check);
    for (const auto& row : c->rows)
      for (const std::string& cell : row) shown += " [" + cell + "]";
    shown += "\n";
  }
  return shown;
}

// One start of a program on the default work folder of drive C.
struct Start {
  std::vector<plat::MessageRecord> unreadable;  // messages 4046
  std::vector<plat::MessageRecord> damaged;     // messages 4049
  std::string shown;                            // what the form shows after the start-up
  bool running = false;                         // after the start-up (and OK)
  std::string sheetAfter;                       // the sheet's bytes after the program closed
};

class UnreadableSheet : public ::testing::Test {
protected:
  static std::string WorkFolder(const ProgramInfo& info) {
    const std::string year = std::to_string(info.edition);
    return "Brenhol/Vemtra" + year + "/A" + year + "/";
  }
  static std::string WindowsSheetPath(const ProgramInfo& info) {
    const std::string year = std::to_string(info.edition);
    return "C:\\Brenhol\\Vemtra" + year + "\\A" + year + "\\" + info.id + ".tmp";
  }

  // Starts the program on `sheet` (none when nullopt), then closes it, OK
  // first when `pressOk`.
  static Start Run(const ProgramModule& module, const ProgramInfo& info, const std::optional<std::string>& sheet,
                   bool pressOk = false) {
    testing_support::TempDrives drives;
    const std::string sheetFile = WorkFolder(info) + info.id + ".tmp";
    if (sheet)
      drives.writeBytes('C', sheetFile, *sheet);
    else
      drives.writeBytes('C', WorkFolder(info) + "VeskSiti.tmp", "\r\n");
    Start result;
    {
      CDataSheetApp app(module);
      EXPECT_TRUE(app.InitInstance());
      for (const auto& m : drives.backend.messages)
        if (m.number == 4046)
          result.unreadable.push_back(m);
        else if (m.number == 4049)
          result.damaged.push_back(m);
      if (app.view()) result.shown = Shown(*app.view());
      if (pressOk) testing_support::pressFormOk(app);
      result.running = app.running();
      if (app.running()) app.CloseFrame();
    }
    result.sheetAfter = readHostFile(drives.hostPath('C', sheetFile));
    return result;
  }
};

TEST_F(UnreadableSheet, EveryProgramSaysSoOnceAndKeepsTheFile) {
  int tried = 0;
  for (const ProgramInfo& info : allPrograms()) {
    const ProgramModule* module = findModule(info.id);
    if (!module) continue;
    SCOPED_TRACE(info.id);
    const std::string expected =
        "データシートを読み込めませんでした. OK で保存すると このファイルは置き換えられます.\n（" +
        WindowsSheetPath(info) + "）";
    // A text that is no sheet, and a real sheet of the program saved in
    // UTF-8.
    std::vector<std::string> unreadable = {"メモ: 試料の写真は別のフォルダ\r\n"};
    const std::string fixture = FixtureSheet(info.id);
    if (!fixture.empty()) unreadable.push_back(plat::decodeCp932(fixture));
    for (const std::string& sheet : unreadable) {
      const Start s = Run(*module, info, sheet);
      EXPECT_EQ(s.unreadable.size(), 1u);
      if (!s.unreadable.empty()) {
        EXPECT_EQ(s.unreadable[0].text, expected);
      }
      EXPECT_TRUE(s.running);
      EXPECT_EQ(s.sheetAfter, sheet);  // closing without OK leaves it
    }
    ++tried;
  }
  EXPECT_EQ(tried, static_cast<int>(testing_support::programFolderIds().size()));
}

// OK on a sheet told as one in UTF-8 writes code page 932 throughout: no
// reader, of the form or of a dialog's section, takes a line of it as it
// stands.
TEST_F(UnreadableSheet, OkOnASheetInUtf8WritesCodePage932Throughout) {
  int tried = 0;
  for (const ProgramInfo& info : allPrograms()) {
    const ProgramModule* module = findModule(info.id);
    const std::string fixture = FixtureSheet(info.id);
    if (!module || fixture.empty()) continue;
    SCOPED_TRACE(info.id);
    const Start s = Run(*module, info, plat::decodeCp932(fixture), true);
    EXPECT_EQ(s.unreadable.size(), 1u);
    if (s.running) continue;  // OK refused what the form shows
    EXPECT_EQ(plat::decodeCp932ForDisplay(s.sheetAfter).find("\uFFFD"), std::string::npos)
        << "bytes that are not code page 932 written";
    ++tried;
  }
  EXPECT_GT(tried, 50);
}

// Told that the sheet cannot be read, a program keeps no line of it, in
// whatever encoding it was saved (UTF-8 with or without its byte-order
// mark, UTF-16 either way round with or without its mark): the form shows
// what a start without a sheet shows, and OK writes what OK writes there
// (a section or a grid that took a line would show it, or write it).
TEST_F(UnreadableSheet, NothingOfASheetInAnotherEncodingIsKept) {
  int tried = 0;
  for (const ProgramInfo& info : allPrograms()) {
    const ProgramModule* module = findModule(info.id);
    const std::string fixture = FixtureSheet(info.id);
    if (!module || fixture.empty()) continue;
    SCOPED_TRACE(info.id);
    const Start none = Run(*module, info, std::nullopt, true);
    const std::string utf8 = plat::decodeCp932(fixture);
    const std::pair<std::string, const char*> saved[] = {
        {utf8, "UTF-8"},
        {"\xEF\xBB\xBF" + utf8, "UTF-8, its byte-order mark in front"},
        {Utf16(utf8, false, true), "UTF-16LE, its byte-order mark in front"},
        {Utf16(utf8, true, true), "UTF-16BE, its byte-order mark in front"},
        {Utf16(utf8, false, false), "UTF-16LE"},
        {Utf16(utf8, true, false), "UTF-16BE"},
    };
    for (const auto& [sheet, encoding] : saved) {
      SCOPED_TRACE(encoding);
      const Start s = Run(*module, info, sheet, true);
      EXPECT_EQ(s.unreadable.size(), 1u);
      EXPECT_TRUE(s.shown == none.shown) << testing_support::firstDifference(none.shown, s.shown, "no sheet", "told");
      EXPECT_EQ(s.running, none.running);
      if (!none.running) {
        EXPECT_TRUE(s.sheetAfter == none.sheetAfter)
            << testing_support::firstDifference(none.sheetAfter, s.sheetAfter, "no sheet", "told");
      }
    }
    ++tried;
  }
  EXPECT_EQ(tried, static_cast<int>(testing_support::programFolderIds().size()));
}

// A sheet that is there but that the user may not read: the user's own
// with mode 0200, or another user's with mode 0600 in a work folder they
// share. It is told as every unreadable sheet is, and closing leaves it.
// The program runs as a user whom file permissions bind ("nobody" when the
// test runs as root, who reads every file).
TEST_F(UnreadableSheet, ASheetTheUserMayNotReadIsToldAndKept) {
  constexpr uid_t kNobody = 65534;
  const bool root = geteuid() == 0;
  struct Case {
    const char* name;
    mode_t mode;
    bool anotherUsers;  // owned by root: only when the test runs as root
  } cases[] = {
      {"own sheet, mode 0200", 0200, false},
      {"another user's sheet, mode 0600", 0600, true},
  };
  int tried = 0;
  for (const ProgramInfo& info : allPrograms()) {
    const ProgramModule* module = findModule(info.id);
    if (!module) continue;
    std::string sheet = FixtureSheet(info.id);
    if (sheet.empty()) sheet = plat::encodeCp932("<試験情報>\r\n");
    for (const Case& c : cases) {
      if (c.anotherUsers && !root) continue;
      SCOPED_TRACE(std::string(info.id) + ": " + c.name);
      testing_support::TempDrives drives;
      const std::string host = drives.hostPath('C', WorkFolder(info) + info.id + ".tmp");
      drives.writeBytes('C', WorkFolder(info) + info.id + ".tmp", sheet);
      // The drives open to every user, the work folder shared.
      for (const auto& e : fs::recursive_directory_iterator(drives.root()))
        if (e.is_directory()) fs::permissions(e.path(), fs::perms(0777));
      fs::permissions(drives.root(), fs::perms(0755));
      if (root && !c.anotherUsers) {
        ASSERT_EQ(::chown(host.c_str(), kNobody, kNobody), 0);
      }
      ASSERT_EQ(::chmod(host.c_str(), c.mode), 0);
      const ChildProgramRun run = RunProgramInChild(*module, root ? std::optional<uid_t>(kNobody) : std::nullopt);
      if (run.noSuchUser) GTEST_SKIP() << "cannot run as the user \"nobody\" here";
      ASSERT_EQ(run.error, "");
      EXPECT_TRUE(run.started);
      std::vector<std::string> told;
      for (const auto& m : run.messages)
        if (m.number == 4046) told.push_back(m.text);
      EXPECT_EQ(told, std::vector<std::string>{
                          "データシートを読み込めませんでした. OK で保存すると このファイルは置き換えられます.\n（" +
                          WindowsSheetPath(info) + "）"});
      // The same file, read back with its mode given back: the user may not
      // read it as it stands.
      struct stat st {};
      ASSERT_EQ(::stat(host.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, c.mode);
      ASSERT_EQ(::chmod(host.c_str(), 0600), 0);
      const std::string after = readHostFile(host);
      EXPECT_TRUE(after == sheet) << testing_support::firstDifference(sheet, after, "fixture", "after");
    }
    ++tried;
  }
  EXPECT_EQ(tried, static_cast<int>(testing_support::programFolderIds().size()));
}

// Fixtures damaged on purpose where only the program's reader sees it: a
// record that lacks the line of its key. (One that lacks the line of one of
// its values gets it back empty, untold.)
bool ReaderDamagedFixture(const fs::path& path) {
  return path.generic_string().find("/Trxcs/fixtures/number_lost/") != std::string::npos;
}

TEST_F(UnreadableSheet, EveryFixtureSheetIsToldInUtf8AndNeverInCodePage932) {
  // Wtden, Wtcnt and Lbprm name some elements in ASCII ("ma", "t1"), the
  // same in UTF-8: a UTF-8 copy of their sheet is told all the same (and
  // their readers take none of its lines).
  int sheets = 0;
  for (const ProgramInfo& info : allPrograms()) {
    const ProgramModule* module = findModule(info.id);
    if (!module) continue;
    for (const fs::path& path : FixtureSheets(info.id)) {
      SCOPED_TRACE(path.string());
      const std::string cp932 = readHostFile(path.string());
      std::string lfOnly = cp932, crOnly = cp932;
      std::erase(lfOnly, '\r');
      std::erase(crOnly, '\n');
      EXPECT_EQ(Run(*module, info, plat::decodeCp932(cp932)).unreadable.size(), 1u) << "UTF-8";
      // Whatever its line ends, a sheet is told as damaged (once) only
      // where a fixture damages it on purpose (cut short, a closing tag
      // deleted, a record's value line doubled, its key line deleted).
      const SheetLayout* layout = SheetLayoutOf(info.id);
      const size_t damaged =
          ReadSheetStructure(cp932, [layout] { return layout; }).damage || ReaderDamagedFixture(path) ? 1 : 0;
      const bool crLf = cp932.find("\r\n") != std::string::npos;  // (not a fixture of CR line ends)
      for (const auto& [sheet, name] : {std::pair{cp932, "code page 932"}, {lfOnly, "LF only"}, {crOnly, "CR only"}}) {
        if (!crLf && sheet != cp932) continue;
        const Start s = Run(*module, info, sheet);
        EXPECT_TRUE(s.unreadable.empty()) << name;
        EXPECT_EQ(s.damaged.size(), damaged) << name;
      }
      ++sheets;
    }
  }
  EXPECT_GT(sheets, 150);
}

TEST_F(UnreadableSheet, ASheetThatLoadsInPartOrIsEmptyLoadsSilently) {
  for (const ProgramInfo& info : allPrograms()) {
    const ProgramModule* module = findModule(info.id);
    if (!module) continue;
    SCOPED_TRACE(info.id);
    const std::string fixture = FixtureSheet(info.id);
    if (fixture.empty()) continue;
    // The fixture's first half as the program writes it, the rest in UTF-8.
    size_t half = fixture.size() / 2;
    half = fixture.find('\n', half) + 1;
    const std::string part = fixture.substr(0, half) + plat::decodeCp932(fixture.substr(half));
    EXPECT_TRUE(Run(*module, info, part).unreadable.empty());
    // Nothing to lose: an empty file, or blank lines only.
    EXPECT_TRUE(Run(*module, info, std::string()).unreadable.empty());
    EXPECT_TRUE(Run(*module, info, std::string("\r\n \r\n")).unreadable.empty());
  }
}

TEST_F(UnreadableSheet, TheSheetOfAnEmptyFormReloadsSilently) {
  int written = 0;
  for (const ProgramInfo& info : allPrograms()) {
    const ProgramModule* module = findModule(info.id);
    if (!module) continue;
    SCOPED_TRACE(info.id);
    const Start first = Run(*module, info, std::nullopt, true);
    if (first.running || first.sheetAfter.empty()) continue;  // OK wrote nothing from an empty form
    const Start again = Run(*module, info, first.sheetAfter);
    EXPECT_TRUE(again.unreadable.empty());
    EXPECT_TRUE(again.damaged.empty());
    ++written;
  }
  EXPECT_GT(written, 40);
}

}  // namespace
