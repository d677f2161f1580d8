// A line that is not a whole line of the sheet (cut inside, its line end
// lost so that the next line goes on on it, text of no element) is damage,
// and the readers never take it as it stands: a value is kept only where
// its own closing tag had begun, the line glued on after it is taken as a
// line of its own, and what is no line of the sheet is left out. A tag's
// attributes are read by its element. The launcher's lines in front of a
// sheet that lost its first line give nothing, and a sheet cut right after
// its head is told.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/datasheet/sheet_layout.h"
#include "framework/datasheet/sheet_mend.h"
#include "platform/text/cp932.h"
#include "support/small_sheet.h"

using namespace vemtra;

namespace {

using Lines = std::vector<std::string>;

const Lines& kSheet = testing_support::kSmallSheet;

std::string Bytes(const Lines& lines, size_t cut = 0) { return testing_support::SheetBytes(lines, "\r\n", cut); }

// The sheet with lines [from, to) replaced by `with`.
Lines Spliced(size_t from, size_t to, const Lines& with) {
  Lines lines(kSheet.begin(), kSheet.begin() + static_cast<std::ptrdiff_t>(from));
  lines.insert(lines.end(), with.begin(), with.end());
  lines.insert(lines.end(), kSheet.begin() + static_cast<std::ptrdiff_t>(to), kSheet.end());
  return lines;
}

Lines First(size_t count) { return Lines(kSheet.begin(), kSheet.begin() + static_cast<std::ptrdiff_t>(count)); }

Lines Mended(const SheetStructure& sheet) {
  Lines lines;
  for (const std::string_view line : sheet.lines) {
    EXPECT_TRUE(line.ends_with("\r\n")) << plat::decodeCp932(line);
    lines.push_back(plat::decodeCp932(line.substr(0, line.size() - 2)));
  }
  return lines;
}

constexpr auto kCut = SheetDamage::CutShort;

TEST(BrokenLine, IsToldAndNeverTakenAsItStands) {
  // Lines 3 and 4 of the sheet are "<k>A</k>" and "<v>1</v>", 8 and 9
  // "<v>あい</v>" and "</s>".
  struct Case {
    const char* name;
    Lines damaged;
    Lines mended;
    std::optional<SheetDamage> damage = kCut;
    size_t cut = 0;  // bytes cut off the end
  } cases[] = {
      // A value cut and glued to the next line: nothing shows where it
      // ended, so it is written empty; the next line is taken whole.
      {"value glued to a closing line", Spliced(8, 10, {"<v>あ</s>"}), Spliced(8, 9, {"<v></v>"})},
      {"value glued to a value line", Spliced(3, 5, {"<k><v>1</v>"}), Spliced(3, 4, {"<k></k>"})},
      {"value glued to an opening line", Spliced(1, 3, {"<h>上<s>"}), Spliced(1, 2, {"<h></h>"})},
      // The line end lost inside the closing tag: the value ends where its
      // closing tag began (the line was cut in it), and is kept.
      {"closing tag lost its name", Spliced(3, 5, {"<k>A</<v>1</v>"}), kSheet},
      {"closing tag lost its >", Spliced(3, 5, {"<k>A</k<v>1</v>"}), kSheet},
      {"closing tag kept its < alone", Spliced(3, 5, {"<k>A<<v>1</v>"}), kSheet},
      {"closing tag lost its >, before a closing line", Spliced(8, 10, {"<v>あい</v</s>"}), kSheet},
      // A closing tag cut with its line end kept: the same (as the sheet's
      // last line "<h>2.0</h" gives "<h>2.0</h>").
      {"closing tag cut, line end kept", Spliced(8, 9, {"<v>あい</v"}), kSheet},
      {"closing tag cut to its <, line end kept", Spliced(3, 4, {"<k>A<"}), kSheet},
      // A whole line, and the line after it on the same line.
      {"line end lost after a value line", Spliced(3, 5, {"<k>A</k><v>1</v>"}), kSheet},
      {"line end lost before a closing line", Spliced(4, 6, {"<v>1</v></s>"}), kSheet},
      {"line end lost after a closing line", Spliced(5, 7, {"</s><s>"}), kSheet},
      {"line end lost after an opening line", Spliced(2, 4, {"<s><k>A</k>"}), kSheet},
      // Cut inside its opening tag and glued: nothing names its element.
      {"cut inside the tag and glued", Spliced(4, 6, {"<v</s>"}), Spliced(4, 5, {})},
      // A closing line cut: left out, and the block closed where the sheet
      // shows it ended.
      {"closing line cut, line end kept", Spliced(5, 6, {"</s"}), kSheet},
      // Text of no element, alone or before a line's tag.
      {"a line of text", Spliced(4, 4, {"迷い"}), kSheet},
      {"text before a tag", Spliced(4, 5, {"迷い<v>1</v>"}), kSheet},
      {"blanks around a line are no damage", Spliced(4, 5, {"  <v>1</v>\t"}), Spliced(4, 5, {"  <v>1</v>\t"}),
       std::nullopt},
      // A line break typed into a value: no value runs over several lines,
      // the lines are joined back; one whose last line never comes was cut.
      {"value broken in two", Spliced(8, 9, {"<v>あ", "い</v>"}), kSheet},
      {"value broken right after its opening tag", Spliced(3, 4, {"<k>", "A</k>"}), kSheet},
      {"value broken right before its closing tag", Spliced(3, 4, {"<k>A", "</k>"}), kSheet},
      {"value broken inside a character", {}, kSheet},
      {"value broken three times", Spliced(3, 4, {"<k>A", "B", "", "C</k>"}), Spliced(3, 4, {"<k>ABC</k>"})},
      {"value of several lines never closed", Spliced(3, 4, {"<k>A", "B"}), Spliced(3, 4, {"<k></k>"})},
      // An element no line holds a value of: "<x>" is a block's opening
      // line, and the text after it no line of the sheet.
      {"block's opening line before text", Spliced(3, 4, {"<x>", "A</x>"}), Spliced(3, 4, {"<x>", "</x>"})},
      // The sheet's last line: the same rules, and "<h>" of an element that
      // holds values is a value line.
      {"comment glued to the root's closing line", Spliced(14, 16, {"<コメント>c</試験データシート情報>"}),
       Spliced(14, 16, {"<コメント></コメント>", "</試験データシート情報>"})},
      // Cut right after "</試験情報>": every sheet ends with the comment and
      // the root's closing line, so the sheet was cut; without the root's
      // closing line alone nothing is lost.
      {"cut after the head", First(14), First(14)},
      {"cut after the head, no line end", First(14), First(14), kCut, 2},
      {"without the root's closing line", First(15), First(15), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = Bytes(c.damaged, c.cut);
    if (c.damaged.empty()) {  // a line break between the two bytes of "あ"
      bytes = Bytes(kSheet);
      bytes.insert(bytes.find(plat::encodeCp932("あ")) + 1, "\r\n");
    }
    const SheetStructure sheet = ReadSheetStructure(bytes);
    EXPECT_EQ(Mended(sheet), c.mended);
    EXPECT_EQ(sheet.damage, c.damage);
  }
}

// A tag's attributes: those of an opening tag, of a block's line or of a
// value line, are a newer writer's, read quietly, the value kept, and the
// line written as the program writes it; they end at the first ">"
// outside quotes. A closing tag carries nothing after its name: something
// there is damage, told, and the line is its block's closing line all the
// same (blanks alone are none).
TEST(BrokenLine, ATagsAttributesAreReadByTheTagsElement) {
  static const SheetLayout layout(
      LayoutLines({{"<試験情報>", "<h>%s</h>", "<s>", "<k>%s</k>", "<v>%s</v>", "</s>", "<グラフ DTD_version=\"04\">",
                    "<n>%s</n>", "</グラフ>", "</試験情報>", "<コメント>%s</コメント>", "</試験データシート情報>"}}));
  // Lines 0 and 13 are the head's opening and closing lines, 2 and 5 a
  // record's, 4 "<v>1</v>", 10 the graph entry's line, 14 the comment.
  struct Case {
    const char* name;
    Lines damaged;
    Lines mended = kSheet;
    std::optional<SheetDamage> damage = std::nullopt;
  } cases[] = {
      {"a \">\" quoted on the head's line", Spliced(0, 1, {"<試験情報 note=\"a>b\">"})},
      {"a \">\" and a \"<\" quoted on a record's line", Spliced(2, 3, {"<s a=\"x>y\" b='<'>"})},
      {"a \">\" quoted on a graph entry's line", Spliced(10, 11, {"<グラフ DTD_version=\"0>4\">"})},
      {"an attribute on a value line", Spliced(4, 5, {"<v unit=\"%\">1</v>"})},
      {"a \">\" quoted on a value line", Spliced(4, 5, {"  <v a=\"1>2\">1</v>"}), Spliced(4, 5, {"  <v>1</v>"})},
      {"an attribute on the comment", Spliced(14, 15, {"<コメント lang=\"ja\">c</コメント>"})},
      {"something after a record's closing tag's name", Spliced(5, 6, {"</s x>"}), kSheet, kCut},
      {"an attribute on the head's closing tag", Spliced(13, 14, {"</試験情報 x=\"1\">"}), kSheet, kCut},
      {"a blank after a closing tag's name", Spliced(5, 6, {"</s >"}), Spliced(5, 6, {"</s >"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = Bytes(c.damaged);
    const SheetStructure sheet = ReadSheetStructure(bytes, [] { return &layout; });
    EXPECT_EQ(Mended(sheet), c.mended);
    EXPECT_EQ(sheet.damage, c.damage);
  }
}

// A "<" in a value that its own closing tag ends is the value's (a writer
// that does not escape, a hand edit): the line is whole, no damage, also
// where the value begins or ends with it or the opening tag carries
// attributes. A tag of another line within it is still two lines glued,
// and a line without its closing tag is still damage: its value is kept
// where that tag had begun, a "<" before it included, and a value broken
// by a line break typed into it is joined back.
TEST(BrokenLine, ABareLtInAValueIsTheValues) {
  struct Case {
    const char* name;
    Lines damaged;
    Lines mended;
    std::optional<SheetDamage> damage = std::nullopt;
  } cases[] = {
      {"inside", Spliced(4, 5, {"<v>1<2</v>"}), Spliced(4, 5, {"<v>1<2</v>"})},
      {"first", Spliced(4, 5, {"<v><2</v>"}), Spliced(4, 5, {"<v><2</v>"})},
      {"last", Spliced(8, 9, {"<v>あい<</v>"}), Spliced(8, 9, {"<v>あい<</v>"})},
      {"with a \">\"", Spliced(14, 15, {"<コメント>x>y 1<2</コメント>"}), Spliced(14, 15, {"<コメント>x>y 1<2</コメント>"})},
      {"before a \"/\"", Spliced(3, 4, {"<k>a</b</k>"}), Spliced(3, 4, {"<k>a</b</k>"})},
      {"after an attribute", Spliced(4, 5, {"<v unit=\"%\">1<2</v>"}), Spliced(4, 5, {"<v>1<2</v>"})},
      {"the same element's line glued on", Spliced(4, 5, {"<v>1</v><v>2</v>"}),
       Spliced(4, 5, {"<v>1</v>", "<v>2</v>"}), SheetDamage::CutShort},
      {"a closing line glued on", Spliced(4, 6, {"<v>1</s></v>"}), Spliced(4, 6, {"<v></v>", "</s>"}),
       SheetDamage::CutShort},
      {"no closing tag", Spliced(4, 5, {"<v>1<2"}), Spliced(4, 5, {"<v></v>"}), SheetDamage::CutShort},
      {"closing tag cut, line end kept", Spliced(4, 5, {"<v>1<2</v"}), Spliced(4, 5, {"<v>1<2</v>"}),
       SheetDamage::CutShort},
      {"closing tag lost its name, the next line glued on", Spliced(3, 5, {"<k>A<B</<v>1</v>"}),
       Spliced(3, 4, {"<k>A<B</k>"}), SheetDamage::CutShort},
      {"broken after it", Spliced(4, 5, {"<v>1<", "2</v>"}), Spliced(4, 5, {"<v>1<2</v>"}), SheetDamage::CutShort},
      {"broken before it", Spliced(4, 5, {"<v>1", "<2</v>"}), Spliced(4, 5, {"<v>1<2</v>"}), SheetDamage::CutShort},
      {"cut and the same element's line glued on", Spliced(4, 5, {"<v>1<v>2</v"}),
       Spliced(4, 5, {"<v></v>", "<v>2</v>"}), SheetDamage::CutShort},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = Bytes(c.damaged);
    const SheetStructure sheet = ReadSheetStructure(bytes);
    EXPECT_EQ(Mended(sheet), c.mended);
    EXPECT_EQ(sheet.damage, c.damage);
  }
}

// A sheet the launcher completed (the XML declaration and the root's
// opening tag in front) whose "<試験情報>" was lost: the readers take it as
// they take the same sheet without the launcher's lines.
TEST(BrokenLine, TheLaunchersLinesInFrontOfASheetWithoutItsFirstLineGiveNothing) {
  const Lines withoutFirst(kSheet.begin() + 1, kSheet.end());
  const std::string front =
      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n" + plat::encodeCp932("<試験データシート情報>\r\n");
  const std::string completedBytes = front + Bytes(withoutFirst), plainBytes = Bytes(withoutFirst);
  const SheetStructure completed = ReadSheetStructure(completedBytes);
  const SheetStructure plain = ReadSheetStructure(plainBytes);
  EXPECT_EQ(Mended(completed), withoutFirst);
  EXPECT_EQ(completed.damage, plain.damage);
}

// A file that is no sheet (an instrument's export file) keeps its lines.
TEST(BrokenLine, AFileThatIsNoSheetKeepsItsLines) {
  const Lines exported = {"$$_PDCKRAMO", "$$A", "9,9,9,9", "ignored,line"};
  const std::string bytes = Bytes(exported);
  const SheetStructure sheet = ReadSheetStructure(bytes);
  EXPECT_EQ(Mended(sheet), exported);
  EXPECT_EQ(sheet.damage, std::nullopt);
}

}  // namespace
