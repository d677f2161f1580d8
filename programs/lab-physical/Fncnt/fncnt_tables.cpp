#include "programs/lab-physical/Fncnt/fncnt_tables.h"

#include <string>

#include "framework/app/framework_strings.h"

namespace vemtra::fncnt {

namespace {

constexpr int kOvenDriedFirst = 1013;  // 1013 to 1017
constexpr int kRetainedOnSet = 1028;
constexpr int kResultsFirst = 1029;    // 1029 to 1031

std::vector<std::string> templates() {
  std::vector<std::string> t = {OpenTag("試験情報"), OpenTag("含水比")};
  for (int sample = 0; sample < 2; ++sample) {
    t.push_back(OpenTag("サンプル"));
    for (const char* e : {"含水比_容器No", "ma", "mb", "mc", "w"}) t.push_back(ValueTemplate(e));
    t.push_back(CloseTag("サンプル"));
  }
  t.push_back(ValueTemplate("平均含水比"));
  t.push_back(CloseTag("含水比"));
  t.push_back(OpenTag("試料の炉乾燥質量"));
  for (const char* e : {"炉乾燥質量_容器No", "炉乾燥質量_試料_容器質量", "炉乾燥質量_容器質量", "炉乾燥質量_試料の質量",
                        "炉乾燥質量_炉乾燥質量"})
    t.push_back(ValueTemplate(e));
  t.push_back(CloseTag("試料の炉乾燥質量"));
  t.push_back(OpenTag("ふるい残留分"));
  for (int sieve = 0; sieve < 2; ++sieve) {
    t.push_back(OpenTag("ふるい"));
    for (const char* e : {"ふるい残留_ふるい", "ふるい残留_容器No", "ふるい残留_炉乾燥試料_容器質量", "ふるい残留_容器質量",
                          "ふるい残留_炉乾燥試料の質量"})
      t.push_back(ValueTemplate(e));
    t.push_back(CloseTag("ふるい"));
  }
  t.push_back(ValueTemplate("組ふるいに残留した炉乾燥質量"));
  t.push_back(CloseTag("ふるい残留分"));
  t.push_back(OpenTag("試験結果"));
  for (const char* e : {"細粒分含有率", "試料の最大粒径", "石分の質量百分率"}) t.push_back(ValueTemplate(e));
  t.push_back(CloseTag("試験結果"));
  t.push_back(CloseTag("試験情報"));
  t.push_back(ValueTemplate("コメント"));
  t.push_back(CloseTag("土の細粒分含有率試験データシート情報"));
  return t;
}

std::vector<int> fieldControls() {
  std::vector<int> ids;
  for (int id = kFirstContainerNo; id <= 1031; ++id) ids.push_back(id);  // in template order
  ids.push_back(kComment);
  return ids;
}

}  // namespace

DataSheetTemplateTable& SheetTable() {
  static DataSheetTemplateTable table(templates(), fieldControls());
  return table;
}

plat::Layout FormLayout() {
  TableFormLayout form;
  form.width = 760;  // the class library's default frame

  FormMatrix water{"含水比", {"No.", "ma", "mb", "mc", "w"}, {"1", "2", "平均値w"}, {}, 64};
  for (int first : {1002, 1007}) water.columns.push_back({first, first + 1, first + 2, first + 3, first + 4});
  water.columns.push_back({0, 0, 0, 0, kMeanWaterContent});
  form.groups.push_back(water);

  const int d = kOvenDriedFirst;
  form.groups.push_back({"試料の炉乾燥質量",
                         {"容器No.", "（試料+容器）質量", "容器質量", "試料の質量m", "炉乾燥質量ms"},
                         {},
                         {{d, d + 1, d + 2, d + 3, d + 4}}});

  // The mass retained on the set of sieves closes the second column, so that
  // the tab order follows the sheet.
  FormMatrix retained{"ふるい残留分",
                      {"ふるい", "容器No.", "（炉乾燥試料+容器）質量", "容器質量", "炉乾燥試料の質量",
                       "組ふるいに残留した炉乾燥質量m0s"},
                      {"1", "2"},
                      {},
                      64};
  retained.columns.push_back({kSieve1, kSieve1 + 1, kSieve1 + 2, kSieve1 + 3, kSieve1 + 4, 0});
  retained.columns.push_back({kSieve2, kSieve2 + 1, kSieve2 + 2, kSieve2 + 3, kSieve2 + 4, kRetainedOnSet});
  form.groups.push_back(retained);

  const int r = kResultsFirst;
  form.groups.push_back({"試験結果", {"細粒分含有率Fc", "試料の最大粒径", "石分の質量百分率"}, {}, {{r, r + 1, r + 2}}});
  return BuildTableForm(form);
}

std::vector<MeanRule> Means() {
  // Leaving w of the second sample fills an empty mean water content.
  return {{1011, {1006, 1011}, kMeanWaterContent, 0, true}};
}

const plat::StringTable& Strings() { return FrameworkStrings(); }

}  // namespace vemtra::fncnt
