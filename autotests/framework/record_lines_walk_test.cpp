// Every program, on its largest whole fixture sheet with a line doubled
// inside a record (the second time with the same value, or with another),
// or two neighbouring lines of a record swapped (two value lines, or a
// value line and a block's opening or closing line): the start-up tells
// 4049 once, Cancel leaves the file byte for byte, and OK writes what it
// writes on the sheet before the damage, byte for byte: the first of two
// lines stands, each swapped value is taken in its own field and block,
// and no value moves into another record. (Written so, the sheet reloads
// quietly.) A sample of each kind a program; with VEMTRA_WALK_ALL=1 every
// value line doubled and every pair of neighbouring lines swapped.
#include <gtest/gtest.h>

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
using testing_support::SheetRun;
using testing_support::WholeFixture;

constexpr size_t kVariantsOfEachKind = 10;  // a program

std::string Joined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& l : lines) bytes += l;
  return bytes;
}

// A value line of a record (a block inside "<試験情報>"), its value not
// empty: its index, the path of the blocks around it, its block's element
// and how many lines of its element that block holds.
struct RecordLine {
  size_t at;
  std::string kind;  // the blocks around it and its element
  std::string path;  // the blocks around it
  std::string block, element;
  int inBlock = 0;
};

std::vector<RecordLine> RecordValueLines(const std::vector<std::string>& lines) {
  std::vector<RecordLine> found;
  std::vector<std::pair<std::string, std::vector<size_t>>> open;  // a block, its lines in `found`
  for (size_t i = 0; i < lines.size(); ++i) {
    const LineTag tag = LineTagOf(lines[i]);
    if (tag.kind == LineTag::Kind::Opening) open.emplace_back(tag.element, std::vector<size_t>());
    if (tag.kind == LineTag::Kind::Closing && !open.empty() && open.back().first == tag.element) {
      for (size_t f : open.back().second)
        for (size_t g : open.back().second) found[f].inBlock += found[g].element == found[f].element ? 1 : 0;
      open.pop_back();
    }
    if (tag.kind != LineTag::Kind::Value || open.size() < 2 || TextBetween(lines[i], ">", "<").empty()) continue;
    std::string path;
    for (const auto& o : open) path += o.first + "/";
    open.back().second.push_back(found.size());
    found.push_back({i, path + std::string(tag.element), path, open.back().first, std::string(tag.element)});
  }
  return found;
}

// Where the program's layout holds a record line: null where it does not
// know it (a line it does not read).
const LinePlace* LaidOut(const WholeFixture& f, const RecordLine& line) {
  const SheetLayout* layout = SheetLayoutOf(f.info.id);
  const BlockPlaces* block = layout ? layout->Places().Of(line.block) : nullptr;
  return block ? block->Of(line.element) : nullptr;
}

// The pairs of neighbouring lines inside one record (a block inside
// "<試験情報>", its own opening and closing lines not taken) that are not
// both value lines, of two lines that differ in their element or kind: a
// value line with a block's opening or closing line beside it, two blocks'
// edges (every one where the walk takes all; else the value lines beside a
// block's edge).
std::vector<std::pair<size_t, size_t>> EdgePairs(const std::vector<std::string>& lines) {
  std::vector<size_t> record(lines.size(), 0);  // the opening line of the record around each line; 0: none
  std::vector<size_t> open;
  for (size_t i = 0; i < lines.size(); ++i) {
    const LineTag tag = LineTagOf(lines[i]);
    if (tag.kind == LineTag::Kind::Closing && !open.empty() && LineTagOf(lines[open.back()]).element == tag.element)
      open.pop_back();
    if (open.size() >= 2) record[i] = open[1];
    if (tag.kind == LineTag::Kind::Opening) open.push_back(i);
  }
  std::vector<std::pair<size_t, size_t>> pairs;
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    if (!record[i] || record[i] != record[i + 1]) continue;
    const LineTag a = LineTagOf(lines[i]), b = LineTagOf(lines[i + 1]);
    const bool aValue = a.kind == LineTag::Kind::Value || a.kind == LineTag::Kind::Empty;
    const bool bValue = b.kind == LineTag::Kind::Value || b.kind == LineTag::Kind::Empty;
    if (aValue == bValue && !testing_support::walkAll()) continue;
    if (aValue && bValue) continue;  // the swaps of value lines above
    if (a.kind == b.kind && a.element == b.element) continue;
    pairs.emplace_back(i, i + 1);
  }
  return pairs;
}

