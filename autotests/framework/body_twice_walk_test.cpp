// Every program, on its fullest whole fixture sheet, with the sheet's body
// (the head block "<試験情報>" ... "</試験情報>") pasted again right after
// itself, as a careless copy of a sheet pastes it: a copy that repeats the
// body line for line, one that lost a value line, and one with a value
// changed. The copy is told once (4049) and left out: OK writes what it
// writes on the sheet before the damage, byte for byte (one head block,
// balanced), and the written sheet reopens quietly and saves as the same
// bytes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/datasheet/sheet_lines.h"
#include "support/sheet_walk.h"
#include "support/test_support.h"

using namespace vemtra;

namespace {

using testing_support::firstDifference;
using testing_support::linesOf;
using testing_support::SheetBlock;
using testing_support::SheetRun;
using testing_support::WholeFixture;

// The head block: the first block of the sheet.
SheetBlock HeadBlock(const std::vector<std::string>& lines) {
  const std::vector<SheetBlock> blocks = testing_support::blocksOf(lines);
  return blocks.empty() ? SheetBlock{} : blocks.front();
}

// `lines` with the head block's lines pasted after its closing line, as
// `change` leaves the copy.
std::vector<std::string> BodyPasted(const std::vector<std::string>& lines, const SheetBlock& head,
                                    const std::function<void(std::vector<std::string>&)>& change = {}) {
  std::vector<std::string> copy(lines.begin() + static_cast<std::ptrdiff_t>(head.open),
                                lines.begin() + static_cast<std::ptrdiff_t>(head.close + 1));
  if (change) change(copy);
  std::vector<std::string> changed = lines;
  changed.insert(changed.begin() + static_cast<std::ptrdiff_t>(head.close + 1), copy.begin(), copy.end());
  return changed;
}

// The last line of a block's lines that holds a value (npos: none).
size_t LastValueLine(const std::vector<std::string>& lines) {
  for (size_t i = lines.size(); i-- > 0;)
    if (sheet_lines::LineHoldsValue(lines[i])) return i;
  return std::string::npos;
}

// The copy without its last value line: it holds nothing the body does not.
void LastValueLost(std::vector<std::string>& copy) {
  if (const size_t at = LastValueLine(copy); at != std::string::npos)
    copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(at));
}

// The copy with its last value changed ("0", or "1" where it was "0").
void LastValueChanged(std::vector<std::string>& copy) {
  const size_t at = LastValueLine(copy);
  if (at == std::string::npos) return;
  std::string& line = copy[at];
  const size_t open = line.find('>') + 1, close = line.find('<', open);
  line.replace(open, close - open, line.substr(open, close - open) == "0" ? "1" : "0");
}

TEST(BodyTwiceWalk, ABodyPastedAfterItselfIsToldOnceAndLeftOut) {
  const std::vector<WholeFixture> fixtures = testing_support::fullestWholeFixtures("/dev/shm");
  ASSERT_EQ(fixtures.size(), testing_support::programFolderIds().size());
  const struct {
    const char* name;
    std::function<void(std::vector<std::string>&)> change;
  } copies[] = {{"its body pasted twice", {}},
                {"its body pasted twice, the copy's last value line lost", LastValueLost},
                {"its body pasted twice, the copy's last value changed", LastValueChanged}};
  for (const WholeFixture& f : fixtures) {
    const std::vector<std::string> lines = linesOf(f.bytes);
    const SheetBlock head = HeadBlock(lines);
    ASSERT_TRUE(head.close) << f.info.id;
    for (const auto& copy : copies) {
      const std::string subject = std::string(f.info.id) + ", " + copy.name;
      const std::string bytes = testing_support::joinedLines(BodyPasted(lines, head, copy.change));
      const SheetRun ok = testing_support::startOnSheetAndOk(*f.module, f.info, f.folder, bytes, "/dev/shm");
      EXPECT_TRUE(ok.closed) << subject;
      EXPECT_EQ(ok.damageTold, 1) << subject;
      EXPECT_EQ(ok.texts.size(), 1u) << subject;
      EXPECT_TRUE(ok.sheet == f.whole.sheet)
          << subject << ": " << firstDifference(f.whole.sheet, ok.sheet, "OK before the damage", "OK after it");
      const SheetRun again = testing_support::startOnSheetAndOk(*f.module, f.info, f.folder, ok.sheet, "/dev/shm");
      EXPECT_TRUE(again.texts.empty()) << subject << ": what OK wrote is told when it is opened again";
      EXPECT_TRUE(again.sheet == ok.sheet)
          << subject << ": saved again, " << firstDifference(ok.sheet, again.sheet, "first", "second");
    }
  }
}


}  // namespace
