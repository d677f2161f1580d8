#include "programs/lab-physical/Igols/igols_tables.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "framework/app/framework_strings.h"
#include "framework/text/text_helpers.h"

namespace vemtra::igols {

// Each sample's masses run 1002 to 1010, 1011 to 1019 and 1020 to 1028:
// container No., ma, mb1h to mb4h, mc, mb, Li.
const SampleControls kSamples[kSampleCount] = {
    {1002, 1003, 1009, 1008, 1010, 1032, 1035},
    {1011, 1012, 1018, 1017, 1019, 1033, 1036},
    {1020, 1021, 1027, 1026, 1028, 1034, 1037},
};

namespace {

std::vector<std::string> templates() {
  std::vector<std::string> t = {OpenTag("試験情報")};
  for (int sample = 0; sample < kSampleCount; ++sample) {
    t.push_back(OpenTag("サンプル"));
    for (const char* e : {"容器No", "ma", "mb1h", "mb2h", "mb3h", "mb4h", "mc", "mb", "Li"})
      t.push_back(ValueTemplate(e));
    t.push_back(CloseTag("サンプル"));
  }
  t.push_back(ValueTemplate("平均値Li"));
  t.push_back(ValueTemplate("強熱時間"));
  t.push_back(CloseTag("試験情報"));
  t.push_back(ValueTemplate("コメント"));
  t.push_back(CloseTag("土の強熱減量試験データシート情報"));
  return t;
}

std::vector<int> fieldControls() {
  std::vector<int> ids;
  for (int id = 1002; id <= kIgnitionTime; ++id) ids.push_back(id);  // in template order
  ids.push_back(kComment);
  return ids;
}

}  // namespace

std::string IgnitionLoss(const std::string& ma, const std::string& mb, const std::string& mc) {
  if (!StartsLikeNumber(ma) || !StartsLikeNumber(mb) || !StartsLikeNumber(mc)) return {};
  const double a = std::strtod(ma.c_str(), nullptr);
  const double b = std::strtod(mb.c_str(), nullptr);
  const double c = std::strtod(mc.c_str(), nullptr);
  if (std::fabs(a - c) <= 0.001) return {};
  char out[64];
  std::snprintf(out, sizeof out, "%g", (a - b) * 100.0 / (a - c));
  return out;
}

DataSheetTemplateTable& SheetTable() {
  static DataSheetTemplateTable table(templates(), fieldControls());
  return table;
}

plat::Layout FormLayout() {
  using plat::ControlKind;
  namespace st = plat::style;
  TableFormLayout form;
  form.width = 760;  // the class library's default frame

  FormMatrix samples{"強熱減量",
                     {"容器No.", "ma (g)", "mb1h (g)", "mb2h (g)", "mb3h (g)", "mb4h (g)", "mc (g)", "mb (g)",
                      "Li 計算値 (%)", "", "Li (%)"},
                     {"1", "2", "3"},
                     {},
                     80};
  for (const auto& s : kSamples) {
    const int f = s.containerNo;
    samples.columns.push_back({f, f + 1, f + 2, f + 3, f + 4, f + 5, f + 6, f + 7,
                               FormCell(s.computedLi, ControlKind::Edit, "", st::ReadOnly | st::NoTabStop),
                               FormCell(s.copyLi, ControlKind::Button, "←"), s.li});
  }
  form.groups.push_back(samples);

  form.groups.push_back({"平均値",
                         {"", "", "計算値 (%)", "", "平均値Li (%)", "強熱時間 (h)"},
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
