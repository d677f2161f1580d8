// Every program, on its fullest whole fixture sheet, with lines after the
// root's closing line that ends it, as a paste, a sync tool or a file
// written shorter over a longer one leaves them: the last three lines
// again, an older comment and the root's closing line, the second half of
// an earlier sheet (from a line, and from the middle of one), the whole
// sheet again (also as the launcher completes it), a remark. What follows the sheet's end is no part of it:
// told once (4049) and left out, so that OK writes what it writes on the
// sheet alone, byte for byte, and Cancel leaves the file byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/text/cp932.h"
#include "support/sheet_walk.h"
#include "support/test_support.h"

using namespace vemtra;

namespace {

using testing_support::firstDifference;
using testing_support::linesOf;
using testing_support::SheetRun;
using testing_support::WholeFixture;

// What follows the sheet (its bytes, and its lines), CR LF line ends.
using Tail = std::function<std::string(const std::string& bytes, const std::vector<std::string>& lines)>;

std::string Cp932(const std::string& utf8) { return plat::encodeCp932(utf8); }

std::string LastLines(const std::vector<std::string>& lines, size_t count) {
  return testing_support::joinedLines({lines.end() - static_cast<std::ptrdiff_t>(count), lines.end()});
}

// The lines the launcher writes in front of a sheet whose root's closing
// line is `rootClosing`: the declaration and the root's opening line.
std::string LauncherLines(const std::string& rootClosing) {
  return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<" + rootClosing.substr(rootClosing.find("</") + 2);
}

TEST(AfterTheEndWalk, LinesAfterTheRootsClosingLineAreToldOnceAndLeftOut) {
  const std::vector<WholeFixture> fixtures = testing_support::fullestWholeFixtures("/dev/shm");
  ASSERT_EQ(fixtures.size(), testing_support::programFolderIds().size());
  const struct {
    const char* name;
    Tail tail;
  } tails[] = {
      {"its last three lines pasted again", [](const auto&, const auto& lines) { return LastLines(lines, 3); }},
      {"an old comment and the root's closing line",
       [](const auto&, const auto& lines) { return Cp932("<コメント>古いコメント</コメント>\r\n") + lines.back(); }},
      {"the second half of an earlier sheet, from a line",
       [](const auto&, const auto& lines) { return LastLines(lines, lines.size() / 2); }},
      {"the second half of an earlier sheet, from inside a line",
       [](const auto& bytes, const auto&) { return bytes.substr(bytes.size() / 2 + 1); }},
      {"the whole sheet again", [](const auto& bytes, const auto&) { return bytes; }},
      {"the whole document again (the launcher's declaration and root's opening line in front)",
       [](const auto& bytes, const auto& lines) { return LauncherLines(lines.back()) + bytes; }},
      {"a remark", [](const auto&, const auto&) { return Cp932("<備考>古い備考</備考>\r\n"); }},
  };
  for (const WholeFixture& f : fixtures) {
    const std::vector<std::string> lines = linesOf(f.bytes);
    ASSERT_GE(lines.size(), 3u) << f.info.id;
    // What OK is to write on the damaged sheets reopens quietly and saves as
    // the same bytes.
    const SheetRun reopened = testing_support::startOnSheetAndOk(*f.module, f.info, f.folder, f.whole.sheet, "/dev/shm");
    EXPECT_TRUE(reopened.texts.empty()) << f.info.id << ": the plain OK's sheet is told when it is opened again";
    EXPECT_TRUE(reopened.sheet == f.whole.sheet) << f.info.id << ": the plain OK's sheet saved again differs";
    for (const auto& tail : tails) {
      const std::string subject = std::string(f.info.id) + ", " + tail.name + " after the sheet";
      const std::string bytes = f.bytes + tail.tail(f.bytes, lines);
      const SheetRun ok = testing_support::startOnSheetAndOk(*f.module, f.info, f.folder, bytes, "/dev/shm");
      EXPECT_TRUE(ok.closed) << subject;
      EXPECT_EQ(ok.damageTold, 1) << subject;
      EXPECT_EQ(ok.texts.size(), 1u) << subject;
      EXPECT_TRUE(ok.sheet == f.whole.sheet)
          << subject << ": " << firstDifference(f.whole.sheet, ok.sheet, "OK on the sheet alone", "OK after it");
      const SheetRun cancelled = testing_support::startOnSheetAndCancel(*f.module, f.info, f.folder, bytes, "/dev/shm");
      EXPECT_TRUE(cancelled.closed) << subject << ": Cancel";
      EXPECT_TRUE(cancelled.sheet == bytes) << subject << ": Cancel changed the file";
    }
  }
}

}  // namespace
