// Ptcon: the data sheet of the portable cone penetration test, the cone
// view (programs/field-sounding/shared/cone_view.h) with the portable
// test's labels, element names and constants. Its "自動計算" box has no
// handler: Qrd is computed while it is on, and 1014 stays open for typing.
#include "programs/field-sounding/Ptcon/ptcon_tables.h"

#include "framework/app/framework_strings.h"
#include "programs/field-sounding/shared/cone_view.h"

namespace vemtra::ptcon {

const ConeProgram& Program() {
  static const ConeProgram program = [] {
    ConeProgram p;
    p.header = {Field("試験機の種類", cone::kMachine, "試験機の種類"),
                Field("荷重計容量", 1003, "荷重計容量"),
                Field("較正係数", cone::kFactorK, "較正係数K"),
                Field("ロッド質量", 1006, "ロッド質量m1"),
                Field("先端コーン質量", 1004, "コーン質量m0"),
                Field("コーン底面積", 1007, "底面積A"),
                Field("貫入速度", 1008, "貫入速度"),
                Field("最終貫入深さ", 1009, "最終貫入深さ"),
                Field("天候", cone::kWeather, "天候")};
    p.measurement = {Field("測定深さ", cone::kDepth, "深さ"),    Field("ロッド本数", cone::kRods, "本数"),
                     Field("荷重計読み値", cone::kReading, "D"), Field("貫入力", cone::kQrd, "Qrd"),
                     Field("コーン貫入抵抗", cone::kQc, "qc"),   Field("記事", cone::kRemark, "記事")};
    p.rootElement = "ポータブルコーン貫入試験データシート情報";
    p.keyLabel = "測定深さ";
    p.entryLabels = {{"測定深さ", "", ""}, {"ロッド本数", "", ""}, {"読み値", "D", ""},
                     {"貫入力", "Qrd", ""},   {"ｑｃ", "", ""},      {"記事", "", ""}};
    p.machineItems = {"1  単管式", "2  二十管式", ""};
    p.autoCalcDisablesQrd = false;
    p.graphTitles = {{"1", "コーン貫入抵抗の深さ分布図", "0"}, {"", "", ""}};
    return p;
  }();
  return program;
}

const plat::StringTable& Strings() {
  static const plat::StringTable strings =
      MergeStrings({&FrameworkStrings(), &ListGridStrings()}, {{4002, cone::kDuplicateText}});
  return strings;
}

}  // namespace vemtra::ptcon
