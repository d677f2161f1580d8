#include "programs/lab-physical/Mmden/mmden_tables.h"

#include <string>

#include "framework/app/framework_strings.h"

namespace vemtra::mmden {

const DensityBlock kBlocks[2] = {
    {"最小密度_サンプル", "最小密度", 7, 11, 1005, 1007, 1043, 1020, 1046},
    {"最大密度_サンプル", "最大密度", 15, 19, 1021, 1023, 1044, 1036, 1047},
};

namespace {

std::vector<std::string> templates() {
  std::vector<std::string> t = {OpenTag("試験情報"), OpenTag("モールド")};
  for (const char* e : {"モールドNo", "モールド質量", "モールド容積"}) t.push_back(ValueTemplate(e));
  t.push_back(CloseTag("モールド"));
  for (const char* d : {"最小密度", "最大密度"}) {
    const std::string p = d;
    t.push_back(OpenTag(p));
    t.push_back(OpenTag(p + "_サンプル"));
    for (const char* e : {"_炉乾燥試料_モールド質量", "_炉乾燥試料", "_乾燥密度"}) t.push_back(ValueTemplate(p + e));
    t.push_back(CloseTag(p + "_サンプル"));
    t.push_back(ValueTemplate(p + (p == "最小密度" ? "_平均値ρdmin" : "_平均値ρdmax")));
    t.push_back(CloseTag(p));
  }
  t.push_back(OpenTag("一般"));
  for (const char* e : {"土粒子の密度", "間隙比", "最大間隙比", "最小間隙比", "乾燥密度", "相対密度"})
    t.push_back(ValueTemplate(e));
  t.push_back(CloseTag("一般"));
  t.push_back(CloseTag("試験情報"));
  t.push_back(ValueTemplate("コメント"));
  t.push_back(CloseTag("砂の最小密度最大密度試験データシート情報"));
  return t;
}

// The controls of the value templates in order; a block's templates name
// trial 1's controls (the writer steps them for trials 2 to 5).
std::vector<int> fieldControls() {
  return {1002, 1003, 1004,                     // mould
          1005, 1006, 1007, 1020,               // minimum density: trial 1, mean
          1021, 1022, 1023, 1036,               // maximum density: trial 1, mean
          1037, 1038, 1039, 1040, 1041, 1042,   // general
          kComment};
}

FormMatrix densityMatrix(const char* caption, const char* mass, const char* net, const char* rho, const char* mean,
                         const DensityBlock& b, int meansButton) {
  using plat::ControlKind;
  namespace st = plat::style;
  // The columns are as wide as the mean's heading ("平均値 ρdmax") with room
  // to spare; the mould frame beside them is narrowed to match.
  FormMatrix m{caption, {mass, net, rho}, {"1", "2", "3", "4", "5", "", mean}, {}, 87};
  for (int k = 1; k <= kTrials; ++k) m.columns.push_back({TrialControl(b, k, 0), TrialControl(b, k, 1), TrialControl(b, k, 2)});
  m.columns.push_back({FormCell(meansButton, ControlKind::Button, "平均値計算"), 0, 0});
  m.columns.push_back({FormCell(b.computedMean, ControlKind::Edit, "", st::ReadOnly | st::NoTabStop),
                       FormCell(b.copyButton, ControlKind::Button, "←"), b.typedMean});
  return m;
}

}  // namespace

DataSheetTemplateTable& SheetTable() {
  static DataSheetTemplateTable table(templates(), fieldControls());
  return table;
}

plat::Layout FormLayout() {
  TableFormLayout form;
  form.groups.push_back({"モールド", {"モールドNo", "質量md", "容積V"}, {}, {{1002, 1003, 1004}}, 64});
  form.groups.push_back(densityMatrix("最小密度", "m1", "m1-md", "ρdmin", "平均値 ρdmin", kBlocks[kMinimum], kMeans1));
  form.groups.push_back(densityMatrix("最大密度", "m2", "m2-md", "ρdmax", "平均値 ρdmax", kBlocks[kMaximum], kMeans2));
  form.groups.push_back({"一般", {"ρs", "ｅ", "ｅmax", "ｅmin", "ρd", "Dr"}, {}, {{1037, 1038, 1039, 1040, 1041, 1042}}});
  return BuildTableForm(form);
}

const plat::StringTable& Strings() { return FrameworkStrings(); }

}  // namespace vemtra::mmden
