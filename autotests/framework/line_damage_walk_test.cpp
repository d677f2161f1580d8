// Every program, on its largest whole fixture sheet damaged inside one line
// as a hand edit damages it:
// - a value line broken in two by a line break typed inside its value, at
//   each byte of the value ("<mb>75" and ".10</mb>"; "<mb>" and
//   "75.10</mb>"; "<mb>75.10" and "</mb>");
// - a tag misspelt: a value line's element in both its tags
//   ("<mX>75.10</mX>"), in its opening tag alone or in its closing tag
//   alone, a block's opening line ("<測X>") or its closing line ("</測X>").
// The start-up tells the damage once, and OK writes what the plain OK writes
// on the sheet before the damage, byte for byte: the broken line joined
// back, a misspelt tag read as the tag the layout has in its place. Where a
// misspelt value line cannot be placed, it is left out as a line deleted is:
// OK writes what it writes on the sheet without that line. Either way the
// sheet written reopens quietly and a second OK writes the same bytes.
// A sample of each kind a program; with VEMTRA_WALK_ALL=1 every value line
// broken at every byte and every tag misspelt.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/cp932.h"
#include "support/sheet_walk.h"
#include "support/test_support.h"

using namespace vemtra;

namespace {

using testing_support::firstDifference;
using testing_support::linesOf;
using testing_support::SheetRun;
using testing_support::someValueLines;
using testing_support::ValueLine;
using testing_support::valueLinesIn;
using testing_support::WholeFixture;

constexpr size_t kValueLinesAProgram = 6;  // of each kind of damage, where the walk samples
constexpr size_t kBlocksAProgram = 4;

std::string WithoutLineEnd(std::string line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

// The bytes of a value where a line break is typed: its start, its end,
// its middle and right after the first byte of a double-byte character
// (every byte where the walk takes all).
std::set<size_t> BreakPoints(const std::string& value) {
  std::set<size_t> at{0, value.size() / 2, value.size()};
  if (testing_support::walkAll())
    for (size_t k = 0; k <= value.size(); ++k) at.insert(k);
  for (size_t k = 0; k < value.size(); ++k)
    if (static_cast<unsigned char>(value[k]) >= 0x81) {
      at.insert(k + 1);
      break;
    }
  return at;
}

// An element's name misspelt: its last character another (code page 932).
std::string Misspelt(const std::string& element) {
  std::string name = plat::decodeCp932(element);
  size_t last = name.size() - 1;
  while (last > 0 && (static_cast<unsigned char>(name[last]) & 0xC0) == 0x80) --last;
  name.replace(last, std::string::npos, name.substr(last) == "X" ? "Y" : "X");
  return plat::encodeCp932(name);
}

struct Variant {
  std::string what, bytes;
  // Where the damage may leave a value line out (a misspelt value line
  // the layout cannot place): the sheet with that line deleted.
  std::string without;
};

std::string Joined(std::vector<std::string> lines, size_t at, const std::vector<std::string>& instead) {
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), instead.begin(), instead.end());
  return testing_support::joinedLines(lines);
}

std::vector<Variant> BrokenValues(const WholeFixture& f) {
  const std::vector<std::string> lines = linesOf(f.bytes);
  std::vector<Variant> variants;
  for (const ValueLine& v : someValueLines(valueLinesIn(lines), kValueLinesAProgram)) {
    const std::string text = WithoutLineEnd(lines[v.at]);
    for (size_t k : BreakPoints(text.substr(v.valueAt, v.valueEnd - v.valueAt))) {
      const size_t cut = v.valueAt + k;
      variants.push_back({"line " + std::to_string(v.at + 1) + " broken after byte " + std::to_string(k) + " of " +
                              plat::decodeCp932(v.element),
                          Joined(lines, v.at, {text.substr(0, cut) + "\r\n", text.substr(cut) + "\r\n"}),
                          {}});
    }
  }
  return variants;
}

