// Trxsp: the data sheet of the preparation and setting of (solid) triaxial
// specimens. Up to twelve specimens of 35 items in the column-entry grid,
// written in grid order; nothing is computed.
#include <string>
#include <vector>

#include "framework/app/framework_strings.h"
#include "framework/app/program_registry.h"
#include "programs/lab-mechanical/shared/specimen_prep_view.h"

namespace vemtra::trxsp {

namespace {

using plat::ControlKind;

const std::vector<PrepItem> kItems = {
    {1018, "No."},  {1019, "直径1"}, {1020, "2"},   {1021, "3"},    {1023, "Di"},  {1027, "高さ1"},
    {1028, "2"},    {1029, "3"},     {1030, "Hi"},  {1031, "Vi"},   {1032, "wi"},  {1033, "mi"},
    {1034, "ρti"},  {1000, "ρdi"},   {1004, "ei"},  {1013, "Sri"},  {1014, "Dri"}, {1053, "軸変位量", true},
    {1016, "設置"}, {1017, "飽和"},  {1022, "ΔHi"}, {1054, "体積変化量", true},    {1035, "設置"},
    {1036, "飽和"}, {1037, "ΔVi"},   {1038, "H0"},  {1039, "D0"},   {1040, "V0"},  {1041, "ρd0"},
    {1042, "e0"},   {1043, "Dr0"},   {1044, "容器No"}, {1046, "m1"}, {1047, "m2"}, {1048, "ms"},
};

const DataSheetTemplateTable& SheetTable() {
  static const DataSheetTemplateTable table = [] {
    // The specimen's elements take the grid's items in order.
    auto item = kItems.begin();
    std::vector<SheetLine> t = {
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
        Open("供試体"),
        Field("供試体No", (item++)->entry),
        Open("初期状態"),
    };
    for (int k = 0; k < 3; ++k) t.push_back(Field("初期状態_直径", (item++)->entry));
    t.push_back(Field("初期状態_平均直径", (item++)->entry));
    for (int k = 0; k < 3; ++k) t.push_back(Field("初期状態_高さ", (item++)->entry));
    for (const char* name : {"初期状態_平均高さ", "初期状態_体積", "初期状態_含水比", "初期状態_質量",
                             "初期状態_湿潤密度", "初期状態_乾燥密度", "初期状態_間隙比", "初期状態_飽和度",
                             "初期状態_相対密度"})
      t.push_back(Field(name, (item++)->entry));
    t.push_back(Close("初期状態"));
    t.push_back(Open("設置飽和過程"));
    for (const char* name : {"軸変位量の測定方法", "設置時の軸変位量", "飽和過程の軸変位量", "軸変位量",
                             "体積変化量の測定方法", "設置時の体積変化量", "飽和過程の体積変化量", "体積変化量"})
      t.push_back(Field(name, (item++)->entry));
    t.push_back(Close("設置飽和過程"));
    t.push_back(Open("圧密前"));
    for (const char* name : {"圧密前_高さ", "圧密前_直径", "圧密前_体積", "圧密前_乾燥密度", "圧密前_間隙比",
                             "圧密前_相対密度"})
      t.push_back(Field(name, (item++)->entry));
    t.push_back(Close("圧密前"));
    t.push_back(Open("炉乾燥後"));
    for (const char* name : {"容器No", "炉乾燥供試体_容器_質量", "容器質量", "炉乾燥質量"})
      t.push_back(Field(name, (item++)->entry));
    t.push_back(Close("炉乾燥後"));
    t.push_back(Close("供試体"));
    t.push_back(Close("試験情報"));
    t.push_back(Field("コメント", 1095));
    t.push_back(Close("土の三軸試験の供試体作製設置データシート情報"));
    return DataSheetTemplateTable(t);
  }();
  return table;
}

const SpecimenPrepSpec& Spec() {
  static const SpecimenPrepSpec spec = [] {
    SpecimenPrepSpec s;
    s.items = kItems;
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
    GridProfile& g = s.grid = SpecimenPrepGrid(kItems);
    g.frameId = 1056;
    g.addButton = 1024;
    g.overwriteButton = 1045;
    g.deleteButton = 1025;
    g.movePrevButton = 1104;
    g.moveNextButton = 1105;
    g.scrollRules = {{1037, 5}, {1044, 5}};
    s.commentId = 1095;
    s.okId = 1062;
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

}  // namespace

}  // namespace vemtra::trxsp

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Trxsp 土の三軸試験の供試体作成・設置XML Vemtra2026",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.90, .position = 20,
    .helpDialog = 130, .keyDialog = 134,
    .help = {.caption = "Trxsp > 操作案内", .listCombo = 1010},
    .okForm = vemtra::OkForm::GridNoSettings,
};

VEMTRA_REGISTER_PROGRAM(Trxsp, kProgramFacts, vemtra::trxsp::Strings(),
                        [] { return std::make_unique<vemtra::CSpecimenPrepView>(vemtra::trxsp::Spec()); });
