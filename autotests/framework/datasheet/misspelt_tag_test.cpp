// A tag misspelt by a hand edit, and a value line broken by a line break
// typed into its value, read by the layout of the sheet the program writes:
// a value line whose two tags disagree is the line of the element the
// layout knows; a value line of an element the layout knows nowhere takes
// the place of the one element its record lacks there, else is left out; a
// block's misspelt opening line is the block the layout has in its place;
// a broken value line is joined back. Each is told once, and the readers
// take the sheet as it was before the damage.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/datasheet/sheet_mend.h"
#include "support/small_sheet.h"

using namespace vemtra;

namespace {

using Lines = std::vector<std::string>;
const Lines& kTwo = testing_support::kRecordSheet;

// The sheet with line `at` replaced by `with`.
Lines Replaced(size_t at, const Lines& with) {
  Lines lines = kTwo;
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), with.begin(), with.end());
  return lines;
}

Lines Without(size_t at, Lines lines) {
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
  return lines;
}

TEST(MisspeltTag, IsReadAsTheLayoutsTagAndToldOnce) {
  constexpr auto kLine = SheetDamage::CutShort;
  constexpr auto kPlace = SheetDamage::LineOutOfPlace;
  constexpr auto kBlocks = SheetDamage::BlockReopened;
  const struct {
    const char* name;
    Lines damaged;
    Lines mended;
    std::optional<SheetDamage> damage;
  } cases[] = {
      // A value line's tags.
      {"both tags of a record's value", Replaced(3, {"<aX>1</aX>"}), kTwo, kPlace},
      {"both tags of a block's last value", Replaced(14, {"<wX>d</wX>"}), kTwo, kPlace},
      {"both tags of the head's value", Replaced(1, {"<dX>H</dX>"}), kTwo, kPlace},
      {"both tags of the comment", Replaced(19, {"<コメX>c</コメX>"}), kTwo, kPlace},
      {"an empty element", Replaced(16, {"<vX/>"}), Replaced(16, {"<v/>"}), kPlace},
      {"its opening tag", Replaced(8, {"<vX>x</v>"}), kTwo, kLine},
      {"its closing tag", Replaced(8, {"<v>x</vX>"}), kTwo, kLine},
      // A "<" in the value is the value's.
      {"both tags, a \"<\" in the value", Replaced(3, {"<aX>1<2</aX>"}), Replaced(3, {"<a>1<2</a>"}), kPlace},
      {"its opening tag, a \"<\" in the value", Replaced(8, {"<vX>x<y</v>"}), Replaced(8, {"<v>x<y</v>"}), kLine},
      {"its closing tag, a \"<\" in the value", Replaced(8, {"<v>x<y</vX>"}), Replaced(8, {"<v>x<y</v>"}), kLine},
      // No one element missing at its place: left out.
      {"a line no record lacks", Replaced(3, {"<a>1</a>", "<z>1</z>"}), kTwo, kPlace},
      {"a line where two are missing", Without(8, Replaced(3, {"<z>1</z>"})), Without(3, Without(8, kTwo)), kPlace},
      // A block's opening line: the block the layout has there.
      {"a record's opening line", Replaced(10, {"<rX>"}), kTwo, kBlocks},
      {"an inner block's opening line", Replaced(4, {"<tX>"}), kTwo, kBlocks},
      {"the sheet's first line", Replaced(0, {"<試験情X>"}), kTwo, kLine},
      {"a record's closing line", Replaced(9, {"</rX>"}), kTwo, kBlocks},
      // A value line broken in two.
      {"a value broken after its opening tag", Replaced(1, {"<d>", "H</d>"}), kTwo, kLine},
      {"a value broken in the comment", Replaced(19, {"<コメント>", "c</コメント>"}), kTwo, kLine},
      {"a value with a \"<\" broken", Replaced(1, {"<d>H<", "I</d>"}), Replaced(1, {"<d>H<I</d>"}), kLine},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = testing_support::SheetBytes(c.damaged);
    const SheetStructure sheet = ReadSheetStructure(bytes, [] { return &testing_support::RecordSheetLayout(); });
    EXPECT_EQ(testing_support::SheetLinesOf(sheet), c.mended);
    EXPECT_EQ(sheet.damage, c.damage);
  }
}

}  // namespace
