// Trxsp: the data sheet of the preparation and setting of (solid) triaxial
// specimens. Up to twelve specimens of 35 items in the column-entry grid,
// written in grid order; nothing is computed.
#include "programs/lab-mechanical/Trxsp/trxsp_tables.h"

#include <string>
#include <vector>

#include "framework/app/framework_strings.h"
#include "programs/lab-mechanical/shared/specimen_prep_view.h"

namespace vemtra::trxsp {

namespace {

using plat::ControlKind;

// The specimen block, one line per grid item.
const std::vector<PrepLine>& Block() {
  // The order of these lines is both the grid's item order and the order the sheet writes them in.
  // The three diameters share one element name, and so do the three heights, so each repeats as
  // its own element. The two lines flagged true are the measurement-method items whose controls,
  // 1053 and 1054, get the dictionary lists in Spec.
  static const std::vector<PrepLine> block = {
      Open("供試体"),
      {"供試体No", {1018, "No."}},
      Open("初期状態"),
      {"初期状態_直径", {1019, "直径1"}},
      {"初期状態_直径", {1020, "2"}},
      {"初期状態_直径", {1021, "3"}},
      {"初期状態_平均直径", {1023, "Di"}},
      {"初期状態_高さ", {1027, "高さ1"}},
      {"初期状態_高さ", {1028, "2"}},
      {"初期状態_高さ", {1029, "3"}},
      {"初期状態_平均高さ", {1030, "Hi"}},
      {"初期状態_体積", {1031, "Vi"}},
      {"初期状態_含水比", {1032, "wi"}},
      {"初期状態_質量", {1033, "mi"}},
      {"初期状態_湿潤密度", {1034, "ρti"}},
      {"初期状態_乾燥密度", {1000, "ρdi"}},
      {"初期状態_間隙比", {1004, "ei"}},
      {"初期状態_飽和度", {1013, "Sri"}},
      {"初期状態_相対密度", {1014, "Dri"}},
      Close("初期状態"),
      Open("設置飽和過程"),
      {"軸変位量の測定方法", {1053, "軸変位量", true}},
      {"設置時の軸変位量", {1016, "設置"}},
      {"飽和過程の軸変位量", {1017, "飽和"}},
      {"軸変位量", {1022, "ΔHi"}},
      {"体積変化量の測定方法", {1054, "体積変化量", true}},
      {"設置時の体積変化量", {1035, "設置"}},
      {"飽和過程の体積変化量", {1036, "飽和"}},
      {"体積変化量", {1037, "ΔVi"}},
      Close("設置飽和過程"),
      Open("圧密前"),
      {"圧密前_高さ", {1038, "H0"}},
      {"圧密前_直径", {1039, "D0"}},
      {"圧密前_体積", {1040, "V0"}},
      {"圧密前_乾燥密度", {1041, "ρd0"}},
      {"圧密前_間隙比", {1042, "e0"}},
      {"圧密前_相対密度", {1043, "Dr0"}},
      Close("圧密前"),
      Open("炉乾燥後"),
      {"容器No", {1044, "容器No"}},
      {"炉乾燥供試体_容器_質量", {1046, "m1"}},
      {"容器質量", {1047, "m2"}},
      {"炉乾燥質量", {1048, "ms"}},
      Close("炉乾燥後"),
      Close("供試体"),
  };
  return block;
}

// Built once on first use: the head fields, then PrepSheetLines of the specimen block, which is
// the record repeated per specimen, then the comment and the root's closing line. SheetLines joins
// the three groups in this order.
const DataSheetTemplateTable& SheetTable() {
  static const DataSheetTemplateTable table(SheetLines({
      {
          Open("試験情報"),
          Field("供試体を用いる試験の基準番号", 1002),
          Field("供試体を用いる試験の名称", 1003),
          Open("試料情報"),
          Field("試料の状態", 1051),
          Field("供試体の作製方法", 1052),
          Field("土質名称", 1055),
          Field("土粒子の密度", 1008),
          Field("液性限界", 1009),
          Field("塑性限界", 1010),
          Field("最大乾燥密度", 1011),
          Field("最小乾燥密度", 1012),
          Close("試料情報"),
      },
      PrepSheetLines(Block()),
      {
          Close("試験情報"),
          Field("コメント", 1095),
          Close("土の三軸試験の供試体作製設置データシート情報"),
      },
  }));
  return table;
}

}  // namespace

// Built once on first call and read by both the registration and the sheet layout. Its table
// pointer refers to SheetTable's static, which lives as long as the program does.
const SpecimenPrepSpec& Spec() {
  static const SpecimenPrepSpec spec = [] {
    SpecimenPrepSpec s;
    s.items = PrepItems(Block());
    // Two header rows sit above the grid: the three combos, then the five sample values, each 70
    // wide.
    s.headerRows = {
        {{1051, ControlKind::Combo, "試料の状態", 150},
         {1052, ControlKind::Combo, "供試体の作成", 150},
         {1055, ControlKind::Combo, "土質名称", 180}},
        {{1008, ControlKind::Edit, "ρs", 70},
         {1009, ControlKind::Edit, "ωL", 70},
         {1010, ControlKind::Edit, "ωp", 70},
         {1011, ControlKind::Edit, "ρtmax", 70},
         {1012, ControlKind::Edit, "ρtmin", 70}},
    };
    s.standard = {1050, 1066, "Trxcp", "Cydef"};
    s.lists.soilNameCombo = 1055;
    s.lists.dictionary = {
        {1051, "試料の状態"}, {1052, "供試体の作成方法"}, {1053, "軸変位測定方法"}, {1054, "体積測定方法"}};
    s.table = &SheetTable();
    // The profile is made from the items first and then given its buttons. g refers into s.grid,
    // so these settings land in the spec that is returned.
    GridProfile& g = s.grid = SpecimenPrepGrid(s.items);
    g.frameId = 1056;
    g.addButton = 1024;
    g.overwriteButton = 1045;
    g.deleteButton = 1025;
    g.movePrevButton = 1104;
    g.moveNextButton = 1105;
    // Each pair ties a control to the grid row that leaving it scrolls to, here row 5 for ΔVi
    // (1037) and the container number (1044).
    g.scrollRules = {{1037, 5}, {1044, 5}};
    s.commentId = 1095;
    s.okId = 1062;
    return s;
  }();
  return spec;
}

// The framework's shared tables are merged with Trxsp's own message 4002, the notice that the same
// data already exists; %1 is filled in where the message is shown.
const plat::StringTable& Strings() {
  static const plat::StringTable strings =
      MergeStrings({&FrameworkStrings(), &ListGridStrings(), &ColumnEntryGridStrings()},
                   {
                       {4002, "%1 ：同じデータがあります."},
                   });
  return strings;
}

}  // namespace vemtra::trxsp
