// Every program, on its largest whole fixture sheet, with a block's lines
// lost (a graph entry's block too): its opening and its closing line
// deleted together, or one of them overwritten by NULs (a disk or a copy
// that garbled the line), or its closing line and the next record's
// opening line under NULs. The start-up tells the damage once, and OK
// writes what it writes on the sheet before the damage, byte for byte: the
// block's lines back in place, no value lost and none moved into another
// record. (Written so, the sheet reopens quietly and saves again as the
// same bytes.) Of each kind of block (its element in the block around it)
// the middle one; every block with VEMTRA_WALK_ALL=1.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <utility>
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

// The blocks the walk damages: of each kind, the middle one.
std::vector<SheetBlock> BlocksToDamage(const std::vector<std::string>& lines) {
  return testing_support::sampleOfEachKind(testing_support::innerBlocksOf(lines), testing_support::kindOf,
                                           testing_support::middleOne);
}

std::string WithNuls(const std::string& line) { return std::string(line.size() - 2, '\0') + "\r\n"; }

struct Variant {
  std::string what, bytes;
};

std::vector<Variant> VariantsOf(const WholeFixture& f) {
  const std::vector<std::string> lines = linesOf(f.bytes);
  std::vector<Variant> variants;
  for (const SheetBlock& b : BlocksToDamage(lines)) {
    const std::string where =
        plat::decodeCp932(b.element) + " of lines " + std::to_string(b.open + 1) + " to " + std::to_string(b.close + 1);
    std::vector<std::string> changed = lines;
    // (A block that held nothing, deleted, is a record deleted: no damage.)
    if (b.close > b.open + 1) {
      changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(b.close));
      changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(b.open));
      variants.push_back({where + " without its block lines", testing_support::joinedLines(changed)});
    }
    for (const size_t at : {b.open, b.close}) {
      changed = lines;
      changed[at] = WithNuls(lines[at]);
      variants.push_back({where + ", NULs over line " + std::to_string(at + 1), testing_support::joinedLines(changed)});
    }
    // The record after it, of its name: the two run together.
    if (b.close + 1 < lines.size() && LineTagOf(lines[b.close + 1]).kind == LineTag::Kind::Opening &&
        LineTagOf(lines[b.close + 1]).element == b.element) {
      changed = lines;
      changed[b.close] = WithNuls(lines[b.close]);
      changed[b.close + 1] = WithNuls(lines[b.close + 1]);
      variants.push_back({where + ", NULs over it and the next record's opening line",
                          testing_support::joinedLines(changed)});
    }
  }
  return variants;
}

TEST(LostBlockLinesWalk, TheBlockComesBackWithItsOwnValues) {
  const auto start = std::chrono::steady_clock::now();
  const std::vector<WholeFixture> fixtures = testing_support::largestWholeFixtures("/dev/shm");
  int variants = 0;
  for (const WholeFixture& f : fixtures) {
    for (const Variant& v : VariantsOf(f)) {
      ++variants;
      const std::string subject = std::string(f.info.id) + ", " + v.what;
      const SheetRun ok = testing_support::startOnSheetAndOk(*f.module, f.info, f.folder, v.bytes, "/dev/shm");
      EXPECT_TRUE(ok.closed) << subject;
      EXPECT_EQ(ok.damageTold, 1) << subject;
      EXPECT_TRUE(ok.sheet == f.whole.sheet)
          << subject << ": " << firstDifference(f.whole.sheet, ok.sheet, "OK before the damage", "OK after it");
    }
  }
  EXPECT_EQ(fixtures.size(), testing_support::programFolderIds().size());
  EXPECT_GT(variants, 300);
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  RecordProperty("seconds", std::to_string(seconds));
  RecordProperty("variants", std::to_string(variants));
}

}  // namespace
