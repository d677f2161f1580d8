#include "programs/lab-mechanical/Torsh/torsh_tables.h"

#include <string>
#include <vector>

#include "framework/app/framework_strings.h"
#include "framework/grid/list_grid.h"
#include "framework/view/grid_layout.h"
#include "framework/view/layout_parts.h"
#include "programs/lab-mechanical/shared/graph_info_profile.h"
#include "programs/lab-mechanical/shared/specimen_prep_view.h"

namespace vemtra::torsh {

namespace {

using plat::ControlKind;
namespace st = plat::style;

// One item of a specimen: its label in the label list, its element, and
// the group the element lies in within the specimen block (an empty group:
// directly in "<供試体>"). Item k's entry control is 1010 + k.
struct Item {
  const char* label;
  const char* element;
  const char* group;
};

constexpr const char* kBefore = "圧密前";
constexpr const char* kBValue = "間隙圧係数B";
constexpr const char* kConditions = "試験条件";
constexpr const char* kAfter = "圧密後";
constexpr const char* kMaxShear = "強度特性/せん断応力最大時";
constexpr const char* kMaxRatio = "強度特性/有効主応力比最大時";
constexpr const char* kCapacity = "試験装置容量";

const Item kItemTable[kItems] = {
    {"No.", "供試体No", ""},
    {"H0", "圧密前_高さ", kBefore},
    {"Do0", "圧密前_外径", kBefore},
    {"Di0", "圧密前_内径", kBefore},
    {"Δσ", "等方応力増加量", kBValue},
    {"Δu", "間隙水圧増加量", kBValue},
    {"t", "測定に要した時間", kBValue},
    {"B値", "B値", kBValue},
    {"σac", "軸方向応力", kConditions},
    {"σrc", "側方向応力", kConditions},
    {"Ub", "背圧", kConditions},
    {"σ'ac", "軸方向圧密応力", kConditions},
    {"σ'rc", "側方向圧密応力", kConditions},
    {"K", "異方圧密応力比", kConditions},
    {"ΔVc", "体積変化量", kAfter},
    {"ΔHc", "軸変位量", kAfter},
    {"Vc", "圧密後_体積", kAfter},
    {"Hc", "圧密後_高さ", kAfter},
    {"Doc", "圧密後_外径", kAfter},
    {"Dic", "圧密後_内径", kAfter},
    {"Ac", "圧密後_断面積", kAfter},
    {"ms", "圧密後_乾燥質量", kAfter},
    {"ρdc", "圧密後_乾燥密度", kAfter},
    {"ec", "圧密後_間隙比", kAfter},
    {"Drc", "圧密後_相対密度", kAfter},
    {"τu", "ねじりせん断強さτu", kMaxShear},
    {"τd", "ねじりせん断強さτd", kMaxShear},
    {"γf", "せん断ひずみ", kMaxShear},
    {"uf", "間隙水圧", kMaxShear},
    {"σ'1f", "σ_dash_1f", kMaxShear},
    {"σ'3f", "σ_dash_3f", kMaxShear},
    {"τu/σ'ac", "τu_σ_dash_ac", kMaxShear},
    {"τd/σ'ac", "τd_σ_dash_ac", kMaxShear},
    {"σ'1", "σ_dash_1", kMaxRatio},
    {"σ'3", "σ_dash_3", kMaxRatio},
    {"トルク計", "トルク計容量", kCapacity},
    {"荷重計", "荷重計容量", kCapacity},
    {"間隙", "間隙水圧計容量", kCapacity},
    {"スケッチ", "供試体スケッチ", ""},
};

constexpr int EntryOf(int item) { return 1010 + item; }

// The group path split at "/".
std::vector<std::string> GroupPath(const std::string& group) {
  std::vector<std::string> path;
  size_t start = 0;
  while (start < group.size()) {
    size_t slash = group.find('/', start);
    if (slash == std::string::npos) slash = group.size();
    path.push_back(group.substr(start, slash - start));
    start = slash + 1;
  }
  return path;
}

}  // namespace

const DataSheetTemplateTable& HeadTable() {
  static const DataSheetTemplateTable table({
      Open("試験情報"),
      Field("試験基準", kStandard),
      Open("試料情報"),
      Field("試料の状態", kSampleState),
      Field("供試体の作製方法", kPreparation),
      Field("土質名称", kSoilName),
      Field("土粒子の密度", 1006),
      Field("液性限界", 1007),
      Field("塑性限界", 1008),
      Field("最小乾燥密度", 1009),
      Field("最大乾燥密度", 1010),
      Close("試料情報"),
  });
  return table;
}

// "<供試体>", the items in their groups, "</供試体>" (templates 0 to 56).
const DataSheetTemplateTable& SpecimenTable() {
  static const DataSheetTemplateTable table = [] {
    std::vector<SheetLine> lines = {Open("供試体")};
    std::vector<std::string> open;  // the groups open now, outermost first
    for (int k = 1; k <= kItems; ++k) {
      const Item& item = kItemTable[k - 1];
      const std::vector<std::string> path = GroupPath(item.group);
      size_t common = 0;
      while (common < open.size() && common < path.size() && open[common] == path[common]) ++common;
      while (open.size() > common) {
        lines.push_back(Close(open.back()));
        open.pop_back();
      }
      for (size_t i = common; i < path.size(); ++i) {
        lines.push_back(Open(path[i]));
        open.push_back(path[i]);
      }
      lines.push_back(Field(item.element, EntryOf(k), item.label));
    }
    while (!open.empty()) {
      lines.push_back(Close(open.back()));
      open.pop_back();
    }
    lines.push_back(Close("供試体"));
    return DataSheetTemplateTable(lines);
  }();
  return table;
}

const DataSheetTemplateTable& TailTable() {
  static const DataSheetTemplateTable table({
      Open("試験装置"),
      Field("回転角計容量", 1050),
      Field("セル圧計容量", 1051),
      Field("せん断ひずみ速度", 1052),
      Field("ゴムスリーブの弾性ヤング率", 1053),
      Field("ゴムスリーブの厚さ", 1054),
      Field("試験装置スケッチ", kApparatusSketch),
      Field("金属製リブスケッチ", kRibSketch),
      Close("試験装置"),
      Open("強度定数"),
      Open("全応力"),
      Field("正規圧密_c", 1057),
      Field("正規圧密_φ", 1058),
      Field("正規圧密tan_φ", 1059),
      Field("過圧密_c", 1060),
      Field("過圧密_φ", 1061),
      Field("過圧密tan_φ", 1062),
      Close("全応力"),
      Open("有効応力"),
      Field("正規圧密_c_dash", 1063),
      Field("正規圧密_φ_dash", 1064),
      Field("過圧密_c_dash", 1065),
      Field("過圧密_φ_dash", 1066),
      Close("有効応力"),
      Close("強度定数"),
      Literal("<グラフ DTD_version=\"04\">"),  // the graph section takes its place
      Close("グラフ"),
      Close("試験情報"),
      Field("コメント", kComment),
      Close("土の中空円筒供試体によるねじりせん断試験データシート情報"),
  });
  return table;
}

// The grid of the specimen-preparation forms with eight columns 56 pixels
// wide, its own buttons, the proposed sketch name cleared with the entries.
const GridProfile& SpecimenGrid() {
  static const GridProfile profile = [] {
    std::vector<PrepItem> items;
    for (int k = 1; k <= kItems; ++k) items.push_back({EntryOf(k), kItemTable[k - 1].label});
    GridProfile p = SpecimenPrepGrid(items, kSpecimens, 56);
    p.labelWidth = 70;
    p.addButton = kAdd;
    p.overwriteButton = kOverwrite;
    p.deleteButton = kDelete;
    p.movePrevButton = 1104;
    p.moveNextButton = 1105;
    p.alsoClear = {kSketchProposal};
    p.startColumn = StartColumn::First;  // also with specimens loaded
    // The view binds the specimen number's kill-focus itself (the sketch
    // name goes first); every other entry syncs through the grid.
    for (int k = 2; k <= kItems; ++k) p.syncFields.push_back(EntryOf(k));
    // Leaving these entries brings the next items into view.
    p.scrollRules = {{1021, 0}, {1025, 0}, {1027, 2}, {1031, 5}, {1035, 6}, {1041, 10}, {1045, 15}, {1049, 20}};
    return p;
  }();
  return profile;
}

GraphInfoDlgProfile GraphProfile() {
  GraphInfoDlgProfile p = MechanicalGraphInfoProfile("Torsh", 131, 1068);
  p.scratchFile = "\\B0000.tmp";
  p.rows = 16;
  // Title, image file name and the buttons have ids of their own.
  p.titleId = 1005;
  p.imageFileId = 1004;
  p.tifId = 1001;
  p.jpgId = 1074;
  p.addId = 1071;
  p.overwriteId = 1072;
  p.deleteId = 1073;
  return p;
}

const GraphTitleTable& GraphTitles() {
  static const GraphTitleTable titles = {
      {"1", "体積変化量-時間", "0"},
      {"2", "過剰間隙水圧，せん断応力-せん断ひずみ", "0"},
      {"3", "有効主応力比-せん断ひずみ", "0"},
      {"4", "軸方向応力-せん断ひずみ", "0"},
      {"5", "軸ひずみ-せん断ひずみ", "0"},
      {"6", "非排水ねじりせん断強さ-軸方向圧密応力", "0"},
      {"7", "せん断応力-直応力", "0"},
      {"8", "せん断応力-有効軸方向応力", "0"},
      {"", "", ""},
  };
  return titles;
}

// ---- the form ----------------------------------------------------------------------

namespace {

constexpr int kRowHeight = 17;
constexpr int kRowsShown = 10;

using layout_parts::label;
using layout_parts::launcherFields;
using layout_parts::edit;

// A caption and its edit, a small gap between them; returns the x after
// them.
int field(plat::Layout& out, const std::string& caption, int id, int x, int y, int captionW, int w) {
  constexpr int kGap = 4;
  label(out, caption, x, y, captionW);
  edit(out, id, x + captionW + kGap, y, w);
  return x + captionW + kGap + w + 8;
}

// The entry fields of one specimen, a group under each heading, the
// columns side by side under the grid.
struct EntryColumn {
  std::vector<std::pair<const char*, std::vector<int>>> groups;  // heading, items
};

}  // namespace

plat::Layout FormLayout() {
  plat::Layout out;
  const GridProfile& g = SpecimenGrid();

  // The launcher's sample number and depths.
  int y = 8;
  launcherFields(out, 8, y);

  // The test standard and the sample.
  y += 28;
  label(out, "試験基準", 8, y, 56);
  out.push_back({ControlKind::Combo, kStandard, "", 66, y, 90, 120});
  label(out, "試料の状態", 168, y, 70);
  out.push_back({ControlKind::Combo, kSampleState, "", 240, y, 150, 160});
  label(out, "供試体の作成方法", 400, y, 110);
  out.push_back({ControlKind::Combo, kPreparation, "", 512, y, 150, 160});
  label(out, "土質名称", 672, y, 56);
  out.push_back({ControlKind::Combo, kSoilName, "", 730, y, 170, 200});
  y += 28;
  int x = field(out, "ρs", 1006, 8, y, 24, 60);
  x = field(out, "ωL", 1007, x, y, 24, 60);
  x = field(out, "ωp", 1008, x, y, 24, 60);
  x = field(out, "min", 1009, x, y, 30, 60);
  field(out, "max", 1010, x, y, 30, 60);

  // The label list and the specimen grid, the record buttons under them.
  y += 32;
  const int gridTop = y;
  const int listHeight = 20 + kRowsShown * kRowHeight + 4;
  const int labelX = 8;
  const int listWidth = g.records * g.recordWidth + 20;
  const int right = layout_parts::columnGrid(out, g, labelX, y, listWidth, listHeight) + listWidth;
  y += listHeight + 8;
  layout_parts::recordButtonRow(out, g, labelX, y, 10);

  // The entries of the specimen shown, by their headings.
  y += 34;
  const std::vector<EntryColumn> columns = {
      {{{"供試体No", {1}}, {"圧密前", {2, 3, 4, 5, 6, 7, 8}}}},
      {{{"試験条件", {9, 10, 11, 12, 13, 14}}, {"容量", {36, 37, 38}}}},
      {{{"圧密後", {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}}}},
      {{{"強度特性", {26, 27, 28, 29, 30, 31, 32, 33, 34, 35}}}},
  };
  const int colW = (right - labelX) / static_cast<int>(columns.size());
  constexpr int kStep = 22, kCaptionW = 56;
  for (size_t c = 0; c < columns.size(); ++c) {
    const int cx = labelX + static_cast<int>(c) * colW;
    int cy = y;
    for (const auto& [heading, items] : columns[c].groups) {
      out.push_back({ControlKind::Static, -1, heading, cx, cy + 2, colW - 4, 17});
      cy += 20;
      for (int k : items) {
        field(out, kItemTable[k - 1].label, EntryOf(k), cx, cy, kCaptionW, colW - kCaptionW - 10);
        cy += kStep;
      }
      cy += 4;
    }
  }
  // Right of the grid: the apparatus, the strength constants, the graphs.
  const int rx = right + 16, rw = 312;
  int ry = gridTop - 4;
  out.push_back({ControlKind::GroupBox, -1, "", rx, ry, rw, 158});
  ry += 18;
  x = field(out, "回転角計容量", 1050, rx + 8, ry, 84, 56);
  field(out, "セル圧計容量", 1051, x, ry, 84, 56);
  ry += 26;
  x = field(out, "γ", 1052, rx + 8, ry, 20, 56);
  x = field(out, "Em", 1053, x, ry, 24, 56);
  field(out, "tm", 1054, x, ry, 24, 56);
  ry += 26;
  label(out, "スケｯチ n", rx + 8, ry, 64);
  edit(out, kApparatusNo, rx + 74, ry, 40);
  out.push_back({ControlKind::Button, kApparatusDown, "↓", rx + 118, ry - 1, 28, 23});
  ry += 26;
  field(out, "試験装置", kApparatusSketch, rx + 8, ry, 64, 120);
  ry += 26;
  field(out, "金属リブ", kRibSketch, rx + 8, ry, 64, 120);

  ry += 40;
  // Total stress (c, φ, tanφ), then effective stress (c', φ').
  out.push_back({ControlKind::GroupBox, -1, "", rx, ry, rw, 128});
  ry += 18;
  label(out, "正規圧密", rx + 8, ry, 60);
  x = field(out, "c", 1057, rx + 70, ry, 12, 46);
  x = field(out, "φ", 1058, x, ry, 16, 46);
  field(out, "tanφ", 1059, x, ry, 36, 46);
  ry += 24;
  label(out, "過圧密", rx + 8, ry, 60);
  x = field(out, "c", 1060, rx + 70, ry, 12, 46);
  x = field(out, "φ", 1061, x, ry, 16, 46);
  field(out, "tanφ", 1062, x, ry, 36, 46);
  ry += 26;
  label(out, "正規圧密", rx + 8, ry, 60);
  x = field(out, "c'", 1063, rx + 70, ry, 12, 46);
  field(out, "φ'", 1064, x, ry, 16, 46);
  ry += 24;
  label(out, "過圧密", rx + 8, ry, 60);
  x = field(out, "c'", 1065, rx + 70, ry, 12, 46);
  field(out, "φ'", 1066, x, ry, 16, 46);

  ry += 44;
  out.push_back({ControlKind::Button, kGraphButton, "グラフ情報", rx, ry, 90, 25});
  edit(out, kGraphSummary, rx + 96, ry + 2, rw - 96, st::ReadOnly);

  // The specimen's sketch: the proposed name, "↓", the name written.
  ry += 36;
  out.push_back({ControlKind::Static, -1, "供試体スケッチ", rx, ry + 2, 130, 17});
  ry += 22;
  edit(out, kSketchProposal, rx + 8, ry, 80, st::ReadOnly);
  out.push_back({ControlKind::Button, kSketchDown, "↓", rx + 92, ry - 1, 28, 23});
  edit(out, kSpecimenSketch, rx + 124, ry, 110);

  // The comment, OK and Cancel.
  ry += 36;
  label(out, "コメント", rx, ry, 56);
  edit(out, kComment, rx + 60, ry, rw - 60);
  ry += 34;
  out.push_back({ControlKind::Button, kOk, "OK", rx + rw - 184, ry, 88, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, kCancel, "ｷｬﾝｾﾙ", rx + rw - 88, ry, 88, 25});
  return out;
}

const plat::StringTable& Strings() {
  static const plat::StringTable strings = MergeStrings(
      {&FrameworkStrings(), &ListGridStrings(), &ColumnEntryGridStrings()},
      {
          {4002, "%1同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）"},
      });
  return strings;
}

}  // namespace vemtra::torsh
