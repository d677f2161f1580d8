// Where a sheet ends: at the root's closing line that stands outside every
// block. What follows it is left out and is damage; blank lines there are
// not. A root's closing line inside the head block ends nothing: the
// lines after it stay.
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

const Lines kSheet = {"<試験情報>", "<h>1</h>",          "<s>", "<k>A</k>", "</s>", "</試験情報>", "<コメント>c</コメント>",
                      "</試験データシート情報>"};

Lines With(Lines lines, const Lines& after) {
  lines.insert(lines.end(), after.begin(), after.end());
  return lines;
}

TEST(SheetEndMend, WhatFollowsTheRootsClosingLineIsLeftOut) {
  const struct {
    const char* name;
    Lines sheet;
    std::optional<Lines> mended;  // where lines are left out
    std::optional<SheetDamage> damage;
  } cases[] = {
      {"a sheet as the writer writes it", kSheet, std::nullopt, std::nullopt},
      {"blank lines after it", With(kSheet, {"", "  "}), std::nullopt, std::nullopt},
      {"its last three lines again", With(kSheet, {"</試験情報>", "<コメント>c</コメント>", "</試験データシート情報>"}),
       kSheet, SheetDamage::AfterTheEnd},
      {"an older comment", With(kSheet, {"<コメント>古い</コメント>", "</試験データシート情報>"}), kSheet,
       SheetDamage::AfterTheEnd},
      {"the tail of an older sheet, from inside a record",
       With(kSheet, {"<k>B</k>", "</s>", "<s>", "<k>C</k>", "</s>", "</試験情報>", "<コメント>d</コメント>",
                     "</試験データシート情報>"}),
       kSheet, SheetDamage::AfterTheEnd},
      {"the whole sheet again", With(kSheet, kSheet), kSheet, SheetDamage::AfterTheEnd},
      // Inside the head block it stands out of its place: the lines after it
      // are the sheet's (the readers pass over the stray line).
      {"a root's closing line inside the head block",
       {"<試験情報>", "<h>1</h>", "</試験データシート情報>", "<s>", "<k>A</k>", "</s>", "</試験情報>",
        "<コメント>c</コメント>", "</試験データシート情報>"},
       std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = testing_support::SheetBytes(c.sheet, "\r\n", 0);
    const SheetStructure sheet = ReadSheetStructure(bytes, [] { return &testing_support::KeyedSheetLayout(); });
    EXPECT_EQ(testing_support::SheetLinesOf(sheet), c.mended.value_or(c.sheet));
    EXPECT_EQ(sheet.damage, c.damage);
  }
}

}  // namespace
