// Hcspc: the data sheet of the preparation and setting of hollow
// cylindrical specimens for torsional shear tests. Up to twelve specimens of
// 40 items in the column-entry grid, written in grid order; nothing is
// computed.
#include "programs/lab-mechanical/Hcspc/hcspc_tables.h"

#include <string>
#include <vector>

#include "framework/app/framework_strings.h"
#include "programs/lab-mechanical/shared/specimen_prep_view.h"

namespace vemtra::hcspc {

namespace {

using plat::ControlKind;

// The specimen block, one line per grid item. The form captions the first
// outer and inner diameters 外径 and 内径; the label list shows 直径1 and
// 内径1.
const std::vector<PrepLine>& Block() {
  static const std::vector<PrepLine> block = {
      Open("供試体"),
      {"供試体No", {1012, "No."}},
      Open("初期状態"),
      {"初期状態_外径", {1013, "直径1", false, "外径"}},
      {"初期状態_外径", {1014, "2"}},
      {"初期状態_外径", {1015, "3"}},
      {"初期状態_平均外径", {1016, "Di"}},
      {"初期状態_内径", {1017, "内径1", false, "内径"}},
      {"初期状態_内径", {1018, "2"}},
      {"初期状態_内径", {1019, "3"}},
      {"初期状態_平均内径", {1020, "Dii"}},
      {"初期状態_高さ", {1021, "高さ1"}},
      {"初期状態_高さ", {1022, "2"}},
      {"初期状態_高さ", {1023, "3"}},
      {"初期状態_平均高さ", {1024, "Hi"}},
      {"初期状態_体積", {1025, "Vi"}},
      {"初期状態_含水比", {1026, "wi"}},
      {"初期状態_質量", {1027, "mi"}},
      {"初期状態_湿潤密度", {1028, "ρti"}},
      {"初期状態_乾燥密度", {1029, "ρdi"}},
      {"初期状態_間隙比", {1030, "ei"}},
      {"初期状態_飽和度", {1031, "Sri"}},
      {"初期状態_相対密度", {1032, "Dri"}},
      Close("初期状態"),
      Open("設置飽和過程"),
      {"軸変位の測定方法", {1059, "軸変位量", true}},
      {"設置時の軸変位量", {1034, "設置"}},
      {"飽和時の軸変位量", {1035, "飽和"}},
      {"軸変位量", {1036, "ΔHi"}},
      {"体積変化量の測定方法", {1060, "体積変化量", true}},
      {"設置時の体積変化量", {1038, "設置"}},
      {"飽和時の体積変化量", {1039, "飽和"}},
      {"体積変化量", {1040, "ΔVi"}},
      Close("設置飽和過程"),
      Open("圧密前"),
      {"圧密前_高さ", {1041, "H0"}},
      {"圧密前_外径", {1042, "Do0"}},
      {"圧密前_内径", {1043, "Di0"}},
      {"圧密前_体積", {1044, "V0"}},
      {"圧密前_乾燥密度", {1045, "ρd0"}},
      {"圧密前_間隙比", {1046, "e0"}},
      {"圧密前_相対密度", {1047, "Dr0"}},
      Close("圧密前"),
      Open("炉乾燥後"),
      {"容器No", {1048, "容器No"}},
      {"炉乾燥供試体_容器_質量", {1049, "m1"}},
      {"容器質量", {1050, "m2"}},
      {"炉乾燥質量", {1051, "ms"}},
      Close("炉乾燥後"),
      Close("供試体"),
  };
  return block;
}

const DataSheetTemplateTable& SheetTable() {
  static const DataSheetTemplateTable table(SheetLines({
      {
          Open("試験情報"),
          Open("試料情報"),
          Field("供試体を用いる試験の基準番号", 1002),
          Field("供試体を用いる試験の名称", 1003),
          Field("試料の状態", 1057),
          Field("供試体の作製方法", 1058),
          Field("土質名称", 1065),
          Field("土粒子の密度", 1007),
          Field("液性限界", 1008),
          Field("塑性限界", 1009),
          Field("最小乾燥密度", 1010),
          Field("最大乾燥密度", 1011),
          Close("試料情報"),
      },
      PrepSheetLines(Block()),
      {
          Close("試験情報"),
          Field("コメント", 1107),
          Close("土のねじりせん断試験用中空円筒供試体の作製設置データシート情報"),
      },
  }));
  return table;
}

}  // namespace

const SpecimenPrepSpec& Spec() {
  static const SpecimenPrepSpec spec = [] {
    SpecimenPrepSpec s;
    s.items = PrepItems(Block());
    // The density pair keeps its elements (1010 is the first one,
    // "<最小乾燥密度>"); the captions say what each edit holds.
    s.headerRows = {
        {{1057, ControlKind::Combo, "試料の状態", 150},
         {1058, ControlKind::Combo, "供試体の作成", 150},
         {1065, ControlKind::Combo, "土質名称", 180}},
        {{1007, ControlKind::Edit, "ρs", 70},
         {1008, ControlKind::Edit, "ωL", 70},
         {1009, ControlKind::Edit, "ωp", 70},
         {1010, ControlKind::Edit, "ρdmin", 70},
         {1011, ControlKind::Edit, "ρdmax", 70}},
    };
    s.standard = {1056, 1066, "Torsh", "Shrsp"};
    s.lists.soilNameCombo = 1065;
    s.lists.dictionary = {
        {1057, "試料の状態"}, {1058, "供試体の作成方法"}, {1059, "軸変位測定方法"}, {1060, "体積測定方法"}};
    s.table = &SheetTable();
    GridProfile& g = s.grid = SpecimenPrepGrid(s.items);
    g.addButton = 1062;
    g.overwriteButton = 1063;
    g.deleteButton = 1064;
    g.movePrevButton = 1104;
    g.moveNextButton = 1105;
    // Leaving the specimen number enables add while no cell is selected,
    // and never disables it.
    g.addToggle = AddToggle::EnableOnly;
    g.scrollRules = {{1040, 5}, {1047, 8}};
    s.commentId = 1107;
    return s;
  }();
  return spec;
}

const plat::StringTable& Strings() {
  static const plat::StringTable strings =
      MergeStrings({&FrameworkStrings(), &ListGridStrings(), &ColumnEntryGridStrings()},
                   {
                       {4002, "%1 ：同じデータがあります."},
                   });
  return strings;
}

}  // namespace vemtra::hcspc
