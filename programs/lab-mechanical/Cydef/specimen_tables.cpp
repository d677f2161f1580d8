/*
 * Describes Cydef's specimen list dialog as data and builds it once into a SpecimenListProfile.
 * kColumns gives the list columns, groups() lays out the entry fields line by line, and
 * specimenTemplates() gives the sheet template lines of one specimen block. makeProfile locates
 * the stage and cycle sub-blocks of those templates by their tags and wires them as one nested
 * readings part. That part is edited through the loading button, and its text is kept in the last
 * column.
 */
#include "programs/lab-mechanical/Cydef/specimen_tables.h"

#include <string>
#include <vector>

#include "framework/datasheet/template_places.h"
#include "framework/datasheet/template_table.h"

namespace vemtra::cydef {

namespace {

struct Column {
  const char* heading;
  int control;
  int width;
  int kind;
  const char* widest = "";
};

// An instrument's capacity: a value with its unit.
constexpr const char* kCapacity = "100 N・m";

// Columns 1 to 65: heading, entry control, width, edit kind (and the widest
// value).
const Column kColumns[] = {
    {"No", 1000, 34, 1},        {"σac", 1001, 34, 1},      {"σrc", 1002, 34, 1},     {"Ub", 1003, 34, 1},
    {"σ'ac", 1004, 34, 1},      {"σ'rc", 1005, 34, 1},     {"K", 1006, 34, 1},       {"荷重計", 1007, 34, 1, kCapacity},
    {"トルク計", 1008, 34, 1, kCapacity}, {"位置軸変位", 1009, 44, 1}, {"種類", 1067, 44, 0},    {"数", 1010, 34, 1},
    {"位置", 1011, 44, 1},      {"種類", 1079, 44, 0},     {"数", 1013, 34, 1},      {"位置回転角", 1014, 44, 1},
    {"種類", 1080, 44, 0},      {"数", 1017, 34, 1},       {"位置", 1018, 44, 1},    {"種類", 1081, 44, 0},
    {"数", 1020, 34, 1},        {"リブ", 1021, 34, 1},     {"高さ", 1022, 34, 1},    {"厚さ", 1023, 34, 1},
    {"体積変化", 1024, 40, 1},  {"ゴム材質", 1025, 44, 1}, {"厚さ", 1026, 34, 1},    {"Ho", 1027, 34, 1},
    {"Do", 1028, 34, 1},        {"DOo", 1029, 34, 1},      {"Dio", 1030, 34, 1},     {"波形", 1062, 44, 1},
    {"f", 1032, 34, 1},         {"排水条件", 1063, 44, 1}, {"ポイント", 1034, 34, 1}, {"回数", 1035, 34, 1},
    {"変位前", 1036, 40, 1},    {"後", 1037, 40, 1},       {"排水前", 1038, 40, 1},  {"後", 1039, 40, 1},
    {"ΔHc", 1040, 40, 1},       {"ΔVc", 1041, 40, 1},      {"Hc", 1042, 40, 1},      {"Dc", 1043, 40, 1},
    {"Doc", 1044, 40, 1},       {"Dic", 1045, 40, 1},      {"Vc", 1046, 40, 1},      {"Ac", 1047, 40, 1},
    {"mc", 1048, 40, 1},        {"ρdc", 1049, 40, 1},      {"ec", 1050, 40, 1},      {"Drc", 1051, 40, 1},
    {"Δσ", 1052, 40, 1},        {"Δu", 1053, 40, 1},       {"時間", 1054, 40, 1},    {"B値", 1055, 40, 1},
    {"Δσ", 1056, 40, 1},        {"Δuu", 1057, 40, 1},      {"Δul", 1058, 40, 1},     {"時間", 1059, 40, 1},
    {"B値", 1060, 40, 1},       {"供試体", 1061, 50, 1},   {"試験装置", 1069, 50, 1}, {"リブ", 1070, 50, 1},
    {"載荷", kLoadingText, 100, 0},
};
// The static_assert stops the build if the table no longer holds exactly 65 columns.
constexpr int kColumnCount = static_cast<int>(sizeof kColumns / sizeof kColumns[0]);
static_assert(kColumnCount == 65);

// Value lines go through ValueTemplate, while open and close tags are written as literal strings.
std::string el(const char* name) { return ValueTemplate(name); }

void values(std::vector<std::string>& out, std::initializer_list<const char*> names) {
  for (const char* n : names) out.push_back(el(n));
}

// Templates 0 to 117 of a specimen block.
std::vector<std::string> specimenTemplates() {
  // The vector's order is the block's write order. makeProfile finds "<載荷>", "</載荷>", "<繰返し載荷>"
  // and "</繰返し載荷>" by their text through TemplateIndex.
  std::vector<std::string> t = {"<供試体>", el("供試体No"), "<試験条件>"};
  values(t, {"軸方向応力", "側方向応力", "背圧", "軸方向圧密応力", "側方向圧密応力", "異方圧密応力比"});
  t.insert(t.end(), {"</試験条件>", "<試験装置>", el("荷重計の容量"), el("トルク計の容量"), "<軸変位計>"});
  values(t, {"軸変位計_大変位_位置", "軸変位計_大変位_種類", "軸変位計_大変位_数", "軸変位計_小変位_位置",
             "軸変位計_小変位_種類", "軸変位計_小変位_数"});
  t.insert(t.end(), {"</軸変位計>", "<回転角計>"});
  values(t, {"回転角計_大変位_位置", "回転角計_大変位_種類", "回転角計_大変位_数", "回転角計_小変位_位置",
             "回転角計_小変位_種類", "回転角計_小変位_数"});
  t.insert(t.end(), {"</回転角計>", "<金属製リブ>"});
  values(t, {"金属製リブ_数量", "金属製リブ_高さ", "金属製リブ_厚さ"});
  t.insert(t.end(), {"</金属製リブ>", el("間隙水圧経路体積変化"), "</試験装置>", "<ゴムスリーブ>", el("材質"),
                     el("厚さ"), "</ゴムスリーブ>", "<圧密前>"});
  values(t, {"圧密前_高さ", "圧密前_外径D0", "圧密前_外径Do0", "圧密前_内径"});
  t.insert(t.end(), {"</圧密前>", "<載荷条件>"});
  values(t, {"載荷波形", "載荷周波数", "排水条件", "サイクルデータポイント数", "載荷段階数"});
  t.insert(t.end(), {"</載荷条件>", "<圧密後>"});
  values(t, {"軸変位計の読み_圧密前", "軸変位計の読み_圧密後", "排水量の読み_圧密前", "排水量の読み_圧密後",
             "圧密後_軸変位量", "圧密後_体積変化量", "圧密後_高さ", "圧密後_外径DC", "圧密後_外径DoC", "圧密後_内径",
             "圧密後_体積", "圧密後_断面積", "圧密後_乾燥質量", "圧密後_乾燥密度", "圧密後_間隙比", "圧密後_相対密度"});
  t.insert(t.end(), {"</圧密後>", "<間隙圧係数B>", "<間隙圧係数B_圧密前>"});
  values(t, {"圧密前_等方応力増加量", "圧密前_間隙水圧増加量", "圧密前_測定に要した時間", "圧密前_B値"});
  t.insert(t.end(), {"</間隙圧係数B_圧密前>", "<間隙圧係数B_圧密後>"});
  values(t, {"圧密後_等方応力増加量", "圧密後_間隙水圧増加量Δuu", "圧密後_間隙水圧増加量Δul", "圧密後_測定に要した時間",
             "圧密後_B値"});
  t.insert(t.end(), {"</間隙圧係数B_圧密後>", "</間隙圧係数B>"});
  values(t, {"供試体スケッチ", "試験装置スケッチ", "金属製リブスケッチ"});
  // A loading stage.
  t.insert(t.end(), {"<載荷>", el("載荷段階"), "<繰返し載荷試験前>"});
  // The stage number plus these nine values plus the two after loading make the 12 values of
  // kStageValues.
  values(t, {"繰返し載荷試験前_軸変位量", "繰返し載荷試験前_体積変化量", "繰返し載荷試験前_高さ", "繰返し載荷試験前_外径Dn",
             "繰返し載荷試験前_外径Don", "繰返し載荷試験前_内径", "繰返し載荷試験前_体積", "繰返し載荷試験前_断面積",
             "繰返し載荷試験前_間隙比"});
  t.insert(t.end(), {"</繰返し載荷試験前>", "<載荷後>", el("載荷後_軸変位量"), el("載荷後_体積変化量"), "</載荷後>"});
  // A cycle.
  t.push_back("<繰返し載荷>");
  // The eight values of one cycle (kCycleValues). The stage part repeats this sub-block for
  // kCycles (ten) cycles.
  values(t, {"サイクル", "片振幅軸応力", "片振幅せん断応力", "片振幅軸ひずみ", "片振幅せん断ひずみ", "等価ヤング率",
             "等価せん断剛性率", "履歴減衰率"});
  t.insert(t.end(), {"</繰返し載荷>", "</載荷>", "</供試体>"});
  return t;
}

std::vector<SpecimenEntryGroup> groups() {
  using plat::ControlKind;
  namespace st = plat::style;
  // Plain entries default to a width of 44 and combo boxes to 96.
  auto e = [](const char* label, int id, int width = 44) { return SpecimenEntry{label, id, width}; };
  auto combo = [](const char* label, int id, int width = 96) {
    return SpecimenEntry{label, id, width, ControlKind::Combo};
  };
  return {
      {"",
       {e("供試体No (LL)", 1000, 40),
        {"･LL.TIF", 1072, 64, ControlKind::Edit, st::ReadOnly | st::NoTabStop}}},
      {"試験条件", {e("σac", 1001), e("σrc", 1002), e("Ub", 1003), e("σ'ac", 1004), e("σ'rc", 1005), e("K", 1006)}},
      {"軸変位計 大変位", {e("位置", 1009), combo("種類", 1067), e("数", 1010, 30)}, true},
      {"軸変位計 小変位", {e("位置", 1011), combo("種類", 1079), e("数", 1013, 30)}},
      {"", {e("荷重計の容量", 1007), e("トルク計の容量", 1008)}},
      {"回転角計 大変位", {e("位置", 1014), combo("種類", 1080), e("数", 1017, 30)}, true},
      {"回転角計 小変位", {e("位置", 1018), combo("種類", 1081), e("数", 1020, 30)}},
      {"", {e("間隙水圧経路体積変化", 1024)}},
      {"金属製リブ", {e("数量", 1021), e("高さ", 1022), e("厚さ", 1023)}, true},
      {"ゴムスリ-ブ", {e("材質", 1025, 64), e("厚さ", 1026)}},
      {"圧密前", {e("Ho", 1027), e("Do", 1028), e("DOo", 1029), e("Dio", 1030)}},
      {"",
       {combo("載荷波形", 1062, 80), e("周波数", 1032), combo("排水条件", 1063, 80), e("1サイクルデ-タポイント数", 1034),
        e("載荷段階数", 1035)},
       true},
      {"軸変位計の読み", {e("圧密前", 1036), e("圧密後", 1037)}},
      {"排水量の読み", {e("圧密前", 1038), e("圧密後", 1039)}},
      // One line of twelve (a volume and a mass of four figures and one
      // decimal, "1000.5").
      {"圧密後",
       {e("ΔHc", 1040, 38), e("ΔVc", 1041, 38), e("Hc", 1042, 38), e("Dc", 1043, 38), e("Doc", 1044, 38),
        e("Dic", 1045, 38), e("Vc", 1046, 46), e("Ac", 1047, 38), e("mc", 1048, 46), e("ρdc", 1049, 38),
        e("ec", 1050, 38), e("Drc", 1051, 38)},
       true},
      {"間隙圧係数B 圧密前", {e("Δσ", 1052), e("Δｕ", 1053), e("t", 1054), e("B値", 1055)}, true},
      {"圧密後", {e("Δσ", 1056), e("Δuu", 1057), e("Δul", 1058), e("t", 1059), e("B値", 1060)}},
      {"スケッチ",
       {e("供試体", 1061, 80), {"←", 1098, 24, ControlKind::Button}, e("装置", 1069, 80),
        {"←", 1099, 24, ControlKind::Button}, e("金属ﾘﾌﾞ", 1070, 80), {"←", 1100, 24, ControlKind::Button}},
       true},
      {"", {{"追加上書き時に 種類材質クリア", kClearTypesCheck, 210, ControlKind::CheckBox}}},
      {"載 荷",
       {{"データ (載 荷)", kLoadingButton, 100, ControlKind::Button},
        {"", kLoadingText, 600, ControlKind::Edit, st::ReadOnly | st::NoTabStop | st::Preview}},
       true},
  };
}

SpecimenListProfile makeProfile() {
  SpecimenListProfile p;
  p.resourceId = 132;
  p.captionSuffix = "Cydef > 供試体";
  p.scratchFile = "\\B0000.tmp";
  p.rows = 16;
  p.keyLabel = "供試体No";
  // Column k of the profile comes from kColumns[k-1], so column 65 is the loading text.
  for (int k = 1; k <= kColumnCount; ++k) {
    const Column& col = kColumns[k - 1];
    p.columns.push_back({col.kind, col.control, col.width, col.heading, col.widest});
  }
  p.groups = groups();
  p.templates = specimenTemplates();
  const auto at = [&p](const char* line) { return TemplateIndex(p.templates, line); };
  // The stages part spans the "<載荷>"…"</載荷>" templates, opens from the loading button and is named
  // "載荷".
  SpecimenReadingsPart stages{at("<載荷>"), at("</載荷>"), kLoadingButton, "載荷", 2};
  // Within each stage, the cycles lie between "<繰返し載荷>" and "</繰返し載荷>", ten of them (kCycles).
  stages.nestedOpenTemplate = at("<繰返し載荷>");
  stages.nestedCloseTemplate = at("</繰返し載荷>");
  stages.nestedCount = kCycles;
  stages.emptyReadingsKept = true;
  // Caps the stages written at kMaxStages (20), which is also the loading-stage dialog's column
  // count (kStages).
  stages.maxReadingsWritten = kMaxStages;
  p.parts = {stages};
  p.pendingWordAny = "載荷";
  p.pendingQuestionOnOk = 131;
  p.comboItems = {
      {1062, {"1 正弦波", "2 三角波"}},
      {1063, {"1 排水", "2 非排水"}},
  };
  p.codeCombos = {1062, 1063};
  // The small axial type and both rotation types are kept when the fields are emptied, unless
  // check 1074 is on. kLargeAxialType is not listed.
  p.keepOnClearUnlessChecked = {
      {kSmallAxialType, kClearTypesCheck}, {kLargeRotationType, kClearTypesCheck}, {kSmallRotationType, kClearTypesCheck}};
  p.sampleNoId = 1089;
  p.summaryId = kSpecimenSummaryOut;
  p.specimenNoId = kSpecimenNo;
  p.sketchSuffixId = 1072;
  p.sketches = {{1098, 1061, "SK"}, {1099, 1069, "SS"}, {1100, 1070, "SR"}};
  // These hidden edits carry the three remembered values. CSpecimenDlg reads the clear-types state
  // at start-up, and EditPart passes the two auto states to and from the loading-stage dialog.
  p.hiddenEdits = {kClearTypesState, kStageAutoState, kCycleAutoState};
  p.summaryMaxBytes = 12;
  return p;
}

}  // namespace

const SpecimenListProfile& SpecimenProfile() {
  // Built on the first call only; every later call returns the same profile.
  static const SpecimenListProfile profile = makeProfile();
  return profile;
}

}  // namespace vemtra::cydef
