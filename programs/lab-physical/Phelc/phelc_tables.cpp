#include "programs/lab-physical/Phelc/phelc_tables.h"

#include <string>

#include "framework/app/framework_strings.h"

namespace vemtra::phelc {

const char* const kSolutionItems[kSolutionCount] = {
    "1  しゅう酸塩", "2  フタル酸塩", "3  中性りん酸塩", "4  ほう酸塩", "5  炭酸塩",
};

namespace {

constexpr int kSample1First = 1012;  // 1012 to 1019
constexpr int kSample2First = 1020;  // 1020 to 1027
constexpr int kMeanPh = 1028;
constexpr int kMeanConductivity = 1029;
constexpr int kWaterContentFirst = 1030;  // 1030 to 1044, five per container

const char* const kSampleElements[] = {
    "ビーカーNo",   "試料の湿潤質量", "計算で求めた炉乾燥試料の質量", "加えた水の量", "試料の乾燥質量に対する水の質量比",
    "試料液の温度", "pH測定値",       "電気伝導率測定値",
};

std::vector<std::string> templates() {
  std::vector<std::string> t = {OpenTag("試験情報")};
  for (int i = 0; i < kSolutionCount; ++i) {
    t.push_back(OpenTag("標準液"));
    for (const char* e : {"使用標準液", "標準液_温度", "標準液_pH"}) t.push_back(ValueTemplate(e));
    t.push_back(CloseTag("標準液"));
  }
  for (int sample = 0; sample < 2; ++sample) {
    t.push_back(OpenTag("サンプル"));
    for (const char* e : kSampleElements) t.push_back(ValueTemplate(e));
    t.push_back(CloseTag("サンプル"));
  }
  t.push_back(ValueTemplate("pH平均値"));
  t.push_back(ValueTemplate("電気伝導率平均値"));
  for (int container = 0; container < 3; ++container) {
    t.push_back(OpenTag("含水比"));
    for (const char* e : {"容器No", "ma", "mb", "mc", "w"}) t.push_back(ValueTemplate(e));
    t.push_back(CloseTag("含水比"));
  }
  t.push_back(ValueTemplate("平均含水比"));
  t.push_back(CloseTag("試験情報"));
  t.push_back(ValueTemplate("コメント"));
  t.push_back(CloseTag("土懸濁液のpH_電気伝導率試験データシート情報"));
  return t;
}

std::vector<int> fieldControls() {
  std::vector<int> ids;
  for (int i = 0; i < kSolutionCount; ++i)
    for (int id : SolutionControls(i)) ids.push_back(id);
  for (int id = kSample1First; id <= kMeanWaterContent; ++id) ids.push_back(id);  // 1012 to 1045
  ids.push_back(kComment);
  return ids;
}

}  // namespace

std::vector<int> SolutionControls(int i) {
  return {kFirstSolutionCombo + i, 1002 + 2 * i, 1003 + 2 * i};
}

DataSheetTemplateTable& SheetTable() {
  static DataSheetTemplateTable table(templates(), fieldControls());
  return table;
}

plat::Layout FormLayout() {
  using plat::ControlKind;
  TableFormLayout form;
  form.width = 760;  // the class library's default frame

  FormMatrix solutions{"使用標準液", {"使用標準液", "温度 ℃", "pH"}, {"1", "2", "3", "4", "5"}, {}, 58};
  for (int i = 0; i < kSolutionCount; ++i) {
    const auto ids = SolutionControls(i);
    solutions.columns.push_back({FormCell(ids[0], ControlKind::Combo), ids[1], ids[2]});
  }
  form.groups.push_back(solutions);

  FormMatrix samples{"試料",
                     {"ビーカーNo", "試料の湿潤質量m", "計算で求めた炉乾燥試料の質量ms", "加えた水の量Vw",
                      "試料の乾燥質量に対する水の質量比Rw", "試料液の温度℃", "pH 測定値", "電気伝導率 測定値χ"},
                     {"1", "2"},
                     {},
                     64};
  std::vector<FormCell> s1, s2;
  for (int r = 0; r < 8; ++r) {
    s1.push_back(kSample1First + r);
    s2.push_back(kSample2First + r);
  }
  samples.columns = {s1, s2};
  // The typed means, each under its own caption beside the samples.
  FormMatrix means{"", {"pH 平均値", "電気伝導率 平均値χ"}, {}, {{kMeanPh, kMeanConductivity}}, 64};

  FormMatrix water{"", {"含水比 容器No.", "ma", "mb", "mc", "w"}, {"1", "2", "3", "平均値w"}, {}, 50};
  for (int c = 0; c < 3; ++c) {
    const int first = kWaterContentFirst + 5 * c;
    water.columns.push_back({first, first + 1, first + 2, first + 3, first + 4});
  }
  water.columns.push_back({0, 0, 0, 0, kMeanWaterContent});
  // The water content beside the solutions, the samples below them.
  form.groups.push_back(water);
  form.groups.push_back(samples);
  form.groups.push_back(means);
  return BuildTableForm(form);
}

std::vector<MeanRule> Means() {
  // Leaving w of the third container fills an empty mean water content.
  return {{1044, {1034, 1039, 1044}, kMeanWaterContent, 0, true}};
}

const plat::StringTable& Strings() { return FrameworkStrings(); }

}  // namespace vemtra::phelc
