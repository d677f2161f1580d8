// Hcspc: the data sheet of the preparation and setting of hollow
// cylindrical specimens for torsional shear tests. Up to twelve specimens of
// 40 items in the column-entry grid, written in grid order; nothing is
// computed.
#include <string>
#include <vector>

#include "framework/app/framework_strings.h"
#include "framework/app/program_registry.h"
#include "programs/lab-mechanical/shared/specimen_prep_view.h"

namespace vemtra::hcspc {

namespace {

using plat::ControlKind;

// The form captions the first outer and inner diameters 外径 and 内径; the
// label list shows 直径1 and 内径1.
const std::vector<PrepItem> kItems = {
    {1012, "No."},
    {1013, "直径1", false, "外径"},
    {1014, "2"},
    {1015, "3"},
    {1016, "Di"},
    {1017, "内径1", false, "内径"},
    {1018, "2"},     {1019, "3"},     {1020, "Dii"}, {1021, "高さ1"}, {1022, "2"},     {1023, "3"},
    {1024, "Hi"},    {1025, "Vi"},    {1026, "wi"},  {1027, "mi"},  {1028, "ρti"},   {1029, "ρdi"},
    {1030, "ei"},    {1031, "Sri"},   {1032, "Dri"}, {1059, "軸変位量", true},       {1034, "設置"},
    {1035, "飽和"},  {1036, "ΔHi"},   {1060, "体積変化量", true},  {1038, "設置"}, {1039, "飽和"},
    {1040, "ΔVi"},   {1041, "H0"},    {1042, "Do0"}, {1043, "Di0"}, {1044, "V0"},    {1045, "ρd0"},
    {1046, "e0"},    {1047, "Dr0"},   {1048, "容器No"}, {1049, "m1"}, {1050, "m2"},   {1051, "ms"},
};

const DataSheetTemplateTable& SheetTable() {
  static const DataSheetTemplateTable table = [] {
    // The specimen's elements take the grid's items in order.
    auto item = kItems.begin();
    std::vector<SheetLine> t = {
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
        Open("供試体"),
        Field("供試体No", (item++)->entry),
        Open("初期状態"),
    };
    for (int k = 0; k < 3; ++k) t.push_back(Field("初期状態_外径", (item++)->entry));
    t.push_back(Field("初期状態_平均外径", (item++)->entry));
    for (int k = 0; k < 3; ++k) t.push_back(Field("初期状態_内径", (item++)->entry));
    t.push_back(Field("初期状態_平均内径", (item++)->entry));
    for (int k = 0; k < 3; ++k) t.push_back(Field("初期状態_高さ", (item++)->entry));
    for (const char* name : {"初期状態_平均高さ", "初期状態_体積", "初期状態_含水比", "初期状態_質量",
                             "初期状態_湿潤密度", "初期状態_乾燥密度", "初期状態_間隙比", "初期状態_飽和度",
                             "初期状態_相対密度"})
      t.push_back(Field(name, (item++)->entry));
    t.push_back(Close("初期状態"));
    t.push_back(Open("設置飽和過程"));
    for (const char* name : {"軸変位の測定方法", "設置時の軸変位量", "飽和時の軸変位量", "軸変位量",
                             "体積変化量の測定方法", "設置時の体積変化量", "飽和時の体積変化量", "体積変化量"})
      t.push_back(Field(name, (item++)->entry));
    t.push_back(Close("設置飽和過程"));
    t.push_back(Open("圧密前"));
    for (const char* name : {"圧密前_高さ", "圧密前_外径", "圧密前_内径", "圧密前_体積", "圧密前_乾燥密度",
                             "圧密前_間隙比", "圧密前_相対密度"})
      t.push_back(Field(name, (item++)->entry));
    t.push_back(Close("圧密前"));
    t.push_back(Open("炉乾燥後"));
    for (const char* name : {"容器No", "炉乾燥供試体_容器_質量", "容器質量", "炉乾燥質量"})
      t.push_back(Field(name, (item++)->entry));
    t.push_back(Close("炉乾燥後"));
    t.push_back(Close("供試体"));
    t.push_back(Close("試験情報"));
    t.push_back(Field("コメント", 1107));
    t.push_back(Close("土のねじりせん断試験用中空円筒供試体の作製設置データシート情報"));
    return DataSheetTemplateTable(t);
  }();
  return table;
}

const SpecimenPrepSpec& Spec() {
  static const SpecimenPrepSpec spec = [] {
    SpecimenPrepSpec s;
    s.items = kItems;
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
    GridProfile& g = s.grid = SpecimenPrepGrid(kItems);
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

}  // namespace

}  // namespace vemtra::hcspc

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Hcspc 土のねじりせん断試験用中空円筒供試体の作製設置XML Vemtra2017",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.88, .position = 20,
    .helpDialog = 130, .keyDialog = 132,
    .help = {.caption = "Hcspc > 操作案内", .listCombo = 1056, .openButton = 1000},
    .okForm = vemtra::OkForm::GridNoSettings,
};

VEMTRA_REGISTER_PROGRAM(Hcspc, kProgramFacts, vemtra::hcspc::Strings(),
                        [] { return std::make_unique<vemtra::CSpecimenPrepView>(vemtra::hcspc::Spec()); });
