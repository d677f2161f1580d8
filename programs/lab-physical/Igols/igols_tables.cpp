/*
 * Holds Igols' fixed data: the control ids of the three samples, the ignition loss formula, the
 * data sheet's template table and the form layout built from it. SheetTable builds the table once
 * on its first call. FormLayout reads its captions and blocks from that table, so the form and the
 * sheet agree, and the view uses both together with the string table.
 */
#include "programs/lab-physical/Igols/igols_tables.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "framework/app/framework_strings.h"
#include "framework/text/text_helpers.h"
#include "programs/lab-physical/shared/sheet_lines.h"

namespace vemtra::igols {

// Each sample's masses run 1002 to 1010, 1011 to 1019 and 1020 to 1028:
// container No., ma, mb1h to mb4h, mc, mb, Li.
const SampleControls kSamples[kSampleCount] = {
    {1002, 1003, 1009, 1008, 1010, 1032, 1035},
    {1011, 1012, 1018, 1017, 1019, 1033, 1036},
    {1020, 1021, 1027, 1026, 1028, 1034, 1037},
};

// With ma=50, mb=48 and mc=30 this gives (50-48)x100/(50-30) = 10, printed as "10"; strtod takes
// the leading number of each text.
std::string IgnitionLoss(const std::string& ma, const std::string& mb, const std::string& mc) {
  if (!StartsLikeNumber(ma) || !StartsLikeNumber(mb) || !StartsLikeNumber(mc)) return {};
  const double a = std::strtod(ma.c_str(), nullptr);
  const double b = std::strtod(mb.c_str(), nullptr);
  const double c = std::strtod(mc.c_str(), nullptr);
  // This guard keeps a divisor near zero from giving a huge or infinite Li.
  if (std::fabs(a - c) <= 0.001) return {};
  char out[64];
  std::snprintf(out, sizeof out, "%g", (a - b) * 100.0 / (a - c));
  return out;
}

DataSheetTemplateTable& SheetTable() {
  // The lambda runs once, on the first call; every later call returns the same table.
  static DataSheetTemplateTable table = [] {
    std::vector<SheetLine> lines = {Open("試験情報")};
    const std::vector<BlockItem> sample = {
        {"容器No", "容器No."}, {"ma", "ma (g)"}, {"mb1h", "mb1h (g)"}, {"mb2h", "mb2h (g)"}, {"mb3h", "mb3h (g)"},
        {"mb4h", "mb4h (g)"}, {"mc", "mc (g)"}, {"mb", "mb (g)"},     {"Li", "Li (%)"},
    };
    // Each sample gets one block, keyed by its container No. control, and only the first block
    // gets true as the last argument.
    for (int n = 0; n < kSampleCount; ++n) AddBlock(lines, "サンプル", sample, kSamples[n].containerNo, n == 0);
    lines.push_back(Field("平均値Li", kMeanLi, "平均値Li (%)"));
    lines.push_back(Field("強熱時間", kIgnitionTime, "強熱時間 (h)"));
    lines.push_back(Close("試験情報"));
    lines.push_back(Field("コメント", kComment));
    lines.push_back(Close("土の強熱減量試験データシート情報"));
    return DataSheetTemplateTable(lines);
  }();
  return table;
}

plat::Layout FormLayout() {
  using plat::ControlKind;
  namespace st = plat::style;
  TableFormLayout form;
  form.width = 760;  // the class library's default frame

  const DataSheetTemplateTable& table = SheetTable();

  // A sample's items, Li computed and its "←" just before Li.
  FormMatrix samples{"", BlockCaptions(table, "サンプル"), {"1", "2", "3"}, {}, 80};
  // Two blank labels go just before Li's label, so nine captions become eleven rows, matching the
  // two cells inserted into each column below.
  samples.rowLabels.insert(samples.rowLabels.end() - 1, {"", ""});
  for (int n = 0; n < kSampleCount; ++n) {
    std::vector<FormCell> column = BlockCells(table, "サンプル", n);
    // The read-only computed Li and its copy button sit just above the Li field that the button
    // fills.
    column.insert(column.end() - 1, {FormCell(kSamples[n].computedLi, ControlKind::Edit, "", st::ReadOnly | st::NoTabStop),
                                     FormCell(kSamples[n].copyLi, ControlKind::Button, "←")});
    samples.columns.push_back(column);
  }
  form.groups.push_back(samples);

  // This group is one column of six cells under six labels: the four buttons and the computed mean
  // carry no caption, while the mean Li and the ignition time take theirs from the table.
  form.groups.push_back({"",
                         {"", "", "", "", table.captionOf(kMeanLi), table.captionOf(kIgnitionTime)},
                         {},
                         {{FormCell(kComputeLi, ControlKind::Button, "Li 計算"),
                           FormCell(kComputeMean, ControlKind::Button, "平均値 計算"),
                           FormCell(kComputedMean, ControlKind::Edit, "", st::ReadOnly | st::NoTabStop),
                           FormCell(kCopyMean, ControlKind::Button, "←"), kMeanLi, kIgnitionTime}},
                         88});
  return BuildTableForm(form);
}

const plat::StringTable& Strings() { return FrameworkStrings(); }

}  // namespace vemtra::igols
