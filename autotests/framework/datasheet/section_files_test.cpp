#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/datasheet/scratch_section.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/folders/folders.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "support/test_support.h"

using namespace vemtra;

namespace {

// Three sections as a sieve-analysis sheet has them: the first begins with
// "<試験情報>", the last ends with "</試験情報>".
std::vector<SectionFileSpec> threeSections() {
  return {
      {"\\A0001.tmp", {"試験情報", "/ふるい分析"}, {}, "<試験情報>"},
      {"\\A0002.tmp", {"ふるい通過分分析", "/ふるい通過分分析"}},
      {"\\A0003.tmp", {"粒径加積曲線", "/試験情報"}, {}, "</試験情報>"},
  };
}

// Lines with their CR LF, as the sheet's reader gives them.
std::vector<std::string> linesOf(const std::vector<std::string>& texts) {
  std::vector<std::string> lines;
  for (const auto& t : texts) lines.push_back(t + "\r\n");
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l;
  return s;
}

struct SectionFilesFixture : ::testing::Test {
  SectionFilesFixture() {
    std::filesystem::create_directories(drives.hostPath('C', "Work"));
    CurrentRun().g_strWorkFolder = "C:\\Work";
  }
  // Feeds the lines; returns those outside every section.
  std::vector<std::string> Split(SectionFiles& s, const std::vector<std::string>& lines) {
    std::vector<std::string> other;
    s.BeginSplit();
    for (const auto& l : lines)
      if (!s.FeedLine(l)) other.push_back(l);
    s.EndSplit();
    return other;
  }
  std::optional<std::string> File(const char* name) { return plat::readFileBytes(std::string("C:\\Work") + name); }
  std::string Joined(const SectionFiles& s) {
    DataSheetWriter w;
    s.AddAllTo(w);
    w.AddLine("<コメント></コメント>");
    return plat::decodeCp932(w.bytes());
  }

  testing_support::TempDrives drives;
};

}  // namespace

TEST_F(SectionFilesFixture, EachFileHoldsExactlyItsSliceAndTheJoinGivesTheSheetBack) {
  const auto sieve = linesOf(
      {"<試験情報>", "<ふるい分析>", "<全試料>", "<全試料_含水比>", "<全試料含水比_容器No>12</全試料含水比_容器No>",
       "<全試料含水比_ma></全試料含水比_ma>", "<全試料含水比_mb>25.3</全試料含水比_mb>", "<全試料含水比_mc/>",
       "<全試料含水比_w>22.1 </全試料含水比_w>", "<全試料含水比_平均値w>10.5</全試料含水比_平均値w>",
       "<全試料_容器No>7</全試料_容器No>", "</全試料>", "</ふるい分析>"});
  const auto passing = linesOf({"<ふるい通過分分析>", "<分散剤名>A &amp; B</分散剤名>", "</ふるい通過分分析>"});
  const auto curve = linesOf({"<粒径加積曲線>", "<粒径加積曲線ふるい分析_粒径>75</粒径加積曲線ふるい分析_粒径>",
                              "</粒径加積曲線>", "</試験情報>"});
  const auto trailer = linesOf({"<コメント>c</コメント>", "</土の粒度試験データシート情報>"});
  std::vector<std::string> sheet = sieve;
  sheet.push_back("\r\n");  // an empty line is dropped wherever it stands
  sheet.insert(sheet.end(), passing.begin(), passing.end());
  sheet.push_back("<間の行>x</間の行>\r\n");  // between sections: the program's own line
  sheet.insert(sheet.end(), curve.begin(), curve.end());
  sheet.insert(sheet.end(), trailer.begin(), trailer.end());

  SectionFiles s(threeSections());
  const auto other = Split(s, sheet);
  EXPECT_EQ(other, linesOf({"<間の行>x</間の行>", "<コメント>c</コメント>", "</土の粒度試験データシート情報>"}));
  EXPECT_EQ(File("\\A0001.tmp"), plat::encodeCp932(joined(sieve)));
  EXPECT_EQ(File("\\A0002.tmp"), plat::encodeCp932(joined(passing)));
  EXPECT_EQ(File("\\A0003.tmp"), plat::encodeCp932(joined(curve)));
  // The first four non-empty values, trailing blanks gone, entities decoded.
  EXPECT_EQ(s.Summary(0), "12,25.3,22.1,10.5,");
  EXPECT_EQ(s.Summary(1), "A & B,");
  EXPECT_EQ(s.Summary(2), "75,");
  EXPECT_TRUE(s.Met(0) && s.Met(1) && s.Met(2));
  EXPECT_EQ(Joined(s), joined(sieve) + joined(passing) + joined(curve) + "<コメント></コメント>\r\n");

  // A second split starts afresh.
  Split(s, linesOf({"<試験情報>", "<x>9</x>", "</ふるい分析>"}));
  EXPECT_EQ(s.Summary(0), "9,");
  EXPECT_EQ(s.Summary(1), "");
  EXPECT_FALSE(s.Met(1));
}

