// A sheet whose first line "<試験情報>" was lost: the element-name reader
// and the section split go on as if it had been read and note the damage;
// a sheet that has the line, or only strays before it, is read as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/scratch_section.h"
#include "framework/datasheet/sheet_recognition.h"
#include "framework/datasheet/template_table.h"
#include "framework/folders/folders.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "support/test_support.h"

using namespace vemtra;

namespace {

struct ReaderCase {
  const char* name;
  std::vector<std::string> lines;
  bool sectionLine;  // the head's state is entered by a section line (else the reading starts in it)
  std::string place, depth;
  bool damaged;
};

TEST(FirstLine, TheReaderReadsTheHeadAsIfTheLineWereThere) {
  const DataSheetTemplateTable head({Open("試験情報"), Field("地点", 1), Field("深さ", 2), Open("測定"), Field("値", 3),
                                     Close("測定"), Close("試験情報")});
  const ReaderCase cases[] = {
      {"whole sheet", {"<試験情報>", "<地点>A</地点>", "<深さ>2</深さ>"}, true, "A", "2", false},
      {"line lost", {"<地点>A</地点>", "<深さ>2</深さ>"}, true, "A", "2", true},
      {"line lost, blank lines first", {"\r\n", "  \r\n", "<地点>A</地点>", "<深さ>2</深さ>"}, true, "A", "2", true},
      {"line lost, an empty element first", {"<地点/>", "<深さ>2</深さ>"}, true, "", "2", true},
      {"line lost, a structure line of the head first", {"<測定>", "<値>1</値>"}, true, "", "", true},
      {"line lost, reading started in the head", {"<地点>A</地点>", "<深さ>2</深さ>"}, false, "A", "2", true},
      {"a line no template names", {"<メモ>x</メモ>", "<地点>A</地点>"}, true, "", "", false},
      {"text that is no element", {"メモ", "<地点>A</地点>"}, true, "", "", false},
  };
  for (const ReaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    BeginSheetRecognition();
    std::vector<std::string> values(4);
    ElementNameReader r;
    const int state = r.AddState(head, [&](int k, const std::string& v, bool) { values[k] = v; });
    if (c.sectionLine)
      r.AddSectionLine("試験情報", state);
    else
      r.SetState(state, 0, Recognition::NotCounted);
    for (const std::string& line : c.lines) r.FeedLine(line);
    EXPECT_EQ(values[1], c.place);
    EXPECT_EQ(values[2], c.depth);
    EXPECT_EQ(SheetDamaged(), c.damaged);
  }
}

// The line's action runs as if the line had been read (a reader that
// switches at "試験情報" by an action).
TEST(FirstLine, TheLineActionRunsForTheLostLine) {
  const DataSheetTemplateTable head({Open("試験情報"), Field("地点", 1), Close("試験情報")});
  BeginSheetRecognition();
  std::string place;
  int actions = 0;
  ElementNameReader r;
  const int state = r.AddState(head, [&](int, const std::string& v, bool) { place = v; });
  r.AddLineAction("試験情報", [&] {
    ++actions;
    r.SetState(state, 0, Recognition::NotCounted);
    r.PassOverLine();
  });
  r.FeedLine("<地点>A</地点>\r\n");
  EXPECT_EQ(place, "A");
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(SheetDamaged());
}

struct SplitCase {
  const char* name;
  std::vector<std::string> lines;
  std::string section;  // what the first section's file holds
  std::vector<std::string> other;
  bool damaged;
};

class FirstLineSplit : public testing::Test {
protected:
  void SetUp() override {
    std::filesystem::create_directories(drives_.hostPath('C', "Work"));
    CurrentRun().g_strWorkFolder = "C:\\Work";
  }
  testing_support::TempDrives drives_;
};

TEST_F(FirstLineSplit, ASectionThatStartsAtTheLineTakesItBack) {
  // The calibration from "<試験情報>", the measurements in turn, and the
  // program's lines outside them.
  SectionFileSpec measurements{"\\A0002.tmp", {"測定", "/測定"}};
  const std::vector<SectionFileSpec> specs = {{"\\A0001.tmp", {"試験情報", "/較正"}}, measurements};
  const SplitCase cases[] = {
      {"whole sheet",
       {"<試験情報>", "<較正>", "<k>1</k>", "</較正>", "</試験情報>"},
       "<試験情報>\r\n<較正>\r\n<k>1</k>\r\n</較正>\r\n",
       {"</試験情報>"},
       false},
      {"line lost",
       {"<較正>", "<k>1</k>", "</較正>", "</試験情報>"},
       "<試験情報>\r\n<較正>\r\n<k>1</k>\r\n</較正>\r\n",
       {"</試験情報>"},
       true},
      {"line lost, LF line ends",
       {"<較正>\n", "<k>1</k>\n", "</較正>\n"},
       "<試験情報>\n<較正>\n<k>1</k>\n</較正>\n",
       {},
       true},
      {"a stray section before the line",
       {"<測定>", "</測定>", "<試験情報>", "<較正>", "</較正>"},
       "<試験情報>\r\n<較正>\r\n</較正>\r\n",
       {},
       false},
      {"line lost, another section first", {"<測定>", "</測定>", "</試験情報>"}, "(none)", {"</試験情報>"}, true},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.name);
    plat::deleteFile("C:\\Work\\A0001.tmp");
    BeginSheetRecognition();
    SectionFiles s(specs);
    std::vector<std::string> other;
    s.BeginSplit();
    for (std::string line : c.lines) {
      if (!line.ends_with('\n')) line += "\r\n";
      if (!s.FeedLine(line)) other.push_back(line.substr(0, line.find_first_of("\r\n")));
    }
    s.EndSplit();
    EXPECT_EQ(plat::decodeCp932(plat::readFileBytes("C:\\Work\\A0001.tmp").value_or("(none)")), c.section);
    EXPECT_EQ(other, c.other);
    EXPECT_EQ(SheetDamaged(), c.damaged);
  }
}

// A split that lets lines through only from "<試験情報>" on, or starts a
// section only after it: with the line lost, the first line is read.
TEST_F(FirstLineSplit, ASplitThatStartsAtTheLineStartsWithoutIt) {
  SectionBounds specimens{"供試体", "/供試体"};
  specimens.startsAfter = {"試験情報"};
  const std::vector<SectionFileSpec> specs = {{"\\A0001.tmp", specimens}};
  for (bool startAt : {false, true}) {
    SCOPED_TRACE(startAt ? "StartAt" : "startsAfter");
    plat::deleteFile("C:\\Work\\A0001.tmp");
    BeginSheetRecognition();
    SectionFiles s(specs);
    if (startAt) s.StartAt("試験情報");
    std::vector<std::string> other;
    s.BeginSplit();
    for (const char* line : {"<地点>A</地点>\r\n", "<供試体>\r\n", "</供試体>\r\n"})
      if (!s.FeedLine(line)) other.push_back(line);
    s.EndSplit();
    EXPECT_EQ(other, std::vector<std::string>{"<地点>A</地点>\r\n"});
    EXPECT_EQ(plat::decodeCp932(plat::readFileBytes("C:\\Work\\A0001.tmp").value_or("(none)")),
              "<供試体>\r\n</供試体>\r\n");
    EXPECT_TRUE(SheetDamaged());
  }
}

}  // namespace
