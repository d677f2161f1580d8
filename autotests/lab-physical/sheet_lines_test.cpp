// The blocks of a lab-physical sheet table and the grid items declared on
// its lines.
#include <gtest/gtest.h>

#include "programs/lab-physical/shared/sheet_lines.h"

namespace vemtra {
namespace {

TEST(SheetLines, BlocksGiveTheirSpanControlsAndCaptions) {
  std::vector<SheetLine> lines = {Open("試験情報")};
  // Two blocks share one name, one with captions and one without (the last argument); each takes
  // consecutive controls from its start id, 1002–1003 and 1004–1005.
  AddBlock(lines, "s", {{"a", "A"}, {"b", "B"}}, 1002, true);
  AddBlock(lines, "s", {{"a", "A"}, {"b", "B"}}, 1004, false);
  lines.push_back(Open("open"));
  lines.push_back(Field("c", 1006, "C"));
  const DataSheetTemplateTable table(lines);
  // Index 0 is the opening 試験情報 line, so the first block spans 1 to 4 (its open tag, two fields
  // and its close tag). Occurrence 1, the second block, starts right after at 5.
  EXPECT_EQ(BlockSpan(table, "s").first, 1);
  EXPECT_EQ(BlockSpan(table, "s").last, 4);
  EXPECT_EQ(BlockSpan(table, "s", 1).first, 5);
  EXPECT_EQ(BlockControls(table, "s", 1), (std::vector<int>{1004, 1005}));
  EXPECT_EQ(BlockCaptions(table, "s"), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(BlockCaptions(table, "s", 1), (std::vector<std::string>{"", ""}));
  // One control per block occurrence, the last of each: 1003 and 1005.
  EXPECT_EQ(LastControlOfEachBlock(table, "s"), (std::vector<int>{1003, 1005}));
  // A block the table does not close runs to its end; a missing one is empty.
  EXPECT_EQ(BlockSpan(table, "open").last, table.lastIndex() + 1);
  EXPECT_EQ(BlockControls(table, "open"), (std::vector<int>{1006}));
  // A first index of -1 marks a block that is not in the table.
  EXPECT_EQ(BlockSpan(table, "none").first, -1);
  EXPECT_TRUE(BlockControls(table, "none").empty());
}

TEST(SheetLines, ItemsOfABlockBecomeGridColumnsAndCaptions) {
  const std::vector<ItemLine> lines = {
      Open("試験情報"), Field("x", 1001), Open("サンプル"), Item("a", 1002, "A", 1101, "a:"),
      Open("inner"),   Item("b", 1003, "B"), Close("inner"), Item("c", 0, "C"),
      Close("サンプル"), Item("d", 1009, "D"),
  };
  const std::vector<GridColumnDef> columns = ItemColumns(lines, "サンプル");
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_EQ(columns[0].controlId, 1002);
  EXPECT_EQ(columns[1].header, "B");
  // The nested inner block's item still counts as a column of サンプル, while d after the close does
  // not. An item with a control, such as B with 1003, gets editKind 1; C, with control 0, gets 2.
  EXPECT_EQ(columns[1].editKind, 1);
  EXPECT_EQ(columns[2].editKind, 2);
  const std::vector<GridCaption> captions = ItemCaptions(lines, "サンプル");
  EXPECT_EQ(captions[0].controlId, 1101);
  EXPECT_EQ(captions[0].text, "a:");
  // Five fields: x, a, b, c and d each become one, including c with control 0 and d outside サンプル.
  EXPECT_EQ(DataSheetTemplateTable(SheetLinesOf(lines)).fieldCount(), 5);
}

}  // namespace
}  // namespace vemtra
