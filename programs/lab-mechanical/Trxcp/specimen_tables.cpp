/*
 * Describes Trxcp's specimen list dialog as one SpecimenListProfile, which makeProfile builds once
 * and SpecimenProfile hands out. kColumns gives the 85 list columns in order, each tied to an
 * entry control. groups() lays the same controls out as captioned groups of entry fields.
 * specimenTemplates() lists the sheet lines of one specimen block. makeProfile locates the two
 * reading parts in those lines by their exact opening and closing tags, so the tag texts there and
 * in the template list must match.
 */
#include "programs/lab-mechanical/Trxcp/specimen_tables.h"

#include <string>
#include <vector>

#include "framework/datasheet/template_places.h"
#include "framework/datasheet/template_table.h"

namespace vemtra::trxcp {

namespace {

// One list column: its heading, the entry control whose value it shows, and its width; widest
// stays empty unless a sample value is given.
struct Column {
  const char* heading;
  int control;
  int width;
  const char* widest = "";
};

// An instrument's capacity, a value with its unit; its calibration factor.
constexpr const char* kCapacity = "50 cm3";
constexpr const char* kFactor = "0.0000";

// Columns 1 to 85: heading, entry control, width (and the widest value).
const Column kColumns[] = {
    {"供試体No", 1002, 52}, {"圧力室No", 1003, 42}, {"速度", 1005, 38},   {"σc", 1006, 38},    {"Ub", 1007, 38},
    {"σc'", 1010, 38},      {"排水方法", 1094, 46}, {"D1", 1012, 38},     {"D2", 1013, 38},    {"D3", 1014, 38},
    {"Di", 1015, 38},       {"H1", 1000, 38},       {"H2", 1001, 38},     {"H3", 1004, 38},    {"Hi", 1008, 38},
    {"Vi", 1009, 38},       {"mi", 1016, 38},       {"ρti", 1017, 38},    {"ρdi", 1018, 38},   {"ei", 1019, 38},
    {"Sri", 1020, 38},      {"No", 1021, 38},       {"ma", 1022, 38},     {"mb", 1023, 38},    {"mc", 1024, 38},
    {"wi", 1025, 38},       {"No", 1026, 38},       {"ma", 1027, 38},     {"mb", 1028, 38},    {"mc", 1029, 38},
    {"wi", 1030, 38},       {"No", 1031, 38},       {"ma", 1032, 38},     {"mb", 1033, 38},    {"mc", 1034, 38},
    {"wi", 1035, 38},       {"平均w", 1036, 44},    {"軸変位", 1095, 44}, {"設置", 1038, 41},  {"飽和", 1039, 41},
    {"ΔHi", 1040, 38},      {"体積", 1096, 44},     {"設置", 1042, 41},   {"飽和", 1043, 41},  {"ΔVi", 1044, 38},
    {"H0", 1045, 38},       {"D0", 1046, 38},       {"V0", 1047, 38},     {"ρd0", 1048, 38},   {"e0", 1049, 38},
    {"tc", 1050, 38},       {"ΔVc", 1051, 38},      {"ΔHc", 1052, 38},    {"Vc", 1053, 38},    {"Hc", 1054, 38},
    {"ms", 1055, 38},       {"ρdc", 1056, 38},      {"ec", 1057, 38},     {"Ac", 1058, 38},    {"Δσ", 1059, 38},
    {"Δｕ", 1060, 38},      {"t", 1061, 38},        {"B値", 1069, 38},    {"No", 1070, 38},    {"m1", 1071, 38},
    {"m", 1072, 38},        {"ms", 1073, 38},       {"圧密過程", 1074, 58}, {"軸圧縮過程", 1075, 58},
    {"C1", 1062, 38, kCapacity}, {"C2", 1076, 38, kCapacity}, {"C3", 1077, 38, kCapacity}, {"C4", 1079, 38, kCapacity},
    {"K1", 1080, 38, kFactor},   {"K2", 1081, 38, kFactor},   {"K3", 1082, 38, kFactor},   {"K4", 1083, 38, kFactor},
    {"σa-σr", 1084, 44},    {"εaf", 1085, 38},      {"uf", 1086, 38},
    {"σaf'", 1088, 38},     {"σrf'", 1089, 38},     {"εaf", 1090, 38},    {"ef", 1091, 38},    {"スケッチ", 1092, 54},
};
// The count comes from the array itself. The static_assert stops the build when a column is added
// or removed without updating the fixed column numbers makeProfile tests (7, 68, 69 and the last).
constexpr int kColumnCount = static_cast<int>(sizeof kColumns / sizeof kColumns[0]);
static_assert(kColumnCount == 85);

// Wraps ValueTemplate so that each line of the block stays short.
std::string el(const char* name) { return ValueTemplate(name); }

// The order of this vector is the order of the block's lines in the sheet. makeProfile finds the
// reading parts in it by searching for exact lines.
std::vector<std::string> specimenTemplates() {
  std::vector<std::string> t = {
      "<供試体>", el("供試体No"), el("圧力室No"),
      "<試験条件>", el("ひずみ速度"), el("セル圧"), el("背圧"), el("圧密応力"), el("圧密中の排水方法"), "</試験条件>",
      "<初期状態>", el("初期状態_直径"), el("初期状態_直径"), el("初期状態_直径"), el("初期状態_平均直径"),
      el("初期状態_高さ"), el("初期状態_高さ"), el("初期状態_高さ"), el("初期状態_平均高さ"),
      el("初期状態_体積"), el("初期状態_質量"), el("初期状態_湿潤密度"), el("初期状態_乾燥密度"),
      el("初期状態_間隙比"), el("初期状態_飽和度"),
  };
  // Each of the three water-content containers gets the same block of six lines, matching the
  // three container rows of entries 1021 to 1035.
  for (int i = 0; i < 3; ++i)
    t.insert(t.end(), {"<初期状態_含水比>", el("含水比_容器No"), el("ma"), el("mb"), el("mc"), el("w"),
                       "</初期状態_含水比>"});
  // These lines are appended after the loop so that the average water content follows the three
  // containers.
  t.insert(t.end(), {
      el("初期状態_平均含水比"), "</初期状態>",
      "<設置飽和過程>", el("軸変位量の測定方法"), el("設置時の軸変位量"), el("飽和過程の軸変位量"),
      el("設置飽和過程_軸変位量"), el("体積変化量の測定方法"), el("設置時の体積変化量"), el("飽和過程の体積変化量"),
      el("設置飽和過程_体積変化量"), "</設置飽和過程>",
      "<圧密前>", el("圧密前_高さ"), el("圧密前_直径"), el("圧密前_体積"), el("圧密前_乾燥密度"), el("圧密前_間隙比"),
      "</圧密前>",
      "<圧密後>", el("圧密時間"), el("圧密後_体積変化量"), el("圧密後_軸変位量"), el("圧密後_体積"), el("圧密後_高さ"),
      el("圧密後_炉乾燥質量"), el("圧密後_乾燥密度"), el("圧密後_間隙比"), el("圧密後_断面積"), "</圧密後>",
      "<間隙圧係数B>", el("等方応力増加量"), el("間隙水圧増加量"), el("測定に要した時間"), el("B値"), "</間隙圧係数B>",
      "<炉乾燥後>", el("炉乾燥後_容器No"), el("炉乾燥供試体_容器_質量"), el("容器質量"), el("炉乾燥質量"), "</炉乾燥後>",
      // 88 to 98: one consolidation reading.
      "<圧密過程>", "<圧密過程_測定時刻>", el("圧密過程_測定時刻_年月日"), el("圧密過程_測定時刻_時刻"),
      "</圧密過程_測定時刻>", el("圧密過程_経過時間"), el("体積変化量_読み"), el("体積変化量_体積変化量"),
      el("軸変位量_読み"), el("軸変位量_軸変位量"), "</圧密過程>",
      // 99 to 117: one axial-compression reading.
      "<軸圧縮過程>", "<軸圧縮過程_測定時刻>", el("軸圧縮過程_測定時刻_年月日"), el("軸圧縮過程_測定時刻_時刻"),
      "</軸圧縮過程_測定時刻>", el("軸圧縮過程_経過時間"), el("軸変位計の読み"), el("軸変位量"), el("軸ひずみ"),
      el("荷重計の読み"), el("軸圧縮力"), el("主応力差σa_σr"), el("間隙水圧計の読み"), el("体積変化計の読み"),
      el("u"), el("ΔV"), el("ue"), el("εv"), "</軸圧縮過程>",
      "<測定計器>", el("荷重計_容量"), el("軸変位計_容量"), el("間隙水圧計_容量"), el("体積変化計_容量"),
      el("荷重計_較正係数"), el("軸変位計_較正係数"), el("間隙水圧計_較正係数"), el("体積変化計_較正係数"), "</測定計器>",
      "<主応力差最大時>", el("圧縮強さ_σa_σr_max"), el("軸ひずみεaf"), el("CUb_間隙水圧"), el("CUb_有効軸方向応力"),
      el("CUb_有効側方向応力"), el("CD_体積ひずみ"), el("CD_間隙比"), "</主応力差最大時>",
      el("供試体スケッチ"), "</供試体>",
  });
  return t;
}

using Kind = plat::ControlKind;

// e makes a plain entry that is 36 wide unless a width is given. c makes a combo, always with a
// given width. lineBreak returns a copy with lineBreak set; groups() uses it to start the second
// and third containers on a line of their own.
SpecimenEntry e(const char* label, int id, int width = 36) { return {label, id, width}; }
SpecimenEntry c(const char* label, int id, int width) { return {label, id, width, Kind::Combo}; }
SpecimenEntry lineBreak(SpecimenEntry entry) {
  entry.lineBreak = true;
  return entry;
}

std::vector<SpecimenEntryGroup> groups() {
  namespace st = plat::style;
  return {
      {"", {e("供試体No", 1002, 44), e("圧力室No", 1003)}},
      {"試験条件", {e("速度", 1005), e("σc", 1006), e("Ub", 1007), e("σc'", 1010), c("排水方法", 1094, 130)}},
      {"直径", {e("1", 1012), e("2", 1013), e("3", 1014), e("Di", 1015)}, true},
      {"高さ", {e("1", 1000), e("2", 1001), e("3", 1004), e("Hi", 1008)}},
      {"間隙圧", {e("Δσ", 1059), e("Δｕ", 1060), e("t", 1061), e("B値", 1069)}},
      {"", {e("Vi", 1009), e("mi", 1016), e("ρti", 1017), e("ρdi", 1018), e("ei", 1019), e("Sri", 1020)}, true},
      {"圧密前", {e("H0", 1045), e("d0", 1046), e("V0", 1047), e("ρd0", 1048), e("e0", 1049)}},
      // The three containers a line each.
      {"含水比",
       {e("No", 1021), e("ma", 1022), e("mb", 1023), e("mc", 1024), e("wi", 1025), lineBreak(e("No", 1026)),
        e("ma", 1027), e("mb", 1028), e("mc", 1029), e("wi", 1030), lineBreak(e("No", 1031)), e("ma", 1032),
        e("mb", 1033), e("mc", 1034), e("wi", 1035), e("平均値 w", 1036)},
       true},
      {"軸変位量", {c("測定方法", 1095, 100), e("設置時", 1038), e("飽和過程", 1039), e("ΔHi", 1040)}, true},
      {"体積変化量", {c("測定方法", 1096, 100), e("設置時", 1042), e("飽和過程", 1043), e("ΔVi", 1044)}},
      {"圧密後",
       {e("tc", 1050), e("ΔVc", 1051), e("ΔHc", 1052), e("Vc", 1053), e("Hc", 1054), e("ms", 1055), e("ρdc", 1056),
        e("ec", 1057), e("Ac", 1058)},
       true},
      {"炉乾燥後", {e("No", 1070), e("m1", 1071), e("m", 1072), e("ms", 1073)}, true},
      {"圧密過程",
       {{"データ", kConsolidationButton, 52, Kind::Button},
        {"", kConsolidationText, 130, Kind::Edit, st::ReadOnly | st::Preview}}},
      {"軸圧縮過程",
       {{"データ", kAxialButton, 52, Kind::Button}, {"", kAxialText, 130, Kind::Edit, st::ReadOnly | st::Preview}}},
      {"主応力差", {e("σa-σr", 1084), e("εaf", 1085)}},
      {"測定計器 容量C", {e("荷重計", 1062), e("軸変位計", 1076), e("間隙水圧計", 1077), e("体積変化計", 1079)}, true},
      {"較正係数", {e("荷重計", 1080), e("軸変位計", 1081), e("間隙水圧計", 1082), e("体積変化計", 1083)}},
      {"CU~ CD", {e("uf", 1086), e("σaf'", 1088), e("σrf'", 1089), e("εaf", 1090), e("ef", 1091)}, true},
      {"供試体スケッチ",
       {{"", 1099, 64, Kind::Edit, st::ReadOnly | st::NoTabStop}, {"↓", 1098, 28, Kind::Button}, e("", 1092, 90)}},
  };
}

// Each column gets a kind of 0, 1 or 2, and its control, width, heading and widest sample. Columns
// 7 (drainage, 1094), 68 (consolidation, 1074) and 69 (axial compression, 1075) get kind 0. Column
// 85 (sketch, 1092) gets kind 2, and every other column gets kind 1.
SpecimenListProfile makeProfile() {
  SpecimenListProfile p;
  p.resourceId = 131;
  p.captionSuffix = " > 供試体";
  p.scratchFile = "\\B0000.tmp";
  p.rows = 16;
  p.keyLabel = "供試体No";
  for (int k = 1; k <= kColumnCount; ++k) {
    const Column& col = kColumns[k - 1];
    // Worked case: k = 7 gives 0, k = 68 gives 0, k = 85 equals kColumnCount and gives 2, and k =
    // 8 gives 1.
    const int kind = k == 7 || k == 68 || k == 69 ? 0 : k == kColumnCount ? 2 : 1;
    p.columns.push_back({kind, col.control, col.width, col.heading, col.widest});
  }
  p.groups = groups();
  p.templates = specimenTemplates();
  // at returns the index of a line in the templates just built. Each part therefore spans its
  // block from the opening to the closing tag and is bound to its data button.
  const auto at = [&p](const char* line) { return TemplateIndex(p.templates, line); };
  p.parts = {
      {at("<圧密過程>"), at("</圧密過程>"), kConsolidationButton, "圧密過程", 2},
      {at("<軸圧縮過程>"), at("</軸圧縮過程>"), kAxialButton, "軸圧縮過程", 2},
  };
  p.pendingWordAny = "圧密過程または軸圧縮過程";
  // The item lists of the three combos, keyed by control id: drainage method, axial displacement
  // method and volume change method.
  p.comboItems = {
      {1094, {"両面排水", "側方・両端面ペーパードレーン", "側方", ""}},
      {1095, {"外部変位計", "外部変位計による", "", ""}},
      {1096, {"計算", "計算による", ""}},
  };
  // These are the states that CSpecimenDlg::EditPart passes to dialog 132 and rewrites after OK.
  p.hiddenEdits = {kAutoCopyState, kAutoCalcState};
  return p;
}

}  // namespace

// A function-local static: it is built on the first call and shared by every later call, including
// the sheet layout registration.
const SpecimenListProfile& SpecimenProfile() {
  static const SpecimenListProfile profile = makeProfile();
  return profile;
}

}  // namespace vemtra::trxcp
