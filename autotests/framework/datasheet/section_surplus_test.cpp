// Section files with a start line (what comes before it is no one's) and
// surplus in-turn blocks (more than the sections hold), dropped and counted,
// as the CBR programs' sheets have them.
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

struct Split {
  std::vector<std::string> other;
  std::string first, second;
  int surplus = 0;
};

// Two in-turn sections share the name "測定". StartAt("試験情報") drops every line before that header.
// Blocks beyond the two sections are dropped up to "<試験結果>" or "</試験情報>".
Split split(const std::vector<std::string>& texts) {
  std::vector<SectionFileSpec> specs;
  for (const char* file : {"\\A0001.tmp", "\\A0002.tmp"}) {
    SectionFileSpec spec{file, {"測定", "/測定"}};
    spec.bounds.inTurn = true;
    specs.push_back(spec);
  }
  SectionFiles s(specs);
  s.StartAt("試験情報");
  s.DropSurplusBlocks({"試験結果", "/試験情報"});
  Split out;
  s.BeginSplit();
  for (const auto& t : texts)
    if (!s.FeedLine(t + "\r\n")) out.other.push_back(t);
  s.EndSplit();
  auto file = [](const char* path) { return plat::decodeCp932(plat::readFileBytes(path).value_or("(none)")); };
  out.first = file("C:\\Work\\A0001.tmp");
  out.second = file("C:\\Work\\A0002.tmp");
  out.surplus = s.Surplus();
  return out;
}

}  // namespace

TEST(SectionSurplus, LinesBeforeTheStartAndSurplusBlocksAreDropped) {
  testing_support::TempDrives drives;
  std::filesystem::create_directories(drives.hostPath('C', "Work"));
  CurrentRun().g_strWorkFolder = "C:\\Work";
  // The first block and "<試験結果>" come before the header, so they are dropped. Blocks 1 and 2 fill
  // A0001 and A0002. Block 3, "<b>x</b>" and the unclosed block 4 are surplus, and "<試験結果>" ends
  // the dropping.
  const Split s = split({"<測定>", "<a>0</a>", "</測定>", "<試験結果>", "<試験情報>", "<測定>", "<a>1</a>", "</測定>",
                         "<測定>", "<a>2</a>", "</測定>", "<測定>", "<a>3</a>", "</測定>", "<b>x</b>", "<測定>",
                         "<試験結果>", "<c>4</c>", "</試験情報>"});
  EXPECT_EQ(s.first, "<測定>\r\n<a>1</a>\r\n</測定>\r\n");
  EXPECT_EQ(s.second, "<測定>\r\n<a>2</a>\r\n</測定>\r\n");
  // The third and fourth blocks, and what follows them up to "<試験結果>".
  EXPECT_EQ(s.surplus, 2);
  // Lines dropped as surplus or before the start are neither in a file nor in the program's lines.
  EXPECT_EQ(s.other, (std::vector<std::string>{"<試験情報>", "<試験結果>", "<c>4</c>", "</試験情報>"}));
}

// Without StartAt and DropSurplusBlocks, lines before the first block and a block with no section
// left stay with the program, and nothing counts as surplus.
TEST(SectionSurplus, WithoutTheRulesEveryLineCounts) {
  testing_support::TempDrives drives;
  std::filesystem::create_directories(drives.hostPath('C', "Work"));
  CurrentRun().g_strWorkFolder = "C:\\Work";
  SectionFileSpec spec{"\\A0001.tmp", {"測定", "/測定"}};
  spec.bounds.inTurn = true;
  SectionFiles s({spec});
  std::vector<std::string> other;
  s.BeginSplit();
  for (const char* t : {"<x>1</x>\r\n", "<測定>\r\n", "</測定>\r\n", "<測定>\r\n", "<y>2</y>\r\n"})
    if (!s.FeedLine(t)) other.push_back(t);
  s.EndSplit();
  // The second "<測定>" finds both sections used, so it and "<y>2</y>" are returned as the program's
  // own lines.
  EXPECT_EQ(other, (std::vector<std::string>{"<x>1</x>\r\n", "<測定>\r\n", "<y>2</y>\r\n"}));
  EXPECT_EQ(s.Surplus(), 0);
}
