// A value line deleted from a record: where the record lacks that one line
// of those the writer always writes there, it is written back empty in its
// place, without a word, and no other value moves; where it lacks more, or
// the line is one the record may lack, the record stays as it is. A
// record's key line, or a line of a run the writer writes whole, lost is
// told as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "framework/datasheet/sheet_layout.h"
#include "framework/datasheet/sheet_mend.h"
#include "support/small_sheet.h"

using namespace vemtra;

namespace {

using Lines = std::vector<std::string>;

using testing_support::RecordSheetLayout;
using testing_support::SheetBytes;
const Lines& kTwo = testing_support::kRecordSheet;

// `lines` without those at `lost` (indices, highest first).
Lines Without(Lines lines, std::initializer_list<size_t> lost) {
  for (const size_t at : lost) lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
  return lines;
}

Lines Read(const Lines& lines, const SheetLayout& layout, std::optional<SheetDamage>& damage) {
  const std::string bytes = SheetBytes(lines);
  const SheetStructure sheet = ReadSheetStructure(bytes, [&layout] { return &layout; });
  damage = sheet.damage;
  return testing_support::SheetLinesOf(sheet);
}

TEST(LostValueLine, IsWrittenBackEmptyInItsPlace) {
  const struct {
    const char* name;
    Lines sheet;
    Lines read;
  } cases[] = {
      {"a record's first line", Without(kTwo, {11}), Without(kTwo, {})},
      {"a record's last line", Without(kTwo, {8}), Without(kTwo, {})},
      {"a block's line inside a record", Without(kTwo, {5}), Without(kTwo, {})},
      {"a line in each of two records", Without(kTwo, {16, 3}), Without(kTwo, {})},
      {"two lines of one record", Without(kTwo, {8, 3}), Without(kTwo, {8, 3})},
      {"a record's only lines but one, a block's", Without(kTwo, {16, 11}), Without(kTwo, {16, 11})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<SheetDamage> damage;
    Lines expected = c.read;
    // The lines lost, written back empty.
    for (std::string& line : expected)
      if (std::find(c.sheet.begin(), c.sheet.end(), line) == c.sheet.end() && line.find("</") != std::string::npos &&
          line.find('>') + 1 != line.find("</"))
        line = line.substr(0, line.find('>') + 1) + line.substr(line.find("</"));
    EXPECT_EQ(Read(c.sheet, RecordSheetLayout(), damage), expected);
    EXPECT_FALSE(damage);
  }
}

TEST(LostValueLine, AnOptionalLineIsNotWrittenBack) {
  const SheetLayout layout(
      LayoutLines({{"<試験情報>", "<d>%s</d>", "<r>", "<a>%s</a>", "<t>", "<u>%s</u>", "<w>%s</w>", "</t>", "<v>%s</v>",
                    "</r>", "</試験情報>", "<コメント>%s</コメント>", "</試験データシート情報>"}}),
      {}, {{"r", "v"}});
  std::optional<SheetDamage> damage;
  const Lines sheet = Without(kTwo, {8});
  EXPECT_EQ(Read(sheet, layout, damage), sheet);
  EXPECT_FALSE(damage);
}

// (Line `at`'s value emptied.)
Lines Emptied(Lines lines, size_t at) {
  std::string& line = lines[at];
  line = line.substr(0, line.find('>') + 1) + line.substr(line.find("</"));
  return lines;
}

TEST(LostValueLine, AKeyLineOrALineOfARunWrittenWholeIsTold) {
  const Lines layoutLines = {"<試験情報>",
                             "<d>%s</d>",
                             "<r>",
                             "<a>%s</a>",
                             "<t>",
                             "<u>%s</u>",
                             "<w>%s</w>",
                             "</t>",
                             "<v>%s</v>",
                             "</r>",
                             "</試験情報>",
                             "<コメント>%s</コメント>",
                             "</試験データシート情報>"};
  // The records ordered by a (their first line), or by v (their last).
  const SheetLayout byA(LayoutLines({layoutLines}), {}, {}, {{"r", "a"}});
  const SheetLayout byV(LayoutLines({layoutLines}), {}, {}, {{"r", "v"}});
  // Records of a value e and a run of three widths f the writer writes whole.
  const SheetLayout runs(LayoutLines({{"<試験情報>", "<r>", "<e>%s</e>", "<f>%s</f>", "<f>%s</f>", "<f>%s</f>", "</r>",
                                       "</試験情報>", "<コメント>%s</コメント>", "</試験データシート情報>"}}));
  const Lines widths = {"<試験情報>",
                        "<r>",
                        "<e>1</e>",
                        "<f>5</f>",
                        "<f>6</f>",
                        "<f>7</f>",
                        "</r>",
                        "</試験情報>",
                        "<コメント>c</コメント>",
                        "</試験データシート情報>"};
  // (The widths after the one lost take the fields before; the last comes
  // back empty.)
  Lines widthLost = Without(widths, {3});
  widthLost.insert(widthLost.begin() + 5, "<f></f>");
  const struct {
    const char* name;
    const SheetLayout& layout;
    Lines sheet;
    Lines read;
    bool told;
  } cases[] = {
      {"a record's key, its first line", byA, Without(kTwo, {11}), Emptied(kTwo, 11), true},
      {"a record's key, its last line", byV, Without(kTwo, {16}), Emptied(kTwo, 16), true},
      {"a line no record is ordered by", byA, Without(kTwo, {16}), Emptied(kTwo, 16), false},
      {"a key and another line", byA, Without(kTwo, {16, 11}), Without(kTwo, {16, 11}), true},
      {"a line of a run written whole", runs, Without(widths, {3}), widthLost, true},
      {"a run as the writer writes it", runs, widths, widths, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<SheetDamage> damage;
    EXPECT_EQ(Read(c.sheet, c.layout, damage), c.read);
    EXPECT_EQ(damage, c.told ? std::optional(SheetDamage::LineMissing) : std::nullopt);
  }
}

}  // namespace
