#include "programs/lab-physical/Wsolc/wsolc_tables.h"

#include <string>
#include <vector>

#include "framework/app/framework_strings.h"

namespace vemtra::wsolc {

namespace {

// Sodium, potassium, calcium, magnesium, chloride, sulphate: the element of
// the block, the suffix of its C, V and S elements and the form's label.
struct Component {
  const char* block;
  const char* suffix;
  const char* label;
  const char* group;
};

const Component kComponents[] = {
    {"水溶性ナトリウム含有量", "na", "Na", "水溶性ナトリウム"},
    {"水溶性カリウム含有量", "k", "K", "水溶性カリウム"},
    {"水溶性カルシウム含有量", "ca", "Ca", "水溶性カルシウム"},
    {"水溶性マグネシウム含有量", "mg", "Mg", "水溶性マグネシウム"},
    {"塩化物含有量", "cl", "Cl", "塩化物"},
    {"硫酸塩含有量", "so4", "SO4", "硫酸塩"},
};

constexpr int kSample1First = 1024;  // C, V, S of each component: 1024 to 1041
constexpr int kSample2First = 1042;  // 1042 to 1059
constexpr int kMeansFirst = 1060;    // 1060 to 1065

std::vector<std::string> templates() {
  std::vector<std::string> t = {OpenTag("試験情報")};
  for (int sample = 0; sample < 3; ++sample) {
    t.push_back(OpenTag("含水比"));
    for (const char* e : {"容器No", "ma", "mb", "mc", "w"}) t.push_back(ValueTemplate(e));
    t.push_back(CloseTag("含水比"));
  }
  t.push_back(ValueTemplate("平均含水比"));
  t.push_back(OpenTag("溶出液の調製"));
  for (const char* e : {"振とう瓶No", "試料の湿潤質量", "炉乾燥試料の質量", "試料中の水の量", "加えた水の量", "換算係数"})
    t.push_back(ValueTemplate(e));
  t.push_back(CloseTag("溶出液の調製"));
  for (int sample = 0; sample < 2; ++sample) {
    t.push_back(OpenTag("サンプル"));
    for (const auto& c : kComponents) {
      t.push_back(OpenTag(c.block));
      for (const char* q : {"C", "V", "S"}) t.push_back(ValueTemplate(std::string(q) + c.suffix));
      t.push_back(CloseTag(c.block));
    }
    t.push_back(CloseTag("サンプル"));
  }
  t.push_back(OpenTag("平均値"));
  for (const auto& c : kComponents) t.push_back(ValueTemplate(std::string("平均値S") + c.suffix));
  t.push_back(CloseTag("平均値"));
  t.push_back(CloseTag("試験情報"));
  t.push_back(ValueTemplate("コメント"));
  t.push_back(CloseTag("土の水溶性成分試験データシート情報"));
  return t;
}

std::vector<int> fieldControls() {
  std::vector<int> ids;
  for (int id = 1002; id <= 1065; ++id) ids.push_back(id);  // in template order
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
  form.headerCells = {{kAutoMeans, plat::ControlKind::CheckBox, "平均値自動計算"}};

  FormMatrix water{"含水比", {"No.", "ma", "mb", "mc", "w"}, {"1", "2", "3", "平均値w"}, {}};
  for (int first : {1002, 1007, 1012}) water.columns.push_back({first, first + 1, first + 2, first + 3, first + 4});
  water.columns.push_back({0, 0, 0, 0, kMeanWaterContent});
  form.groups.push_back(water);

  form.groups.push_back({"溶出液の調製", {"振とう瓶No", "m", "ms", "V2", "V1", "f"}, {},
                         {{1018, 1019, 1020, 1021, 1022, 1023}}});

  for (int i = 0; i < 6; ++i) {
    const std::string s = kComponents[i].label;
    const int a = kSample1First + 3 * i, b = kSample2First + 3 * i;
    FormMatrix g{kComponents[i].group, {"C" + s, "V" + s, "S" + s}, {"1", "2", "平均値 S" + s},
                 {{a, a + 1, a + 2}, {b, b + 1, b + 2}, {0, 0, kMeansFirst + i}}, 76};
    form.groups.push_back(g);
  }
  return BuildTableForm(form);
}

std::vector<MeanRule> Means() {
  std::vector<MeanRule> means = {{1016, {1006, 1011, 1016}, kMeanWaterContent, kAutoMeans}};
  for (int i = 0; i < 6; ++i) {
    const int s1 = kSample1First + 3 * i + 2, s2 = kSample2First + 3 * i + 2;
    means.push_back({s2, {s1, s2}, kMeansFirst + i, kAutoMeans});
  }
  return means;
}

const plat::StringTable& Strings() { return FrameworkStrings(); }

}  // namespace vemtra::wsolc
