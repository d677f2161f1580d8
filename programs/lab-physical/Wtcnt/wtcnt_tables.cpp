// Wtcnt: the data sheet of the water content test of soils. Up to three
// samples of 5 items in the column-entry grid; the water content w of the
// selected sample and its mean.
#include "programs/lab-physical/Wtcnt/wtcnt_tables.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "framework/app/framework_strings.h"
#include "framework/text/text_helpers.h"
#include "programs/lab-physical/shared/sample_column_view.h"

namespace vemtra::wtcnt {

namespace {

constexpr int kSamples = 3;
constexpr int kMa = 1003;
constexpr int kMb = 1005;
constexpr int kMc = 1006;
constexpr int kW = 1007;         // w, the sample's last item
constexpr int kComputed = 1009;  // w of the entries (read-only)

// The sheet; the items of a sample are the grid's rows, each with its
// label, the caption control beside its entry and the caption's text.
const std::vector<ItemLine>& SheetLines() {
  static const std::vector<ItemLine> lines = {
      Open("試験情報"),
      Open("サンプル"),
      Item("容器No", 1002, "容器No.", 1101, "容器No."),
      Item("ma", kMa, " ｍa", 1102, "  ｍa"),
      Item("mb", kMb, " ｍb", 1103, "  ｍb"),
      Item("mc", kMc, " ｍc", 1106, "  ｍc"),
      Item("w", kW, " ｗ", 1107, "  ｗ"),
      Close("サンプル"),
      Field("平均値w", 1093),
      Close("試験情報"),
      Field("コメント", 1095),
      Close("土の含水比試験データシート情報"),
  };
  return lines;
}

const DataSheetTemplateTable& SheetTable() {
  static const DataSheetTemplateTable table(SheetLinesOf(SheetLines()));
  return table;
}

// w = (ma - mb) 100 / (mb - mc), "%g"; empty when an input is not a number
// or mb equals mc.
std::string ComputeWaterContent(const ComputedRecord& entries) {
  const std::string ma = entries.Text(kMa), mb = entries.Text(kMb), mc = entries.Text(kMc);
  for (const std::string* t : {&ma, &mb, &mc})
    if (!StartsLikeNumber(*t)) return {};
  const double den = std::atof(mb.c_str()) - std::atof(mc.c_str());
  if (std::fabs(den) < 0.00001) return {};
  char out[64];
  std::snprintf(out, sizeof out, "%g", (std::atof(ma.c_str()) - std::atof(mb.c_str())) * 100 / den);
  return out;
}

}  // namespace

const SampleColumnSpec& Spec() {
  static const SampleColumnSpec spec = [] {
    SampleColumnSpec s;
    s.grid = SampleGridProfile(SheetLines(), kSamples);
    s.grid.addButton = 1024;
    s.grid.overwriteButton = 1045;
    s.grid.deleteButton = 1025;
    s.grid.movePrevButton = 1104;
    s.grid.moveNextButton = 1105;
    s.grid.alsoClear = {kComputed};
    s.table = &SheetTable();
    s.computedId = kComputed;
    s.computedLabel = "ｗ";
    s.copyTarget = kW;
    s.computeInputs = {kMa, kMb, kMc};
    s.compute = ComputeWaterContent;
    s.meanLabel = "ｗの平均値";
    s.meanButtonText = "計算";
    return s;
  }();
  return spec;
}

const plat::StringTable& Strings() {
  static const plat::StringTable strings =
      MergeStrings({&FrameworkStrings(), &ListGridStrings(), &ColumnEntryGridStrings()}, {});
  return strings;
}

}  // namespace vemtra::wtcnt
