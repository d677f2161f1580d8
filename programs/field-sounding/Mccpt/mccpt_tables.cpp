// Mccpt: the data sheet of the mechanical cone penetration test, the cone
// view (programs/field-sounding/shared/cone_view.h) with its own labels,
// element names and string table.
#include "programs/field-sounding/Mccpt/mccpt_tables.h"

#include "framework/app/framework_strings.h"
#include "programs/field-sounding/shared/cone_view.h"

namespace vemtra::mccpt {

const ConeProgram& Program() {
  // Built once, on the first call, by the lambda; every later call returns the same object.
  static const ConeProgram program = [] {
    ConeProgram p;
    // The header fields, each giving an element name, a control id and a caption.
    p.header = {Field("試験機の種類", cone::kMachine, "試験機の種類"),
                Field("計測装置容量", 1003, "計測装置容量"),
                Field("較正係数", cone::kFactorK, "較正係数 K"),
                Field("内管質量", 1006, "内管質量m1"),
                Field("マントルコーン質量", 1004, "コ-ン質量m0"),
                Field("コーン底面積", 1007, "底面積A"),
                Field("貫入速度", 1008, "貫入速度"),
                Field("最終貫入深さ", 1009, "最終貫入深さ"),
                Field("天候", cone::kWeather, "天候")};
    // The fields of one reading, in order: depth, rod count, reading D, Q_RD, qc and remark.
    p.measurement = {Field("測定深さ", cone::kDepth, "深さ"),    Field("内管本数", cone::kRods, "n"),
                     Field("計測装置読み値", cone::kReading, "D"), Field("圧入力", cone::kQrd, "Q_RD"),
                     Field("コーン貫入抵抗", cone::kQc, "qc"),     Field("記事", cone::kRemark, "記事")};
    p.rootElement = "機械式コーン貫入試験データシート情報";
    p.keyLabel = "深さ";
    // Six labels, one for each measurement field in the same order.
    p.entryLabels = {{"測定深さ", "", ""}, {"内管本数", "", ""}, {"読み値", "D", ""},
                     {"圧入力", "Qrd", ""},  {"貫入抵抗", "qc", ""}, {"記事", "", ""}};
    p.machineItems = {"1  20kN", "2  100kN", ""};
    p.autoCalcDisablesQrd = true;
    // One graph title, followed by an all-empty entry.
    p.graphTitles = {{"1", "コーン貫入抵抗の深さ分布図", "0"}, {"", "", ""}};
    return p;
  }();
  return program;
}

const plat::StringTable& Strings() {
  // The framework and list-grid strings, plus message 4002, which is taken from
  // cone::kDuplicateText.
  static const plat::StringTable strings =
      MergeStrings({&FrameworkStrings(), &ListGridStrings()}, {{4002, cone::kDuplicateText}});
  return strings;
}

}  // namespace vemtra::mccpt
