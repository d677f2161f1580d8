// The frames of every program's form and of the dialogs its push buttons
// and menu open: a frame groups controls under the heading its program's
// layout table gives it, or under none; and Wtden's entry fields
// stand in frames as its item table groups them.
#include <QApplication>
#include <QTimer>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/view/data_sheet_view.h"
#include "gui_support.h"
#include "support/test_support.h"
#include "tools/program/qt_program.h"
#include "tools/screenshots/dialog_tour.h"

namespace {

// The frame headings each program's forms and dialogs have; every other
// frame is bare. The framework's dialogs (graph information, key settings)
// head their frames alike in every program.
const std::set<std::string>& frameworkCaptions() {
  static const std::set<std::string> captions = {
      "データ入力画面での動作", "データ一覧リストボックス内での動作",
  };
  return captions;
}

const std::map<std::string, std::set<std::string>>& programCaptions() {
  static const std::set<std::string> monitoring = {"測定", "グラフ", "試験方法スケッチ"};
  static const std::map<std::string, std::set<std::string>> captions = {
      {"Cbrfd", {"試験結果"}},
      {"Cbrlb", {"修正CBR試験", "CBR", "試料準備", "試験条件", "貫入条件", "養生条件", "ランマー モールド", "供試体",
                 "初期状態", "吸水膨張試験", "吸水膨張後", "貫入試験", "貫入試験後の含水比"}},
      {"Cgprm", {"気密水槽", "試験孔", "試験記録"}},
      {"Cmpct", {"ランマー", "モールド", "試験結果"}},
      {"Cnscr", {"試験機", "試料情報", "供試体", "初期状態", "試験条件", "試験結果"}},
      {"Cnsil", {"【 試験機 】", "【供試体試験前】", "【供試体炉乾燥後】", "【 初期含水比 】", "【 初期状態 】",
                 "【 試験結果 】"}},
      {"Crctr", {"測定"}},
      {"Cydef", {"試験条件", "軸変位計 大変位", "軸変位計 小変位", "回転角計 大変位", "回転角計 小変位", "金属製リブ",
                 "ゴムスリ-ブ", "圧密前", "軸変位計の読み", "排水量の読み", "圧密後", "間隙圧係数B 圧密前", "スケッチ",
                 "載 荷"}},
      {"Dbshr", {"試験条件", "荷重計", "初期状態", "削りくずによる含水比", "圧密後", "垂直応力", "垂直変位",
                 "せん断力最大時", "保存時のソートキー"}},
      {"Extns", monitoring},
      {"Fncnt", {"含水比", "試料の炉乾燥質量", "ふるい残留分", "試験結果"}},
      {"Gmcls", {"粒 度", "コンシステンシー", "分 類", "グラフイメージファイル名"}},
      {"Grdtn", {"全試料", "水洗い後試料", "2mmふるい通過試料", "2mmふるい残留分m0sのふるい分析",
                 "2mmふるい通過分m1sのふるい分析 (沈降分析を行わない場合)",
                 "2mmふるい通過分m1sのふるい分析 (沈降分析を行わない場合)　", "一般情報",
                 "ふるい分析 沈降分析を行う場合", "沈降分析", "ふるい分析"}},
      {"Lgtst", {"試験区間", "試験条件", "試験結果", "試験記録"}},
      {"Lqplm", {"液性限界", "塑性限界"}},
      {"Mmden", {"最小密度", "最大密度"}},
      {"Phelc", {"使用標準液"}},
      {"Prsmt", {"P計算", "ΔHΔV計算"}},
      {"Pzmtr", {"Pw自動計算"}},
      {"Rigau", {"RI 計器", "校正式", "校正定数", "ガンマ線計数率", "中性子計数率", "測定"}},
      {"Rkprm", {"試験区間", "試験条件", "試験記録"}},
      {"Shprm", {"試験の種類"}},
      {"Slpsg", monitoring},
      {"Smpec", {"試料採取記録"}},
      {"Smpgw", {"井戸構造", "水質", "試料容器"}},
      {"Smpmt", {"サンプリングチューブ", "サンプリング", "凍結処理"}},
      {"Sndrp", {"ジャーとピクノメータートップとの体積の較正", "試験用砂の乾燥密度の較正",
                 "漏斗を満たすのに必要な砂の質量の較正"}},
      {"Stplt", monitoring},
      {"Tltmt", {"N-S方向傾斜計", "E-W方向傾斜計", "試験方法スケッチ", "N-S方向", "E-W方向", "グラフ"}},
      {"Tpsnd", {"試験用砂の密度の較正", "試験用砂の乾燥密度", "測定", "平均値"}},
      {"Trclg", {"測定方法", "試験条件"}},
      {"Trxcp", {"供試体", "試験条件", "直径", "高さ", "含水比", "軸変位量", "体積変化量", "圧密前", "圧密後", "間隙圧",
                 "炉乾燥後", "圧密過程", "軸圧縮過程", "測定計器 容量C", "較正係数", "主応力差", "CU~ CD",
                 "供試体スケッチ"}},
      {"Trxun", {"試験前", "圧密後", "炉乾燥", "主応力最大時"}},
      {"Ucmpr", {"供試体"}},
      {"Wrtnt", {"水分特性", "【最終段階終了後】", "【 容器 】.", "【炉乾燥質量】", "【測定段階毎】", "容器 No", "補正",
                 "計算質量", "設定"}},
      {"Wsolc", {"含水比", "溶出液の調製", "水溶性ナトリウム", "水溶性カリウム", "水溶性カルシウム", "水溶性マグネシウム",
                 "塩化物", "硫酸塩"}},
      {"Xarms", monitoring},
  };
  return captions;
}

// The captioned frames of a window of the model.
std::vector<std::string> frameCaptions(const plat::Window& window) {
  std::vector<std::string> out;
  for (const auto& c : window.controls())
    if (c->kind == plat::ControlKind::GroupBox && c->visible && !c->text.empty()) out.push_back(c->text);
  return out;
}

TEST(CaptionsGui, FramesBearOnlyTheHeadingsOfTheirProgram) {
  std::vector<std::string> ids = vemtra::registeredPrograms();
  if (ids.empty()) GTEST_SKIP() << "no program is built";
  gui_test::EveryBoxAnswered answering;
  std::vector<std::string> faults;
  for (const std::string& id : ids) {
    testing_support::TempDrives drives;
    const auto known = programCaptions().find(id);
    auto check = [&](const std::string& window, const plat::Window& w) {
      for (const std::string& caption : frameCaptions(w))
        if (!frameworkCaptions().count(caption) && (known == programCaptions().end() || !known->second.count(caption)))
          faults.push_back(id + " " + window + ": frame \"" + caption + "\"");
    };
    vemtra::QtProgram program(*vemtra::findModule(id), plat::Point{1024, 768});
    ASSERT_TRUE(vemtra::tourProgram(
        program, [&](plat::Dialog& dlg, QDialog&) { check("dialog " + std::to_string(dlg.resourceId()), dlg); },
        [&] { check("form", *program.app().view()); }))
        << id;
  }
  std::string all;
  for (const auto& f : faults) all += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " frame(s) with a heading of their own:" << all;
}

// Wtden's 35 entries (specimen, caliper volume, paraffin volume, the two
// water contents, the mean water content and the results), each group in
// a frame of its own without a heading, with the computed caliper volume
// and mean water content beside the fields they are copied into.
TEST(CaptionsGui, WtdenEntriesStandInTheFramesOfTheirGroups) {
  if (!vemtra::findModule("Wtden")) GTEST_SKIP() << "Wtden is not built";
  gui_test::EveryBoxAnswered answering;
  testing_support::TempDrives drives;
  vemtra::QtProgram program(*vemtra::findModule("Wtden"), plat::Point{1024, 768});
  ASSERT_TRUE(program.start());
  QApplication::processEvents();
  const vemtra::CDataSheetView& view = *program.app().view();
  const std::vector<std::set<int>> groups = {
      {1002, 1003},
      {1005, 1006, 1007, 1010, 1011, 1012, 1013, 1014, 1015, 1000, 1001, 1041, 1054},
      {1004, 1008, 1009, 1016, 1017, 1018, 1019},
      {1020, 1021, 1022, 1023, 1024},
      {1025, 1026, 1027, 1028, 1029},
      {1030, 1043, 1055, 1031, 1032, 1033, 1034},
  };
  std::vector<std::set<int>> framed;
  for (const auto& frame : view.controls()) {
    if (frame->kind != plat::ControlKind::GroupBox || !frame->visible) continue;
    EXPECT_EQ(frame->text, "");
    std::set<int> inside;
    for (const auto& c : view.controls()) {
      const plat::Rect& r = c->rect;
      if (c.get() != frame.get() && c->visible && c->id > 0 && r.left >= frame->rect.left &&
          r.right <= frame->rect.right && r.top >= frame->rect.top && r.bottom <= frame->rect.bottom)
        inside.insert(c->id);
    }
    framed.push_back(inside);
  }
  EXPECT_EQ(framed, groups);
}

}  // namespace