std::vector<Variant> MisspeltTags(const WholeFixture& f) {
  const std::vector<std::string> lines = linesOf(f.bytes);
  std::vector<Variant> variants;
  // Value lines: both tags, the opening one, the closing one in turn (each
  // of the three where the walk takes all).
  size_t turn = 0;
  for (const ValueLine& v : someValueLines(valueLinesIn(lines), kValueLinesAProgram)) {
    const std::string text = WithoutLineEnd(lines[v.at]);
    const std::string value = text.substr(v.valueAt, v.valueEnd - v.valueAt), wrong = Misspelt(v.element);
    const std::string without = Joined(lines, v.at, {});
    const std::string name = "line " + std::to_string(v.at + 1) + " " + plat::decodeCp932(v.element);
    const std::pair<std::string, std::string> kinds[] = {
        {"<" + wrong + ">" + value + "</" + wrong + ">", "renamed"},
        {"<" + wrong + ">" + value + "</" + v.element + ">", "opening tag misspelt"},
        {"<" + v.element + ">" + value + "</" + wrong + ">", "closing tag misspelt"}};
    for (size_t k = 0; k < 3; ++k, ++turn)
      if (testing_support::walkAll() || turn % 3 == k % 3)
        variants.push_back({name + " " + kinds[k].second, Joined(lines, v.at, {kinds[k].first + "\r\n"}),
                            k == 0 ? without : std::string()});
    ++turn;
  }
  // Blocks: each kind's first (every block where the walk takes all), its
  // opening line and its closing line; the head block's, and the closing
  // root tag.
  std::vector<testing_support::SheetBlock> closed;
  for (const testing_support::SheetBlock& b : testing_support::blocksOf(lines))
    if (b.close) closed.push_back(b);
  const std::vector<testing_support::SheetBlock> blocks =
      testing_support::sampleOfEachKind(closed, testing_support::kindOf, testing_support::firstOne);
  std::vector<testing_support::SheetBlock> some = testing_support::sampleOf(blocks, kBlocksAProgram + 1);
  if (!testing_support::walkAll() && !blocks.empty() && some.front().open != blocks.front().open)
    some.insert(some.begin(), blocks.front());
  for (const testing_support::SheetBlock& b : some) {
    const std::string element = plat::decodeCp932(b.element);
    std::string opening = lines[b.open];
    opening.replace(1, b.element.size(), Misspelt(b.element));
    variants.push_back(
        {"line " + std::to_string(b.open + 1) + " <" + element + "> misspelt", Joined(lines, b.open, {opening}), {}});
    variants.push_back({"line " + std::to_string(b.close + 1) + " </" + element + "> misspelt",
                        Joined(lines, b.close, {"</" + Misspelt(b.element) + ">\r\n"}),
                        {}});
  }
  const std::string root = WithoutLineEnd(lines.back()).substr(2);
  variants.push_back({"closing root tag misspelt",
                      Joined(lines, lines.size() - 1, {"</" + Misspelt(root.substr(0, root.size() - 1)) + ">\r\n"}),
                      {}});
  return variants;
}

// What is wrong with what OK wrote on the variant; empty when nothing.
std::string Fault(const WholeFixture& f, const Variant& v, const SheetRun& run) {
  if (run.damageTold != 1) return "4049 told " + std::to_string(run.damageTold) + " times";
  if (run.texts.size() != 1) return "messages: " + std::to_string(run.texts.size());
  if (!run.closed) return "OK did not close";
  if (run.sheet == f.whole.sheet) return {};
  if (v.without.empty()) return firstDifference(f.whole.sheet, run.sheet, "OK before the damage", "OK after it");
  const SheetRun without = testing_support::startOnSheetAndOk(*f.module, f.info, f.folder, v.without, "/dev/shm");
  if (run.sheet != without.sheet)
    return firstDifference(without.sheet, run.sheet, "OK without the line", "OK with it misspelt");
  const SheetRun again = testing_support::startOnSheetAndOk(*f.module, f.info, f.folder, run.sheet, "/dev/shm");
  if (!again.texts.empty()) return "what OK wrote is told when it is opened again: " + again.texts.front();
  if (again.sheet != run.sheet) return "saved again: " + firstDifference(run.sheet, again.sheet, "first", "second");
  return {};
}

void Walk(std::vector<Variant> (*variantsOf)(const WholeFixture&), size_t least) {
  const auto start = std::chrono::steady_clock::now();
  const std::vector<WholeFixture> fixtures = testing_support::largestWholeFixtures("/dev/shm");
  size_t variants = 0, failed = 0;
  for (const WholeFixture& f : fixtures) {
    // What the damaged sheets' OK is to write reopens quietly.
    const SheetRun reopened =
        testing_support::startOnSheetAndOk(*f.module, f.info, f.folder, f.whole.sheet, "/dev/shm");
    EXPECT_TRUE(reopened.texts.empty() && reopened.sheet == f.whole.sheet)
        << f.info.id << ": the plain OK's sheet is told or changed when it is opened again";
    for (const Variant& v : variantsOf(f)) {
      ++variants;
      const SheetRun run = testing_support::startOnSheetAndOk(*f.module, f.info, f.folder, v.bytes, "/dev/shm");
      const std::string fault = Fault(f, v, run);
      failed += fault.empty() ? 0 : 1;
      EXPECT_TRUE(fault.empty()) << f.info.id << ", " << v.what << ": " << fault;
    }
  }
  EXPECT_EQ(fixtures.size(), testing_support::programFolderIds().size());
  EXPECT_GT(variants, least);
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ::testing::Test::RecordProperty("seconds", std::to_string(seconds));
  ::testing::Test::RecordProperty("variants", std::to_string(variants));
  ::testing::Test::RecordProperty("failed", std::to_string(failed));
}

TEST(BrokenValueWalk, AValueLineBrokenInTwoIsJoinedBackAndToldOnce) { Walk(BrokenValues, 600); }

TEST(MisspeltTagWalk, AMisspeltTagIsReadAsTheLayoutsAndToldOnce) { Walk(MisspeltTags, 600); }

}  // namespace
