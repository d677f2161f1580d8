// Places in a template table found by their text.
#include <gtest/gtest.h>

#include "framework/datasheet/template_places.h"

namespace vemtra {
namespace {

// The table's templates sit at indices 0 to 11: two "測定" blocks at 2–5 and 6–8, the graph line at
// 9 and its close at 10.
const DataSheetTemplateTable& Table() {
  // A function-local static builds the table once, and every test shares it.
  static const DataSheetTemplateTable table({
      Open("試験情報"), Field("天候", 1001), Open("測定"), Field("荷重", 1002), Field("記事", 1003), Close("測定"),
      Open("測定"), Field("荷重", 1004), Close("測定"), Literal("<グラフ DTD_version=\"04\">"), Close("グラフ"),
      Close("試験情報"),
  });
  return table;
}

TEST(TemplatePlaces, FindsALineByItsTextAndItsRepeat) {
  EXPECT_EQ(TemplateIndex(Table(), "<測定>"), 2);
  // A repeat of 1 passes the block at 2 and finds the one at 6; a repeat of 2 finds none.
  EXPECT_EQ(TemplateIndex(Table(), "<測定>", 1), 6);
  EXPECT_EQ(TemplateIndex(Table(), "<荷重>%s</荷重>", 1), 7);
  EXPECT_EQ(TemplateIndex(Table(), "<測定>", 2), -1);
  // Only a whole template's text matches, so "<荷重>" alone finds nothing.
  EXPECT_EQ(TemplateIndex(Table(), "<荷重>"), -1);
  EXPECT_EQ(TemplateIndex(std::vector<std::string>{"<a>", "<b>", "<a>"}, "<a>", 1), 2);
}

TEST(TemplatePlaces, FindsALineByItsElementFromAPlaceOn) {
  EXPECT_EQ(TemplateNamed(Table(), "/測定"), 5);
  // The third argument is where the search starts: from 6, the next "</測定>" is at 8.
  EXPECT_EQ(TemplateNamed(Table(), "/測定", 6), 8);
  EXPECT_EQ(TemplateNamed(Table(), "荷重", 4), 7);
  EXPECT_EQ(TemplateNamed(Table(), "コメント"), -1);
  EXPECT_EQ(TemplateStarting(Table(), "グラフ DTD_version"), 9);
  EXPECT_EQ(TemplateStarting(Table(), "グラフ DTD_version", 10), -1);
}

TEST(TemplatePlaces, GivesTheFieldOfAValueLine) {
  // Value lines are numbered from 1 in table order, so the second "荷重" is field 4.
  EXPECT_EQ(FieldNamed(Table(), "天候"), 1);
  EXPECT_EQ(FieldNamed(Table(), "荷重"), 2);
  EXPECT_EQ(FieldNamed(Table(), "荷重", TemplateIndex(Table(), "<測定>", 1)), 4);
  // An open tag is no value line.
  EXPECT_EQ(FieldNamed(Table(), "測定"), 0);
}

TEST(TemplatePlaces, BlockSpanRunsFromItsOpenToItsClose) {
  EXPECT_EQ(BlockSpan(Table(), "測定", 1).first, 6);
  EXPECT_EQ(BlockSpan(Table(), "測定", 1).last, 8);
  EXPECT_EQ(BlockSpan(Table(), "試験情報").last, 11);
  EXPECT_EQ(BlockSpan(Table(), "測定", 2).first, -1);
  // The graph entry runs from the DTD_version line to its "</グラフ>".
  EXPECT_EQ(GraphEntrySpan(Table()).first, 9);
  EXPECT_EQ(GraphEntrySpan(Table()).last, 10);
  EXPECT_EQ(GraphEntrySpan(DataSheetTemplateTable({Open("a")})).first, -1);
}

}  // namespace
}  // namespace vemtra
