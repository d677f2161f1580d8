// Record blocks read only between their opening and closing lines, and
// blocks of which nothing was read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/datasheet/element_reader.h"

namespace vemtra {
namespace {

TEST(ElementNameReader, BlocksLeaveTheStateAndUnreadBlocksAreNotHandedOn) {
  using Records = std::vector<std::vector<std::string>>;
  const DataSheetTemplateTable t({Open("s"), Field("k", 0), Field("v", 0), Close("s")});
  // A stray value between blocks; a block with nothing read; one whose one
  // line is an empty element.
  const char* lines[] = {"<s>", "<k>A</k>", "<v>1</v>", "</s>", "<v>9</v>", "<s>",
                         "</s>", "<s>",      "<v/>",     "</s>", "<k>Z</k>"};
  struct Case {
    bool leave, skipUnread;
    Records records;
  } cases[] = {
      {false, false, {{"A", "1"}, {"", "9"}, {"", ""}, {"Z", ""}}},
      {true, false, {{"A", "1"}, {"", ""}, {"", ""}}},
      {true, true, {{"A", "1"}, {"", ""}}},
  };
  for (const auto& c : cases) {
    Records records;
    RecordBlock block;
    block.firstField = 1;
    block.lastField = 2;
    block.closeTemplate = 3;
    block.leaveAfterBlock = c.leave;
    block.skipUnreadBlock = c.skipUnread;
    block.onRecord = [&records](const std::vector<std::string>& r) { records.push_back(r); };
    ElementNameReader r;
    const int state = r.AddRecordBlockState(t, [](int, const std::string&, bool) {}, block);
    r.AddSectionLine("s", state);
    for (const char* line : lines) r.FeedLine(std::string(line) + "\r\n");
    r.FeedLine("</s>\r\n");  // ends what the last line staged, where it was read
    EXPECT_EQ(records, c.records) << c.leave << c.skipUnread;
  }
}

// A search that accepts nothing after the section's closing line: the
// values after it are passed over, but a block's closing tag still hands
// on what was staged before it.
TEST(ElementNameReader, ARecordBlockStateSearchesOnlyWhatItAccepts) {
  using Records = std::vector<std::vector<std::string>>;
  const DataSheetTemplateTable t({Open("m"), Field("type", 0), Open("s"), Field("k", 0), Field("v", 0), Close("s"),
                                  Close("m")});
  Records records;
  std::string type;
  bool open = false;
  RecordBlock block;
  block.firstField = 2;
  block.lastField = 3;
  block.closeTemplate = 5;
  block.leaveAfterBlock = true;
  block.onRecord = [&records](const std::vector<std::string>& r) { records.push_back(r); };
  StateSearch search;
  search.accepts = [&open](int) { return open; };
  ElementNameReader r;
  const int state = r.AddRecordBlockState(
      t, [&type](int k, const std::string& v, bool) { type = k == 1 ? v : type; }, block, search);
  for (const char* name : {"m", "s"}) {
    r.AddLineAction(name, [&open] { open = true; });
    r.AddSectionLine(name, state);
  }
  r.AddLineAction("/m", [&open] { open = false; });
  for (const char* line : {"<m>", "<type>2</type>", "<s>", "<k>1</k>", "<v>5</v>", "</s>", "<s>", "<k>2</k>", "</m>",
                           "<v>9</v>", "<type>3</type>", "</s>"})
    r.FeedLine(std::string(line) + "\r\n");
  EXPECT_EQ(records, (Records{{"1", "5"}, {"2", ""}}));
  EXPECT_EQ(type, "2");
}

}  // namespace
}  // namespace vemtra
