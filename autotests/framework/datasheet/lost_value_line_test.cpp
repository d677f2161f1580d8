// A value line deleted from a record: where the record lacks that one line
// of those the writer always writes there, it is written back empty in its
// place, without a word, and no other value moves; where it lacks more, or
// the line is one the record may lack, the record stays as it is.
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

}  // namespace
