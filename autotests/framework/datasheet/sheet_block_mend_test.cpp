// Items written twice: a block the layout holds once (a record whose
// program objects to one like the record before it) that repeats the one
// right before it with a value is left out; of a run of places (and of
// records a program repeats, within their room), only while the block holds
// more of them than the run has places. Every other sheet is taken as it is.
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
  const Lines twoGraphs = [] {
    Lines l = Sheet({Stage("1"), Stage("2"), {"<d>5</d>", "<d>6</d>"}});
    l.insert(l.begin() + 15, {"<グラフ DTD_version=\"04\">", "<n>1</n>", "</グラフ>"});
    return l;
  }();
  const Lines threeGraphs = [] {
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
      // Graph entries alike: the writer's within the run's two places, a
      // third one left out.
      {"two graph entries alike", twoGraphs, std::nullopt},
      {"three graph entries alike", threeGraphs, twoGraphs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = testing_support::SheetBytes(c.sheet, "\r\n", 0);
    const SheetStructure sheet = ReadSheetStructure(bytes, [] { return &Layout(); });
    EXPECT_EQ(testing_support::SheetLinesOf(sheet), c.mended.value_or(c.sheet));
    EXPECT_EQ(sheet.damage, c.mended ? std::optional(SheetDamage::LineOutOfPlace) : std::nullopt);
  }
}

// The layout of records: s, which the program never writes twice alike; r,
// which it repeats, with room for three; m, which it repeats without a limit;
// a graph entry; and a section t laid out after the head block.
const SheetLayout& RecordLayout() {
  static const SheetLayout layout(
      LayoutLines({
          {"<試験情報>", "<s>", "<k>%s</k>", "</s>", "<r>", "<p>%s</p>", "</r>", "<m>", "<q>%s</q>", "</m>"},
          {"<グラフ DTD_version=\"04\">", "<n>%s</n>", "</グラフ>", "</試験情報>", "<コメント>%s</コメント>",
           "</試験データシート情報>"},
          {"<t>", "<u>%s</u>", "</t>"},
      }),
      {{"r", 3}, {"m", 0}});
  return layout;
}

Lines Record(const std::string& element, const std::string& inner, const std::string& value) {
  return {"<" + element + ">", "<" + inner + ">" + value + "</" + inner + ">", "</" + element + ">"};
}

Lines RecordSheet(const std::vector<Lines>& records,
                  const Lines& graphs = {"<グラフ DTD_version=\"04\">", "<n>1</n>", "</グラフ>"}) {
  Lines lines = {"<試験情報>"};
  for (const Lines& r : records) lines.insert(lines.end(), r.begin(), r.end());
  lines.insert(lines.end(), graphs.begin(), graphs.end());
  lines.insert(lines.end(), {"</試験情報>", "<コメント></コメント>", "</試験データシート情報>"});
  return lines;
}

TEST(SheetBlockMend, ARecordWrittenTwiceIsLeftOutUnlessItsProgramRepeatsIt) {
  const Lines s1 = Record("s", "k", "1"), s2 = Record("s", "k", "2");
  const Lines r1 = Record("r", "p", "1"), r2 = Record("r", "p", "2"), m1 = Record("m", "q", "1");
  const Lines t1 = Record("t", "u", "1"), graph = {"<グラフ DTD_version=\"04\">", "<n>1</n>", "</グラフ>"};
  Lines graphTwice = graph;
  graphTwice.insert(graphTwice.end(), graph.begin(), graph.end());
  struct Case {
    const char* name;
    Lines sheet;
    std::optional<Lines> mended;  // none: taken as it is, no damage
  } cases[] = {
      {"a record twice", RecordSheet({s1, s1, s2}), RecordSheet({s1, s2})},
      {"the last record twice", RecordSheet({s1, s2, s2}), RecordSheet({s1, s2})},
      {"a graph entry twice", RecordSheet({s1}, graphTwice), RecordSheet({s1})},
      {"a section laid out apart twice", RecordSheet({s1, t1, t1}), RecordSheet({s1, t1})},
      // Records the program repeats: two alike are the writer's within
      // their room; beyond it the twin, not the last record, is left out.
      {"repeated records alike", RecordSheet({r1, r1, r2}), std::nullopt},
      {"repeated records beyond their room", RecordSheet({r1, r1, r1, r2}), RecordSheet({r1, r1, r2})},
      {"repeated records without a limit", RecordSheet({m1, m1, m1, m1}), std::nullopt},
      // Twins that hold nothing, or not side by side.
      {"empty records", RecordSheet({s1, Record("s", "k", ""), Record("s", "k", "")}), std::nullopt},
      {"a record again further on", RecordSheet({s1, s2, s1}), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = testing_support::SheetBytes(c.sheet, "\r\n", 0);
    const SheetStructure sheet = ReadSheetStructure(bytes, [] { return &RecordLayout(); });
    EXPECT_EQ(testing_support::SheetLinesOf(sheet), c.mended.value_or(c.sheet));
    EXPECT_EQ(sheet.damage, c.mended ? std::optional(SheetDamage::LineOutOfPlace) : std::nullopt);
  }
}

}  // namespace
