// Passages of lines the element-name reader hands on whole (a graph section
// kept as it stands) and the line that ends its reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_recognition.h"
#include "platform/ui/window.h"
#include "support/test_support.h"

namespace vemtra {
namespace {

struct Form : plat::Window {
  Form() { addControl(plat::ControlKind::Edit, 1001); }
};

// A header field, record blocks "<r>" (field v) and a graph passage ended by
// "/試験情報" or "r".
struct Reader {
  explicit Reader(bool copyBlockClose) {
    const int head = r.AddState(header, ControlSink(form, header));
    RecordBlock block;
    block.lastField = 1;
    block.closeTemplate = record.lastIndex();
    block.onRecord = [this](const std::vector<std::string>& values) { records.push_back(values.front()); };
    const int rec = r.AddRecordBlockState(record, [](int, const std::string&, bool) {}, block);
    r.AddSectionLine("試験情報", head);
    r.AddSectionLine("r", rec);
    r.AddSectionLine("/試験情報", head);
    r.AddLineCapture({.startContaining = "グラフ DTD",
                      .endNames = {"/試験情報", "r"},
                      .copyBlockClose = copyBlockClose,
                      .onLine = [this](const std::string& line) { passage += line; }});
  }
  void feed(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) r.FeedLine(line + "\r\n");
  }
  const DataSheetTemplateTable header{{Open("試験情報"), Field("a", 1001)}};
  const DataSheetTemplateTable record{{Open("r"), Field("v", 0), Close("r")}};
  Form form;
  ElementNameReader r;
  std::vector<std::string> records;
  std::string passage;
};

TEST(ElementNameReader, APassageIsHandedOnWholeUntilItsEndLine) {
  testing_support::TempDrives drives;
  Reader t(true);
  BeginSheetRecognition();
  t.feed({"<試験情報>", "<グラフ DTD_version=\"04\">", "<a>graph</a>", "<試験情報>", "</r>", "</グラフ>",
          "</試験情報>", "<a>after</a>"});
  // Inside the passage no section switches and no value is taken; a block's
  // closing tag outside its state is passed over, not handed on.
  EXPECT_EQ(t.passage, "<グラフ DTD_version=\"04\">\r\n<a>graph</a>\r\n<試験情報>\r\n</グラフ>\r\n");
  EXPECT_TRUE(t.records.empty());
  EXPECT_EQ(t.form.getText(1001), "after");
  EXPECT_EQ(RecognisedSheetLines(), 3);  // the two section lines and "<a>after</a>"
}

TEST(ElementNameReader, ABlockClosedInsideAPassageEndsTheBlock) {
  testing_support::TempDrives drives;
  for (bool copy : {true, false}) {
    Reader t(copy);
    BeginSheetRecognition();
    t.feed({"<r>", "<v>1</v>", "<グラフ DTD_version=\"04\">", "<v>2</v>", "</r>", "</グラフ>", "<r>"});
    EXPECT_EQ(t.records, std::vector<std::string>{"1"});
    // Handed on with the passage, or read as the block's line.
    EXPECT_EQ(t.passage, copy ? "<グラフ DTD_version=\"04\">\r\n<v>2</v>\r\n</r>\r\n</グラフ>\r\n"
                              : "<グラフ DTD_version=\"04\">\r\n<v>2</v>\r\n</グラフ>\r\n");
    EXPECT_EQ(RecognisedSheetLines(), copy ? 3 : 4);
  }
}

TEST(ElementNameReader, AnEndLineEndsTheReadingAndStagedRecordsCanBeDiscarded) {
  testing_support::TempDrives drives;
  Reader t(true);
  t.r.AddEndLine("/end");
  t.r.AddLineAction("new", [&t] { t.r.DiscardStagedRecord(2); });
  t.feed({"<r>", "<v>1</v>", "<new>", "</r>", "<r>", "<v>2</v>", "</end>", "</r>", "<試験情報>", "<a>x</a>"});
  EXPECT_EQ(t.records, std::vector<std::string>{""});
  EXPECT_EQ(t.form.getText(1001), "");
}

}  // namespace
}  // namespace vemtra

namespace vemtra {
namespace {

TEST(ElementNameReader, APassageEndsWhereItsTestSaysAndTellsEachStartLine) {
  testing_support::TempDrives drives;
  ElementNameReader r;
  std::string end = "x";
  int starts = 0;
  std::string passage;
  r.AddLineAction("k", [&end] { end = "y"; });
  r.AddLineCapture({.startContaining = "g",
                    .onLine = [&passage](const std::string& line) { passage += line; },
                    .endsAt = [&end](const std::string& name) { return name == end; },
                    .onStartLine = [&starts] { ++starts; }});
  for (const char* line : {"<k>", "<g 1>", "<x>", "<g 2>", "<y>", "<z>"}) r.FeedLine(line);
  EXPECT_EQ(passage, "<g 1><x><g 2>");
  EXPECT_EQ(starts, 2);
}

}  // namespace
}  // namespace vemtra
