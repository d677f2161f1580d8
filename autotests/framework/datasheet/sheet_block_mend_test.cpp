// Items of a run of places written twice: left out where the block holds
// more of them than the run has places and the item repeats the one right
// before it with a value; every other sheet is taken as it is.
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

// The layout: a record s holds k, a run of two stage blocks t and a run of
// two diameters d; the sheet holds a run of two graph entries.
const SheetLayout& Layout() {
  static const SheetLayout layout(LayoutLines({
      {"<試験情報>", "<s>", "<k>%s</k>", "<t>", "<u>%s</u>", "</t>", "<t>", "<u>%s</u>", "</t>", "<d>%s</d>",
       "<d>%s</d>", "</s>"},
      {"<グラフ DTD_version=\"04\">", "<n>%s</n>", "</グラフ>", "<グラフ DTD_version=\"04\">", "<n>%s</n>", "</グラフ>",
       "</試験情報>", "<コメント>%s</コメント>", "</試験データシート情報>"},
  }));
  return layout;
}

const Lines kHead = {"<試験情報>", "<s>", "<k>A</k>"};
const Lines kTail = {"</s>",
                     "<グラフ DTD_version=\"04\">",
                     "<n>1</n>",
                     "</グラフ>",
                     "</試験情報>",
                     "<コメント></コメント>",
                     "</試験データシート情報>"};

Lines Stage(const std::string& u) { return {"<t>", "<u>" + u + "</u>", "</t>"}; }

// A sheet of one record: its stages and diameters.
Lines Sheet(const std::vector<Lines>& parts) {
  Lines lines = kHead;
  for (const Lines& p : parts) lines.insert(lines.end(), p.begin(), p.end());
  lines.insert(lines.end(), kTail.begin(), kTail.end());
  return lines;
}


TEST(SheetBlockMend, AnItemBeyondItsRunThatRepeatsTheOneBeforeIsLeftOut) {
  const Lines whole = Sheet({Stage("1"), Stage("2"), {"<d>5</d>", "<d>6</d>"}});
  const Lines graphTwice = [] {
    Lines l = Sheet({Stage("1"), Stage("2"), {"<d>5</d>", "<d>6</d>"}});
    l.insert(l.begin() + 15, {"<グラフ DTD_version=\"04\">", "<n>1</n>", "</グラフ>", "<グラフ DTD_version=\"04\">",
                              "<n>1</n>", "</グラフ>"});
    return l;
  }();
  struct Case {
    const char* name;
    Lines sheet;
    std::optional<Lines> mended;  // none: taken as it is, no damage
  } cases[] = {
      {"a stage block twice", Sheet({Stage("1"), Stage("1"), Stage("2"), {"<d>5</d>", "<d>6</d>"}}), whole},
      {"the last stage block twice", Sheet({Stage("1"), Stage("2"), Stage("2"), {"<d>5</d>", "<d>6</d>"}}), whole},
      {"a stage block three times", Sheet({Stage("1"), Stage("1"), Stage("1"), Stage("2"), {"<d>5</d>", "<d>6</d>"}}),
       whole},
      {"a diameter twice", Sheet({Stage("1"), Stage("2"), {"<d>5</d>", "<d>5</d>", "<d>6</d>"}}), whole},
      // Within the run's places, two alike are the writer's.
      {"two stages alike", Sheet({Stage("1"), Stage("1"), {"<d>5</d>", "<d>6</d>"}}), std::nullopt},
      // Beyond the places, but no twin: for the reader to tell.
      {"a third stage", Sheet({Stage("1"), Stage("2"), Stage("3"), {"<d>5</d>", "<d>6</d>"}}), std::nullopt},
      {"a third diameter", Sheet({Stage("1"), Stage("2"), {"<d>5</d>", "<d>6</d>", "<d>7</d>"}}), std::nullopt},
      // Twins that hold nothing, or not side by side.
      {"empty stages", Sheet({Stage("1"), Stage(""), Stage(""), {"<d>5</d>", "<d>6</d>"}}), std::nullopt},
      {"a stage again further on", Sheet({Stage("1"), Stage("2"), Stage("1"), {"<d>5</d>", "<d>6</d>"}}), std::nullopt},
      // A graph entry is kept as it stands.
      {"graph entries alike", graphTwice, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = testing_support::SheetBytes(c.sheet, "\r\n", 0);
    const SheetStructure sheet = ReadSheetStructure(bytes, [] { return &Layout(); });
    EXPECT_EQ(testing_support::SheetLinesOf(sheet), c.mended.value_or(c.sheet));
    EXPECT_EQ(sheet.damage, c.mended ? std::optional(SheetDamage::LineOutOfPlace) : std::nullopt);
  }
}

}  // namespace
