// Ptden: the data sheet of the density test of soil particles (pycnometer
// method). Up to three samples of 14 items in the column-entry grid; the
// particle density ρs of the selected sample and its mean.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "framework/app/framework_strings.h"
#include "framework/app/program_registry.h"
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

const DataSheetTemplateTable& SheetTable() {
  static const DataSheetTemplateTable table(
      {
          OpenTag("試験情報"),                                  // 0
          OpenTag("サンプル"),                                  // 1
          ValueTemplate("ピクノメーターNo"),                    // 2
          ValueTemplate("ピクノメーター質量"),                  // 3
          ValueTemplate("蒸留水_ピクノメーター質量"),           // 4
          ValueTemplate("ma時の蒸留水の温度"),                  // 5
          ValueTemplate("温度T_dashにおける蒸留水の密度"),      // 6
          ValueTemplate("試料_蒸留水_ピクノメーター質量"),      // 7
          ValueTemplate("mb時の温度"),                          // 8
          ValueTemplate("温度Tにおける蒸留水の密度"),           // 9
          ValueTemplate("温度Tの蒸留水_ピクノメーター質量"),    // 10
          OpenTag("炉乾燥質量"),                                // 11
          ValueTemplate("容器No"),                              // 12
          ValueTemplate("試料_容器質量"),                       // 13
          ValueTemplate("容器質量"),                            // 14
          ValueTemplate("炉乾燥質量ms"),                        // 15
          CloseTag("炉乾燥質量"),                               // 16
          ValueTemplate("土粒子の密度"),                        // 17
          CloseTag("サンプル"),                                 // 18
          ValueTemplate("土粒子密度の平均値"),                  // 19
          CloseTag("試験情報"),                                 // 20
          ValueTemplate("コメント"),                            // 21
          CloseTag("土粒子の密度試験データシート情報"),         // 22
      },
      // Fields 1 to 14 are the items (cells of the sample's column; their
      // entry edits name them), 15 the mean, 16 the comment.
      {1002, 1003, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1018, 1019, 1020, 1021, 1093, 1095});
  return table;
}

// ρs = ms ρw(T) / (ma + ms - mb), "%g"; empty when an input is not a
// number or the denominator vanishes.
std::string ComputeParticleDensity(const plat::Window& view) {
  const std::string rhoW = view.getText(kRhoWT), ms = view.getText(kMs), ma = view.getText(kMa),
                    mb = view.getText(kMb);
  for (const std::string* t : {&rhoW, &ms, &ma, &mb})
    if (!StartsLikeNumber(*t)) return {};
  const double den = std::atof(ma.c_str()) + std::atof(ms.c_str()) - std::atof(mb.c_str());
  if (std::fabs(den) < 0.00001) return {};
  char out[64];
  std::snprintf(out, sizeof out, "%g", std::atof(ms.c_str()) * std::atof(rhoW.c_str()) / den);
  return out;
}

const SampleColumnSpec& Spec() {
  static const SampleColumnSpec spec = [] {
    SampleColumnSpec s;
    s.grid = SampleGridProfile(
        {
            {1002, 1101, "ﾋﾟｸﾉﾒ-ﾀNo.", "ﾋﾟｸﾉﾒ-ﾀ№"},
            {1003, 1102, " ｍf ", "  ｍf"},
            {1005, 1103, " ｍa'", "  ｍa'"},
            {1006, 1104, " Ｔ' ", "  Ｔ'"},
            {1007, 1105, "ρw(Ｔ')", "  ρw(Ｔ')"},
            {1008, 1106, " ｍb", "  ｍb  "},
            {1009, 1107, " Ｔ", "  Ｔ"},
            {1010, 1108, "ρw(Ｔ)", "  ρw(Ｔ)"},
            {1011, 1109, " ｍa", "  ｍa"},
            {1012, 1110, "容器No.", " 容器No."},
            {1018, 1111, " ｍ1", "  ｍ1"},
            {1019, 1112, " ｍ2", "  ｍ2"},
            {1020, 1113, " ｍs", "  ｍs"},
            {kRhoS, 1114, " ρs", "  ρs"},
        },
        kSamples);
    s.grid.addButton = 1045;
    s.grid.overwriteButton = 1047;
    s.grid.deleteButton = 1046;
    s.grid.movePrevButton = 1097;
    s.grid.moveNextButton = 1098;
    s.grid.alsoClear = {kComputed};
    // Every entry but ρs hands its text to the selected sample when left.
    for (const GridColumnDef& c : s.grid.columns)
      if (c.controlId != kRhoS) s.grid.syncFields.push_back(c.controlId);
    s.table = &SheetTable();
    s.blockFirst = 1;
    s.blockLast = 18;
    s.computedId = kComputed;
    s.computedLabel = "ρs";
    s.copyTarget = kRhoS;
    s.copySyncs = true;
    s.compute = ComputeParticleDensity;
    s.computeOnFocus = {kRhoS, kComputed};
    s.computeAfterLeaving = kMs;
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

}  // namespace

}  // namespace vemtra::ptden

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Ptden 土粒子の密度試験XML Vemtra2017",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.86,
    .helpDialog = 131, .keyDialog = 141,
    .version = "Ptden Version6 R000",
    .help = {.caption = "Ptden > 操作＆ヘルプ", .listCombo = 1048, .openButton = 1000},
    .keyIds = vemtra::kKeyIds1094, .keyGridGroups = vemtra::KeyGridGroups::Shown,
    .okForm = vemtra::OkForm::GridKeepSettingsText,
};

VEMTRA_REGISTER_PROGRAM(Ptden, kProgramFacts, vemtra::ptden::Strings(),
                        [] { return std::make_unique<vemtra::CSampleColumnView>(vemtra::ptden::Spec()); });
