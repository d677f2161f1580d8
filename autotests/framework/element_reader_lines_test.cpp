// Whole-line states and text actions of the element-name reader: a section
// kept aside line by line, entered by a line whose text contains a mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/datasheet/element_reader.h"
#include "platform/ui/window.h"
#include "support/test_support.h"

namespace vemtra {
namespace {

struct Form : plat::Window {
  Form() { addControl(plat::ControlKind::Edit, 1001); }
};

TEST(ElementNameReader, ATextActionMovesTheReaderIntoAWholeLineState) {
  testing_support::TempDrives drives;
  Form form;
  const DataSheetTemplateTable table({Open("試験情報"), Field("a", 1001)});
  ElementNameReader r;
  const int sheet = r.AddState(table, ControlSink(form, table));
  std::string kept;
  const int aside = r.AddLineState([&kept](const std::string& line) { kept += line; });
  r.AddSectionLine("試験情報", sheet, 0);
  std::vector<std::string> marked;
  r.AddTextAction("mark", [&] {
    marked.push_back(r.line());
    r.SetState(aside, 0, Recognition::NotCounted);
  });
  // A line action may pass over a marked line before its text action runs.
  r.AddLineAction("skip", [&r] { r.PassOverLine(); });
  for (const char* line : {"<a>1</a>\r\n", "<g mark>\r\n", "<a>2</a>\r\n", "\r\n", "<skip>mark</skip>\r\n",
                           "<x>mark</x>\r\n", "<試験情報>\r\n", "<a>3</a>\r\n"})
    r.FeedLine(line);
  EXPECT_EQ(marked, (std::vector<std::string>{"<g mark>\r\n", "<x>mark</x>\r\n"}));
  EXPECT_EQ(kept, "<g mark>\r\n<a>2</a>\r\n<x>mark</x>\r\n");
  EXPECT_EQ(form.getText(1001), "3");
}

}  // namespace
}  // namespace vemtra
