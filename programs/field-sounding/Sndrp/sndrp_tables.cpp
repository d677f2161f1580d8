/*
 * Builds Sndrp's fixed tables, each once as a function-local static: the three calibration groups
 * and the calibration section made from them, the closing table, the measurement dialog's profile
 * with its general, hole and average tables, the form layout and the string table.
 * CalibrationTable walks CalibrationGroups in order, so each group's control ids become the fields
 * of its five blocks. The profile keeps pointers to the tables in the anonymous namespace, and
 * these stay valid because the tables are statics. FormLayout places the header edits left to
 * right and takes the form's width from where the last of them ends.
 */
#include "programs/field-sounding/Sndrp/sndrp_tables.h"

#include "framework/app/framework_strings.h"
#include "framework/view/table_form_view.h"

namespace vemtra::sndrp {

namespace {
using plat::ControlKind;
}

// A block's ids follow the order of its field lines, with "No." first. Ids 1000 and 1001 sit among
// the second and third groups' blocks, so a control's place in its block, not its number, decides
// which element it fills.
const std::vector<CalibrationGroup>& CalibrationGroups() {
  static const std::vector<CalibrationGroup> groups = {
      {"ジャーとピクノメータートップとの体積の較正",
       {"No.", "m2", "m1", "m2-m1", "t", "K", "V1"},
       {{1002, 1003, 1004, 1005, 1006, 1007, 1008},
        {1009, 1010, 1011, 1012, 1013, 1014, 1015},
        {1016, 1017, 1018, 1019, 1020, 1021, 1022},
        {1023, 1024, 1025, 1026, 1027, 1028, 1029},
        {1030, 1031, 1032, 1033, 1034, 1035, 1036}},
       "平均値 V1",
       1037},
      {"試験用砂の乾燥密度の較正",
       {"No.", "m3", "m1", "m4", "ρds"},
       {{1038, 1039, 1040, 1041, 1042},
        {1043, 1044, 1045, 1046, 1047},
        {1048, 1049, 1050, 1051, 1052},
        {1053, 1054, 1000, 1055, 1056},
        {1057, 1058, 1059, 1060, 1061}},
       "平均値 ρds",
       1062},
      {"漏斗を満たすのに必要な砂の質量の較正",
       {"No.", "m3'", "m5", "m6"},
       {{1063, 1064, 1001, 1065}, {1066, 1067, 1068, 1069}, {1070, 1071, 1072, 1073}, {1074, 1075, 1076, 1077},
        {1078, 1079, 1080, 1081}},
       "平均値 m6",
       1082},
  };
  return groups;
}

// Made on first use. Each block gets an open tag, one field per element paired with the control at
// the same index, and a close tag, and each group ends with its average field. Count: 2 opening
// tags + 5×(7+2)+1 + 5×(5+2)+1 + 5×(4+2)+1 + 1 closing tag = 116 lines, and 35+25+20 block fields
// plus 3 averages = 83 fields.
DataSheetTemplateTable& CalibrationTable() {
  static DataSheetTemplateTable table = [] {
    struct Section {
      const char* block;
      std::vector<const char*> elements;
      const char* average;
    };
    // sections[s] pairs with CalibrationGroups()[s] by index. Each elements list needs as many
    // names as that group's blocks have controls (7, 5, 4), because the loop indexes elements by
    // the control's position.
    const Section sections[3] = {
        {"ジャーとピクノメータートップとの体積の較正",
         {"ジャー_測定No", "ジャー_m2", "ジャー_m1", "ジャー_m2_m1", "ジャー_t", "ジャー_k", "ジャー_V1"},
         "ジャーとピクノメータートップとの体積平均値"},
        {"試験用砂の乾燥密度の較正",
         {"試験用砂_測定No", "試験用砂_m3", "試験用砂_m1", "試験用砂_m4", "試験用砂_ρds"},
         "試験用砂の乾燥密度平均値"},
        {"漏斗を満たすのに必要な砂の質量の較正",
         {"漏斗_測定No", "漏斗_m3_dash", "漏斗_m5", "漏斗_m6"},
         "漏斗を満たすのに必要な砂の質量平均値"},
    };
    // "試験情報" is opened here but closed only in ClosingTable, so the calibration section ends at
    // "</較正情報>" with "試験情報" still open.
    std::vector<SheetLine> lines = {Open("試験情報"), Open("較正情報")};
    for (int s = 0; s < 3; ++s) {
      const CalibrationGroup& group = CalibrationGroups()[s];
      for (const auto& block : group.blocks) {
        lines.push_back(Open(sections[s].block));
        for (size_t i = 0; i < block.size(); ++i) lines.push_back(Field(sections[s].elements[i], block[i]));
        lines.push_back(Close(sections[s].block));
      }
      lines.push_back(Field(sections[s].average, group.average));
    }
    lines.push_back(Close("較正情報"));
    return DataSheetTemplateTable(lines);
  }();
  return table;
}

// Closes the "試験情報" that CalibrationTable opened, then writes the comment field kComment (1095)
// and the root close tag.
DataSheetTemplateTable& ClosingTable() {
  static DataSheetTemplateTable table({
      Close("試験情報"),
      Field("コメント", kComment),
      Close("砂置換法による土の密度試験データシート情報"),
  });
  return table;
}

namespace {

// Opens "測定情報", which averageTable closes; the sheet layout puts the hole table between the two.
DataSheetTemplateTable& generalTable() {
  static DataSheetTemplateTable table({
      Open("測定情報"),
      Open("一般情報"),
      Field("測定器No", 1002),
      Field("試験用砂の乾燥密度", 1003),
      Field("土質名称", 1064),
      Close("一般情報"),
  });
  return table;
}

DataSheetTemplateTable& averageTable() {
  static DataSheetTemplateTable table({
      Open("平均値"),
      Field("平均値_含水比", 1032),
      Field("平均値_湿潤密度", 1033),
      Field("平均値_乾燥密度", 1034),
      Close("平均値"),
      Close("測定情報"),
  });
  return table;
}

// Fourteen items follow "<測定>", then two water-content sets of five items each, then the average
// water content, for 25 items in all. entryColumns splits these items into 1–14 and 15–25.
const std::vector<HoleLine>& holeLines() {
  static const std::vector<HoleLine> lines = [] {
    std::vector<HoleLine> l = {
        HoleLiteral(OpenTag("測定")),
        HoleItem("試験孔No", 1005, "試験孔No", "試験孔No"),
        HoleItem("最大粒径", 1006, "最大粒径", "最大粒径"),
        HoleItem("容器No", 1007, "容器No", "容器No"),
        HoleItem("容器質量", 1008, "容器質量", "容器質量"),
        HoleItem("試験孔から取り出した土_容器_質量", 1009, "土+容器", "土_容器質量"),
        HoleItem("m7", 1010, "m7", "m7"),
        HoleItem("m0", 1011, "m0", "m0"),
        HoleItem("m3", 1012, "m3", "m3"),
        HoleItem("m8", 1013, "m8", "m8"),
        HoleItem("m9", 1014, "m9", "m9"),
        HoleItem("m10", 1015, "m10", "m10"),
        HoleItem("試験孔の体積", 1016, "V0", "試験孔の体積"),
        HoleItem("湿潤密度", 1017, "ρt", "湿潤密度ρt"),
        HoleItem("乾燥密度", 1018, "ρd", "乾燥密度ρd"),
    };
    // The two sets use controls 1019–1023 and 1024–1028 under the same element names, each set
    // wrapped in its own "含水比" tags, so only their order tells them apart on the sheet.
    const int ids[2][5] = {{1019, 1020, 1021, 1022, 1023}, {1024, 1025, 1026, 1027, 1028}};
    for (const auto& set : ids) {
      l.push_back(HoleLiteral(OpenTag("含水比")));
      l.push_back(HoleItem("含水比_容器No", set[0], "容器No", "含水比容器No"));
      l.push_back(HoleItem("ma", set[1], "ma", "ma"));
      l.push_back(HoleItem("mb", set[2], "mb", "mb"));
      l.push_back(HoleItem("mc", set[3], "mc", "mc"));
      l.push_back(HoleItem("w", set[4], "w", "w"));
      l.push_back(HoleLiteral(CloseTag("含水比")));
    }
    l.push_back(HoleItem("平均含水比", 1029, "平均値w", "平均含水比"));
    l.push_back(HoleLiteral(CloseTag("測定")));
    return l;
  }();
  return lines;
}

// Built from the same holeLines that SetHoleItems receives, so the sheet's hole table and the
// dialog's items stay in step.
DataSheetTemplateTable& holeTable() {
  static DataSheetTemplateTable table = HoleTableOf(holeLines());
  return table;
}

}  // namespace

const DensityDialogProfile& MeasurementDialogProfile() {
  static const DensityDialogProfile profile = [] {
    DensityDialogProfile p;
    p.caption = "Sndrp > 測定";
    p.scratchFile = kMeasurementFile;
    p.holeTable = &holeTable();
    SetHoleItems(p, holeLines());
    p.narrowHeadings = 4;
    p.addButton = 1030;
    p.overwriteButton = 1045;
    p.deleteButton = 1031;
    // 1089 is the form's 試料番号 edit. The view puts that edit's text into the dialog's m_strSummary
    // before opening it, as it does for the calibration dialog.
    p.summaryCarrier = 1089;
    p.carrierShowsSample = true;
    p.addGuardField = 1005;
    p.scrollRules = {{1005, 0}, {1028, 5}};
    p.check = HoleNumberCheck::Standard;
    p.labelListWidth = 104;  // "含水比容器No", "試験孔の体積" whole
    // The first column takes the 14 items before the water-content sets; the second takes the
    // remaining 11, which are two sets of five plus the average.
    p.entryColumns = {{"", DensityItemRange(1, 14)}, {"", DensityItemRange(15, 25)}};
    p.generalTable = &generalTable();
    p.averageTable = &averageTable();
    p.generalFields = {{1002, "測定器No"},
                       {1003, "乾燥密度ρds"},
                       {1064, "土質名称", ControlKind::Combo, plat::style::DropDownList | plat::style::Sorted}};
    p.averageFields = {{1032, "w"}, {1033, "ρt"}, {1034, "ρd"}};
    p.soilCombo = 1064;
    return p;
  }();
  return profile;
}

// Three read-only header edits run in one row. Below them come two rows, each with a label, a
// "データ" button and a summary edit. Then the comment, then OK and Cancel aligned to the right.
plat::Layout FormLayout() {
  namespace st = plat::style;
  const int m = 8;
  plat::Layout out;
  int x = m;
  // Each label is its text width plus 6 wide, with its edit right after it. x then moves past both
  // and a 12-pixel gap.
  auto labelled = [&](const std::string& label, int id, int w, unsigned flags, int y) {
    const int lw = FormTextWidth(label) + 6;
    out.push_back({ControlKind::Static, -1, label, x, y + 3, lw, 17});
    out.push_back({ControlKind::Edit, id, "", x + lw, y, w, 21, flags});
    x += lw + w + 12;
  };
  labelled("試料番号", 1089, 150, st::ReadOnly, m);
  labelled("深度", 1090, 70, st::ReadOnly, m);
  labelled("～", 1091, 70, st::ReadOnly, m);
  // x has run 12 past the last edit, so taking off 12 and adding m leaves a right margin of m.
  const int width = x - 12 + m;
  int y = m + 36;
  for (const auto& [label, button, summary] :
       {std::tuple{"較正", kCalibrationButton, kCalibrationSummary}, {"測定", kMeasurementButton, kMeasurementSummary}}) {
    out.push_back({ControlKind::Static, -1, label, m, y + 4, 32, 17});
    out.push_back({ControlKind::Button, button, "データ", m + 36, y, 72, 25});
    // The summary edit starts at m+116 and is width−m−116−m wide, so it ends at width−m, in line
    // with the header's right edge.
    out.push_back({ControlKind::Edit, summary, "", m + 116, y + 2, width - m - 116 - m, 21,
                   st::ReadOnly | st::NoTabStop | st::Preview});
    y += 34;
  }
  out.push_back({ControlKind::Static, -1, "コメント", m, y + 3, 56, 17});
  out.push_back({ControlKind::Edit, kComment, "", m + 60, y, width - m - 60 - m, 60, st::Multiline | st::WantReturn});
  y += 70;
  // Two 88-wide buttons with an 8-pixel gap: Cancel ends at width−m, and OK spans from width−m−184
  // to width−m−96.
  out.push_back({ControlKind::Button, kOk, "OK", width - m - 2 * 88 - 8, y, 88, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, kCancel, "ｷｬﾝｾﾙ", width - m - 88, y, 88, 25});
  return out;
}

// Merges the framework, list-grid and density-measurement strings and adds none of its own.
const plat::StringTable& Strings() {
  static const plat::StringTable table =
      MergeStrings({&FrameworkStrings(), &ListGridStrings(), &DensityMeasurementStrings()}, {});
  return table;
}

}  // namespace vemtra::sndrp
