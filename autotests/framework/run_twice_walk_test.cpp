// Every program, on its largest whole fixture sheet, with an item of a full
// run of places written twice in a row (a record's stage block, a reading's
// gauge block, a form's sample column, a specimen's measured diameter): the
// start-up tells 4049 once, Cancel leaves the file byte for byte, and OK
// writes what it writes on the sheet before the damage, byte for byte: the
// twin is left out, the first standing, and no later item loses its place.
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
#include "support/sheet_walk.h"
#include "support/test_support.h"

using namespace vemtra;

namespace {

using testing_support::firstDifference;
using testing_support::linesOf;
using testing_support::SheetRun;
using testing_support::WholeFixture;

// An item of a block's own level: a value line, or a block from its
// opening line to its closing line.
struct Item {
  std::string element;
  bool block = false;
  size_t from = 0, to = 0;  // lines [from, to)
};

bool HoldsValue(const std::vector<std::string>& lines, const Item& item) {
  for (size_t i = item.from; i < item.to; ++i)
    if (LineTagOf(lines[i]).kind == LineTag::Kind::Value && !TextBetween(lines[i], ">", "<").empty()) return true;
  return false;
}

// Of each kind of full run (the blocks around it, its element), the first
// item holding a value: the runs whose places the block of the sheet fills.
class FullRuns {
public:
  FullRuns(const std::vector<std::string>& lines, const RecordPlaces& places) : lines_(lines), places_(places) {
    Block("", "", 0);
  }
  const std::vector<Item>& Found() const { return found_; }

private:
  size_t Block(const std::string& element, const std::string& path, size_t at) {
    std::vector<Item> items;
    size_t i = at;
    while (i < lines_.size()) {
      const LineTag tag = LineTagOf(lines_[i]);
      if (tag.kind == LineTag::Kind::Closing && !element.empty() && tag.element == element) break;
      Item item{std::string(tag.element), tag.kind == LineTag::Kind::Opening, i};
      if (item.block) {
        i = Block(item.element, path + element + "/", i + 1);
        if (i < lines_.size()) ++i;
      } else {
        ++i;
        if (tag.kind != LineTag::Kind::Value) continue;
      }
      item.to = i;
      items.push_back(item);
    }
    const BlockPlaces* places = element.empty() ? nullptr : places_.Of(element);
    if (!places) return i;
    std::map<std::pair<std::string, bool>, int> held;
    for (const Item& item : items) ++held[{item.element, item.block}];
    for (const Item& item : items) {
      const LinePlace* place = places->Of(item.element);
      const int room = !place ? 0 : item.block ? place->blocks : place->values;
      if (room < 2 || held[{item.element, item.block}] != room || !HoldsValue(lines_, item)) continue;
      if (item.block && TextBetween(lines_[item.from], "<", ">").find(' ') != std::string::npos) continue;
      if (seen_.insert(path + element + "/" + item.element).second) found_.push_back(item);
    }
    return i;
  }

  const std::vector<std::string>& lines_;
  const RecordPlaces& places_;
  std::set<std::string> seen_;
  std::vector<Item> found_;
};

TEST(RunTwiceWalk, AnItemOfAFullRunWrittenTwiceIsToldAndLeftOut) {
  const std::vector<WholeFixture> fixtures = testing_support::largestWholeFixtures("/dev/shm");
  std::set<std::string> programs;
  for (const WholeFixture& f : fixtures) {
    const SheetLayout* layout = SheetLayoutOf(f.info.id);
    if (!layout) continue;
    const std::vector<std::string> lines = linesOf(f.bytes);
    const FullRuns runs(lines, layout->Places());
    for (const Item& item : runs.Found()) {
      std::vector<std::string> changed = lines;
      changed.insert(changed.begin() + static_cast<std::ptrdiff_t>(item.to),
                     lines.begin() + static_cast<std::ptrdiff_t>(item.from),
                     lines.begin() + static_cast<std::ptrdiff_t>(item.to));
      const std::string bytes = testing_support::joinedLines(changed);
      const std::string subject = std::string(f.info.id) + ", lines " + std::to_string(item.from + 1) + " to " +
                                  std::to_string(item.to) + " twice";
      programs.insert(f.info.id);
      const SheetRun ok = testing_support::startOnSheetAndOk(*f.module, f.info, f.folder, bytes, "/dev/shm");
      EXPECT_EQ(ok.damageTold, 1) << subject;
      EXPECT_EQ(ok.texts.size(), 1u) << subject;
      EXPECT_TRUE(ok.sheet == f.whole.sheet)
          << subject << ": " << firstDifference(f.whole.sheet, ok.sheet, "OK before the damage", "OK after it");
      const SheetRun cancel = testing_support::startOnSheetAndOk(
          *f.module, f.info, f.folder, bytes, "/dev/shm",
          [](CDataSheetApp& app, plat::HeadlessBackend&) { testing_support::pressFormCancel(app); });
      EXPECT_TRUE(cancel.sheet == bytes) << subject << ": Cancel changed the file";
      EXPECT_EQ(cancel.texts.size(), 1u) << subject << ": Cancel asked";
    }
  }
  // The programs whose records have fixed places are among them.
  for (const char* id : {"Wsolc", "Igols", "Phelc", "Fncnt", "Flcon", "Wtden", "Crctr", "Tpsnd", "Lbprm", "Rigau",
                         "Lgtst", "Rkprm", "Pltld"})
    EXPECT_TRUE(programs.contains(id)) << id << " has no full run walked";
}

}  // namespace