// A line's kind, for the variant's name: V a value line, O an opening
// line, C a closing line.
std::string KindOf(const std::string& line) {
  const LineTag tag = LineTagOf(line);
  return tag.kind == LineTag::Kind::Opening ? "O" : tag.kind == LineTag::Kind::Closing ? "C" : "V";
}

struct Variant {
  std::string what, bytes;
};

std::vector<Variant> VariantsOf(const WholeFixture& f) {
  const std::vector<std::string> lines = linesOf(f.bytes);
  const std::vector<RecordLine> values = RecordValueLines(lines);
  // Each kind of line (its element in the blocks around it) once; every
  // line where the walk takes all.
  std::vector<RecordLine> doubled;
  std::vector<std::pair<size_t, size_t>> swapped;
  std::set<std::string> seen, seenPairs;
  for (size_t v = 0; v < values.size(); ++v) {
    // One more than the block holds.
    const LinePlace* laid = LaidOut(f, values[v]);
    // (One more of a run of lines is beyond the room the reader tells.)
    const bool all = testing_support::walkAll();
    if (laid && laid->values == 1 && (seen.insert(values[v].kind).second || all)) doubled.push_back(values[v]);
    // The next line, a value line of another element in the same block,
    // placed after it.
    const LinePlace* next = v + 1 < values.size() ? LaidOut(f, values[v + 1]) : nullptr;
    if (laid && next && laid->place != LinePlace::kAnywhere && next->place > laid->place &&
        values[v + 1].at == values[v].at + 1 && values[v + 1].path == values[v].path &&
        (seenPairs.insert(values[v].kind + "|" + values[v + 1].kind).second || all))
      swapped.emplace_back(values[v].at, values[v + 1].at);
  }
  std::vector<Variant> variants;
  size_t n = 0;
  for (const RecordLine& line : testing_support::sampleOf(doubled, kVariantsOfEachKind)) {
    std::vector<std::string> changed = lines;
    std::string second = lines[line.at];
    const bool otherValue = n++ % 2 == 1;
    if (otherValue) second.insert(second.find('>') + 1, "9");
    changed.insert(changed.begin() + static_cast<std::ptrdiff_t>(line.at) + 1, second);
    variants.push_back({"line " + std::to_string(line.at + 1) + (otherValue ? " twice, another value" : " doubled"),
                        Joined(changed)});
  }
  std::vector<std::pair<size_t, size_t>> pairs = testing_support::sampleOf(swapped, kVariantsOfEachKind);
  for (const auto& pair : testing_support::sampleOf(EdgePairs(lines), kVariantsOfEachKind)) pairs.push_back(pair);
  for (const auto& [a, b] : pairs) {
    std::vector<std::string> changed = lines;
    std::swap(changed[a], changed[b]);
    variants.push_back({"lines " + std::to_string(a + 1) + " and " + std::to_string(b + 1) + " swapped (" +
                            KindOf(lines[a]) + KindOf(lines[b]) + ")",
                        Joined(changed)});
  }
  return variants;
}

TEST(RecordLinesWalk, ALineDoubledOrSwappedInARecordIsToldAndMovesNoValue) {
  const std::vector<WholeFixture> fixtures = testing_support::largestWholeFixtures("/dev/shm");
  int variants = 0;
  for (const WholeFixture& f : fixtures) {
    for (const Variant& v : VariantsOf(f)) {
      ++variants;
      const std::string subject = std::string(f.info.id) + ", " + v.what;
      const SheetRun ok = testing_support::startOnSheetAndOk(*f.module, f.info, f.folder, v.bytes, "/dev/shm");
      EXPECT_EQ(ok.damageTold, 1) << subject;
      EXPECT_EQ(ok.texts.size(), 1u) << subject;
      EXPECT_TRUE(ok.sheet == f.whole.sheet)
          << subject << ": " << firstDifference(f.whole.sheet, ok.sheet, "OK before the damage", "OK after it");
      const SheetRun cancel = testing_support::startOnSheetAndOk(
          *f.module, f.info, f.folder, v.bytes, "/dev/shm",
          [](CDataSheetApp& app, plat::HeadlessBackend&) { testing_support::pressFormCancel(app); });
      EXPECT_TRUE(cancel.sheet == v.bytes) << subject << ": Cancel changed the file";
      EXPECT_EQ(cancel.texts.size(), 1u) << subject << ": Cancel asked";
    }
  }
  EXPECT_EQ(fixtures.size(), testing_support::programFolderIds().size());
  EXPECT_GT(variants, 700);
  RecordProperty("variants", std::to_string(variants));
}

}  // namespace
