#include "programs/lab-physical/Wrtnt/specimen_method.h"

namespace vemtra::wrtnt {

namespace {

std::string el(const char* name) { return ValueTemplate(name); }

SpecimenMethod makeSuction() {
  SpecimenMethod m;
  m.resourceId = 132;
  m.caption = "Wrtnt > 吸引法加圧法";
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
  m.specimenTable = DataSheetTemplateTable(
      {
          "<吸引法加圧法_供試体>",
          el("吸引法加圧法_供試体No"),
          "<吸引法加圧法>",
          "<最終段階終了後>",
          el("最終段階終了後_容器No"),
          el("最終段階終了後_容器質量"),
          el("最終段階終了後_供試体_容器質量"),
          el("最終段階終了後_供試体質量"),
          el("最終段階終了後_炉乾燥供試体_容器質量"),
          el("最終段階終了後_炉乾燥供試体質量"),
          "</最終段階終了後>",
          "</吸引法加圧法>",
          "</吸引法加圧法_供試体>",
      },
      {1, 2, 3, 4, 5, 6, 7});
  m.stagesAfter = 2;
  m.stageTable = DataSheetTemplateTable(
      {
          "<吸引法加圧法_測定>",
          el("吸引法加圧法_測定段階"),
          "<吸引法加圧法_土中水ポテンシャル>",
          el("供試体中心とビューレットの水位との高低差"),
          el("負荷した圧力"),
          el("吸引法加圧法_土中水のポテンシャル"),
          "</吸引法加圧法_土中水ポテンシャル>",
          "<吸引法加圧法_含水比>",
          "<吸引法加圧法_直接測定>",
          el("吸引法加圧法_直接測定_容器No"),
          el("吸引法加圧法_直接測定_ma"),
          el("吸引法加圧法_直接測定_mb"),
          el("吸引法加圧法_直接測定_mc"),
          el("吸引法加圧法_直接測定_w"),
          "</吸引法加圧法_直接測定>",
          "<吸引法加圧法_排水量から計算>",
          el("排水量の読み"),
          el("排水質量"),
          el("排水量から計算_供試体質量"),
          el("排水量から計算_含水比"),
          "</吸引法加圧法_排水量から計算>",
          "</吸引法加圧法_含水比>",
          "<吸引法加圧法_体積含水率>",
          el("吸引法加圧法_体積含水率_供試体体積"),
          el("吸引法加圧法_体積含水率_乾燥密度"),
          el("吸引法加圧法_体積含水率_体積含水率"),
          "</吸引法加圧法_体積含水率>",
          "</吸引法加圧法_測定>",
      },
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
  m.measurementResourceId = 142;
  m.measurementCaption = "Wrtnt > 吸引法加圧法 > 測定";
  m.items = {{1005, "測定段階"}, {1006, " h"}, {1007, " P"},   {1008, "φ"},   {1009, "容器"}, {1010, "ma"},
             {1011, "mb"},       {1012, "mc"}, {1013, " w"},   {1014, "読み"}, {1015, "di"},   {1019, "mi"},
             {1020, "wi"},       {1021, "V"},  {1022, "ρd"}, {1023, "θ"}};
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
  m.specimenTable = DataSheetTemplateTable(
      {
          "<遠心法_供試体>",
          el("遠心法_供試体No"),
          "<遠心法>",
          "<遠心法_容器>",
          el("遠心法_容器No"),
          el("遠心法_容器質量"),
          "</遠心法_容器>",
          "<遠心法_炉乾燥質量>",
          el("炉乾燥質量_容器No"),
          el("炉乾燥質量_炉乾燥供試体_容器質量"),
          el("炉乾燥質量_容器質量"),
          el("炉乾燥質量_炉乾燥供試体質量"),
          "</遠心法_炉乾燥質量>",
          "</遠心法>",
          "</遠心法_供試体>",
      },
      {1, 2, 3, 5, 4, 6, 7});
  m.stagesAfter = 6;
  m.stageTable = DataSheetTemplateTable(
      {
          "<遠心法_測定>",
          el("遠心法_測定段階"),
          "<遠心法_土中水ポテンシャル>",
          "<遠心法_土中水ポテンシャル_設定>",
          el("ろ紙面の回転半径"),
          el("供試体中央の回転半径"),
          el("回転数"),
          el("遠心法_設定_土中水のポテンシャル"),
          "</遠心法_土中水ポテンシャル_設定>",
          "<遠心法_土中水ポテンシャル_補正>",
          el("停止後の供試体中央の回転半径"),
          el("遠心法_補正_土中水のポテンシャル"),
          "</遠心法_土中水ポテンシャル_補正>",
          "</遠心法_土中水ポテンシャル>",
          "<遠心法_含水比>",
          "<遠心法_直接測定>",
          el("遠心法_直接測定_容器No"),
          el("遠心法_直接測定_ma"),
          el("遠心法_直接測定_mb"),
          el("遠心法_直接測定_mc"),
          el("遠心法_直接測定_w"),
          "</遠心法_直接測定>",
          "<遠心法_供試体質量から計算>",
          el("遠心法_質量から計算_供試体_容器質量"),
          el("遠心法_質量から計算_供試体質量"),
          el("遠心法_質量から計算"),
          "</遠心法_供試体質量から計算>",
          "</遠心法_含水比>",
          "<遠心法_体積含水率>",
          el("遠心法_体積含水率_供試体体積"),
          el("遠心法_体積含水率_乾燥密度"),
          el("遠心法_体積含水率_体積含水率"),
          "</遠心法_体積含水率>",
          "</遠心法_測定>",
      },
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  m.measurementResourceId = 143;
  m.measurementCaption = "Wrtnt > 遠心法 > 測定";
  m.items = {{1005, "測定段階"}, {1006, "r0"}, {1007, "r1"}, {1008, " n"}, {1009, "ψ"},  {1010, "r1"},
             {1011, "ψ"},        {1012, "No."}, {1013, "ma"}, {1014, "mb"}, {1015, "mc"},  {1019, "wi"},
             {1020, "質量"},     {1021, "mi"},  {1022, "wi"}, {1023, "V"},  {1016, "ρd"}, {1017, "θ"}};
  m.itemGroups = {{2, 5, "設定"}, {6, 7, "補正"}, {8, 8, "容器 No"}, {13, 13, "計算質量"}};
  return m;
}

}  // namespace

const SpecimenMethod& SuctionMethod() {
  static const SpecimenMethod method = [] {
    SpecimenMethod m = makeSuction();
    m.specimenTable.BuildIndexMap();
    m.stageTable.BuildIndexMap();
    return m;
  }();
  return method;
}

const SpecimenMethod& CentrifugeMethod() {
  static const SpecimenMethod method = [] {
    SpecimenMethod m = makeCentrifuge();
    m.specimenTable.BuildIndexMap();
    m.stageTable.BuildIndexMap();
    return m;
  }();
  return method;
}

}  // namespace vemtra::wrtnt
