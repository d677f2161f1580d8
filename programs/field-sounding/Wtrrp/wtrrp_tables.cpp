// Wtrrp: the data sheet of the soil density test by the water replacement
// method. The form holds the general information and the averages; the
// test holes (55 items each) are entered in the density measurement dialog.
#include "programs/field-sounding/Wtrrp/wtrrp_tables.h"

#include "framework/app/framework_strings.h"
#include "framework/datasheet/template_table.h"
#include "framework/view/table_form_view.h"
#include "programs/field-sounding/shared/density_form_view.h"

namespace vemtra::wtrrp {

namespace {

using plat::ControlKind;

// Opens "試験情報" and leaves it open for averageTable to close.
DataSheetTemplateTable& generalTable() {
  static DataSheetTemplateTable table({
      Open("試験情報"),
      Open("一般情報"),
      Field("測定器番号", 1002),
      Field("ベースプレート孔径", 1003),
      Field("土質名称", 1077),
      Field("使用水", 1078),
      Field("シートの種類", 1079),
      Field("カラー高さ", 1007),
      Close("一般情報"),
  });
  return table;
}

// The comment field lies outside "試験情報", between its close and the root element's close.
DataSheetTemplateTable& averageTable() {
  static DataSheetTemplateTable table({
      Open("平均値"),
      Field("平均値_含水比", 1001),
      Field("平均値_湿潤密度", 1008),
      Field("平均値_乾燥密度", 1009),
      Close("平均値"),
      Close("試験情報"),
      Field("コメント", 1046),
      Close("水置換による土の密度試験データシート情報"),
  });
  return table;
}

// Three water contents of one material ("土質材料" or "岩石質材料"), each
// block with its container number, ma, mb, mc and w.
void waterContents(std::vector<HoleLine>& lines, const std::string& material, const std::vector<int>& ids) {
  // Needs at least 15 ids, five per block. Block b uses ids[5b] for the container number,
  // ids[5b+1] to ids[5b+3] for ma, mb and mc, and ids[5b+4] for w. For 土質材料, b = 1 uses 1021 to
  // 1025.
  const std::string block = material + "_含水比";
  for (int b = 0; b < 3; ++b) {
    lines.push_back(HoleLiteral(OpenTag(block)));
    lines.push_back(HoleItem(block + "_容器No", ids[b * 5], "容器No", "容器No"));
    for (int i = 1; i <= 3; ++i) {
      // i = 1, 2, 3 produce "ma", "mb", "mc".
      const std::string m = std::string("m") + static_cast<char>('a' + i - 1);
      lines.push_back(HoleItem(block + "_" + m, ids[b * 5 + i], m, m));
    }
    lines.push_back(HoleItem(block + "_w", ids[b * 5 + 4], "w", "w"));
    lines.push_back(HoleLiteral(CloseTag(block)));
  }
}

// There are 55 HoleItem lines in this order: 16 for the hole, 18 for the passing soil material, 19
// for the retained rock material, and the two overall ratios. entryColumns below groups items 1–16
// with 54–55, then 17–34, then 35–53, matching this count.
const std::vector<HoleLine>& holeLines() {
  static const std::vector<HoleLine> lines = [] {
    std::vector<HoleLine> l = {
        HoleLiteral(OpenTag("測定")),
        HoleItem("試験孔No", 1002, "試験孔No", "孔No"),
        HoleItem("試験孔深さ", 1003, "深さ", "深さ"),
        HoleItem("試験孔径", 1004, "孔径 D", "孔径"),
        HoleItem("水平度", 1005, "水平度 i", "水平"),
        HoleItem("ベースプレート注入前_水_容器_質量", 1006, "m1", "m1"),
        HoleItem("ベースプレート注入後_水_容器_質量", 1007, "m2", "m2"),
        HoleItem("試験孔注入前_水_容器_質量", 1001, "m3", "m3"),
        HoleItem("試験孔注入後_水_容器_質量", 1008, "m4", "m4"),
        HoleItem("水の温度", 1009, "水 t", "t"),
        HoleItem("温度t度における水の密度", 1010, "水ρw", "ρw"),
        HoleItem("試験孔の体積", 1011, "試験孔V", "V"),
        HoleItem("試験孔掘削土_全湿潤土_容器_質量", 1000, "質量mx", "質量"),
        HoleItem("容器質量", 1012, "容器質量", "容器"),
        HoleItem("掘削土質量", 1013, "掘削土m", "掘削土m"),
        HoleItem("湿潤密度", 1014, "湿潤密度ρt", "ρt"),
        HoleItem("乾燥密度", 1015, "乾燥密度ρd", "ρd"),
        HoleLiteral(OpenTag("粒径75mm通過試料土質材料")),
    };
    // Fifteen consecutive ids give three blocks of five.
    waterContents(l, "土質材料", {1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028,
                                 1029, 1030});
    l.push_back(HoleItem("土質材料_平均含水比", 1031, "平均値wf", "wf"));
    l.push_back(HoleItem("土質材料_湿潤質量", 1032, "湿潤 mt1", "mt1"));
    l.push_back(HoleItem("土質材料_乾燥質量", 1033, "乾燥 md1", "md1"));
    l.push_back(HoleLiteral(CloseTag("粒径75mm通過試料土質材料")));
    l.push_back(HoleLiteral(OpenTag("粒径75mm残留試料岩石質材料")));
    // The ids skip 1046, which is the comment and the summaryCarrier, and 1049 to 1051, which are
    // the dialog's add, overwrite and delete buttons.
    waterContents(l, "岩石質材料", {1034, 1035, 1036, 1037, 1038, 1039, 1040, 1041, 1042, 1043, 1044, 1045, 1048,
                                   1052, 1053});
    l.push_back(HoleItem("岩石質材料_平均含水比", 1054, "平均値wc", "wc"));
    l.push_back(HoleItem("岩石質材料_湿潤質量", 1055, "湿潤 mt2", "mt2"));
    l.push_back(HoleItem("岩石質材料_乾燥質量", 1056, "乾燥 md2", "md2"));
    l.push_back(HoleItem("最大粒径", 1057, "最大粒径", "最大粒径"));
    l.push_back(HoleLiteral(CloseTag("粒径75mm残留試料岩石質材料")));
    l.push_back(HoleItem("全掘削土に対する土質材料の乾燥質量比", 1058, "質量比ρf", "ρf"));
    l.push_back(HoleItem("含水比", 1059, "含水比ω", "ω"));
    l.push_back(HoleLiteral(CloseTag("測定")));
    return l;
  }();
  return lines;
}

DataSheetTemplateTable& holeTable() {
  // Built from the same lines as the dialog items, so the written element order and the dialog's
  // items cannot drift apart.
  static DataSheetTemplateTable table = HoleTableOf(holeLines());
  return table;
}

const DensityDialogProfile& dialogProfile() {
  static const DensityDialogProfile profile = [] {
    DensityDialogProfile p;
    p.caption = "Wtrrp > 測定データ";
    // Must match the scratch file declared in wtrrp_program.cpp's kProgramFacts.
    p.scratchFile = "\\B0001.tmp";
    p.holeTable = &holeTable();
    SetHoleItems(p, holeLines());
    p.narrowHeadings = 3;
    p.addButton = 1049;
    p.overwriteButton = 1050;
    p.deleteButton = 1051;
    p.addText = "追 加";
    p.summaryCarrier = 1046;
    p.addGuardField = 1003;
    p.scrollRules = {{1005, 0}, {1010, 0}, {1033, 6}, {1039, 12}, {1054, 15}, {1058, 20}};
    std::vector<int> first = DensityItemRange(1, 16);
    // The first entry column also takes the last two items, the dry-mass ratio and the overall
    // water content.
    first.insert(first.end(), {54, 55});
    p.entryColumns = {{"", first}, {"75mm通過 土質材料 ", DensityItemRange(17, 34)},
                      {"75mm残留", DensityItemRange(35, 53)}};
    p.listWidth = 440;  // three entry columns beside it: the dialog fits a 1024 screen
    p.notes = {"質量mx：試験孔掘削土(全湿潤土+容器)質量", "掘削土m：掘削土質量"};
    return p;
  }();
  return profile;
}

plat::Layout formLayout() {
  namespace st = plat::style;
  TableFormLayout form;
  form.width = 620;
  // 1031 also appears as the help's openButton in wtrrp_program.cpp. 1031 is an item id in
  // holeLines too, but here it names a form control.
  form.okId = 1031;
  form.cancelId = 1032;
  form.commentId = 1046;
  form.groups = {
      {"",
       {"測定器番号", "ベ-スプレ-ト孔径", "土質名称", "使用水", "シートの種類", "カラー高さ"},
       {},
       {{FormCell(1002), FormCell(1003), FormCell(1077, ControlKind::Combo), FormCell(1078, ControlKind::Combo),
         FormCell(1079, ControlKind::Combo), FormCell(1007)}},
       200},
      {"",
       {"測定", ""},
       {},
       {{FormCell(1033, ControlKind::Button, "測定データ"),
         FormCell(1010, ControlKind::Edit, "", st::ReadOnly | st::NoTabStop | st::Preview)}},
       180},
      {"",
       {"含水比　 w", "湿潤密度 ρt", "乾燥密度 ρd"},
       {},
       {{FormCell(1001), FormCell(1008), FormCell(1009)}},
       100},
  };
  return BuildTableForm(form);
}

}  // namespace

// Builds a new spec on each call. The tables and the dialog profile are statics, but formLayout
// runs again each time.
DensityFormSpec Spec() {
  DensityFormSpec spec;
  spec.generalTable = &generalTable();
  spec.averageTable = &averageTable();
  // 1046 is also averageTable's comment field and the form's commentId.
  spec.commentId = 1046;
  // 1010 is the read-only summary edit beside the "測定データ" button in formLayout.
  spec.summaryId = 1010;
  spec.soilCombo = 1077;
  spec.soilFirstItems = {"ロック材"};
  spec.comboItems = {{1078, {"水道水", "井戸水", "ごみや土粒子を含まない河川水"}},
                     {1079, {"ビニルフィルム", "ポリ塩化ビニルフィルム"}}};
  spec.layout = formLayout();
  spec.dialog = &dialogProfile();
  return spec;
}

const plat::StringTable& Strings() {
  static const plat::StringTable table =
      MergeStrings({&FrameworkStrings(), &ListGridStrings(), &DensityMeasurementStrings()}, {});
  return table;
}

}  // namespace vemtra::wtrrp
