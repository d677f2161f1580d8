/*
 * Builds Phelc's one template table, the form laid out from it, the mean rule for water content
 * and the string table. SheetTable builds the table once, on first call, from a line list: five
 * standard-solution blocks, two sample blocks, the typed pH and conductivity means, three
 * water-content blocks, their mean and the comment. SolutionControls, FormLayout and Means all
 * read that table, so their control ids and captions come from the ids and captions given there.
 */
#include "programs/lab-physical/Phelc/phelc_tables.h"

#include <string>

#include "framework/app/framework_strings.h"
#include "programs/lab-physical/shared/sheet_lines.h"

namespace vemtra::phelc {

// Entry i belongs to solution i; the view puts entry i first in combo i, so this order must match
// the solution blocks.
const char* const kSolutionItems[kSolutionCount] = {
    "1  しゅう酸塩", "2  フタル酸塩", "3  中性りん酸塩", "4  ほう酸塩", "5  炭酸塩",
};

namespace {

// Sample n's controls start at 1012 + 8n, one per item: sample 0 takes 1012 to 1019 and sample 1
// takes 1020 to 1027, just below kMeanPh (1028).
constexpr int kSample1First = 1012;  // the second sample's from 1020
// Container n starts at 1030 + 5n: 1030, 1035 and 1040, so the last container ends at 1044, just
// below kMeanWaterContent (1045).
constexpr int kWaterContentFirst = 1030;  // five per container

}  // namespace

DataSheetTemplateTable& SheetTable() {
  static DataSheetTemplateTable table = [] {
    std::vector<SheetLine> lines = {Open("試験情報")};
    for (int i = 0; i < kSolutionCount; ++i) {
      const bool first = i == 0;
      lines.push_back(Open(kSolutionBlock));
      // Solution i's temperature and pH are 1002 + 2i and 1003 + 2i, so i = 4 gives 1010 and 1011.
      // Only the first block carries captions.
      lines.push_back(Field("使用標準液", kFirstSolutionCombo + i, first ? "使用標準液" : ""));
      lines.push_back(Field("標準液_温度", 1002 + 2 * i, first ? "温度 ℃" : ""));
      lines.push_back(Field("標準液_pH", 1003 + 2 * i, first ? "pH" : ""));
      lines.push_back(Close(kSolutionBlock));
    }
    const std::vector<BlockItem> sample = {{"ビーカーNo", "ビーカーNo"},
                          {"試料の湿潤質量", "試料の湿潤質量m"},
                          {"計算で求めた炉乾燥試料の質量", "計算で求めた炉乾燥試料の質量ms"},
                          {"加えた水の量", "加えた水の量Vw"},
                          {"試料の乾燥質量に対する水の質量比", "試料の乾燥質量に対する水の質量比Rw"},
                          {"試料液の温度", "試料液の温度℃"},
                          {"pH測定値", "pH 測定値"},
                          {"電気伝導率測定値", "電気伝導率 測定値χ"}};
    for (int n = 0; n < 2; ++n) AddBlock(lines, "サンプル", sample, kSample1First + 8 * n, n == 0);
    lines.push_back(Field("pH平均値", kMeanPh, "pH 平均値"));
    lines.push_back(Field("電気伝導率平均値", kMeanConductivity, "電気伝導率 平均値χ"));
    const std::vector<BlockItem> water = {{"容器No", "含水比 容器No."}, {"ma", "ma"}, {"mb", "mb"}, {"mc", "mc"}, {"w", "w"}};
    for (int n = 0; n < 3; ++n) AddBlock(lines, "含水比", water, kWaterContentFirst + 5 * n, n == 0);
    lines.push_back(Field("平均含水比", kMeanWaterContent));
    lines.push_back(Close("試験情報"));
    lines.push_back(Field("コメント", kComment));
    lines.push_back(Close("土懸濁液のpH_電気伝導率試験データシート情報"));
    return DataSheetTemplateTable(lines);
  }();
  return table;
}

std::vector<int> SolutionControls(int i) { return BlockControls(SheetTable(), kSolutionBlock, i); }

plat::Layout FormLayout() {
  using plat::ControlKind;
  TableFormLayout form;
  form.width = 760;  // the class library's default frame

  const DataSheetTemplateTable& table = SheetTable();

  FormMatrix solutions{"使用標準液", BlockCaptions(table, kSolutionBlock), {"1", "2", "3", "4", "5"}, {}, 58};
  for (int i = 0; i < kSolutionCount; ++i) {
    std::vector<FormCell> column = BlockCells(table, kSolutionBlock, i);
    // The first cell of each column is the solution's combo (1064 + i), so it is shown as a combo
    // and not as an edit.
    column[0].kind = ControlKind::Combo;
    solutions.columns.push_back(column);
  }
  form.groups.push_back(solutions);

  FormMatrix samples{"", BlockCaptions(table, "サンプル"), {"1", "2"}, {}, 64};
  samples.columns = {BlockCells(table, "サンプル", 0), BlockCells(table, "サンプル", 1)};
  // The typed means, each under its own caption beside the samples.
  FormMatrix means{"", {table.captionOf(kMeanPh), table.captionOf(kMeanConductivity)}, {}, {{kMeanPh, kMeanConductivity}}, 64};

  FormMatrix water{"", BlockCaptions(table, "含水比"), {"1", "2", "3", "平均値w"}, {}, 50};
  for (int n = 0; n < 3; ++n) water.columns.push_back(BlockCells(table, "含水比", n));
  // The four zeros leave the first four rows of this column empty, so the mean lands in the fifth
  // row, the row of w.
  water.columns.push_back({0, 0, 0, 0, kMeanWaterContent});
  // The water content beside the solutions, the samples below them.
  form.groups.push_back(water);
  form.groups.push_back(samples);
  form.groups.push_back(means);
  return BuildTableForm(form);
}

std::vector<MeanRule> Means() {
  // The mean water content follows the three containers' w.
  return {{LastControlOfEachBlock(SheetTable(), "含水比"), kMeanWaterContent}};
}

const plat::StringTable& Strings() { return FrameworkStrings(); }

}  // namespace vemtra::phelc
