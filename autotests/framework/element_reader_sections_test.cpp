#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/template_table.h"

using namespace vemtra;

// Closing lines with an action hand on what a state staged, in the state
// they end (a section line by part of its name too); a sink that moves the
// search on sends the next value elsewhere.
TEST(ElementNameReaderSections, ClosingLinesHandOnStagedReadingsAndSinksMoveTheSearch) {
  const DataSheetTemplateTable table(
      {Open("組"), Field("名", 1), Open("読み"), Field("値", 2), Field("備考", 3), Close("読み"), Close("組")});
  std::vector<std::string> staged(4);
  std::vector<std::vector<std::string>> records;
  std::vector<int> endedIn;
  ElementNameReader r;
  const int group = r.AddState(table, [&](int k, const std::string& v, bool) { staged[k] = v; });
  const int reading = r.AddState(table, [&](int k, const std::string& v, bool) {
    staged[k] = v;
    // A value "skip" passes over the remark of its reading.
    if (k == 2 && v == "skip") r.SetState(r.state(), 4);
  });
  r.AddSectionLine("組", group);
  r.AddSectionLine("読み", reading, 2);
  r.AddLineAction("/読み", [&] {
    endedIn.push_back(r.state());
    records.push_back(staged);
    staged[2].clear(), staged[3].clear();  // the group's name carries over
  });
  r.AddSectionLine("/読み", 0);
  r.AddSectionLineContaining("組 版", 0, 0, [&] { endedIn.push_back(r.state()); });
  for (const char* line : {"<組>", "<名>A</名>", "<読み>", "<値>1</値>", "<備考>r</備考>", "</読み>", "<読み>",
                           "<値>skip</値>", "<備考>lost</備考>", "</読み>", "<組>", "<読み>", "</組 版=\"2\">",
                           "<値>outside</値>"})
    r.FeedLine(line);
  const std::vector<std::vector<std::string>> expected = {{"", "A", "1", "r"}, {"", "A", "skip", ""}};
  EXPECT_EQ(records, expected);
  EXPECT_EQ(endedIn, (std::vector<int>{reading, reading, reading}));
  EXPECT_EQ(r.state(), 0);
  EXPECT_EQ(staged[2], "");  // no state after the group: the value is not read
}
