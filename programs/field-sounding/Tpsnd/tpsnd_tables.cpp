// Tpsnd: the data sheet of the soil density test by the tamped-sand
// method. The form holds the calibration of the test sand's density, the
// measuring device, the soil name and the averages; the test holes (24
// items each) are entered in the density measurement dialog.
#include "programs/field-sounding/Tpsnd/tpsnd_tables.h"

#include "framework/app/framework_strings.h"
#include "framework/datasheet/template_table.h"
#include "framework/view/table_form_view.h"
#include "programs/field-sounding/shared/density_form_view.h"

namespace vemtra::tpsnd {

namespace {

using plat::ControlKind;

// The four calibration columns: 測定No, m2, m1, V, ρds.
const int kCalibration[4][5] = {{1002, 1003, 1004, 1005, 1006},
                                {1007, 1001, 1008, 1009, 1010},
                                {1011, 1000, 1012, 1013, 1014},
                                {1015, 1016, 1017, 1018, 1019}};

// Built once, on the first call. It opens "試験情報" and leaves it open for averageTable to close. It
// then adds four same-named calibration blocks, one for each kCalibration row, each writing the
// five names in order. For example, the second block takes 測定No from 1007 and 較正容器と砂の質量 from 1001.
DataSheetTemplateTable& generalTable() {
  static DataSheetTemplateTable table = [] {
    std::vector<SheetLine> lines = {Open("試験情報")};
    const char* names[5] = {"測定No", "較正容器と砂の質量", "較正容器の質量", "較正容器の容量", "乾燥密度"};
    for (const auto& column : kCalibration) {
      lines.push_back(Open("試験用砂の密度の較正"));
      for (int i = 0; i < 5; ++i) lines.push_back(Field(names[i], column[i]));
      lines.push_back(Close("試験用砂の密度の較正"));
    }
    // The three fields after the calibration blocks stay inside "試験情報".
    lines.push_back(Field("試験用砂の乾燥密度", 1020));
    lines.push_back(Field("測定器No", 1021));
    // On the form, 1077 is the soil-name combo (Spec's soilCombo). The same number in holeLines is
    // the test-method combo of the measurement dialog.
    lines.push_back(Field("土質名称", 1077));
    return DataSheetTemplateTable(lines);
  }();
  return table;
}

// Closes 平均値, then the "試験情報" opened by generalTable, writes the comment, and closes the outermost
// section. A layout therefore has to put it after the hole records.
DataSheetTemplateTable& averageTable() {
  static DataSheetTemplateTable table({
      Open("平均値"),
      Field("平均値_含水比", 1023),
      Field("平均値_湿潤密度", 1024),
      Field("平均値_乾燥密度", 1025),
      Close("平均値"),
      Close("試験情報"),
      Field("コメント", 1030),
      Close("突き砂による土の密度試験データシート情報"),
  });
  return table;
}

// Built once. It has 13 items from 試験孔No to 測定_乾燥密度, then two moisture sets of 5, then 平均含水比: 13 +
// 10 + 1 = 24 items. That count is what the dialog's entry columns 1–13 and 14–24 rely on.
const std::vector<HoleLine>& holeLines() {
  static const std::vector<HoleLine> lines = [] {
    // The method item is built apart from the list so its kind and its three choices are set
    // before it is copied into the list.
    HoleLine method = HoleItem("試験方法", 1077, "試験方法", "方法");
    method.kind = ControlKind::Combo;
    method.items = {"A", "B", "C"};
    std::vector<HoleLine> l = {
        HoleLiteral(OpenTag("測定")),
        HoleItem("試験孔No", 1002, "試験孔No", "試験孔No"),
        HoleItem("最大粒径", 1003, "最大粒径", "粒径"),
        method,
        HoleItem("容器No", 1005, "容器No", "容器No"),
        HoleItem("容器質量", 1006, "容器質量", "質量"),
        HoleItem("試験孔から取り出した土_容器_質量", 1007, "土+容器", "土+容器"),
        HoleItem("試験孔から取り出した土の湿潤質量", 1001, "m3", "m3"),
        HoleItem("試験用砂_容器_質量", 1008, "m4", "m4"),
        HoleItem("残った試験用砂_容器_質量", 1009, "m5", "m5"),
        HoleItem("ベースプレート部の砂の質量", 1010, "mp", "mp"),
        HoleItem("試験孔の体積", 1011, "Ｖ0", "V0"),
        HoleItem("測定_湿潤密度", 1000, "ρt", "ρt"),
        HoleItem("測定_乾燥密度", 1012, "ρd", "ρd"),
    };
    // Each set writes its own "含水比" block with its own ids: the first set uses 1013–1017, the
    // second 1018–1022.
    const int ids[2][5] = {{1013, 1014, 1015, 1016, 1017}, {1018, 1019, 1020, 1021, 1022}};
    for (const auto& set : ids) {
      l.push_back(HoleLiteral(OpenTag("含水比")));
      l.push_back(HoleItem("含水比_容器No", set[0], "容器No", "容器No"));
      l.push_back(HoleItem("ma", set[1], "ma", "ma"));
      l.push_back(HoleItem("mb", set[2], "mb", "mb"));
      l.push_back(HoleItem("mc", set[3], "mc", "mc"));
      l.push_back(HoleItem("w", set[4], "w", "w"));
      l.push_back(HoleLiteral(CloseTag("含水比")));
    }
    // The hole's average water content goes in 1023, the same number as the form's 平均値_含水比.
    l.push_back(HoleItem("平均含水比", 1023, "平均 w", "平均w"));
    l.push_back(HoleLiteral(CloseTag("測定")));
    return l;
  }();
  return lines;
}

// Made from the same holeLines as the dialog's items, so the sheet templates and the entry fields
// follow one list.
DataSheetTemplateTable& holeTable() {
  static DataSheetTemplateTable table = HoleTableOf(holeLines());
  return table;
}

// Built once. The profile points at the static hole table and writes to the same scratch name as
// the program facts.
const DensityDialogProfile& dialogProfile() {
  static const DensityDialogProfile profile = [] {
    DensityDialogProfile p;
    p.caption = "Tpsnd > 測定データ";
    p.scratchFile = "\\B0001.tmp";
    p.holeTable = &holeTable();
    SetHoleItems(p, holeLines());
    p.narrowHeadings = 4;
    p.addButton = 1049;
    p.overwriteButton = 1050;
    p.deleteButton = 1051;
    p.summaryCarrier = 1030;
    p.addGuardField = 1005;
    p.scrollRules = {{1005, 0}, {1023, 5}};
    p.quietFields = {1077};   // the test method reaches the hole with the next field left
    p.keepOnClear = {1077};   // and stays for the next hole
    // Splits the 24 hole items into two entry columns: 1–13 for the hole and density, and 14–24
    // for the moisture sets and the average.
    p.entryColumns = {{"", DensityItemRange(1, 13)}, {"", DensityItemRange(14, 24)}};
    return p;
  }();
  return profile;
}

// Lays out a 640-wide form. The calibration matrix gets one column per kCalibration row under the
// five headings. The 測定 group carries the "測定データ" button 1033 and the read-only preview 1026,
// which Spec names as summaryId.
plat::Layout formLayout() {
  namespace st = plat::style;
  TableFormLayout form;
  form.width = 640;
  form.okId = 1031;
  form.cancelId = 1032;
  form.commentId = 1030;
  FormMatrix calibration{"試験用砂の密度の較正", {"測定No", "m2", "m1", "V", "ρds"}, {}, {}, 72};
  for (const auto& column : kCalibration)
    calibration.columns.push_back({FormCell(column[0]), FormCell(column[1]), FormCell(column[2]),
                                   FormCell(column[3]), FormCell(column[4])});
  form.groups = {
      calibration,
      {"試験用砂の乾燥密度", {"ρds"}, {}, {{FormCell(1020)}}, 90},
      {"測定",
       {"測定器No", "土質名称", "", ""},
       {},
       {{FormCell(1021), FormCell(1077, ControlKind::Combo), FormCell(1033, ControlKind::Button, "測定データ"),
         FormCell(1026, ControlKind::Edit, "", st::ReadOnly | st::NoTabStop | st::Preview)}},
       200},
      {"平均値", {"含水比", "湿潤密度", "乾燥密度"}, {}, {{FormCell(1023), FormCell(1024), FormCell(1025)}}, 90},
  };
  return BuildTableForm(form);
}

}  // namespace

// Gathers the static tables, the dialog profile and a newly built layout. The comment id 1030 is
// the same one that averageTable writes and that the profile names as summaryCarrier.
DensityFormSpec Spec() {
  DensityFormSpec spec;
  spec.generalTable = &generalTable();
  spec.averageTable = &averageTable();
  spec.commentId = 1030;
  spec.summaryId = 1026;
  spec.soilCombo = 1077;
  spec.layout = formLayout();
  spec.dialog = &dialogProfile();
  return spec;
}

// Merged once, from the framework, list-grid and density-measurement strings, with no strings of
// its own.
const plat::StringTable& Strings() {
  static const plat::StringTable table =
      MergeStrings({&FrameworkStrings(), &ListGridStrings(), &DensityMeasurementStrings()}, {});
  return table;
}

}  // namespace vemtra::tpsnd