TEST_F(SectionFilesFixture, MissingSectionsAreNotCreatedAndTheJoinWritesTheirReplacementLines) {
  SectionFiles s(threeSections());
  // No sheet at all.
  EXPECT_FALSE(s.SplitSheet("C:\\Work\\Grdtn.tmp"));
  EXPECT_EQ(Joined(s), "<試験情報>\r\n</試験情報>\r\n<コメント></コメント>\r\n");
  // A sheet with only the middle section.
  const auto passing = linesOf({"<ふるい通過分分析>", "</ふるい通過分分析>"});
  Split(s, passing);
  EXPECT_FALSE(File("\\A0001.tmp"));
  EXPECT_FALSE(File("\\A0003.tmp"));
  EXPECT_EQ(Joined(s), "<試験情報>\r\n" + joined(passing) + "</試験情報>\r\n<コメント></コメント>\r\n");
}

TEST_F(SectionFilesFixture, UnfinishedSectionEndsWhereAnotherSectionStartsOrEnds) {
  SectionFiles s(threeSections());
  // The first section lacks its end: the next section's start ends it.
  // A section whose block it opened gets that block's end line; the first
  // one's end line closes a block it never opened.
  const auto other = Split(s, linesOf({"<試験情報>", "<a>1</a>", "<ふるい通過分分析>", "<b>2</b>",
                                       // the end of another section ends the open one and stays outside
                                       "</試験情報>", "<コメント>c</コメント>"}));
  EXPECT_EQ(File("\\A0001.tmp"), plat::encodeCp932("<試験情報>\r\n<a>1</a>\r\n"));
  EXPECT_EQ(File("\\A0002.tmp"), plat::encodeCp932("<ふるい通過分分析>\r\n<b>2</b>\r\n</ふるい通過分分析>\r\n"));
  EXPECT_EQ(s.Summary(0), "1,");
  EXPECT_EQ(s.Summary(1), "2,");
  EXPECT_EQ(other, linesOf({"</試験情報>", "<コメント>c</コメント>"}));
}

TEST_F(SectionFilesFixture, ContainedStartExcludedEndAndByteLimitedSummary) {
  // A graph section that runs from the line of the graph element up to
  // "</試験情報>", which stays with the program; values followed by a blank
  // while the summary is at most 5 bytes long.
  SectionFiles s({{"\\B0000.tmp", {"グラフ DTD_version", "/試験情報", true, false}, {0, 5, " "}}});
  const auto graph =
      linesOf({"<グラフ DTD_version=\"04\">", "<グラフ基本情報>", "<グラフ番号>1</グラフ番号>",
               "<繰返し番号>12</繰返し番号>", "<グラフタイトル>圧密</グラフタイトル>", "</グラフ基本情報>", "</グラフ>",
               "<グラフ DTD_version=\"04\">", "<グラフ番号>2</グラフ番号>", "</グラフ>"});
  std::vector<std::string> sheet = linesOf({"<試験情報>", "<x>1</x>"});
  sheet.insert(sheet.end(), graph.begin(), graph.end());
  sheet.push_back("</試験情報>\r\n");
  const auto other = Split(s, sheet);
  EXPECT_EQ(other, linesOf({"<試験情報>", "<x>1</x>", "</試験情報>"}));
  EXPECT_EQ(File("\\B0000.tmp"), plat::encodeCp932(joined(graph)));
  // "1 " (2 bytes), "1 12 " (5 bytes), then "圧密 " makes 10; nothing after.
  EXPECT_EQ(s.Summary(0), "1 12 圧密 ");
  // Without a replacement line a missing section adds nothing.
  ASSERT_TRUE(plat::deleteFile("C:\\Work\\B0000.tmp"));
  DataSheetWriter w;
  EXPECT_FALSE(s.AddTo(w, 0));
  EXPECT_EQ(w.bytes(), "");
}

