// The check that tells a whole sheet (every line where the program's layout
// has it), on which the mend runs none of the passes that take the lines by
// the layout: it finds the sheet every program writes on its fullest
// fixture whole, and no sheet whole that those passes would mend.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "framework/datasheet/sheet_closing_mend.h"
#include "framework/datasheet/sheet_layout.h"
#include "framework/datasheet/sheet_mend.h"
#include "framework/datasheet/sheet_whole_check.h"
#include "platform/text/cp932.h"
#include "support/sheet_walk.h"

using namespace vemtra;

namespace {

using Lines = std::vector<std::string>;

// Code page 932 lines, each ending in CR LF, and views of them.
struct SheetLines {
  explicit SheetLines(const Lines& utf8) {
    for (const std::string& l : utf8) bytes.push_back(plat::encodeCp932(l + "\r\n"));
    views.assign(bytes.begin(), bytes.end());
  }
  std::vector<std::string> bytes;
  std::vector<std::string_view> views;
};

// Whether the passes that take the lines by the layout (those the mend
// runs only where the sheet is not whole) mend `lines`, which no earlier
// pass found damaged.
bool PassesMend(const std::vector<std::string_view>& lines, const SheetLayout& layout) {
  SheetStructure sheet;
  sheet.lines = lines;
  MendByTheLayout(sheet, layout);
  return sheet.damage.has_value() || sheet.lines != lines;
}

// Whether the first look at the blocks, which the mend runs, finds the
// lines whole.
bool LookFindsWhole(const std::vector<std::string_view>& lines, const SheetLayout& layout) {
  SheetStructure sheet;
  return LookAtBlocks(sheet, lines, &layout.Places()).whole;
}

TEST(SheetWholeCheck, WholeWhereEveryLineStandsWhereTheLayoutHasIt) {
  // A record s holds k, v, a run of two stages t and one of up to two
  // diameters d (a value line and its empty element: a run the writer
  // writes in part); a record r a run of two widths w the writer writes
  // whole; the head holds h and a run of two graph entries.
  const SheetLayout layout(LayoutLines({
      {"<試験情報>", "<h>%s</h>", "<s>", "<k>%s</k>", "<v>%s</v>", "<t>", "<u>%s</u>", "</t>", "<t>", "<u>%s</u>",
       "</t>", "<d>%s</d>", "<d/>", "</s>", "<r>", "<w>%s</w>", "<w>%s</w>", "</r>"},
      {"<グラフ DTD_version=\"04\">", "<n>%s</n>", "</グラフ>", "<グラフ DTD_version=\"04\">", "<n>%s</n>", "</グラフ>",
       "</試験情報>", "<コメント>%s</コメント>", "</試験データシート情報>"},
  }));
  // (`tail`: the lines outside every block after the head block.)
  const auto sheet = [](const Lines& records, int graphs = 1, const Lines& tail = {"<コメント>c</コメント>"}) {
    Lines l = {"<試験情報>", "<h>上</h>"};
    l.insert(l.end(), records.begin(), records.end());
    for (int g = 0; g < graphs; ++g) l.insert(l.end(), {"<グラフ DTD_version=\"04\">", "<n>1</n>", "</グラフ>"});
    l.push_back("</試験情報>");
    l.insert(l.end(), tail.begin(), tail.end());
    l.push_back("</試験データシート情報>");
    return l;
  };
  const Lines a = {"<s>", "<k>A</k>", "<v>1</v>", "<t>",      "<u>1</u>", "</t>",
                   "<t>", "<u>2</u>", "</t>",     "<d>5</d>", "<d>6</d>", "</s>"};
  const auto with = [&a](const Lines& record) {
    Lines l = a;
    l.insert(l.end(), record.begin(), record.end());
    return l;
  };
  struct Case {
    const char* name;
    Lines sheet;
    bool whole;
    bool mended;  // by the passes
  } cases[] = {
      {"records as the writer writes them", sheet(with({"<s>", "<k>B</k>", "<v>2</v>", "</s>"})), true, false},
      // A record lacking one line the writer always writes: it is written
      // back empty in its place; lacking more, it stays as it is, and a
      // record holding no line at all is one the writer writes so.
      {"a record lacking a line", sheet(with({"<s>", "<v>2</v>", "</s>"})), false, true},
      {"a record lacking its last line", sheet(with({"<s>", "<k>B</k>", "<d>5</d>", "</s>"})), false, true},
      {"a record lacking two lines", sheet(with({"<s>", "<d>5</d>", "</s>"})), false, false},
      {"a record holding no line", sheet(with({"<s>", "</s>"})), true, false},
      {"a run not full", sheet(with({"<s>", "<k>B</k>", "<v>2</v>", "<t>", "<u>1</u>", "</t>", "<d>5</d>", "</s>"})),
       true, false},
      {"graph entries alike within their run", sheet(a, 2), true, false},
      {"records alike, holding no value",
       sheet(with({"<s>", "<k></k>", "<v/>", "</s>", "<s>", "<k></k>", "<v/>", "</s>"})), true, false},
      {"a record and one alike further on",
       sheet(with({"<s>", "<k>B</k>", "<v>2</v>", "</s>", "<s>", "<k>A</k>", "<v>1</v>", "</s>"})), true, false},
      {"a block the layout does not know", sheet(with({"<x>", "<k>B</k>", "<k>B</k>", "</x>"})), true, false},
      // A graph entry's lines held flat, which its reader takes so.
      {"a graph entry held flat",
       sheet(with({"<グラフ DTD_version=\"04\">", "<k>B</k>", "<グラフ番号>1</グラフ番号>", "</グラフ>"})), true,
       false},
      // A line the layout has nowhere (a tag misspelt): not whole; it takes
      // the place of the one line its block lacks there, else is left out.
      {"a line the layout does not know in a graph entry",
       sheet(with({"<グラフ DTD_version=\"04\">", "<k>B</k>", "<x>1</x>", "</グラフ>"})), false, true},
      {"a line the layout does not know", sheet(with({"<s>", "<k>B</k>", "<x>1</x>", "<v>2</v>", "</s>"})), false,
       true},
      {"a line no block beside it holds", sheet(with({"<x>1</x>", "<s>", "<k>B</k>", "</s>"})), false, true},
      {"the comment's tag misspelt", sheet(a, 1, {"<コメX>c</コメX>"}), false, true},
      {"a line outside every block the layout does not know", sheet(a, 1, {"<コメント>c</コメント>", "<x>1</x>"}),
       false, true},
      {"a value line twice", sheet(with({"<s>", "<k>B</k>", "<k>B</k>", "<v>2</v>", "</s>"})), false, true},
      {"a value line twice, another value", sheet(with({"<s>", "<k>B</k>", "<v>2</v>", "<v>3</v>", "</s>"})), false,
       true},
      {"two value lines swapped", sheet(with({"<s>", "<v>2</v>", "<k>B</k>", "</s>"})), false, true},
      {"a value line over a record's edge", sheet(with({"<s>", "<k>B</k>", "</s>", "<v>2</v>"})), false, true},
      {"a value line over the next record's edge", sheet(with({"<v>2</v>", "<s>", "<k>B</k>", "</s>"})), false, true},
      {"a head line in a record", sheet(with({"<s>", "<h>上</h>", "<k>B</k>", "</s>"})), false, true},
      {"a stage beyond its run",
       sheet(with({"<s>", "<t>", "<u>1</u>", "</t>", "<t>", "<u>1</u>", "</t>", "<t>", "<u>2</u>", "</t>", "</s>"})),
       false, true},
      {"a diameter beyond its run", sheet(with({"<s>", "<d>5</d>", "<d>5</d>", "<d>6</d>", "</s>"})), false, true},
      // A run the writer writes whole short of a line: the values after it
      // took the fields before; told, and the line written back empty.
      {"a run written whole", sheet(with({"<r>", "<w>1</w>", "<w>2</w>", "</r>"})), true, false},
      {"a run written whole short of a line", sheet(with({"<r>", "<w>2</w>", "</r>"})), false, true},
      {"graph entries alike beyond their run", sheet(a, 3), false, true},
      // A record (held once) that repeats the one before it, holding a value.
      {"a record written twice", sheet(with(a)), false, true},
      {"the head's record written twice",
       sheet(with({"<s>", "<k>B</k>", "<v>2</v>", "</s>", "<s>", "<k>B</k>", "<v>2</v>", "</s>"})), false, true},
      // A block its block does not hold, where another block does: the
      // block between them lost its opening and closing lines.
      {"a record's lines bare, its stage in the head", sheet(with({"<k>B</k>", "<v>2</v>", "<t>", "<u>1</u>", "</t>"})),
       false, true},
      {"a stage bare in the head", sheet(with({"<t>", "<u>1</u>", "</t>"})), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SheetLines lines(c.sheet);
    EXPECT_EQ(SheetIsWhole(lines.views, layout.Places()), c.whole);
    EXPECT_EQ(LookFindsWhole(lines.views, layout), c.whole);
    EXPECT_EQ(PassesMend(lines.views, layout), c.mended);
  }
}

// A graph entry whose values stand bare lost its block's lines, unless it
// holds them flat, as the graph's reader takes them: under names no block
// holds, or several entries' values in one graph element.
TEST(SheetWholeCheck, AGraphEntryWithoutItsBlockLinesIsNotWholeUnlessHeldFlat) {
  const SheetLayout layout(
      LayoutLines({{"<試験情報>", "<h>%s</h>", "<グラフ DTD_version=\"04\">", "<e>", "<n>%s</n>", "<o>%s</o>", "</e>",
                    "<f>%s</f>", "</グラフ>", "</試験情報>", "<コメント>%s</コメント>", "</試験データシート情報>"}}));
  const auto sheet = [](const Lines& entry) {
    Lines l = {"<試験情報>", "<h>上</h>", "<グラフ DTD_version=\"04\">"};
    l.insert(l.end(), entry.begin(), entry.end());
    l.insert(l.end(), {"</グラフ>", "</試験情報>", "<コメント>c</コメント>", "</試験データシート情報>"});
    return l;
  };
  const struct {
    const char* name;
    Lines entry;
    bool whole;
  } cases[] = {
      {"as the writer writes it", {"<e>", "<n>1</n>", "<o>0</o>", "</e>", "<f>G</f>"}, true},
      {"its block's lines lost", {"<n>1</n>", "<o>0</o>", "<f>G</f>"}, false},
      {"held flat, under names no block holds", {"<グラフ番号>1</グラフ番号>", "<向き>0</向き>"}, true},
      {"two entries held flat", {"<n>1</n>", "<o>0</o>", "<n>2</n>", "<o>1</o>"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SheetLines lines(sheet(c.entry));
    EXPECT_EQ(SheetIsWhole(lines.views, layout.Places()), c.whole);
    EXPECT_EQ(PassesMend(lines.views, layout), !c.whole);
  }
}

// The lines of `lines` with line `i` written twice, lines `i` and `i + 1`
// swapped, value line `i` with its element misspelt in both its tags, the
// block that line `i` opens written twice, or that block without its
// opening and closing lines.
std::vector<std::string_view> Doubled(std::vector<std::string_view> lines, size_t i) {
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), lines[i]);
  return lines;
}
std::vector<std::string_view> Swapped(std::vector<std::string_view> lines, size_t i) {
  std::swap(lines[i], lines[i + 1]);
  return lines;
}
// (`held` keeps the misspelt line.)
std::vector<std::string_view> Misspelt(std::vector<std::string_view> lines, size_t i, std::string& held) {
  const size_t name = LineTagOf(lines[i]).element.size();
  held = std::string(lines[i]);
  held.insert(held.rfind("</") + 2 + name, "X");
  held.insert(held.find('<') + 1 + name, "X");
  lines[i] = held;
  return lines;
}
// The index after the closing line of the block that line `i` opens.
size_t BlockEnd(const std::vector<std::string_view>& lines, size_t i) {
  const LineTag tag = LineTagOf(lines[i]);
  size_t end = i + 1;
  for (int depth = 1; end < lines.size() && depth > 0; ++end) {
    const LineTag inner = LineTagOf(lines[end]);
    if (inner.element != tag.element) continue;
    depth += inner.kind == LineTag::Kind::Opening ? 1 : inner.kind == LineTag::Kind::Closing ? -1 : 0;
  }
  return end;
}
std::vector<std::string_view> BlockTwice(std::vector<std::string_view> lines, size_t i) {
  const size_t end = BlockEnd(lines, i);
  const std::vector<std::string_view> item(lines.begin() + static_cast<std::ptrdiff_t>(i),
                                           lines.begin() + static_cast<std::ptrdiff_t>(end));
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(end), item.begin(), item.end());
  return lines;
}
std::vector<std::string_view> BlockLinesLost(std::vector<std::string_view> lines, size_t i) {
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(BlockEnd(lines, i)) - 1);
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
  return lines;
}

