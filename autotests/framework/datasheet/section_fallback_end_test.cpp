// Section files whose end line may be missing (a fallback end line) and
// whose summary limits the bytes of the values taken, as the density
// programs' holes have them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/datasheet/scratch_section.h"
#include "framework/folders/folders.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "support/test_support.h"

using namespace vemtra;

namespace {

SectionFileSpec holes() {
  SectionFileSpec spec{"\\B0001.tmp", {"測定", "平均値"}};
  spec.bounds.endLineIncluded = false;
  spec.bounds.fallbackEndNames = {"/試験情報", "グラフ"};
  spec.summary = {0, 12, ",", true};
  return spec;
}

struct Split {
  std::vector<std::string> other;
  std::string file;
  std::string summary;
};

Split split(const std::vector<std::string>& texts) {
  SectionFiles s({holes()});
  Split out;
  s.BeginSplit();
  for (const auto& t : texts)
    if (!s.FeedLine(t + "\r\n")) out.other.push_back(t);
  s.EndSplit();
  out.file = plat::decodeCp932(plat::readFileBytes("C:\\Work\\B0001.tmp").value_or("(none)"));
  out.summary = s.Summary(0);
  return out;
}

}  // namespace

TEST(SectionFallbackEnd, EndsTheSectionOnlyWhereItsEndLineIsMissing) {
  testing_support::TempDrives drives;
  std::filesystem::create_directories(drives.hostPath('C', "Work"));
  CurrentRun().g_strWorkFolder = "C:\\Work";
  const Split withAverages =
      split({"<試験情報>", "<測定>", "<a>1</a>", "</測定>", "<平均値>", "</平均値>", "</試験情報>"});
  EXPECT_EQ(withAverages.file, "<測定>\r\n<a>1</a>\r\n</測定>\r\n");
  EXPECT_EQ(withAverages.other, (std::vector<std::string>{"<試験情報>", "<平均値>", "</平均値>", "</試験情報>"}));

  const Split without = split({"<試験情報>", "<測定>", "<a>2</a>", "</測定>", "</試験情報>", "<コメント>c</コメント>"});
  EXPECT_EQ(without.file, "<測定>\r\n<a>2</a>\r\n</測定>\r\n");
  EXPECT_EQ(without.other, (std::vector<std::string>{"<試験情報>", "</試験情報>", "<コメント>c</コメント>"}));

  // An end line named with attributes ends it by its element name.
  const Split graph = split({"<測定>", "<a>3</a>", "<グラフ DTD_version=\"04\">", "</グラフ>"});
  EXPECT_EQ(graph.file, "<測定>\r\n<a>3</a>\r\n");
  EXPECT_EQ(graph.other, (std::vector<std::string>{"<グラフ DTD_version=\"04\">", "</グラフ>"}));
}

TEST(SectionFallbackEnd, TheByteLimitCountsTheValuesWithoutSeparators) {
  testing_support::TempDrives drives;
  std::filesystem::create_directories(drives.hostPath('C', "Work"));
  CurrentRun().g_strWorkFolder = "C:\\Work";
  // 1 + 4 + 4 + 3 = 12 bytes taken: the next value is still taken, then none.
  EXPECT_EQ(split({"<測定>", "<a>1</a>", "<a>0.15</a>", "<a></a>", "<a>20.1</a>", "<a>0.2</a>", "<a>5230.5</a>",
                   "<a>9</a>", "</測定>"})
                .summary,
            "1,0.15,20.1,0.2,5230.5,");
  // A value of two-byte characters counts its code page 932 bytes.
  EXPECT_EQ(split({"<測定>", "<a>粘土質砂です</a>", "<a>x</a>", "<a>y</a>", "</測定>"}).summary, "粘土質砂です,x,");
}

// A sheet cut inside a section: the lines that close every sheet end it
// (they are the program's, written once on OK), and the section gets its
// own end line, so that its block is whole; a section whose end line is
// "</試験情報>" still takes it.
TEST(SectionFallbackEnd, TheSheetsClosingLinesEndASectionCutShort) {
  testing_support::TempDrives drives;
  std::filesystem::create_directories(drives.hostPath('C', "Work"));
  CurrentRun().g_strWorkFolder = "C:\\Work";
  const std::vector<std::string> closing = {"</試験情報>", "<コメント>c</コメント>", "</土の粒度試験データシート情報>"};
  for (size_t from = 0; from < closing.size(); ++from) {
    SectionFiles s({{"\\A0002.tmp", {"測定情報", "/測定情報"}}});
    std::vector<std::string> other;
    s.BeginSplit();
    std::vector<std::string> lines = {"<測定情報>", "<a>1</a>"};
    lines.insert(lines.end(), closing.begin() + static_cast<long>(from), closing.end());
    for (const auto& l : lines)
      if (!s.FeedLine(l + "\r\n")) other.push_back(l);
    s.EndSplit();
    EXPECT_EQ(s.Text(0), "<測定情報>\r\n<a>1</a>\r\n</測定情報>\r\n");
    EXPECT_EQ(other, std::vector<std::string>(closing.begin() + static_cast<long>(from), closing.end()));
  }
  SectionFiles last({{"\\A0003.tmp", {"粒径加積曲線", "/試験情報"}}});
  last.BeginSplit();
  for (const char* l : {"<粒径加積曲線>", "<a>1</a>", "</試験情報>"})
    EXPECT_TRUE(last.FeedLine(std::string(l) + "\r\n"));
  EXPECT_FALSE(last.FeedLine("<コメント/>\r\n"));
  last.EndSplit();
  EXPECT_EQ(last.Text(0), "<粒径加積曲線>\r\n<a>1</a>\r\n</試験情報>\r\n");
}
