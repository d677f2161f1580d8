// Every program, on its fullest whole fixture sheet, with a block's opening
// line carrying other attributes than the program writes, as a newer
// writer or a hand edit leaves it: an attribute added (<測定 no="2">,
// <試験情報 version="2">), one whose quoted value holds a ">"; on a graph
// entry's line, its attribute left out, its value changed, quoted
// otherwise, or another one added; or the block's first value line with
// an attribute on its opening tag. The line is its block's (its value
// line) all the same: nothing is told, OK writes what it writes on the
// sheet as the program wrote it, byte for byte (the program's own line),
// and Cancel leaves the file byte for byte. The block's closing line with
// something after its name is its closing line too, and told once. Of
// each kind of block (its element in the block around it) the first, a
// middle and the last; every block with VEMTRA_WALK_ALL=1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/datasheet/sheet_lines.h"
#include "platform/text/cp932.h"
#include "support/sheet_walk.h"
#include "support/test_support.h"

using namespace vemtra;

namespace {

using testing_support::firstDifference;
using testing_support::linesOf;
using testing_support::SheetBlock;
using testing_support::SheetRun;
using testing_support::WholeFixture;

// The opening lines a block's line `line` ("<a>", "<a b="1">" and its line
// end) is turned into.
std::vector<std::string> OtherOpeningLines(const std::string& line) {
  const std::string end = line.substr(line.find('>') + 1);
  const std::string name = line.substr(1, line.find('>') - 1);
  const size_t blank = name.find(' ');
  if (blank == std::string::npos) return {"<" + name + " version=\"2\">" + end};
  const std::string element = name.substr(0, blank), attributes = name.substr(blank);
  std::string quoted = attributes, changed = attributes;
  for (char& c : quoted)
    if (c == '"') c = '\'';
  if (const size_t digit = changed.find_last_of("0123456789"); digit != std::string::npos)
    changed[digit] = changed[digit] == '9' ? '8' : static_cast<char>(changed[digit] + 1);
  return {"<" + element + ">" + end, "<" + element + changed + ">" + end, "<" + element + quoted + ">" + end,
          "<" + name + " version=\"2\">" + end, "<" + name + " note=\"a>b\">" + end};
}

// The index of the first value line at block `b`'s own level; none: 0.
size_t FirstValueLine(const std::vector<std::string>& lines, const SheetBlock& b) {
  int depth = 0;
  for (size_t i = b.open + 1; i < b.close; ++i) {
    const LineTag tag = LineTagOf(lines[i]);
    if (tag.kind == LineTag::Kind::Opening) ++depth;
    if (tag.kind == LineTag::Kind::Closing) --depth;
    if (depth == 0 && tag.kind == LineTag::Kind::Value) return i;
  }
  return 0;
}

TEST(BlockAttributesWalk, ABlockLineWithOtherAttributesIsItsBlocksQuietly) {
  const std::vector<WholeFixture> fixtures = testing_support::fullestWholeFixtures("/dev/shm");
  ASSERT_EQ(fixtures.size(), testing_support::programFolderIds().size());
  int variants = 0;
  for (const WholeFixture& f : fixtures) {
    const std::vector<std::string> lines = linesOf(f.bytes);
    // What OK is to write on the damaged sheets reopens quietly and saves as
    // the same bytes.
    const SheetRun reopened = testing_support::startOnSheetAndOk(*f.module, f.info, f.folder, f.whole.sheet, "/dev/shm");
    EXPECT_TRUE(reopened.texts.empty()) << f.info.id << ": the plain OK's sheet is told when it is opened again";
    EXPECT_TRUE(reopened.sheet == f.whole.sheet) << f.info.id << ": the plain OK's sheet saved again differs";
    // Line `at` changed to `other`: told once where `told`, else quiet.
    const auto check = [&](size_t at, const std::string& other, bool told) {
      ++variants;
      std::vector<std::string> changed = lines;
      changed[at] = other;
      const std::string bytes = testing_support::joinedLines(changed);
      const std::string subject = std::string(f.info.id) + " line " + std::to_string(at + 1) + " " +
                                  plat::decodeCp932(std::string(sheet_lines::WithoutLineEnd(other)));
      const SheetRun ok = testing_support::startOnSheetAndOk(*f.module, f.info, f.folder, bytes, "/dev/shm");
      EXPECT_TRUE(ok.closed) << subject;
      if (told)
        EXPECT_TRUE(ok.texts.size() == 1 && ok.damageTold == 1) << subject << ": not told once";
      else
        EXPECT_TRUE(ok.texts.empty()) << subject << ": told " << (ok.texts.empty() ? "" : ok.texts.front());
      EXPECT_TRUE(ok.sheet == f.whole.sheet)
          << subject << ": " << firstDifference(f.whole.sheet, ok.sheet, "OK on the sheet as written", "OK on it");
      const SheetRun cancelled = testing_support::startOnSheetAndCancel(*f.module, f.info, f.folder, bytes, "/dev/shm");
      EXPECT_TRUE(cancelled.closed) << subject << ": Cancel";
      EXPECT_TRUE(cancelled.sheet == bytes) << subject << ": Cancel changed the file";
    };
    for (const SheetBlock& b :
         testing_support::sampleOfEachKind(testing_support::blocksOf(lines), testing_support::kindOf)) {
      if (!b.close) continue;
      for (const std::string& other : OtherOpeningLines(lines[b.open])) check(b.open, other, false);
      if (const size_t value = FirstValueLine(lines, b)) {
        const std::string& line = lines[value];
        check(value, line.substr(0, line.find('>')) + " unit=\"%\"" + line.substr(line.find('>')), false);
      }
      const std::string& closing = lines[b.close];
      check(b.close, closing.substr(0, closing.find('>')) + " x" + closing.substr(closing.find('>')), true);
    }
  }
  RecordProperty("variants", std::to_string(variants));
}

}  // namespace