TEST(SheetWholeCheck, EveryProgramsFullestSheetIsWholeAndEachLineOutOfPlaceIsNot) {
  int mended = 0;
  for (const testing_support::WholeFixture& f : testing_support::largestAndFullestWholeFixtures()) {
    SCOPED_TRACE(f.info.id);
    const SheetLayout* layout = SheetLayoutOf(f.info.id);
    if (!layout) continue;
    // As OK writes it.
    const SheetStructure read = ReadSheetStructure(f.whole.sheet, [layout] { return layout; });
    ASSERT_FALSE(read.damage);
    EXPECT_TRUE(LookFindsWhole(read.lines, *layout));
    std::vector<size_t> at;
    for (size_t i = 0; i + 1 < read.lines.size(); ++i) at.push_back(i);
    for (const size_t i : testing_support::sampleOf(at, 80)) {
      std::vector<std::vector<std::string_view>> variants = {Doubled(read.lines, i), Swapped(read.lines, i)};
      std::string misspelt;
      if (LineTagOf(read.lines[i]).kind == LineTag::Kind::Value) variants.push_back(Misspelt(read.lines, i, misspelt));
      if (LineTagOf(read.lines[i]).kind == LineTag::Kind::Opening && i > 0) {
        variants.push_back(BlockTwice(read.lines, i));
        variants.push_back(BlockLinesLost(read.lines, i));
      }
      for (const auto& variant : variants) {
        const bool mends = PassesMend(variant, *layout);
        mended += mends;
        if (mends) {
          EXPECT_FALSE(SheetIsWhole(variant, layout->Places()))
              << "at line " << i << ": " << plat::decodeCp932(read.lines[i]);
        }
      }
    }
  }
  EXPECT_GT(mended, 0);
}

}  // namespace
