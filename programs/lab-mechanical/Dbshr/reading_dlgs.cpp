#include "programs/lab-mechanical/Dbshr/reading_dlgs.h"

namespace vemtra::dbshr {

namespace {

// What both dialogs share: 52 rows, clock time 1002 and elapsed time 1003,
// no date and no date warning, the direct shear standard times.
TimeReadingDlgProfile common() {
  TimeReadingDlgProfile p;
  p.rows = kReadingRows;
  p.standardTimes = StandardTimeTable::DirectShear;
  p.keyLabel = "経過時間";
  p.dateId = 0;
  p.clockId = 1002;
  p.elapsedId = 1003;
  p.autoCalcId = kReadingAutoCalc;
  p.autoCopyId = 1097;
  p.warningId = 0;
  p.stageLabel = "供試体No";
  p.blankReadingsAreRows = false;
  p.storeColonTimes = false;
  p.startTimeHint = "hh.mm 小数形式";
  p.helpLines = {"経過時間から", "測定時刻を自", "動計算させる", "には開始時刻", "を入力して下", "さい."};
  return p;
}

}  // namespace

TimeReadingDlgProfile ConsolidationReadingProfile() {
  TimeReadingDlgProfile p = common();
  p.resourceId = 135;
  p.caption = "Dbshr > 供試体 > 圧密過程";
  p.columns = {
      {1002, 60, "時刻", "測定時刻", "hh.mm"},
      {1003, 80, "経過時間", "経過時間 t", "↑ min"},
      {1005, 60, "読み", "読み", ""},
      {1006, 60, "ΔHt", "ΔHt", ""},
  };
  p.keyMin = -2;
  p.addCaption = "追加→";
  p.overwriteCaption = "上書き→";
  p.deleteCaption = "削除";
  return p;
}

TimeReadingDlgProfile ShearReadingProfile() {
  TimeReadingDlgProfile p = common();
  p.resourceId = 136;
  p.caption = "Dbshr > 供試体 > せん断過程";
  p.columns = {
      {1002, 52, "時刻", "測定時刻", "hh.mm"},
      {1003, 68, "経過時間", "経過時間t", "↑ min"},
      {1005, 52, "δ", "せん断変位δ", ""},
      {1006, 52, "読み", "読み", "せん断力"},
      {1007, 52, "τ", "τ", ""},
      {1010, 52, "読み", "読み", "垂直力"},
      {1011, 52, "σ", "σ", ""},
      {1012, 52, "ΔHt", "垂直ΔH", ""},
  };
  p.keyMin = -10;
  // The key: the elapsed time (0) or the shear displacement (1); readings
  // without a number there are passed over by the search and stored last.
  p.keyChoices = {{kSortByElapsed, 2, "経過時間t"}, {kSortByDisplacement, 3, "せん断変位δ"}};
  p.keyNameId = kSortKeyName;
  p.keyGroupCaption = "保存時のソートキー";
  p.keySearchPassesNonNumbers = true;
  p.emptyKeyLast = true;
  p.addCaption = "追 加 →";
  p.overwriteCaption = "上書き→";
  p.deleteCaption = "削 除";
  return p;
}

}  // namespace vemtra::dbshr
