// A block that lost its opening line gets it back where the program's
// layout shows its lines start: a record of a repeated group (its lines
// not joined to the record before it), a block inside a record, a section
// the layout places apart from the tables, a value name that the head and
// the record both hold, and a record cut short with the sheet. A closing
// line with no line of its block above it closed a block that held
// nothing, which comes back empty where the block around holds one, and is
// left out elsewhere. Lost with the block lines before it (blocks left
// unclosed, the opening line of the first record inside it), it goes back
// all the same.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/datasheet/sheet_layout.h"
#include "framework/datasheet/sheet_mend.h"
#include "platform/text/cp932.h"
#include "support/small_sheet.h"

using namespace vemtra;

namespace {

using Lines = std::vector<std::string>;

// A head value d, records r (d, a block t, v); the graph section laid out
// after the tables, as a program declares a section it writes apart.
const SheetLayout& Layout() {
  static const SheetLayout layout(LayoutLines({
      {"<試験情報>", "<d>%s</d>", "<r>", "<d>%s</d>", "<t>", "<u>%s</u>", "</t>", "<v>%s</v>", "</r>", "</試験情報>",
       "<コメント>%s</コメント>", "</試験データシート情報>"},
      {"<グラフ DTD_version=\"04\">", "<n>%s</n>", "</グラフ>"},
  }));
  return layout;
}

const Lines kTwo = {"<試験情報>", "<d>H</d>", "<r>",   "<d>1</d>", "<t>",       "<u>a</u>",
                    "</t>",       "<v>x</v>", "</r>",  "<r>",      "<d>2</d>",  "<t>",
                    "<u>b</u>",   "</t>",     "<v>y</v>", "</r>", "<グラフ DTD_version=\"04\">", "<n>1</n>",
                    "</グラフ>",  "</試験情報>", "<コメント>c</コメント>", "</試験データシート情報>"};


TEST(SheetOpeningMend, ALostOpeningLineIsPutBackWhereTheBlockStarts) {
  struct Case {
    const char* name;
    size_t line;  // the line lost (or, with `inserted`, where it goes)
    const char* inserted = nullptr;
  } cases[] = {
      {"the first record's", 2},  // its d is not the head's d before it
      {"the second record's", 9},  // not joined to the first record
      {"a block inside a record", 11},
      {"a graph section", 16},
      {"a closing line with none of its block above", 16, "</t>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lines lines = kTwo;
    if (c.inserted)
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(c.line), c.inserted);
    else
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(c.line));
    const std::string bytes = testing_support::SheetBytes(lines);
    const SheetStructure sheet = ReadSheetStructure(bytes, [] { return &Layout(); });
    EXPECT_EQ(testing_support::SheetLinesOf(sheet), kTwo);
    EXPECT_EQ(sheet.damage, SheetDamage::BlockReopened);
  }
}

TEST(SheetOpeningMend, ABlockThatHeldNothingComesBackEmpty) {
  Lines whole = kTwo;
  whole.erase(whole.begin() + 12);  // the second record's t holds nothing
  Lines lines = whole;
  lines.erase(lines.begin() + 11);
  const std::string bytes = testing_support::SheetBytes(lines);
  const SheetStructure sheet = ReadSheetStructure(bytes, [] { return &Layout(); });
  EXPECT_EQ(testing_support::SheetLinesOf(sheet), whole);
  EXPECT_EQ(sheet.damage, SheetDamage::BlockReopened);
}

// A sheet cut short inside a record that lost its opening line: the
// record's lines stand where the layout places none of them but in a
// record, which is opened before them and closed at the end (the one line
// it then lacks written empty).
TEST(SheetOpeningMend, ARecordCutShortGetsItsOpeningLineBack) {
  Lines lines(kTwo.begin(), kTwo.begin() + 13);  // up to "<u>b</u>"
  lines.erase(lines.begin() + 9);
  const std::string bytes = testing_support::SheetBytes(lines);
  const SheetStructure sheet = ReadSheetStructure(bytes, [] { return &Layout(); });
  Lines mended(kTwo.begin(), kTwo.begin() + 13);
  mended.insert(mended.end(), {"</t>", "<v></v>", "</r>", "</試験情報>"});
  EXPECT_EQ(testing_support::SheetLinesOf(sheet), mended);
  EXPECT_EQ(sheet.damage, SheetDamage::CutShort);
}

// Block lines lost in a row (garbled, or deleted): the closing lines of the
// blocks before a block and its opening line, which goes back where the
// layout shows the block's lines start, in the block around that holds it;
// and the opening lines of a block and of the first record inside it.
TEST(SheetOpeningMend, AnOpeningLineLostWithTheBlockLinesBeforeItIsPutBack) {
  static const SheetLayout layout(LayoutLines({{"<試験情報>", "<a>", "<b>", "<y>%s</y>", "</b>", "</a>", "<p>", "<x>",
                                                "<k>%s</k>", "</x>", "<z>%s</z>", "</p>", "</試験情報>",
                                                "<コメント>%s</コメント>", "</試験データシート情報>"}}));
  const Lines whole = {"<試験情報>", "<a>",      "<b>",  "<y>1</y>",    "</b>",  "</a>",
                       "<p>",        "<x>",      "<k>1</k>", "</x>",    "<x>",   "<k>2</k>",
                       "</x>",       "<z>Z</z>", "</p>", "</試験情報>", "<コメント>c</コメント>", "</試験データシート情報>"};
  const struct {
    const char* name;
    std::set<size_t> lost;
  } cases[] = {
      {"two closing lines and the block's opening line", {4, 5, 6}},
      {"a closing line, the block's opening line and its first record's", {5, 6, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Lines lines;
    for (size_t i = 0; i < whole.size(); ++i)
      if (!c.lost.contains(i)) lines.push_back(whole[i]);
    const std::string bytes = testing_support::SheetBytes(lines);
    const SheetStructure sheet = ReadSheetStructure(bytes, [] { return &layout; });
    EXPECT_EQ(testing_support::SheetLinesOf(sheet), whole);
    EXPECT_TRUE(sheet.damage);
  }
}

}  // namespace
