// Section files whose start line starts a section only within a part of
// the sheet, or does not count towards the sheet's recognition.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/datasheet/scratch_section.h"
#include "framework/datasheet/sheet_recognition.h"
#include "framework/folders/folders.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "support/test_support.h"

using namespace vemtra;

namespace {

struct Split {
  std::vector<std::string> other;
  std::string specimens;
  std::string graph;
  int recognised = 0;
};

// Builds fresh section files from the specs and starts sheet recognition before the split, so
// RecognisedSheetLines counts only the lines fed here. Each text gets CR LF appended when fed, but
// texts left outside every section are kept without it.
Split split(const std::vector<SectionFileSpec>& specs, const std::vector<std::string>& texts) {
  SectionFiles s(specs);
  Split out;
  BeginSheetRecognition();
  s.BeginSplit();
  for (const auto& t : texts)
    if (!s.FeedLine(t + "\r\n")) out.other.push_back(t);
  s.EndSplit();
  out.recognised = RecognisedSheetLines();
  auto file = [](const char* name) {
    // A scratch file that was never written reads as "(none)", so a test can tell a missing file
    // from an empty one.
    return plat::decodeCp932(plat::readFileBytes(std::string("C:\\Work\\") + name).value_or("(none)"));
  };
  out.specimens = file("B0000.tmp");
  out.graph = file("B0001.tmp");
  return out;
}

class SectionStart : public testing::Test {
protected:
  // The scratch files are read from C:\Work, so that folder must exist and be the run's work
  // folder before each test.
  void SetUp() override {
    std::filesystem::create_directories(drives_.hostPath('C', "Work"));
    CurrentRun().g_strWorkFolder = "C:\\Work";
  }
  testing_support::TempDrives drives_;
};

}  // namespace

TEST_F(SectionStart, AStartLineOutsideItsPartOfTheSheetIsTheProgramsLine) {
  SectionFileSpec specimens{"\\B0000.tmp", {"供試体", "強度定数"}};
  specimens.bounds.endLineIncluded = false;
  specimens.bounds.startsAfter = {"試験情報"};
  specimens.bounds.startsUntil = {"強度定数", "/試験情報"};
  SectionFileSpec graph{"\\B0001.tmp", {"グラフ", "/試験情報"}};
  graph.bounds.endLineIncluded = false;
  // The specimens section opens only after "<試験情報>" and only until "<強度定数>" or "</試験情報>"; its end
  // line is not part of the section.
  const Split s = split({specimens, graph},
                        {"<供試体>", "<試験情報>", "<供試体>", "<a>1</a>", "<供試体>", "<強度定数>", "<グラフ>",
                         "<供試体>", "<b>2</b>", "</試験情報>", "<試験情報>", "<供試体>", "<c>3</c>"});
  // Before the header, and after the strength constants (the graph stays
  // open past it), a specimen line is the program's; a new header opens
  // the part again.
  EXPECT_EQ(s.other, (std::vector<std::string>{"<供試体>", "<試験情報>", "<強度定数>", "<供試体>", "</試験情報>",
                                               "<試験情報>"}));
  // Both specimen runs, one after each header, are written to the same file, the second appended
  // to the first.
  EXPECT_EQ(s.specimens, "<供試体>\r\n<a>1</a>\r\n<供試体>\r\n<供試体>\r\n<c>3</c>\r\n");
  EXPECT_EQ(s.graph, "<グラフ>\r\n<b>2</b>\r\n");
}

TEST_F(SectionStart, AStartLineNeedNotCountAsRecognised) {
  SectionFileSpec graph{"\\B0001.tmp", {"グラフ DTD_version", "/試験情報", true, false}};
  EXPECT_EQ(split({graph}, {"<グラフ DTD_version=\"04\">", "<a>1</a>"}).recognised, 1);
  // By default the graph's start line counts as one recognised line and "<a>1</a>" does not; with
  // startRecognised off, the line is still taken but counts as none.
  graph.bounds.startRecognised = false;
  const Split s = split({graph}, {"<グラフ DTD_version=\"04\">", "<a>1</a>"});
  EXPECT_EQ(s.recognised, 0);
  EXPECT_EQ(s.graph, "<グラフ DTD_version=\"04\">\r\n<a>1</a>\r\n");
}
