#include "framework/app/program_table.h"

#include "platform/ui/keys.h"

namespace vemtra {

const std::vector<ProgramInfo>& allPrograms() {
  // id, edition, title, size rule, width share, height share, position,
  // help dialog, key dialog, graph dialog, key-settings command
  static const std::vector<ProgramInfo> table = {
    {"Dbshr", 2026, "Dbshr 土の圧密_定体積_定圧_一面せん断試験 / Vemtra2026", true, 0.90, 0.90, 20, 130, 144, 133, 57669},
    {"Grdtn", 2026, "Grdtn 土の粒度試験XML Vemtra2026", false, 0, 0, kNoPosition, 133, 132, 137, 32771},
    {"Wrtnt", 2017, "Wrtnt 土の保水性試験XML Vemtra2017", true, 0.88, 0.86, 20, 130, 134, 131, 32771},
    {"Cydef", 2017, "Cydef_DTD　[～繰返し三軸繰返し] [～繰返しねじりせん断試験XML]　Vemtra2017", false, 0, 0, kNoPosition, 131, 140, 134, 32771, "Cydef Version6 R000"},
    {"Trxcp", 2017, "Trxcp 02-04 土の三軸圧縮試験[UU,CU,CUb,CD]XML / Vemtra2017", false, 0, 0, kNoPosition, 134, 137, 138, 32771, "Trxcp Version6 .R000"},
    {"Smpec", 2017, "Smpec(02) 環境化学分析のためのサンプリングの記録_土_地下水 Vemtra2017", true, 0.90, 0.90, 20, 130, 138, 0, 32771},
    {"Shprm", 2017, "Shprm 単孔を利用した透水試験 Vemtra2017", false, 0, 0, kNoPosition, 134, 136, 132, 32771},
    {"Cbrlb", 2017, "Cbrlb CBR試験 Vemtra2017", false, 0, 0, kNoPosition, 133, 139, 132, 32771},
    {"Cnsil", 2026, "Cnsil 土の段階載荷による圧密試験XML Vemtra2026", true, 0.90, 0.90, 20, 130, 133, 138, 32771},
    {"Trxun", 2026, "Trxun 不飽和土の三軸圧縮試験 Vemtra2026", true, 0.90, 0.90, 20, 131, 137, 132, 32771},
    {"Gwlvl", 2017, "観測井による砂質_礫質地盤の地下水位測定 Vemtra2017", true, 0.90, 0.90, 20, 130, 133, 131, 32771},
    {"Cyliq", 2017, "Cyliq 土の繰返し非排水三軸試験 Vemtra2017", true, 0.90, 0.92, 20, 130, 135, 133, 57671},
    {"Trclg", 2026, "Trclg トレーサーによる地下水流動層検層 Vemtra2026", true, 0.90, 0.86, kNoPosition, 130, 133, 0, 32771},
    {"Pltld", 2026, "Pltld 平板載荷試験XML Vemtra2026", true, 0.90, 0.86, 20, 130, 138, 131, 32771},
    {"Swsnd", 2017, "Swsnd スウェーデン Vemtra2017", true, 0.86, 0.86, kNoPosition, 133, 134, 131, 32771},
    {"Torsh", 2026, "Torsh 土の中空円筒供試体によるねじりせん断試験XML Vemtra2026", true, 0.90, 0.90, 20, 130, 137, 131, 32771},
    {"Ucmpr", 2017, "Ucmpr 土の一軸圧縮試験XML Vemtra2017", true, 0.88, 0.84, 20, 130, 133, 138, 32771},
    {"Cmpct", 2017, "Cmpct 突固めによる土の締固め試験XML Vemtra2017", true, 0.86, 0.86, 20, 130, 134, 131, 32771},
    {"Lgtst", 2026, "Lgtst ルジオン試験 Vemtra2026", true, 0.86, 0.84, 20, 131, 140, 130, 32771},
    {"Slpsg", 2017, "地中ひずみ計を用いた地すべり面測定 Vemtra2017", true, 0.90, 0.90, kNoPosition, 131, 138, 130, 32771},
    {"Rkprm", 2017, "注水による岩盤の透水試験 Vemtra2017", true, 0.90, 0.90, kNoPosition, 130, 136, 131, 32771},
    {"Vnshr", 2026, "Vnshr 原位置ベーンせん断試験 Vemtra2026", true, 0.86, 0.90, 20, 130, 137, 131, 32771},
    {"Cbrfd", 2026, "Cbrfd 現場CBR試験 Vemtra2026", false, 0, 0, kNoPosition, 131, 139, 132, 32771},
    {"Trxcs", 2026, "Trxcs 粗粒土の三軸試験の供試体作製・設置 Vemtra2026", true, 0.90, 0.90, 20, 131, 133, 0, 57671},
    {"Pzmtr", 2017, "ボーリング孔内に設置した電気式間隙水圧計による間隙水圧の測定 Vemtra2017", true, 0.90, 0.90, 20, 131, 136, 130, 32771},
    {"Stplt", 2017, "沈下板を用いた地表面沈下量測定 Vemtra2017", true, 0.90, 0.90, kNoPosition, 131, 138, 130, 32771},
    {"Xarms", 2017, "クロスアーム式沈下計を用いた盛土内鉛直変位測定 Vemtra2017", true, 0.90, 0.90, kNoPosition, 131, 138, 130, 32771},
    {"Extns", 2017, "伸縮計を用いた地表面移動量測定 Vemtra2017", true, 0.90, 0.90, kNoPosition, 131, 139, 130, 32771},
    {"Dycon", 2026, "Dycon 簡易動的コーン貫入試験XML Vemtra2026", true, 0.86, 0.86, kNoPosition, 132, 134, 130, 32771},
    {"Sndrp", 2017, "Sndrp 砂置換法による土の密度試験 Vemtra2017", false, 0, 0, kNoPosition, 132, 133, 0, 32771},
    {"Mccpt", 2017, "Mccpt 機械式コーン貫入試験データシート Vemtra2017", true, 0.86, 0.90, 20, 130, 135, 131, 32771},
    {"Ptcon", 2026, "Ptcon ポータブルコーン貫入試験 Vemtra2026", true, 0.86, 0.90, 20, 132, 134, 130, 32771},
    {"Prsmt", 2017, "Prsmt 02 03 孔内載荷試験 Vemtra2017", true, 0.90, 0.90, 20, 131, 132, 0, 32771},
    {"Hcspc", 2017, "Hcspc 土のねじりせん断試験用中空円筒供試体の作製設置XML Vemtra2017", true, 0.90, 0.88, 20, 130, 132, 0, 32771},
    {"Wtden", 2026, "Wtden 土の湿潤密度試験XML Vemtra2026", true, 0.86, 0.84, kNoPosition, 130, 137, 0, 32771, "Wtden Version12 R000"},
    {"Lqplm", 2026, "Lqplm 土の液性限界塑性限界試験XML Vemtra2026", true, 0.86, 0.86, 10, 130, 131, 138, 32771, "Lqplm Version12 R000"},
    {"Wtrrp", 2026, "Wtrrp 水置換による土の密度試験 Vemtra2026", false, 0, 0, kNoPosition, 130, 135, 0, 32771},
    {"Trxsp", 2026, "Trxsp 土の三軸試験の供試体作成・設置XML Vemtra2026", true, 0.90, 0.90, 20, 130, 134, 0, 32771},
    {"Cgprm", 2017, "締め固めた地盤の透水試験 Vemtra2017", true, 0.90, 0.90, 20, 131, 136, 132, 32771},
    {"Lbprm", 2017, "Lbprm 土の透水試験XML Vemtra2017", true, 0.90, 0.90, 20, 130, 133, 0, 32771},
    {"Cnscr", 2017, "Cnscr 土の定ひずみ速度載荷による圧密試験 Vemtra2017", false, 0, 0, kNoPosition, 132, 133, 130, 32771},
    {"Crctr", 2026, "Crctr コアカッターによる土の密度試験 Vemtra2026", true, 0.90, 0.86, kNoPosition, 130, 135, 0, 32771},
    {"Rigau", 2026, "Rigau RI計器による土の密度試験 Vemtra2026", true, 0.90, 0.86, kNoPosition, 130, 136, 0, 32771},
    {"Tpsnd", 2026, "Tpsnd 突き砂による土の密度試験 Vemtra2026", true, 0.90, 0.86, kNoPosition, 130, 134, 0, 32771},
    {"Shrnk", 2026, "Shrnk 土の収縮定数試験 Vemtra2026", true, 0.86, 0.86, 20, 131, 132, 0, 32771},
    {"Wtcnt", 2017, "Wtcnt 02 土の含水比試験XML Vemtra2017", false, 0, 0, kNoPosition, 130, 137, 0, 32771, "Wtcnt Version6 R000"},
    {"Ptden", 2017, "Ptden 土粒子の密度試験XML Vemtra2017", true, 0.90, 0.86, kNoPosition, 131, 141, 0, 32771, "Ptden Version6 R000"},
    {"Smpss", 2017, "Smpss 環境化学分析のためのサンプリングの記録_表層土 Vemtra2017", true, 0.90, 0.90, 20, 130, 135, 0, 32771},
    {"Mmden", 2026, "Mmden 砂の最小密度最大密度試験 Vemtra2026", true, 0.86, 0.86, 20, 130, 131, 0, 32772},
    {"Flcon", 2026, "Flcon フォールコーンを用いた土の液性限界試験 Vemtra2026", false, 0, 0, kNoPosition, 130, 134, 131, 32771},
    {"Tltmt", 2017, "Tltmt 水管式地盤傾斜計を用いた地表面の傾斜変動量測定 Vemtra2017", true, 0.90, 0.86, 20, 131, 134, 130, 32771},
    {"Phelc", 2026, "Phelc_02 土懸濁液のpH試験、電気伝導度試験 Vemtra2026", false, 0, 0, kNoPosition, 131, 132, 0, 32771},
    {"Gmcls", 2026, "Gmcls 地盤材料の工学的分類 Vemtra2026", true, 0.86, 0.86, 20, 134, 131, 0, 32771},
    {"Wsolc", 2017, "Wsolc 土の水溶性成分試験 Vemtra2017", true, 0.90, 0.90, 20, 130, 131, 0, 32771},
    {"Smpmt", 2017, "Smpmt 力学試験のためのサンプリングの記録データシート Vemtra2017", true, 0.90, 0.90, 20, 130, 132, 0, 57671},
    {"Smpgw", 2017, "Smpgw 環境化学分析のためのサンプリングの記録_地下水 Vemtra2017", true, 0.90, 0.90, 20, 130, 133, 0, 32771},
    {"Fncnt", 2017, "Fncnt 土の細粒分含有率試験XML Vemtra2017", false, 0, 0, kNoPosition, 130, 131, 0, 32771},
    {"Igols", 2026, "Igols 土の強熱減量試験 Vemtra2026", false, 0, 0, kNoPosition, 130, 131, 0, 32771},
  };
  return table;
}

const ProgramInfo* findProgram(std::string_view id) {
  for (const auto& p : allPrograms())
    if (id == p.id) return &p;
  return nullptr;
}

std::string ProgramInfo::versionLine() const { return version ? version : std::string(id) + " Version1 R000"; }

int ProgramInfo::helpCommand() const { return std::string_view(id) == "Mmden" ? 32771 : ID_HELP_DIALOG; }

std::string ProgramInfo::helpMenuText() const {
  static const char* const reversed[] = {"Shprm", "Pltld", "Slpsg", "Rkprm", "Stplt", "Xarms", "Extns", "Sndrp"};
  std::string_view me(id);
  if (me == "Mmden" || me == "Smpmt") return "ヘルプ＆操作案内(&H)";
  for (const char* r : reversed)
    if (me == r) return "ヘルプ＆操作(&H)";
  return "操作＆ヘルプ(&H)";
}

std::vector<plat::MenuItem> ProgramInfo::menu() const {
  return {
      {"ﾌｧｲﾙ(&F)", "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", ID_APP_EXIT},
      {"設定(&S)", "キーの動作(&E)", keySettingsCommand},
      {"ﾍﾙﾌﾟ(&H)", "ﾊﾞｰｼﾞｮﾝ情報(&A)", ID_APP_ABOUT},
      {"ﾍﾙﾌﾟ(&H)", helpMenuText(), helpCommand()},
  };
}

std::string ProgramInfo::documentString() const {
  std::string i(id);
  return i + "\n\n" + i + "\n\n\n" + i + ".Document\n" + i + " Document";
}

const std::vector<plat::Accelerator>& acceleratorTable() {
  using namespace plat;
  static const std::vector<Accelerator> table = {
      {'N', true, false, false, 57600},       {'O', true, false, false, 57601},
      {'S', true, false, false, 57603},       {'Z', true, false, false, 57643},
      {'X', true, false, false, 57635},       {'C', true, false, false, 57634},
      {'V', true, false, false, 57637},       {vk::Back, false, false, true, 57643},
      {vk::Delete, false, true, false, 57635}, {vk::Insert, true, false, false, 57634},
      {vk::Insert, false, true, false, 57637}, {vk::F6, false, false, false, 57680},
      {vk::F6, false, true, false, 57681},
  };
  return table;
}

}  // namespace vemtra
