/*
 * Builds Fncnt's single data sheet template and its form from the shared sheet-line helpers.
 * SheetTable lays out the water content samples with their mean, the oven-dried mass, the sieve
 * residues with the mass retained on the sieve set, and the results, in tag order. It is a
 * function-local static built on the first call. FormLayout and Means find their controls in this
 * table by block name, so they follow the sheet.
 */
#include "programs/lab-physical/Fncnt/fncnt_tables.h"

#include <string>

#include "framework/app/framework_strings.h"
#include "programs/lab-physical/shared/sheet_lines.h"

namespace vemtra::fncnt {

namespace {

// The retained mass serves both as a sheet field and as the last cell of the second sieve column
// in the form.
constexpr int kRetainedOnSet = 1028;

}  // namespace

DataSheetTemplateTable& SheetTable() {
  static DataSheetTemplateTable table = [] {
    std::vector<SheetLine> lines = {Open("試験情報"), Open("含水比")};
    const std::vector<BlockItem> water = {{"含水比_容器No", "No."}, {"ma", "ma"}, {"mb", "mb"}, {"mc", "mc"}, {"w", "w"}};
    // Two water blocks of five fields each: the first starts at kFirstContainerNo and the second
    // at 1007. Only the first block passes true.
    AddBlock(lines, "サンプル", water, kFirstContainerNo, true);
    AddBlock(lines, "サンプル", water, 1007, false);
    lines.push_back(Field("平均含水比", kMeanWaterContent));
    lines.push_back(Close("含水比"));
    AddBlock(lines, "試料の炉乾燥質量",
             {{"炉乾燥質量_容器No", "容器No."},
              {"炉乾燥質量_試料_容器質量", "（試料+容器）質量"},
              {"炉乾燥質量_容器質量", "容器質量"},
              {"炉乾燥質量_試料の質量", "試料の質量m"},
              {"炉乾燥質量_炉乾燥質量", "炉乾燥質量ms"}},
             1013, true);
    lines.push_back(Open("ふるい残留分"));
    const std::vector<BlockItem> sieve = {{"ふるい残留_ふるい", "ふるい"},
                         {"ふるい残留_容器No", "容器No."},
                         {"ふるい残留_炉乾燥試料_容器質量", "（炉乾燥試料+容器）質量"},
                         {"ふるい残留_容器質量", "容器質量"},
                         {"ふるい残留_炉乾燥試料の質量", "炉乾燥試料の質量"}};
    // Two sieve blocks start at kSieve1 and kSieve2. The retained mass (1028) follows them, and
    // the results block starts at 1029.
    AddBlock(lines, "ふるい", sieve, kSieve1, true);
    AddBlock(lines, "ふるい", sieve, kSieve2, false);
    lines.push_back(Field("組ふるいに残留した炉乾燥質量", kRetainedOnSet, "組ふるいに残留した炉乾燥質量m0s"));
    lines.push_back(Close("ふるい残留分"));
    AddBlock(lines, "試験結果",
             {{"細粒分含有率", "細粒分含有率Fc"}, {"試料の最大粒径", "試料の最大粒径"}, {"石分の質量百分率", "石分の質量百分率"}},
             1029, true);
    lines.push_back(Close("試験情報"));
    lines.push_back(Field("コメント", kComment));
    lines.push_back(Close("土の細粒分含有率試験データシート情報"));
    return DataSheetTemplateTable(lines);
  }();
  return table;
}

plat::Layout FormLayout() {
  TableFormLayout form;
  form.width = 760;  // the class library's default frame

  const DataSheetTemplateTable& table = SheetTable();

  FormMatrix water{"含水比", BlockCaptions(table, "サンプル"), {"1", "2", "平均値w"}, {}, 64};
  for (int n = 0; n < 2; ++n) water.columns.push_back(BlockCells(table, "サンプル", n));
  // The four zeros pad the first four of the five water rows, so kMeanWaterContent sits in the w
  // row, level with each sample's w.
  water.columns.push_back({0, 0, 0, 0, kMeanWaterContent});
  form.groups.push_back(water);

  form.groups.push_back(
      {"試料の炉乾燥質量", BlockCaptions(table, "試料の炉乾燥質量"), {}, {BlockCells(table, "試料の炉乾燥質量")}});

  // The mass retained on the set of sieves closes the second column, so that
  // the tab order follows the sheet.
  FormMatrix retained{"ふるい残留分", BlockCaptions(table, "ふるい"), {"1", "2"}, {}, 64};
  // The retained mass adds a sixth row label after the five sieve captions. Column 1 gets 0 in
  // that row and column 2 gets the control, so both columns stay six cells long.
  retained.rowLabels.push_back(table.captionOf(kRetainedOnSet));
  for (int n = 0; n < 2; ++n) retained.columns.push_back(BlockCells(table, "ふるい", n));
  retained.columns[0].emplace_back(0);
  retained.columns[1].emplace_back(kRetainedOnSet);
  form.groups.push_back(retained);

  form.groups.push_back({"試験結果", BlockCaptions(table, "試験結果"), {}, {BlockCells(table, "試験結果")}});
  return BuildTableForm(form);
}

// LastControlOfEachBlock takes the final item of each "サンプル" block, which is w in the water item
// list above.
std::vector<MeanRule> Means() {
  // The mean water content follows the two samples' w.
  return {{LastControlOfEachBlock(SheetTable(), "サンプル"), kMeanWaterContent}};
}

const plat::StringTable& Strings() { return FrameworkStrings(); }

}  // namespace vemtra::fncnt
