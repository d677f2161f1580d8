// The loading text of a Cydef specimen: stages of 92 fields (12 stage
// values, ten cycles of 8) as the stage dialog loads them, the cycle
// dialog's packing and the cycle summary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programs/lab-mechanical/Cydef/cyclic_loading_dlg.h"
#include "programs/lab-mechanical/Cydef/loading_stage_dlg.h"

namespace vemtra {
namespace {

std::string commas(int n) { return std::string(static_cast<size_t>(n), ','); }

std::string stageText(const std::string& number, const std::string& cycles = commas(80)) {
  return number + "," + "0.1," + commas(10) + cycles;
}

TEST(CydefLoadingText, StagesOfTextTakesNumberedStagesWithTheirCycles) {
  const std::string cycles = "1,10.1,,,,,,0.05," + commas(72);
  const std::string text = stageText("2", cycles) + stageText("") + stageText("-1") + "3,0.2,";
  const std::vector<Reading> stages = CLoadingStageDlg::StagesOfText(text);
  // The unnumbered stage is skipped; the cut-off last stage is completed.
  ASSERT_EQ(stages.size(), 3u);
  ASSERT_EQ(stages[0].size(), 13u);
  EXPECT_EQ(stages[0][0], "2");
  EXPECT_EQ(stages[0][1], "0.1");
  EXPECT_EQ(stages[0][12], cycles);
  EXPECT_EQ(stages[1][0], "-1");
  EXPECT_EQ(stages[2][0], "3");
  EXPECT_EQ(stages[2][1], "0.2");
  EXPECT_EQ(stages[2][12], commas(80));
  EXPECT_TRUE(CLoadingStageDlg::StagesOfText("").empty());
}

TEST(CydefLoadingText, CycleSummaryListsTheCycleNumbers) {
  std::string cycles = "1,a,,,,,,," "2,,,,,,,," + commas(16) + "5,,,,,,,," + commas(40);
  EXPECT_EQ(CLoadingStageDlg::CycleSummary(cycles), "サイクル:1 2 5 ");
  EXPECT_EQ(CLoadingStageDlg::CycleSummary(commas(80)), "");
  EXPECT_EQ(CLoadingStageDlg::CycleSummary(""), "");
}

TEST(CydefLoadingText, PackCycleTextOrdersAndPadsToTenCycles) {
  const std::vector<Reading> rows = {
      {"10", "a", "", "", "", "", "", ""},
      {"1", "b", "", "", "", "", "", ""},
      {"", "", "", "", "", "", "", ""},
      {"5", "c", "", "", "", "", "", "h"},
  };
  const std::string text = CCyclicLoadingDlg::PackCycleText(rows);
  EXPECT_EQ(text, "1,b,,,,,,," "5,c,,,,,,h," "10,a,,,,,,," + commas(56));
  EXPECT_EQ(CCyclicLoadingDlg::PackCycleText({}), commas(80));
  // A row without a cycle number follows the numbered ones.
  const std::vector<Reading> unnumbered = {{"", "x", "", "", "", "", "", ""}, {"3", "", "", "", "", "", "", ""}};
  EXPECT_EQ(CCyclicLoadingDlg::PackCycleText(unnumbered), "3,,,,,,,," ",x,,,,,,," + commas(64));
}

}  // namespace
}  // namespace vemtra
