// The sheet's body (the head block) pasted again right after itself: each
// copy is left out, line for line the same, with a line lost, or holding
// another line, and is damage. With the comment outside the head block or
// without one.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/datasheet/sheet_layout.h"
#include "framework/datasheet/sheet_mend.h"
#include "support/small_sheet.h"

using namespace vemtra;

namespace {

using Lines = std::vector<std::string>;

// No value line outside the head block.
const SheetLayout& LayoutWithoutComment() {
  static const SheetLayout layout(
      LayoutLines({{"<試験情報>", "<h>%s</h>", "<s>", "<k>%s</k>", "</s>", "</試験情報>", "</試験データシート情報>"}}));
  return layout;
}

const Lines kBody = {"<試験情報>", "<h>1</h>", "<s>", "<k>A</k>", "</s>", "</試験情報>"};
const Lines kOther = {"<試験情報>", "<h>1</h>", "<s>", "<k>B</k>", "</s>", "</試験情報>"};
// A copy that holds nothing the body does not: a line lost.
const Lines kLineLost = {"<試験情報>", "<s>", "<k>A</k>", "</s>", "</試験情報>"};

Lines Sheet(const std::vector<Lines>& bodies, bool comment = true) {
  Lines lines;
  for (const Lines& b : bodies) lines.insert(lines.end(), b.begin(), b.end());
  if (comment) lines.push_back("<コメント>c</コメント>");
  lines.push_back("</試験データシート情報>");
  return lines;
}

TEST(SheetBodyMend, EveryCopyOfTheBodyIsLeftOut) {
  struct Case {
    const char* name;
    Lines sheet;
    std::optional<Lines> mended;  // the lines, where any is left out
    bool damaged;
    bool comment = true;
  } cases[] = {
      {"one body", Sheet({kBody}), std::nullopt, false},
      {"the body twice", Sheet({kBody, kBody}), Sheet({kBody}), true},
      {"the body three times", Sheet({kBody, kBody, kBody}), Sheet({kBody}), true},
      {"a copy that differs", Sheet({kBody, kOther}), Sheet({kBody}), true},
      {"a twin, then a copy that differs", Sheet({kBody, kBody, kOther}), Sheet({kBody}), true},
      {"a copy that lost a line", Sheet({kBody, kLineLost}), Sheet({kBody}), true},
      {"a copy that lost a line, then the body", Sheet({kBody, kLineLost, kBody}), Sheet({kBody}), true},
      {"the body twice, no comment", Sheet({kBody, kBody}, false), Sheet({kBody}, false), true, false},
      {"a copy that differs, no comment", Sheet({kBody, kOther}, false), Sheet({kBody}, false), true, false},
      {"a copy after the comment",
       {kBody[0], kBody[1], kBody[2], kBody[3], kBody[4], kBody[5], "<コメント>c</コメント>", kOther[0], kOther[1],
        kOther[2], kOther[3], kOther[4], kOther[5], "</試験データシート情報>"},
       Sheet({kBody}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = testing_support::SheetBytes(c.sheet, "\r\n", 0);
    const SheetLayout* layout = c.comment ? &testing_support::KeyedSheetLayout() : &LayoutWithoutComment();
    const SheetStructure sheet = ReadSheetStructure(bytes, [layout] { return layout; });
    EXPECT_EQ(testing_support::SheetLinesOf(sheet), c.mended.value_or(c.sheet));
    EXPECT_EQ(sheet.damage, c.damaged ? std::optional(SheetDamage::LineOutOfPlace) : std::nullopt);
  }
}

}  // namespace
