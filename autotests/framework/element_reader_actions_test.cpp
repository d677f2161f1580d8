// Line actions of the element-name reader (run before the line is read, so
// that a program can count its own blocks, move the search or pass over the
// line) and its unordered states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/datasheet/element_reader.h"
#include "platform/ui/window.h"
#include "support/test_support.h"

namespace vemtra {
namespace {

struct Form : plat::Window {
  Form() {
    for (int id : {1001, 1002}) addControl(plat::ControlKind::Edit, id);
  }
};

TEST(ElementNameReader, LineActionsRunBeforeTheLineIsRead) {
  testing_support::TempDrives drives;
  Form form;
  const DataSheetTemplateTable table({Open("試験情報"), Field("a", 1001), Open("b"), Field("m", 1002), Close("b")});
  ElementNameReader r;
  const int sheet = r.AddState(table, ControlSink(form, table));
  r.AddSectionLine("試験情報", sheet, 0);
  int blocks = 0;
  r.AddLineAction("b", [&blocks] { ++blocks; });
  // "<a>" is searched from the top again, though the search stands after it.
  r.AddLineAction("a", [&r, sheet] { r.SetState(sheet, 0); });
  for (const char* line : {"<試験情報>\r\n", "<a>1</a>\r\n", "<b>\r\n", "<m>2</m>\r\n", "</b>\r\n", "<b>\r\n",
                           "<a>3</a>\r\n"})
    r.FeedLine(line);
  EXPECT_EQ(blocks, 2);
  EXPECT_EQ(form.getText(1001), "3");
  EXPECT_EQ(form.getText(1002), "2");
}

TEST(ElementNameReader, ALineActionMayPassOverItsLine) {
  testing_support::TempDrives drives;
  Form form;
  const DataSheetTemplateTable table({Open("s"), Field("a", 1001), Field("b", 1002)});
  ElementNameReader r;
  const int s = r.AddState(table, ControlSink(form, table));
  r.SetState(s, 0, Recognition::NotCounted);
  // A second "<b>" is passed over and sends the search back to the top.
  r.AddLineAction("b", [&r, s] {
    if (r.matchPosition() < 2) return;
    r.SetState(s, 0);
    r.PassOverLine();
  });
  // Passed over, "<s>" leaves the state as it is.
  r.AddSectionLine("s", 0);
  r.AddLineAction("s", [&r] { r.PassOverLine(); });
  for (const char* line : {"<a>1</a>\r\n", "<b>2</b>\r\n", "<b>3</b>\r\n", "<s>\r\n", "<a>4</a>\r\n"})
    r.FeedLine(line);
  EXPECT_EQ(form.getText(1001), "4");
  EXPECT_EQ(form.getText(1002), "2");
  EXPECT_EQ(r.state(), s);
}

TEST(ElementNameReader, AnUnorderedStateTakesItsElementsInAnyOrder) {
  testing_support::TempDrives drives;
  Form form;
  const DataSheetTemplateTable table({Open("s"), Field("a", 1001), Field("b", 1002)});
  for (bool unordered : {false, true}) {
    form.setText(1001, "");
    ElementNameReader r;
    const int s = unordered ? r.AddUnorderedState(table, ControlSink(form, table))
                            : r.AddState(table, ControlSink(form, table));
    r.SetState(s, 0, Recognition::NotCounted);
    for (const char* line : {"<b>2</b>\r\n", "<a>1</a>\r\n"}) r.FeedLine(line);
    EXPECT_EQ(form.getText(1002), "2");
    // In order, "<a>" after "<b>" is not found; unordered, it is.
    EXPECT_EQ(form.getText(1001), unordered ? "1" : "");
  }
}

TEST(ElementNameReader, ElementActionsRunForValueAndEmptyLinesOfTheirElement) {
  testing_support::TempDrives drives;
  Form form;
  const DataSheetTemplateTable table({Open("s"), Field("a", 1001), Field("b", 1002)});
  ElementNameReader r;
  r.SetState(r.AddState(table, ControlSink(form, table)), 0, Recognition::NotCounted);
  int seen = 0;
  r.AddElementAction("b", [&seen] { ++seen; });
  for (const char* line : {"<b>1</b>\r\n", "<b/>\r\n", "<b />\r\n", "<bc/>\r\n", "<a>b</a>\r\n"})
    r.FeedLine(line);
  EXPECT_EQ(seen, 3);
}

TEST(ElementNameReader, ALineActionThatStopsTheReadingEndsIt) {
  testing_support::TempDrives drives;
  Form form;
  const DataSheetTemplateTable table({Open("s"), Field("a", 1001), Field("b", 1002), Field("end", 1001)});
  ElementNameReader r;
  const int state = r.AddState(table, ControlSink(form, table));
  r.AddSectionLine("s", state);
  r.AddLineAction("end", [&r] { r.StopReading(); });
  // Neither the stopping line nor a section line after it is read.
  for (const char* line : {"<s>\r\n", "<a>1</a>\r\n", "<end>9</end>\r\n", "<s>\r\n", "<b>2</b>\r\n"})
    r.FeedLine(line);
  EXPECT_EQ(form.getText(1001), "1");
  EXPECT_EQ(form.getText(1002), "");
}

}  // namespace
}  // namespace vemtra
