/*
 * Builds the data description of the specimen dialog once, on the first call to SpecimenProfile,
 * and returns it from then on. kColumns supplies the list's 54 columns, and each one gets a kind
 * from its position. groups() places the same control ids as entry fields on the form.
 * specimenTemplates() lists a specimen block's sheet lines in the order they are written. The two
 * reading parts are found by their opening and closing tags inside those templates, so the
 * templates must be set before the parts are.
 */
#include "programs/lab-mechanical/Dbshr/specimen_tables.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/datasheet/template_places.h"
#include "framework/datasheet/template_table.h"

namespace vemtra::dbshr {

namespace {

struct Column {
  const char* heading;
  int control;
  int width;
};

// Columns 1 to 54: heading, entry control, width.
const Column kColumns[] = {
    {"No", 1002, 38},   {"D", 1003, 38},    {"H0", 1005, 38},  {"A", 1006, 38},   {"作成", 1055, 50},
    {"m1'", 1010, 38},  {"mg", 1011, 38},   {"m0", 1012, 38},  {"ms", 1013, 38},  {"σc", 1014, 38},
    {"v", 1015, 38},    {"No", 1000, 38},   {"ma", 1001, 38},  {"mb", 1004, 38},  {"mc", 1008, 38},
    {"w", 1009, 38},    {"No", 1016, 38},   {"ma", 1017, 38},  {"mb", 1018, 38},  {"mc", 1019, 38},
    {"w", 1020, 38},    {"No", 1021, 38},   {"ma", 1022, 38},  {"mb", 1023, 38},  {"mc", 1024, 38},
    {"w", 1025, 38},    {"w0", 1026, 38},   {"容量", 1027, 38}, {"係数", 1028, 38}, {"容量", 1029, 38},
    {"係数", 1030, 38}, {"H0", 1031, 38},   {"m0", 1032, 38},  {"ms", 1033, 38},  {"w0", 1034, 38},
    {"Hs", 1035, 38},   {"ρt0", 1036, 38},  {"ρd0", 1037, 38}, {"e0", 1038, 38},  {"Sr0", 1039, 38},
    {"tc", 1040, 38},   {"ΔHc", 1041, 38},  {"Hc", 1042, 38},  {"ρdc", 1043, 38}, {"ec", 1044, 38},
    {"圧密過程", 1045, 40}, {"せん断過程", 1046, 40}, {"τf", 1047, 38}, {"τf", 1048, 38}, {"δf", 1049, 38},
    {"σc", 1050, 38},   {"ΔHc", 1051, 38},  {"変位", 1052, 38}, {"応力", 1053, 38},
};
constexpr int kColumnCount = static_cast<int>(sizeof kColumns / sizeof kColumns[0]);
// Ties the table to 54 entries, so that adding or dropping a column stops the build and cannot
// quietly shift the positions that makeProfile uses to choose column kinds.
static_assert(kColumnCount == 54);

std::string el(const char* name) { return ValueTemplate(name); }

std::vector<std::string> specimenTemplates() {
  std::vector<std::string> t = {
      "<供試体>", "<供試体情報>", el("供試体No"), el("直径"), el("高さ"), el("断面積"), el("作製方法"),
      el("供試体_カッターリング質量"), el("カッターリング質量"), el("供試体質量"), el("炉乾燥供試体質量"),
      "</供試体情報>", "<試験条件>", el("圧密応力"), el("せん断変位速度"), "</試験条件>",
  };
  // The three containers write identical element names, so a container is told apart only by its
  // place in the block.
  for (int i = 0; i < 3; ++i)
    t.insert(t.end(), {"<削りくずによる含水比>", el("容器No"), el("ma"), el("mb"), el("mc"), el("w"),
                       "</削りくずによる含水比>"});
  t.insert(t.end(), {
      el("平均含水比"),
      "<荷重計>", el("せん断力用容量"), el("せん断力用較正係数"), el("垂直力用容量"), el("垂直力用較正係数"), "</荷重計>",
      "<初期状態>", el("初期状態_高さ"), el("初期状態_湿潤質量"), el("初期状態_炉乾燥質量"), el("初期状態_含水比"),
      el("初期状態_実質高さ"), el("初期状態_湿潤密度"), el("初期状態_乾燥密度"), el("初期状態_間隙比"),
      el("初期状態_飽和度"), "</初期状態>",
      "<圧密後>", el("圧密時間"), el("最終圧密量"), el("圧密後_高さ"), el("圧密後_乾燥密度"), el("圧密後_間隙比"),
      "</圧密後>",
  });
  // These tags, and the shear tags below, are the ones makeProfile searches for; renaming one here
  // without changing it there breaks the part lookup.
  t.insert(t.end(), {"<圧密過程>", el("圧密過程_測定時刻"), el("圧密過程_経過時間"), el("圧密量の読み"), el("圧密量"),
                     "</圧密過程>"});
  t.insert(t.end(), {"<せん断過程>", el("せん断過程_測定時刻"), el("せん断過程_経過時間"), el("せん断変位"),
                     el("せん断応力_荷重計読み"), el("せん断応力_τ"), el("垂直応力_荷重計読み"), el("垂直応力_σ"),
                     el("垂直変位"), "</せん断過程>"});
  t.insert(t.end(), {
      "<せん断力最大時>", el("定体積せん断強さ"), el("定圧せん断強さ"), el("せん断力最大時_せん断変位"),
      el("せん断力最大時_垂直応力"), el("せん断力最大時_垂直変位"), "</せん断力最大時>",
      el("垂直変位最大変動幅"), el("垂直応力最大変動率"), "</供試体>",
  });
  return t;
}

using Kind = plat::ControlKind;

// Width defaults to 38, the width most columns in kColumns use as well.
SpecimenEntry e(const char* label, int id, int width = 38) { return {label, id, width}; }
// Takes the entry by value and marks it, so that this field starts a new line within its group;
// the three container rows begin at 1000, 1016 and 1021.
SpecimenEntry lineBreak(SpecimenEntry entry) {
  entry.lineBreak = true;
  return entry;
}

std::vector<SpecimenEntryGroup> groups() {
  namespace st = plat::style;
  return {
      {"", {e("供試体No", 1002, 44), e("D", 1003), e("H0", 1005), e("A", 1006), {"作成方法", 1055, 120, Kind::Combo}}},
      {"", {e("m1", 1010), e("mg", 1011), e("m0", 1012), e("ms", 1013)}},
      {"試験条件", {e("σc", 1014), e("V", 1015)}},
      // The three containers a line each; the load cells beside them.
      {"削りくずによる含水比",
       {e("No", 1000), e("ma", 1001), e("mb", 1004), e("mc", 1008), e("w", 1009), lineBreak(e("No", 1016)),
        e("ma", 1017), e("mb", 1018), e("mc", 1019), e("w", 1020), lineBreak(e("No", 1021)), e("ma", 1022),
        e("mb", 1023), e("mc", 1024), e("w", 1025), e("平均含水比 w。", 1026)},
       true},
      {"荷重計", {e("せん断力 容量", 1027), e("較正係数", 1028), e("垂直力 容量", 1029), e("較正係数", 1030)}},
      {"初期状態",
       {e("H0", 1031), e("m0", 1032), e("ms", 1033), e("w0", 1034), e("Hs", 1035), e("ρt0", 1036), e("ρd0", 1037),
        e("e0", 1038), e("Sr0", 1039)},
       true},
      {"圧密後", {e("tc", 1040), e("ΔHc", 1041), e("Hc", 1042), e("ρdc", 1043), e("ec", 1044)}, true},
      {"",
       {{"圧密過程", kConsolidationButton, 72, Kind::Button},
        {"", kConsolidationText, 130, Kind::Edit, st::ReadOnly | st::Preview}}},
      {"",
       {{"せん断過程", kShearButton, 72, Kind::Button}, {"", kShearText, 130, Kind::Edit, st::ReadOnly | st::Preview}}},
      {"せん断力最大時", {e("τt", 1047), e("τf", 1048), e("δf", 1049), e("σc", 1050), e("ΔHf", 1051)}, true},
      {"垂直変位", {e("最大変動幅", 1052)}},
      {"垂直応力", {e("最大変動率", 1053)}},
  };
}

SpecimenListProfile makeProfile() {
  SpecimenListProfile p;
  p.resourceId = 132;
  p.captionSuffix = " > 供試体";
  p.scratchFile = "\\B0000.tmp";
  p.rows = 16;
  p.keyLabel = "供試体No";
  p.addCaption = "↑追加";
  p.overwriteCaption = "↑上書き";
  p.deleteCaption = "削除";
  // Columns are numbered from 1, so column k reads kColumns[k - 1].
  for (int k = 1; k <= kColumnCount; ++k) {
    const Column& col = kColumns[k - 1];
    // Kind comes from position alone. For example, k = 5 is {"作成", 1055} and k = 46 and 47 are the
    // 圧密過程 and せん断過程 columns, and these three get 0; k = 54 ({"応力", 1053}) gets 2; every other
    // column gets 1.
    const int kind = k == 5 || k == 46 || k == 47 ? 0 : k == kColumnCount ? 2 : 1;
    p.columns.push_back({kind, col.control, col.width, col.heading});
  }
  p.groups = groups();
  p.templates = specimenTemplates();
  // Looks up lines in p.templates, so it is only meaningful after that member has been filled on
  // the line above.
  const auto at = [&p](const char* line) { return TemplateIndex(p.templates, line); };
  // Each part runs from its opening tag's index to its closing tag's index and is edited through
  // its button; EditPart treats part 1 as the shear readings.
  p.parts = {
      {at("<圧密過程>"), at("</圧密過程>"), kConsolidationButton, "圧密過程", 2},
      {at("<せん断過程>"), at("</せん断過程>"), kShearButton, "せん断過程", 2},
  };
  p.pendingWordAny = "圧密過程またはせん断過程";
  p.sampleNoId = 1089;
  p.specimenNoId = kSpecimenNo;
  p.sketchSuffixId = 0;
  p.sketches = {};
  p.sortBoxId = kSortBox;
  p.sortBoxCaption = "保存時に供試体No.でソート";
  p.dictionary = {{1055, "供試体の作成方法"}};
  // A change of mg reaches the row only through another field or a button.
  p.unsyncedFields = {1011};
  // These hidden controls hold the reading dialogs' remembered auto-copy, auto-calculation and
  // sort-key states between calls.
  p.hiddenEdits = {kAutoCopyState, kAutoCalcState, kShearSortState};
  return p;
}

}  // namespace

// The function-local static is built on the first call and shared by every later one.
const SpecimenListProfile& SpecimenProfile() {
  static const SpecimenListProfile profile = makeProfile();
  return profile;
}

}  // namespace vemtra::dbshr
