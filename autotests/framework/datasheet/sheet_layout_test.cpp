// A sheet mended by the layout of the sheet its program writes, where the
// sheet itself cannot show where a block ends: a block that is the only one
// of its name, a closing line replaced by that of the block around it, and
// closing lines out of place.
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

std::string Bytes(const Lines& lines) { return testing_support::SheetBytes(lines, "\r\n", 0); }

Lines Mended(const SheetStructure& sheet) {
  Lines lines;
  for (const std::string_view line : sheet.lines) lines.push_back(plat::decodeCp932(line.substr(0, line.size() - 2)));
  return lines;
}

// The layout of the program: a record s holds k, a block t (u), w and a
// comment of its own; the sheet's graph section and comment follow.
const SheetLayout& Layout() {
  static const SheetLayout layout(LayoutLines({
      {"<試験情報>", "<s>", "<k>%s</k>", "<t>", "<u>%s</u>", "</t>", "<w>%s</w>", "<コメント>%s</コメント>", "</s>"},
      {"<グラフ DTD_version=\"04\">", "<n>%s</n>", "</グラフ>", "</試験情報>", "<コメント>%s</コメント>", "</試験データシート情報>"},
  }));
  return layout;
}

// One record, as the program writes it.
const Lines kOne = {"<試験情報>", "<s>",  "<k>A</k>", "<t>",       "<u>1</u>",     "</t>",      "<w>2</w>",
                    "<コメント>c</コメント>",  "</s>", "<グラフ DTD_version=\"04\">", "<n>1</n>", "</グラフ>",
                    "</試験情報>", "<コメント></コメント>", "</試験データシート情報>"};

Lines Changed(size_t index, std::optional<std::string> line) {
  Lines lines = kOne;
  if (line)
    lines[index] = *line;
  else
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(index));
  return lines;
}

Lines Inserted(size_t index, const std::string& line) {
  Lines lines = kOne;
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(index), line);
  return lines;
}

TEST(SheetLayoutMend, ABlockEndsWhereTheProgramsLayoutShows) {
  struct Case {
    const char* name;
    Lines sheet;
    Lines mended;  // with the layout
  } cases[] = {
      // The only block of its name without its closing line: it ends before
      // the first line its layout does not hold, and a later line of the
      // block around it stays there.
      {"t without its closing line", Changed(5, std::nullopt), kOne},
      // (The comment before it is the record's, not the sheet's.)
      {"s without its closing line", Changed(8, std::nullopt), kOne},
      // A closing line of the block around in place of the block's own: the
      // block ends there, the lines after it are the outer block's.
      {"t closed by s's closing line", Changed(5, "</s>"), kOne},
      {"s closed by the head's closing line", Changed(8, "</試験情報>"), kOne},
      // Closing lines out of place are left out; the record's lines after
      // the block go back into the record.
      {"a block not open closed", Inserted(3, "</グラフ>"), kOne},
      {"closing lines swapped", [] {
         Lines l = kOne;
         std::swap(l[5], l[8]);
         return l;
       }(),
       kOne},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = Bytes(c.sheet);
    const SheetStructure sheet = ReadSheetStructure(bytes, [] { return &Layout(); });
    EXPECT_EQ(Mended(sheet), c.mended);
    EXPECT_EQ(sheet.damage, SheetDamage::BlockReopened);
  }
}

// A whole sheet asks for the layout only to match its records' lines, and
// is taken as it is; a sheet without a layout is
// mended by what its whole blocks show (and, where none is whole, where the
// sheet shows a block ended).
TEST(SheetLayoutMend, AWholeSheetAndASheetWithoutLayout) {
  bool asked = false;
  const std::string whole = Bytes(kOne);
  const SheetStructure sheet = ReadSheetStructure(whole, [&asked] {
    asked = true;
    return &Layout();
  });
  EXPECT_TRUE(asked);
  EXPECT_EQ(Mended(sheet), kOne);
  EXPECT_EQ(sheet.damage, std::nullopt);

  const std::string unclosed = Bytes(Changed(5, std::nullopt));
  const Lines lateClose = {"<試験情報>", "<s>", "<k>A</k>", "<t>", "<u>1</u>", "<w>2</w>", "</t>",
                           "<コメント>c</コメント>", "</s>", "<グラフ DTD_version=\"04\">", "<n>1</n>", "</グラフ>", "</試験情報>",
                           "<コメント></コメント>", "</試験データシート情報>"};
  EXPECT_EQ(Mended(ReadSheetStructure(unclosed)), lateClose);
  EXPECT_EQ(Mended(ReadSheetStructure(unclosed, [] { return static_cast<const SheetLayout*>(nullptr); })), lateClose);
}

TEST(SheetLayoutMend, LayoutOfTemplatesNestedByBlock) {
  const SheetLayout layout(Within({"<a>", "<b>", "<v>%s</v>", "</b>", "</a>"}, "b", {"<c>", "<x>%s</x>", "</c>"}));
  ASSERT_NE(layout.HoldingsOf(plat::encodeCp932("b")), nullptr);
  EXPECT_EQ(*layout.HoldingsOf("b"), (std::set<std::string, std::less<>>{"c", "v"}));
  EXPECT_EQ(*layout.HoldingsOf("c"), (std::set<std::string, std::less<>>{"x"}));
  EXPECT_EQ(*layout.HoldingsOf("a"), (std::set<std::string, std::less<>>{"b"}));
  EXPECT_EQ(layout.HoldingsOf("v"), nullptr);
}

}  // namespace
