// A block that lost both its opening and its closing line gets them back
// around its lines, where the program's layout shows the one block that
// holds them: a record of a group (the first, a middle, the last, two in a
// row), a block inside a record, a block of its own kind; two records run
// together, the lines between them garbled, are split. Told once. Lines
// that two blocks there could hold are told and stay; a line swapped over
// a block's edge goes back over it; a graph entry's block gets its lines
// back, and a graph entry held flat (as its reader takes it) stays, quiet.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/datasheet/sheet_layout.h"
#include "framework/datasheet/sheet_mend.h"
#include "support/small_sheet.h"

using namespace vemtra;

namespace {

using Lines = std::vector<std::string>;

// A head value d, records r (a, a block t, v), a block s (p, q), a block x
// (p), a block m of a run of three g, a graph section whose entry e holds n.
const SheetLayout& Layout() {
  static const SheetLayout layout(LayoutLines({{"<試験情報>", "<d>%s</d>", "<r>", "<a>%s</a>", "<t>", "<u>%s</u>",
                                                "<w>%s</w>", "</t>", "<v>%s</v>", "</r>", "<s>", "<p>%s</p>",
                                                "<q>%s</q>", "</s>", "<x>", "<p>%s</p>", "</x>", "<m>", "<g>%s</g>",
                                                "<g>%s</g>", "<g>%s</g>", "</m>",
                                                "<グラフ DTD_version=\"04\">", "<e>", "<n>%s</n>", "</e>", "</グラフ>",
                                                "</試験情報>", "<コメント>%s</コメント>", "</試験データシート情報>"}}));
  return layout;
}

const Lines kWhole = {"<試験情報>", "<d>H</d>", "<r>",      "<a>1</a>",  "<t>",      "<u>a</u>", "<w>b</w>",
                      "</t>",       "<v>x</v>", "</r>",     "<r>",       "<a>2</a>", "<t>",      "<u>c</u>",
                      "<w>d</w>",   "</t>",     "<v>y</v>", "</r>",      "<r>",      "<a>3</a>", "<t>",
                      "<u>e</u>",   "<w>f</w>", "</t>",     "<v>z</v>",  "</r>",     "<s>",      "<p>P</p>",
                      "<q>Q</q>",   "</s>",     "<x>",      "<p>X</p>",  "</x>",     "<m>",      "<g>1</g>",
                      "<g>2</g>",   "<g>3</g>", "</m>",     "<グラフ DTD_version=\"04\">",
                      "<e>",        "<n>1</n>", "</e>",     "</グラフ>", "</試験情報>", "<コメント>c</コメント>",
                      "</試験データシート情報>"};

Lines Without(const Lines& lines, const std::set<size_t>& lost) {
  Lines out;
  for (size_t i = 0; i < lines.size(); ++i)
    if (!lost.contains(i)) out.push_back(lines[i]);
  return out;
}

SheetStructure Read(const Lines& lines) {
  const std::string bytes = testing_support::SheetBytes(lines);
  SheetStructure sheet = ReadSheetStructure(bytes, [] { return &Layout(); });
  // (The lines view the bytes: taken as text before they go.)
  for (std::string_view& line : sheet.lines) line = sheet.added.emplace_back(line);
  return sheet;
}

TEST(SheetLostBlockMend, TheBlockLinesArePutBackAroundTheBlocksLines) {
  const struct {
    const char* name;
    std::set<size_t> lost;
  } cases[] = {
      {"the first record's", {2, 9}},
      {"a middle record's", {10, 17}},
      {"the last record's", {18, 25}},
      {"two records' in a row", {10, 17, 18, 25}},
      {"a block's inside a record", {12, 15}},
      {"a block's whose value another block holds too", {30, 32}},
      {"a block's of two values", {26, 29}},
      {"a graph entry's block", {39, 41}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SheetStructure sheet = Read(Without(kWhole, c.lost));
    EXPECT_EQ(testing_support::SheetLinesOf(sheet), kWhole);
    EXPECT_EQ(sheet.damage, SheetDamage::LineOutOfPlace);
  }
}

// Garbled (NULs over them), the closing line of a record and the opening
// line of the next leave the two records run together: they are split
// where the second's first line begins it again.
TEST(SheetLostBlockMend, TwoRecordsRunTogetherAreSplitWhereTheSecondBegins) {
  const struct {
    const char* name;
    std::vector<size_t> garbled;
  } cases[] = {
      {"the first and the second record", {9, 10}},
      {"all three records", {9, 10, 17, 18}},
      {"the block inside a record, and the record after it", {15, 17, 18}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Lines lines = kWhole;
    for (const size_t at : c.garbled) lines[at] = std::string(lines[at].size(), '\0');
    const SheetStructure sheet = Read(lines);
    EXPECT_EQ(testing_support::SheetLinesOf(sheet), kWhole);
    EXPECT_TRUE(sheet.damage);
  }
}

// In a sheet no earlier pass found damaged, records are not split: a
// record whose blocks come again in their order (blocks the layout lays
// out once, which the writer repeats) stays as it is, also where a line
// the layout does not know has the pass look at the sheet (a tag
// misspelt, which the record mend then reads as the head's line it lacks,
// and tells).
TEST(SheetLostBlockMend, ARecordWhoseBlocksComeAgainStaysInASheetNotDamaged) {
  static const SheetLayout layout(
      LayoutLines({{"<試験情報>", "<d>%s</d>", "<y>", "<b>", "<o>%s</o>", "</b>", "<c>", "<o>%s</o>", "</c>", "</y>",
                    "</試験情報>", "<コメント>%s</コメント>", "</試験データシート情報>"}}));
  const Lines y = {"<y>", "<b>",      "<o>1</o>", "</b>", "<c>",      "<o>2</o>", "</c>",
                   "<b>", "<o>3</o>", "</b>",     "<c>",  "<o>4</o>", "</c>",     "</y>"};
  Lines lines = {"<試験情報>", "<zz>1</zz>"};
  lines.insert(lines.end(), y.begin(), y.end());
  lines.insert(lines.end(), {"</試験情報>", "<コメント>c</コメント>", "</試験データシート情報>"});
  const std::string bytes = testing_support::SheetBytes(lines);
  const SheetStructure sheet = ReadSheetStructure(bytes, [] { return &layout; });
  lines[1] = "<d>1</d>";
  EXPECT_EQ(testing_support::SheetLinesOf(sheet), lines);
  EXPECT_EQ(sheet.damage, SheetDamage::LineOutOfPlace);
}

TEST(SheetLostBlockMend, ALineTwoBlocksCouldHoldIsToldAndStays) {
  Lines lines = kWhole;
  lines.insert(lines.begin() + 2, "<p>Z</p>");  // s and x both hold p, and the sheet holds both
  const SheetStructure sheet = Read(lines);
  EXPECT_EQ(testing_support::SheetLinesOf(sheet), lines);
  EXPECT_EQ(sheet.damage, SheetDamage::LineOutOfPlace);
}

TEST(SheetLostBlockMend, ALineSwappedOverAnEdgeGoesBackOverIt) {
  const struct {
    const char* name;
    size_t line;  // swapped with the line after it
  } cases[] = {
      {"a record's last value after its closing line", 16},
      {"the first of a run before its block's opening line", 33},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Lines lines = kWhole;
    std::swap(lines[c.line], lines[c.line + 1]);
    const SheetStructure sheet = Read(lines);
    EXPECT_EQ(testing_support::SheetLinesOf(sheet), kWhole);
    EXPECT_EQ(sheet.damage, SheetDamage::LineOutOfPlace);
  }
}

// Entries held flat: values under names no block holds, or several
// entries' values one after another in one graph element.
TEST(SheetLostBlockMend, AGraphEntryHeldFlatStaysQuiet) {
  const struct {
    const char* name;
    Lines values;  // the graph element's, in place of its entry
  } cases[] = {
      {"under the flat names",
       {"<グラフ番号>1</グラフ番号>", "<向き>0</向き>", "<図ファイル名>GR0101.TIF</図ファイル名>"}},
      {"the block's value with a flat name", {"<n>1</n>", "<向き>0</向き>"}},
      {"two entries' values", {"<n>1</n>", "<n>2</n>"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Lines lines = Without(kWhole, {39, 40, 41});
    lines.insert(lines.begin() + 39, c.values.begin(), c.values.end());
    const SheetStructure sheet = Read(lines);
    EXPECT_EQ(testing_support::SheetLinesOf(sheet), lines);
    EXPECT_FALSE(sheet.damage);
  }
}

}  // namespace
