/*
 * Builds the two method descriptions, suction and pressure (dialog 132) and centrifuge (dialog
 * 133). Each is a bundle of grid columns, form captions, element names, a specimen template table
 * and a stage template table. makeSuction and makeCentrifuge fill in the literal tables, and
 * completed then derives stagesAfter and the measurement items from them. SuctionMethod and
 * CentrifugeMethod each build their method once, on first call, as a function-local static. The
 * const reference they return stays valid for the whole run and is shared by the specimen dialog,
 * the section reader and writer, and the sheet layout.
 */
#include "programs/lab-physical/Wrtnt/specimen_method.h"

#include "programs/lab-physical/shared/sheet_lines.h"

namespace vemtra::wrtnt {

namespace {

SpecimenMethod makeSuction() {
  SpecimenMethod m;
  m.resourceId = 132;
  m.caption = "Wrtnt > 吸引法加圧法";
  // The eighth column's control is kMeasurementList rather than a grid field number; it is the
  // list the measurement dialog edits, and it sits in grid field kListField.
  m.columns = {{1, 1005, 64, "供試体No"}, {1, 1006, 64, "容器No"}, {1, 1007, 50, "m1"},
               {1, 1008, 50, "m2"},       {1, 1009, 50, "m"},      {1, 1010, 50, "m3"},
               {0, 1011, 50, "ms"},       {0, kMeasurementList, 400, "測定データ"}};
  m.captions = {{1005, "", "【供試体No.】"},
                {1006, "【最終段階終了後】", "容器 No."},
                {1007, "【最終段階終了後】", "容器質量 m1"},
                {1008, "【最終段階終了後】", "供試体+容器 m2"},
                {1009, "【最終段階終了後】", "供試体質量 m"},
                {1010, "【最終段階終了後】", "炉乾燥+容器 m3"},
                {1011, "【最終段階終了後】", "炉乾燥供試体 ms"}};
  m.specimenElement = "吸引法加圧法_供試体";
  m.stageElement = "吸引法加圧法_測定";
  m.afterStagesElement = "最終段階終了後";
  // Field controls here are grid field numbers 1 to 7, not dialog controls. ParseSpecimenSection
  // stores template field k in row slot control - 1, and AddSpecimenSection writes it back from
  // the same slot.
  m.specimenTable = DataSheetTemplateTable({
      Open("吸引法加圧法_供試体"),
      Field("吸引法加圧法_供試体No", 1),
      Open("吸引法加圧法"),
      Open("最終段階終了後"),
      Field("最終段階終了後_容器No", 2),
      Field("最終段階終了後_容器質量", 3),
      Field("最終段階終了後_供試体_容器質量", 4),
      Field("最終段階終了後_供試体質量", 5),
      Field("最終段階終了後_炉乾燥供試体_容器質量", 6),
      Field("最終段階終了後_炉乾燥供試体質量", 7),
      Close("最終段階終了後"),
      Close("吸引法加圧法"),
      Close("吸引法加圧法_供試体"),
  });
  // Field controls here are measurement-dialog control ids, and value k follows table order rather
  // than id order. Suction thus has 16 values: 1005 to 1015, then 1019 to 1023. The third argument
  // is the label that captionOf returns.
  m.stageTable = DataSheetTemplateTable({
      Open("吸引法加圧法_測定"),
      Field("吸引法加圧法_測定段階", 1005, "測定段階"),
      Open("吸引法加圧法_土中水ポテンシャル"),
      Field("供試体中心とビューレットの水位との高低差", 1006, " h"),
      Field("負荷した圧力", 1007, " P"),
      Field("吸引法加圧法_土中水のポテンシャル", 1008, "φ"),
      Close("吸引法加圧法_土中水ポテンシャル"),
      Open("吸引法加圧法_含水比"),
      Open("吸引法加圧法_直接測定"),
      Field("吸引法加圧法_直接測定_容器No", 1009, "容器"),
      Field("吸引法加圧法_直接測定_ma", 1010, "ma"),
      Field("吸引法加圧法_直接測定_mb", 1011, "mb"),
      Field("吸引法加圧法_直接測定_mc", 1012, "mc"),
      Field("吸引法加圧法_直接測定_w", 1013, " w"),
      Close("吸引法加圧法_直接測定"),
      Open("吸引法加圧法_排水量から計算"),
      Field("排水量の読み", 1014, "読み"),
      Field("排水質量", 1015, "di"),
      Field("排水量から計算_供試体質量", 1019, "mi"),
      Field("排水量から計算_含水比", 1020, "wi"),
      Close("吸引法加圧法_排水量から計算"),
      Close("吸引法加圧法_含水比"),
      Open("吸引法加圧法_体積含水率"),
      Field("吸引法加圧法_体積含水率_供試体体積", 1021, "V"),
      Field("吸引法加圧法_体積含水率_乾燥密度", 1022, "ρd"),
      Field("吸引法加圧法_体積含水率_体積含水率", 1023, "θ"),
      Close("吸引法加圧法_体積含水率"),
      Close("吸引法加圧法_測定"),
  });
  m.measurementResourceId = 142;
  m.measurementCaption = "Wrtnt > 吸引法加圧法 > 測定";
  return m;
}

SpecimenMethod makeCentrifuge() {
  SpecimenMethod m;
  m.resourceId = 133;
  m.caption = "Wrtnt > 遠心法";
  m.columns = {{1, 1005, 64, "供試体No"}, {1, 1006, 64, "容器No"}, {1, 1007, 54, "容器質量"},
               {1, 1008, 54, "m2"},       {1, 1009, 54, "容器No"}, {1, 1010, 54, "m1"},
               {0, 1011, 54, "ms"},       {0, kMeasurementList, 400, "測定データ"}};
  m.captions = {{1005, "", "【供試体No.】"},
                {1006, "【 容器 】.", "No."},
                {1007, "【 容器 】.", "質量"},
                {1008, "【炉乾燥質量】", "炉乾燥供試体+容器 m4"},
                {1009, "【炉乾燥質量】", "容器 No."},
                {1010, "【炉乾燥質量】", "容器の質量 m1"},
                {1011, "【炉乾燥質量】", "炉乾燥供試体 ms"}};
  m.specimenElement = "遠心法_供試体";
  m.stageElement = "遠心法_測定";
  m.afterStagesElement = "遠心法_炉乾燥質量";
  // The container number of the oven-dried mass is the entry captioned
  // "容器 No." (1009, grid field 5) and the mass beside "m4" (1008, grid
  // field 4) is the oven-dried specimen with its container.
  m.specimenTable = DataSheetTemplateTable({
      Open("遠心法_供試体"),
      Field("遠心法_供試体No", 1),
      Open("遠心法"),
      Open("遠心法_容器"),
      Field("遠心法_容器No", 2),
      Field("遠心法_容器質量", 3),
      Close("遠心法_容器"),
      Open("遠心法_炉乾燥質量"),
      Field("炉乾燥質量_容器No", 5),
      Field("炉乾燥質量_炉乾燥供試体_容器質量", 4),
      Field("炉乾燥質量_容器質量", 6),
      Field("炉乾燥質量_炉乾燥供試体質量", 7),
      Close("遠心法_炉乾燥質量"),
      Close("遠心法"),
      Close("遠心法_供試体"),
  });
  // Table order gives 18 values: 1005 to 1015, 1019 to 1023, then 1016 and 1017 last. So the
  // volumetric values ρd and θ are values 17 and 18, even though their ids are lower than those of
  // V and wi.
  m.stageTable = DataSheetTemplateTable({
      Open("遠心法_測定"),
      Field("遠心法_測定段階", 1005, "測定段階"),
      Open("遠心法_土中水ポテンシャル"),
      Open("遠心法_土中水ポテンシャル_設定"),
      Field("ろ紙面の回転半径", 1006, "r0"),
      Field("供試体中央の回転半径", 1007, "r1"),
      Field("回転数", 1008, " n"),
      Field("遠心法_設定_土中水のポテンシャル", 1009, "ψ"),
      Close("遠心法_土中水ポテンシャル_設定"),
      Open("遠心法_土中水ポテンシャル_補正"),
      Field("停止後の供試体中央の回転半径", 1010, "r1"),
      Field("遠心法_補正_土中水のポテンシャル", 1011, "ψ"),
      Close("遠心法_土中水ポテンシャル_補正"),
      Close("遠心法_土中水ポテンシャル"),
      Open("遠心法_含水比"),
      Open("遠心法_直接測定"),
      Field("遠心法_直接測定_容器No", 1012, "No."),
      Field("遠心法_直接測定_ma", 1013, "ma"),
      Field("遠心法_直接測定_mb", 1014, "mb"),
      Field("遠心法_直接測定_mc", 1015, "mc"),
      Field("遠心法_直接測定_w", 1019, "wi"),
      Close("遠心法_直接測定"),
      Open("遠心法_供試体質量から計算"),
      Field("遠心法_質量から計算_供試体_容器質量", 1020, "質量"),
      Field("遠心法_質量から計算_供試体質量", 1021, "mi"),
      Field("遠心法_質量から計算", 1022, "wi"),
      Close("遠心法_供試体質量から計算"),
      Close("遠心法_含水比"),
      Open("遠心法_体積含水率"),
      Field("遠心法_体積含水率_供試体体積", 1023, "V"),
      Field("遠心法_体積含水率_乾燥密度", 1016, "ρd"),
      Field("遠心法_体積含水率_体積含水率", 1017, "θ"),
      Close("遠心法_体積含水率"),
      Close("遠心法_測定"),
  });
  m.measurementResourceId = 143;
  m.measurementCaption = "Wrtnt > 遠心法 > 測定";
  // Item numbers count from 1, where item 1 is the stage number. Items 2 to 5 are r0, r1, n and
  // the first ψ; items 6 and 7 are the corrected r1 and ψ; item 8 is control 1012; item 13 is
  // control 1020.
  m.itemGroups = {{2, 5, "設定"}, {6, 7, "補正"}, {8, 8, "容器 No"}, {13, 13, "計算質量"}};
  return m;
}

// What follows from the tables: the template the stage blocks follow (the
// one before the block of the specimen's own fields) and the measurement
// items (each stage line's entry and label).
SpecimenMethod completed(SpecimenMethod m) {
  // stagesAfter is one less than the first template index of the afterStagesElement block.
  // AddSpecimenSection writes templates 0 to stagesAfter, then the stages, then the rest, and the
  // sheet layout splices the stage templates in at stagesAfter + 1.
  m.stagesAfter = BlockSpan(m.specimenTable, m.afterStagesElement).first - 1;
  // Items follow stage-table field order, so items[k-1] labels stage value k, and stageValues()
  // equals the table's field count (16 for suction, 18 for centrifuge).
  for (int k = 1; k <= m.stageTable.fieldCount(); ++k) {
    const int id = m.stageTable.controlOfField(k);
    m.items.push_back({id, m.stageTable.captionOf(id)});
  }
  return m;
}

}  // namespace

// Built on the first call and never changed afterwards, so callers may keep the returned reference
// for the whole run.
const SpecimenMethod& SuctionMethod() {
  static const SpecimenMethod method = completed(makeSuction());
  return method;
}

const SpecimenMethod& CentrifugeMethod() {
  static const SpecimenMethod method = completed(makeCentrifuge());
  return method;
}

}  // namespace vemtra::wrtnt
