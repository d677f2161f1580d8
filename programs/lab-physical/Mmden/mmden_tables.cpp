#include "programs/lab-physical/Mmden/mmden_tables.h"

#include <string>

#include "framework/app/framework_strings.h"
#include "programs/lab-physical/shared/sheet_lines.h"

namespace vemtra::mmden {

const DensityBlock kBlocks[2] = {
    {"最小密度_サンプル", "最小密度", 1005, 1043, 1020, 1046},
    {"最大密度_サンプル", "最大密度", 1021, 1044, 1036, 1047},
};

DataSheetTemplateTable& SheetTable() {
  static DataSheetTemplateTable table = [] {
    std::vector<SheetLine> lines = {Open("試験情報")};
    AddBlock(lines, "モールド", {{"モールドNo", "モールドNo"}, {"モールド質量", "質量md"}, {"モールド容積", "容積V"}}, 1002, true);
    // A determination's block holds trial 1's controls: the writer steps
    // them for trials 2 to 5.
    const std::pair<const DensityBlock&, std::vector<BlockItem>> determinations[] = {
        {kBlocks[kMinimum], {{"最小密度_炉乾燥試料_モールド質量", "m1"}, {"最小密度_炉乾燥試料", "m1-md"}, {"最小密度_乾燥密度", "ρdmin"}}},
        {kBlocks[kMaximum], {{"最大密度_炉乾燥試料_モールド質量", "m2"}, {"最大密度_炉乾燥試料", "m2-md"}, {"最大密度_乾燥密度", "ρdmax"}}},
    };
    const char* const meanElements[] = {"最小密度_平均値ρdmin", "最大密度_平均値ρdmax"};
    const char* const meanCaptions[] = {"平均値 ρdmin", "平均値 ρdmax"};
    for (int d = 0; d < 2; ++d) {
      const auto& [b, items] = determinations[d];
      lines.push_back(Open(b.sectionName));
      AddBlock(lines, b.blockName, items, b.firstControl, true);
      lines.push_back(Field(meanElements[d], b.typedMean, meanCaptions[d]));
      lines.push_back(Close(b.sectionName));
    }
    AddBlock(lines, "一般",
             {{"土粒子の密度", "ρs"}, {"間隙比", "ｅ"}, {"最大間隙比", "ｅmax"}, {"最小間隙比", "ｅmin"}, {"乾燥密度", "ρd"},
              {"相対密度", "Dr"}},
             1037, true);
    lines.push_back(Close("試験情報"));
    lines.push_back(Field("コメント", kComment));
    lines.push_back(Close("砂の最小密度最大密度試験データシート情報"));
    return DataSheetTemplateTable(lines);
  }();
  return table;
}

namespace {

// A determination: its trials (the block's three values once per trial)
// and its mean, under the captions of the block's lines and of the mean's.
FormMatrix densityMatrix(const char* caption, const DensityBlock& b, int meansButton) {
  using plat::ControlKind;
  namespace st = plat::style;
  // The columns are as wide as the mean's heading ("平均値 ρdmax") with room
  // to spare; the mould frame beside them is narrowed to match.
  const DataSheetTemplateTable& table = SheetTable();
  FormMatrix m{caption, BlockCaptions(table, b.blockName), {"1", "2", "3", "4", "5", "", table.captionOf(b.typedMean)}, {}, 87};
  for (int k = 1; k <= kTrials; ++k) m.columns.push_back({TrialControl(b, k, 0), TrialControl(b, k, 1), TrialControl(b, k, 2)});
  m.columns.push_back({FormCell(meansButton, ControlKind::Button, "平均値計算"), 0, 0});
  m.columns.push_back({FormCell(b.computedMean, ControlKind::Edit, "", st::ReadOnly | st::NoTabStop),
                       FormCell(b.copyButton, ControlKind::Button, "←"), b.typedMean});
  return m;
}

}  // namespace


plat::Layout FormLayout() {
  const DataSheetTemplateTable& table = SheetTable();
  TableFormLayout form;
  form.groups.push_back({"", BlockCaptions(table, "モールド"), {}, {BlockCells(table, "モールド")}, 64});
  form.groups.push_back(densityMatrix("最小密度", kBlocks[kMinimum], kMeans1));
  form.groups.push_back(densityMatrix("最大密度", kBlocks[kMaximum], kMeans2));
  form.groups.push_back({"", BlockCaptions(table, "一般"), {}, {BlockCells(table, "一般")}});
  return BuildTableForm(form);
}

const plat::StringTable& Strings() { return FrameworkStrings(); }

}  // namespace vemtra::mmden