// Where empty values count, each line adds its value and the separator,
// the graph element's own line (no value) a blank alone.
TEST_F(SectionFilesFixture, SummaryOfEveryValueTakesTheEmptyOnesToo) {
  SectionSummaryRule rule{0, 5, " "};
  rule.emptyValues = true;
  SectionFiles s({{"\\B0000.tmp", {"グラフ DTD_version", "/試験情報", true, false}, rule}});
  Split(s, linesOf({"<試験情報>", "<グラフ DTD_version=\"04\">", "<グラフ基本情報>", "<グラフ番号>1</グラフ番号>",
                    "<繰返し番号>1</繰返し番号>", "<グラフタイトル>圧密</グラフタイトル>", "</試験情報>"}));
  // " ", "  ", "  1 ", "  1 1 " (6 bytes): nothing after.
  EXPECT_EQ(s.Summary(0), "  1 1 ");
}

TEST_F(SectionFilesFixture, SectionThatCannotBeStoredIsReportedHeldAndJoinedTheSame) {
  // A folder where the first scratch file should be.
  std::filesystem::create_directories(drives.hostPath('C', "Work/A0001.tmp/sub"));
  const auto sieve = linesOf({"<試験情報>", "<a>①</a>", "</ふるい分析>"});
  SectionFiles s(threeSections());
  Split(s, sieve);
  ASSERT_EQ(drives.backend.messages.size(), 1u);
  EXPECT_EQ(drives.backend.messages[0].text, "ファイルに書き込めません\n（C:\\Work\\A0001.tmp）");
  EXPECT_TRUE(s[0].Pending());
  EXPECT_EQ(Joined(s), joined(sieve) + "</試験情報>\r\n<コメント></コメント>\r\n");
}

TEST_F(SectionFilesFixture, SectionsOfOneNameTakeItsOccurrencesInTurn) {
  auto spec = [](const char* file) {
    SectionFileSpec s{file, {"測定", "/測定"}, {0, 12}};
    s.bounds.inTurn = true;
    return s;
  };
  SectionFiles s({spec("\\B0001.tmp"), spec("\\B0002.tmp")});
  const auto first =
      linesOf({"<測定>", "<種類>1</種類>", "<a>0</a>", "<b>1.5</b>", "<c>2.25</c>", "<d>7</d>", "</測定>"});
  const auto second = linesOf({"<測定>", "<種類>2</種類>", "</測定>"});
  const auto third = linesOf({"<測定>", "<種類>3</種類>", "</測定>"});
  std::vector<std::string> sheet = linesOf({"<試験情報>"});
  for (const auto* part : {&first, &second, &third}) sheet.insert(sheet.end(), part->begin(), part->end());
  const auto other = Split(s, sheet);
  // The third has no section left: its lines are the program's.
  EXPECT_EQ(other, linesOf({"<試験情報>", "<測定>", "<種類>3</種類>", "</測定>"}));
  EXPECT_EQ(File("\\B0001.tmp"), plat::encodeCp932(joined(first)));
  EXPECT_EQ(File("\\B0002.tmp"), plat::encodeCp932(joined(second)));
  EXPECT_EQ(s.Text(1), joined(second));
  // Values while the summary is at most 12 bytes long.
  EXPECT_EQ(s.Summary(0), "1,0,1.5,2.25,");
  EXPECT_EQ(s.Summary(1), "2,");
}
