// Ptden: the data sheet of the density test of soil particles (pycnometer
// method). Up to three samples of 14 items in the column-entry grid; the
// particle density ρs of the selected sample and its mean.
#include "programs/lab-physical/Ptden/ptden_tables.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "framework/app/framework_strings.h"
#include "framework/text/text_helpers.h"
#include "programs/lab-physical/shared/sample_column_view.h"

namespace vemtra::ptden {

namespace {

constexpr int kSamples = 3;
constexpr int kMb = 1008;         // ｍb
constexpr int kRhoWT = 1010;      // ρw(T)
constexpr int kMa = 1011;         // ｍa
constexpr int kMs = 1020;         // ｍs
constexpr int kRhoS = 1021;       // ρs, the sample's last item
constexpr int kComputed = 1096;   // ρs of the entries (read-only)

// The sheet; the items of a sample are the grid's rows, each with its
// label, the caption control beside its entry and the caption's text.
const std::vector<ItemLine>& SheetLines() {
  static const std::vector<ItemLine> lines = {
      Open("試験情報"),
      Open("サンプル"),
      Item("ピクノメーターNo", 1002, "ﾋﾟｸﾉﾒ-ﾀNo.", 1101, "ﾋﾟｸﾉﾒ-ﾀ№"),
      Item("ピクノメーター質量", 1003, " ｍf ", 1102, "  ｍf"),
      Item("蒸留水_ピクノメーター質量", 1005, " ｍa'", 1103, "  ｍa'"),
      Item("ma時の蒸留水の温度", 1006, " Ｔ' ", 1104, "  Ｔ'"),
      Item("温度T_dashにおける蒸留水の密度", 1007, "ρw(Ｔ')", 1105, "  ρw(Ｔ')"),
      Item("試料_蒸留水_ピクノメーター質量", kMb, " ｍb", 1106, "  ｍb  "),
      Item("mb時の温度", 1009, " Ｔ", 1107, "  Ｔ"),
      Item("温度Tにおける蒸留水の密度", kRhoWT, "ρw(Ｔ)", 1108, "  ρw(Ｔ)"),
      Item("温度Tの蒸留水_ピクノメーター質量", kMa, " ｍa", 1109, "  ｍa"),
      Open("炉乾燥質量"),
      Item("容器No", 1012, "容器No.", 1110, " 容器No."),
      Item("試料_容器質量", 1018, " ｍ1", 1111, "  ｍ1"),
      Item("容器質量", 1019, " ｍ2", 1112, "  ｍ2"),
      Item("炉乾燥質量ms", kMs, " ｍs", 1113, "  ｍs"),
      Close("炉乾燥質量"),
      Item("土粒子の密度", kRhoS, " ρs", 1114, "  ρs"),
      Close("サンプル"),
      Field("土粒子密度の平均値", 1093),
      Close("試験情報"),
      Field("コメント", 1095),
      Close("土粒子の密度試験データシート情報"),
  };
  return lines;
}

const DataSheetTemplateTable& SheetTable() {
  static const DataSheetTemplateTable table(SheetLinesOf(SheetLines()));
  return table;
}

// ρs = ms ρw(T) / (ma + ms - mb), "%g"; empty when an input is not a
// number or the denominator vanishes.
std::string ComputeParticleDensity(const ComputedRecord& entries) {
  const std::string rhoW = entries.Text(kRhoWT), ms = entries.Text(kMs), ma = entries.Text(kMa), mb = entries.Text(kMb);
  for (const std::string* t : {&rhoW, &ms, &ma, &mb})
    if (!StartsLikeNumber(*t)) return {};
  const double den = std::atof(ma.c_str()) + std::atof(ms.c_str()) - std::atof(mb.c_str());
  if (std::fabs(den) < 0.00001) return {};
  char out[64];
  std::snprintf(out, sizeof out, "%g", std::atof(ms.c_str()) * std::atof(rhoW.c_str()) / den);
  return out;
}

}  // namespace

const SampleColumnSpec& Spec() {
  static const SampleColumnSpec spec = [] {
    SampleColumnSpec s;
    s.grid = SampleGridProfile(SheetLines(), kSamples);
    s.grid.addButton = 1045;
    s.grid.overwriteButton = 1047;
    s.grid.deleteButton = 1046;
    s.grid.movePrevButton = 1097;
    s.grid.moveNextButton = 1098;
    s.grid.alsoClear = {kComputed};
    s.table = &SheetTable();
    s.computedId = kComputed;
    s.computedLabel = "ρs";
    s.copyTarget = kRhoS;
    s.computeInputs = {kRhoWT, kMs, kMa, kMb};
    s.compute = ComputeParticleDensity;
    s.meanLabel = "ρsの平均値";
    s.meanButtonText = "← 計算";
    return s;
  }();
  return spec;
}

const plat::StringTable& Strings() {
  static const plat::StringTable strings =
      MergeStrings({&FrameworkStrings(), &ListGridStrings(), &ColumnEntryGridStrings()},
                   {
                       {902, "最大行数です. 追加できません."},
                       {905, "上書きできません. 指定行が範囲外です."},
                   });
  return strings;
}

}  // namespace vemtra::ptden
