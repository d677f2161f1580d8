// A block's opening line lost, in every program's fullest fixture sheet:
// each kind of block (its element in the block around it) at its first,
// a middle and its last record (every block, with VEMTRA_WALK_ALL=1). The
// damage is told once; Cancel leaves the file byte for byte; OK writes what
// the plain OK writes on the sheet before the damage: the block back with
// its own lines (a block that held nothing back empty), every later block
// whole, no value moved into another record and none emptied, so that the
// sheet reopens quietly.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/program_registry.h"
#include "platform/text/cp932.h"
#include "support/sheet_walk.h"
#include "support/test_support.h"

using namespace vemtra;

namespace {

using testing_support::firstDifference;
using testing_support::linesOf;
using testing_support::SheetBlock;
using testing_support::SheetRun;

// The blocks whose opening line the walk deletes: of each kind, the first,
// a middle and the last.
std::vector<SheetBlock> BlocksToDamage(const std::vector<std::string>& lines) {
  return testing_support::sampleOfEachKind(testing_support::innerBlocksOf(lines), testing_support::kindOf);
}

TEST(LostOpeningLine, OkWritesTheBlockBackAndCancelKeepsTheFile) {
  const auto start = std::chrono::steady_clock::now();
  std::set<std::string> programs;
  int variants = 0;
  for (const testing_support::WholeFixture& f : testing_support::largestWholeFixtures("/dev/shm")) {
    programs.insert(f.info.id);
    const std::vector<std::string> lines = linesOf(f.bytes);
    // What the damaged sheets' OK is to write reopens quietly.
    const SheetRun reopened = testing_support::startOnSheetAndOk(*f.module, f.info, f.folder, f.whole.sheet, "/dev/shm");
    EXPECT_TRUE(reopened.texts.empty()) << f.info.id << ": the plain OK's sheet is told when it is opened again";
    for (const SheetBlock& b : BlocksToDamage(lines)) {
      ++variants;
      std::vector<std::string> changed = lines;
      changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(b.open));
      const std::string bytes = testing_support::joinedLines(changed);
      const std::string subject = std::string(f.info.id) + " without line " + std::to_string(b.open + 1) + " " +
                                  plat::decodeCp932(b.element);
      const SheetRun cancelled =
          testing_support::startOnSheetAndCancel(*f.module, f.info, f.folder, bytes, "/dev/shm");
      EXPECT_EQ(cancelled.damageTold, 1) << subject;
      EXPECT_TRUE(cancelled.closed) << subject << ": Cancel";
      EXPECT_TRUE(cancelled.sheet == bytes) << subject << ": Cancel changed the file";
      const SheetRun run = testing_support::startOnSheetAndOk(*f.module, f.info, f.folder, bytes, "/dev/shm");
      EXPECT_TRUE(run.closed) << subject;
      if (run.sheet == f.whole.sheet) continue;
      EXPECT_TRUE(run.sheet == f.whole.sheet)
          << subject << ": " << firstDifference(f.whole.sheet, run.sheet, "plain OK", "OK on the damaged sheet");
      const SheetRun again = testing_support::startOnSheetAndOk(*f.module, f.info, f.folder, run.sheet, "/dev/shm");
      EXPECT_TRUE(again.texts.empty()) << subject << ": what OK wrote is told when it is opened again";
      EXPECT_TRUE(again.sheet == run.sheet) << subject << ": saved again, "
                                            << firstDifference(run.sheet, again.sheet, "first", "second");
    }
  }
  EXPECT_EQ(programs.size(), testing_support::programFolderIds().size());
  EXPECT_GT(variants, 500);
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  RecordProperty("seconds", std::to_string(seconds));
  RecordProperty("variants", std::to_string(variants));
}

}  // namespace
