// Every program, on its largest and on its fullest whole fixture sheet, with
// a record (a block inside "<試験情報>" that holds a value) pasted right
// after itself. Where the program's layout shows that its writer never
// writes two alike in a row (a block it holds once, whose program objects
// to a record like the one before it; an item of a run of places beyond
// them), the start-up tells 4049 once and OK writes what it writes on the
// sheet before the damage, byte for byte: the twin is left out, whatever
// record it stands beside, and no genuine record is pushed beyond a table's
// room. Where the writer may write two alike (records a program adds
// without such an objection, within their room), the twin is the writer's
// and kept: nothing is told but a table's room, and no record of the sheet
// is lost. Either way the written sheet reopens quietly and saves as the
// same bytes. Of each kind of record its first, a middle and its last; every
// record with VEMTRA_WALK_ALL=1.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/datasheet/record_places.h"
#include "framework/datasheet/sheet_layout.h"
#include "framework/datasheet/sheet_lines.h"
#include "framework/text/text_helpers.h"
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

// A record to paste twice, with how many records of its element the block
// around it holds.
struct Record {
  SheetBlock block;
  int siblings = 0;
};

bool HoldsValue(const std::vector<std::string>& lines, const SheetBlock& b) {
  for (size_t i = b.open; i < b.close; ++i)
    if (LineTagOf(lines[i]).kind == LineTag::Kind::Value && !TextBetween(lines[i], ">", "<").empty()) return true;
  return false;
}

// Of each kind of record (its element in the block around it), the first,
// a middle and the last holding a value; every one where the walk takes all.
std::vector<Record> RecordsToPaste(const std::vector<std::string>& lines) {
  const std::vector<SheetBlock> blocks = testing_support::blocksOf(lines);
  // The block around each block (its index; none for the head block).
  std::vector<size_t> around(blocks.size(), blocks.size());
  std::vector<size_t> open;
  for (size_t k = 0; k < blocks.size(); ++k) {
    while (!open.empty() && blocks[open.back()].close && blocks[open.back()].close < blocks[k].open) open.pop_back();
    if (!open.empty()) around[k] = open.back();
    open.push_back(k);
  }
  std::map<std::pair<size_t, std::string>, int> siblings;
  for (size_t k = 0; k < blocks.size(); ++k) ++siblings[{around[k], blocks[k].element}];
  std::vector<Record> every;
  for (size_t k = 0; k < blocks.size(); ++k) {
    const SheetBlock& b = blocks[k];
    if (!b.outer.empty() && b.close && HoldsValue(lines, b)) every.push_back({b, siblings[{around[k], b.element}]});
  }
  return testing_support::sampleOfEachKind(every, [](const Record& r) { return testing_support::kindOf(r.block); });
}

// Whether the layout shows the writer never writing the record's twin
// right after it: a block held once, or one beyond its run's places.
bool TwinIsDamage(const WholeFixture& f, const Record& r) {
  const SheetLayout* layout = SheetLayoutOf(f.info.id);
  const BlockPlaces* around = layout ? layout->Places().Of(r.block.outer) : nullptr;
  const LinePlace* place = around ? around->Of(r.block.element) : nullptr;
  return place && (place->blocks == 1 || (place->blocks > 1 && r.siblings + 1 > place->blocks));
}

TEST(RecordTwiceWalk, ARecordPastedAfterItselfIsLeftOutUnlessTheWriterWritesItSo) {
  const std::vector<WholeFixture> fixtures = testing_support::largestAndFullestWholeFixtures("/dev/shm");
  int leftOut = 0, kept = 0;
  std::set<std::string> programs;
  for (const WholeFixture& f : fixtures) {
    programs.insert(f.info.id);
    const std::vector<std::string> lines = linesOf(f.bytes);
    for (const Record& r : RecordsToPaste(lines)) {
      std::vector<std::string> changed = lines;
      changed.insert(changed.begin() + static_cast<std::ptrdiff_t>(r.block.close + 1),
                     lines.begin() + static_cast<std::ptrdiff_t>(r.block.open),
                     lines.begin() + static_cast<std::ptrdiff_t>(r.block.close + 1));
      const std::string bytes = testing_support::joinedLines(changed);
      const std::string subject = std::string(f.info.id) + ", lines " + std::to_string(r.block.open + 1) + " to " +
                                  std::to_string(r.block.close + 1) + " " + plat::decodeCp932(r.block.element) +
                                  " twice";
      const SheetRun ok = testing_support::startOnSheetAndOk(*f.module, f.info, f.folder, bytes, "/dev/shm");
      EXPECT_TRUE(ok.closed) << subject;
      if (TwinIsDamage(f, r)) {
        ++leftOut;
        EXPECT_EQ(ok.damageTold, 1) << subject;
        EXPECT_EQ(ok.texts.size(), 1u) << subject;
        EXPECT_TRUE(ok.sheet == f.whole.sheet)
            << subject << ": " << firstDifference(f.whole.sheet, ok.sheet, "OK before the damage", "OK after it");
        continue;
      }
      ++kept;
      EXPECT_EQ(ok.damageTold, 0) << subject << ": the writer's twin told as damage";
      if (ok.texts.empty()) {
        const std::multiset<std::string> before = testing_support::recordContentsOf(linesOf(f.whole.sheet));
        const std::multiset<std::string> after = testing_support::recordContentsOf(linesOf(ok.sheet));
        EXPECT_TRUE(std::includes(after.begin(), after.end(), before.begin(), before.end()))
            << subject << ": a record lost without a word";
      }
      const SheetRun again = testing_support::startOnSheetAndOk(*f.module, f.info, f.folder, ok.sheet, "/dev/shm");
      EXPECT_TRUE(again.texts.empty()) << subject << ": what OK wrote is told when it is opened again";
      EXPECT_TRUE(again.sheet == ok.sheet)
          << subject << ": saved again, " << firstDifference(ok.sheet, again.sheet, "first", "second");
    }
  }
  EXPECT_EQ(programs.size(), testing_support::programFolderIds().size());
  EXPECT_GT(leftOut, 300);
  EXPECT_GT(kept, 20);
  RecordProperty("left out", std::to_string(leftOut));
  RecordProperty("kept", std::to_string(kept));
}

}  // namespace
