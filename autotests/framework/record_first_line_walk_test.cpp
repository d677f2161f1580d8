// Every program, on its largest and on its fullest whole fixture sheet, with
// a record's first line deleted (the value line, holding a value, right
// after the opening line of a block inside "<試験情報>": most records' key).
// The value is lost in its own record only, and the record stays in its own
// place: OK writes every record as the sheet before the damage held it, in
// the same order, but the damaged one, which holds the same values less the
// deleted one (written empty, or put back where the writer writes it
// itself); no value moves into another record. A record the program cannot
// keep in its place without that line (a key its writer orders the records
// by) is told, at the start or by OK's refusal, and no other record
// changes. Cancel leaves the file byte for byte; the written sheet reopens
// quietly and saves as the same bytes. Of each kind of record its first, a
// middle and its last; every record with VEMTRA_WALK_ALL=1.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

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
using Contents = std::multiset<std::string>;

// Of each kind of record whose first line holds a value (its element in the
// block around it), the first, a middle and the last; every one where the
// walk takes all.
std::vector<SheetBlock> RecordsToDamage(const std::vector<std::string>& lines) {
  std::vector<SheetBlock> every;
  for (const SheetBlock& b : testing_support::innerBlocksOf(lines)) {
    if (b.open + 1 >= b.close) continue;
    const std::string& first = lines[b.open + 1];
    if (LineTagOf(first).kind == LineTag::Kind::Value && !TextBetween(first, ">", "<").empty()) every.push_back(b);
  }
  return testing_support::sampleOfEachKind(every, testing_support::kindOf);
}

Contents Without(const Contents& all, const Contents& some) {
  Contents rest;
  std::set_difference(all.begin(), all.end(), some.begin(), some.end(), std::inserter(rest, rest.end()));
  return rest;
}

// The contents of the records that hold a value.
Contents Held(const Contents& contents) {
  Contents held;
  for (const std::string& c : contents)
    if (!c.ends_with(" |")) held.insert(c);
  return held;
}

// Whether `damaged` is `whole`, what a record held, less the value line
// `lost` (" <a>1</a>").
bool LessTheLine(const std::string& whole, const std::string& damaged, const std::string& lost) {
  const size_t at = whole.find(lost);
  return at != std::string::npos && whole.substr(0, at) + whole.substr(at + lost.size()) == damaged;
}

// The records that hold a value, in their order.
std::vector<std::string> HeldInOrder(const std::vector<std::string>& contents) {
  std::vector<std::string> held;
  for (const std::string& c : contents)
    if (!c.ends_with(" |")) held.push_back(c);
  return held;
}

// Whether `after` holds the records of `before` in their places: the same,
// but one that is the record before less the line `lost`, or (holding
// nothing then) is left out.
bool InTheirPlaces(const std::vector<std::string>& before, const std::vector<std::string>& after,
                   const std::string& lost) {
  size_t i = 0;
  while (i < before.size() && i < after.size() && before[i] == after[i]) ++i;
  if (i == before.size()) return i == after.size();
  const auto rest = [&](size_t b, size_t a) {
    return std::equal(before.begin() + static_cast<std::ptrdiff_t>(b), before.end(),
                      after.begin() + static_cast<std::ptrdiff_t>(std::min(a, after.size())), after.end());
  };
  const std::string& damaged = before[i];
  return (i < after.size() && LessTheLine(damaged, after[i], lost) && rest(i + 1, i + 1)) ||
         (LessTheLine(damaged, damaged.substr(0, damaged.find(" |") + 2), lost) && rest(i + 1, i));
}

std::string Listed(const Contents& contents) {
  std::string text;
  for (const std::string& c : contents) text += "[" + plat::decodeCp932(c) + "]";
  return text.empty() ? "-" : text;
}

TEST(RecordFirstLineWalk, AValueLostIsLostInItsOwnRecordOnly) {
  const std::vector<WholeFixture> fixtures = testing_support::largestAndFullestWholeFixtures("/dev/shm");
  int variants = 0;
  std::set<std::string> programs;
  for (const WholeFixture& f : fixtures) {
    programs.insert(f.info.id);
    const std::vector<std::string> lines = linesOf(f.bytes);
    const std::vector<std::string> ordered = testing_support::recordContentsInOrderOf(linesOf(f.whole.sheet));
    const Contents before(ordered.begin(), ordered.end());
    for (const SheetBlock& b : RecordsToDamage(lines)) {
      ++variants;
      std::vector<std::string> changed = lines;
      changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(b.open + 1));
      const std::string bytes = testing_support::joinedLines(changed);
      const std::string lost = " " + std::string(sheet_lines::Trimmed(sheet_lines::WithoutLineEnd(lines[b.open + 1])));
      const std::string subject =
          std::string(f.info.id) + " without line " + std::to_string(b.open + 2) + " " + plat::decodeCp932(lost);
      const SheetRun cancelled = testing_support::startOnSheetAndCancel(*f.module, f.info, f.folder, bytes, "/dev/shm");
      EXPECT_TRUE(cancelled.sheet == bytes) << subject << ": Cancel changed the file";
      const SheetRun ok = testing_support::startOnSheetAndOk(*f.module, f.info, f.folder, bytes, "/dev/shm");
      if (!ok.closed) {
        // OK refused what it cannot write: it says why, and writes nothing.
        EXPECT_FALSE(ok.texts.empty()) << subject << ": OK refused without a word";
        EXPECT_TRUE(ok.sheet == bytes) << subject << ": OK refused, but wrote";
        continue;
      }
      const std::vector<std::string> written = testing_support::recordContentsInOrderOf(linesOf(ok.sheet));
      // Every record in its own place, the damaged one less its line.
      const bool inPlace = InTheirPlaces(HeldInOrder(ordered), HeldInOrder(written), lost);
      // Told: the damaged record less its line, wherever the writer orders
      // it, or a record the program could not keep; no record holds what
      // another one held.
      const Contents after(written.begin(), written.end());
      const Contents gone = Held(Without(before, after)), come = Held(Without(after, before));
      const std::string damaged = gone.size() == 1 ? *gone.begin() : std::string();
      const bool ownRecordOnly =
          (gone.empty() && come.empty()) ||
          (gone.size() == 1 && come.size() == 1 && LessTheLine(damaged, *come.begin(), lost)) ||
          (gone.size() == 1 && come.empty() && LessTheLine(damaged, damaged.substr(0, damaged.find(" |") + 2), lost));
      const bool told = !ok.texts.empty() && (ownRecordOnly || come.empty());
      EXPECT_TRUE(inPlace || told) << subject << ": " << (ok.texts.empty() ? "quiet" : "told " + ok.texts.front())
                                   << "; records before the damage " << Listed(gone) << "; after it " << Listed(come)
                                   << (gone.empty() && come.empty() ? " (moved)" : "");
      const SheetRun again = testing_support::startOnSheetAndOk(*f.module, f.info, f.folder, ok.sheet, "/dev/shm");
      EXPECT_TRUE(again.texts.empty()) << subject << ": what OK wrote is told when it is opened again";
      EXPECT_TRUE(again.sheet == ok.sheet)
          << subject << ": saved again, " << firstDifference(ok.sheet, again.sheet, "first", "second");
    }
  }
  EXPECT_EQ(programs.size(), testing_support::programFolderIds().size());
  EXPECT_GT(variants, 300);
  RecordProperty("variants", std::to_string(variants));
}

}  // namespace
