/*
 * Builds the one template table of the water-soluble components sheet once, then derives the form
 * and the mean rules from it by block name. The table holds three water-content blocks, the
 * leachate preparation block, two samples of six components (C, V and S each), the six means and
 * the comment. Control ids are handed out in order: 1002–1016 water contents, 1018–1023
 * preparation, 1024–1059 samples, 1060–1065 means. FormLayout and Means both look up blocks in
 * this table, so they follow any change to it.
 */
#include "programs/lab-physical/Wsolc/wsolc_tables.h"

#include <string>
#include <vector>

#include "framework/app/framework_strings.h"
#include "programs/lab-physical/shared/sheet_lines.h"

namespace vemtra::wsolc {

namespace {

// Sodium, potassium, calcium, magnesium, chloride, sulphate: the element of
// the block, the suffix of its C, V and S elements and the form's label.
struct Component {
  // Element name of the component's block inside a sample.
  const char* block;
  // Appended to "C", "V" and "S" to name the fields, for example "Cna".
  const char* suffix;
  // Appended to the caption on the first sample's fields, for example "CNa".
  const char* label;
  // Caption of the component's group on the form.
  const char* group;
};

// Position matters: SheetTable hands out the mean ids in this order, and FormLayout and Means pair
// means[i] with the i-th component.
const Component kComponents[] = {
    {"水溶性ナトリウム含有量", "na", "Na", "水溶性ナトリウム"},
    {"水溶性カリウム含有量", "k", "K", "水溶性カリウム"},
    {"水溶性カルシウム含有量", "ca", "Ca", "水溶性カルシウム"},
    {"水溶性マグネシウム含有量", "mg", "Mg", "水溶性マグネシウム"},
    {"塩化物含有量", "cl", "Cl", "塩化物"},
    {"硫酸塩含有量", "so4", "SO4", "硫酸塩"},
};

// Each sample has 6 components × 3 fields = 18 ids. The first sample uses 1024–1041, the second
// 1042–1059, and the means continue at 1060.
constexpr int kSample1First = 1024;  // C, V, S of each component; the second sample's from 1042
constexpr int kMeansFirst = 1060;

}  // namespace

DataSheetTemplateTable& SheetTable() {
  static DataSheetTemplateTable table = [] {
    std::vector<SheetLine> lines = {Open("試験情報")};
    const std::vector<BlockItem> water = {{"容器No", "No."}, {"ma", "ma"}, {"mb", "mb"}, {"mc", "mc"}, {"w", "w"}};
    // Block n takes ids 1002+5n onward: 1002–1006, 1007–1011 and 1012–1016, leaving 1017 for the
    // mean water content.
    for (int n = 0; n < 3; ++n) AddBlock(lines, "含水比", water, 1002 + 5 * n, n == 0);
    lines.push_back(Field("平均含水比", kMeanWaterContent));
    AddBlock(lines, "溶出液の調製",
             {{"振とう瓶No", "振とう瓶No"},
              {"試料の湿潤質量", "m"},
              {"炉乾燥試料の質量", "ms"},
              {"試料中の水の量", "V2"},
              {"加えた水の量", "V1"},
              {"換算係数", "f"}},
             1018, true);
    for (int sample = 0; sample < 2; ++sample) {
      lines.push_back(Open("サンプル"));
      int id = kSample1First + 18 * sample;
      for (const auto& c : kComponents) {
        lines.push_back(Open(c.block));
        for (const char* q : {"C", "V", "S"}) {
          // Only the first sample's fields get captions; the second sample's stay empty.
          const std::string caption = sample == 0 ? q + std::string(c.label) : "";
          lines.push_back(Field(q + std::string(c.suffix), id++, caption));
        }
        lines.push_back(Close(c.block));
      }
      lines.push_back(Close("サンプル"));
    }
    lines.push_back(Open("平均値"));
    int id = kMeansFirst;
    // Fields named like "平均値Sna" get ids 1060–1065 in component order.
    for (const auto& c : kComponents) lines.push_back(Field("平均値S" + std::string(c.suffix), id++));
    lines.push_back(Close("平均値"));
    lines.push_back(Close("試験情報"));
    lines.push_back(Field("コメント", kComment));
    lines.push_back(Close("土の水溶性成分試験データシート情報"));
    return DataSheetTemplateTable(lines);
  }();
  return table;
}

plat::Layout FormLayout() {
  const DataSheetTemplateTable& table = SheetTable();
  TableFormLayout form;
  form.headerCells = {{kAutoMeans, plat::ControlKind::CheckBox, "平均値自動計算"}};

  // The columns are the three tests plus the mean.
  FormMatrix water{"含水比", BlockCaptions(table, "含水比"), {"1", "2", "3", "平均値w"}, {}};
  for (int n = 0; n < 3; ++n) water.columns.push_back(BlockCells(table, "含水比", n));
  // Only the fifth row (w) of the mean column holds a control; zeros leave the cells empty.
  water.columns.push_back({0, 0, 0, 0, kMeanWaterContent});
  form.groups.push_back(water);

  form.groups.push_back({"溶出液の調製", BlockCaptions(table, "溶出液の調製"), {}, {BlockCells(table, "溶出液の調製")}});

  const std::vector<int> means = BlockControls(table, "平均値");
  for (size_t i = 0; i < std::size(kComponents); ++i) {
    const Component& c = kComponents[i];
    form.groups.push_back({c.group,
                           BlockCaptions(table, c.block),
                           {"1", "2", "平均値 S" + std::string(c.label)},
                           {BlockCells(table, c.block, 0), BlockCells(table, c.block, 1), {0, 0, means[i]}},
                           76});
  }
  return BuildTableForm(form);
}

std::vector<MeanRule> Means() {
  // The mean water content follows the three w, each component's mean S
  // its two samples' S; while the check box is checked.
  const DataSheetTemplateTable& table = SheetTable();
  // Each rule names its source controls, its target and the check box that enables it. The sources
  // are the last field of each block, which is w for water content and S for a component.
  std::vector<MeanRule> means = {{LastControlOfEachBlock(table, "含水比"), kMeanWaterContent, kAutoMeans}};
  const std::vector<int> meanIds = BlockControls(table, "平均値");
  for (size_t i = 0; i < std::size(kComponents); ++i)
    means.push_back({LastControlOfEachBlock(table, kComponents[i].block), meanIds[i], kAutoMeans});
  return means;
}

// Wsolc adds no strings of its own.
const plat::StringTable& Strings() { return FrameworkStrings(); }

}  // namespace vemtra::wsolc
