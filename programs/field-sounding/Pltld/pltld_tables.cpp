#include "programs/field-sounding/Pltld/pltld_tables.h"

#include "framework/app/framework_strings.h"
#include "framework/view/form_builder.h"
#include "framework/view/grid_layout.h"
#include "framework/view/layout_parts.h"

namespace vemtra::pltld {

// The captions are the form's labels (and the grid's headings for the
// cycle block).
DataSheetTemplateTable& GeneralTable() {
  static DataSheetTemplateTable table({
      Open("試験情報"),
      Open("一般情報"),
      Field("載荷板の形状", kPlateShape, "載荷板の形状"),
      Field("載荷板の寸法", 1002, "寸法"),
      Field("載荷板の面積", 1003, "面積"),
      Field("ジャッキの種類", kJackKind, "ジャッキの種類"),
      Field("ジャッキの能力", 1005, "能力"),
      Field("反力装置の種類", kReaction, "反力装置"),
      Field("載荷方法", kLoadingMethod, "載荷方法"),
      Field("荷重計の較正係数", 1008, "較正係数"),
      Field("天候", kWeather, "天候"),
      Field("試験地盤の観察結果", 1010, "地盤の観察結果"),
      Field("地下水の状況", 1011, "地下水の状況"),
      Close("一般情報"),
  });
  return table;
}

DataSheetTemplateTable& CycleTable() {
  static DataSheetTemplateTable table = [] {
    // Field k is grid column k (1 to 15); its entry field names it in messages.
    std::vector<SheetLine> lines = {Open("サイクル"),
                                    Field("サイクル数", kCycle, "サイクル"),
                                    Open("測定"),
                                    Field("荷重計読み", kLoadReading, "荷重読み"),
                                    Field("載荷圧力", kPressure, "載荷圧力"),
                                    Field("時刻", kReadingTime, "測定時刻"),
                                    Field("経過時間", kElapsed, "経過時間")};
    for (int gauge = 0; gauge < 4; ++gauge) {
      lines.push_back(Open("変位計の読み"));
      lines.push_back(Field("番号", kGaugeFields[gauge], "No"));
      lines.push_back(Field("読み値", kGaugeFields[gauge] + 1, "変位"));
      lines.push_back(Close("変位計の読み"));
    }
    lines.push_back(Field("変位計読みの平均値", 1025, "平均値"));
    lines.push_back(Field("累計沈下量", 1026, "累計"));
    lines.push_back(Close("測定"));
    lines.push_back(Close("サイクル"));
    return DataSheetTemplateTable(lines);
  }();
  return table;
}

DataSheetTemplateTable& ResultsTable() {
  static DataSheetTemplateTable table({
      Open("測定結果"),
      Field("単位面積当たりの荷重変化量", 1027, "単位面積当たり荷重変化量"),
      Field("地盤反力係数", 1028, "地盤反力係数"),
      Field("Δpに対応する沈下量", 1029, "Δpに対応する沈下量"),
      Field("極限支持力", 1030, "極限支持力"),
      Close("測定結果"),
      Close("試験情報"),
      Field("コメント", kComment),
      Close("平板載荷試験データシート情報"),
  });
  return table;
}

const GraphTitleTable& GraphTitles() {
  static const GraphTitleTable titles = {{"1", "時間-載荷圧力曲線", "0"},
                                         {"2", "時間-沈下量曲線", "0"},
                                         {"3", "載荷圧力-残留沈下量,除荷量曲線", "0"},
                                         {"4", "載荷圧力-沈下量曲線", "0"},
                                         {"", "", ""}};
  return titles;
}

const GridProfile& ReadingGrid() {
  static const GridProfile profile = [] {
    GridProfile p;
    p.shape = GridShape::RowRecords;
    p.records = kRows;
    p.fields = kColumns;
    // Columns 1 to 15 are the cycle block's fields, headed by their captions.
    const DataSheetTemplateTable& cycle = CycleTable();
    const int widths[] = {78, 62, 62, 62, 62, 32, 48, 32, 48, 32, 48, 32, 48, 56, 56};
    for (int k = 1; k <= cycle.fieldCount(); ++k) {
      const int id = cycle.controlOfField(k);
      p.columns.push_back({k == cycle.fieldCount() ? 2 : 1, id, widths[k - 1], cycle.captionOf(id)});
    }
    p.columns.push_back({0, kCycleNumber, 28, "c"});
    // The record key (cycle, load reading, time): the view adds and
    // overwrites by it itself, the grid's own searches stay off. It tells a
    // reading typed from the one before it, and a stored reading's key
    // typed shows that reading.
    p.keyKind = KeyKind::None;
    p.entryKeyFields = {kCycleColumn, kLoadColumn, kTimeColumn};
    p.keyLabel = kRecordKeyLabel;
    p.addButton = kAdd;
    p.overwriteButton = kOverwrite;
    p.deleteButton = kDelete;
    p.movePrevButton = kMovePrev;
    p.moveNextButton = kMoveNext;
    p.firstField = kCycle;
    p.readingAdd = true;
    p.readingFocusIfFlag = kElapsed;
    p.readingFocusOtherwise = kReadingTime;
    p.keepOnClear = {kCycle, kLoadReading, kPressure, 1017, 1019, 1021, 1023};
    // The gauge numbers a reading starts with, and the cycle number worked
    // out from the cycle text, make no reading by themselves.
    p.programTexts = {{6, "1"}, {8, "2"}, {10, "3"}, {12, "4"}};
    p.derivedFields = {kCycleNumberColumn};
    p.defaultTextFields = {2, 3};
    p.dblClickNeedsEditKind = true;
    p.messageField = kCycleNumberColumn;
    p.messageFieldNumber = kNotEditableMessage;
    // Leaving the time fields first checks the time (the view's handlers).
    p.syncFields = {kCycle, 1013, 1014, 1018, 1020, 1022, 1024, 1025, 1026};
    p.addToggleField = kElapsed;
    // A sheet of more readings than rows loads whole; adds stop at 200.
    p.keepExtraRecords = true;
    return p;
  }();
  return profile;
}

// ---- form 101 -------------------------------------------------------------------

namespace {

using plat::ControlKind;
namespace st = plat::style;

constexpr int kEditHeight = FormBuilder::kEditHeight;
constexpr int kRowStep = FormBuilder::kRowStep;

// Fields of a table one a line, in a column at x, each with its caption.
void column(FormBuilder& f, const DataSheetTemplateTable& table, int x, int y, int labelWidth, int fieldWidth,
            const std::vector<int>& ids) {
  for (int id : ids) {
    const bool combo = id == kPlateShape || id == kJackKind || id == kReaction || id == kLoadingMethod || id == kWeather;
    y = f.labelled(table.captionOf(id), id, x, y, labelWidth, fieldWidth, combo);
  }
}

}  // namespace

plat::Layout FormLayout() {
  FormBuilder f;
  plat::Layout& out = f.out;
  const GridProfile& grid = ReadingGrid();
  const int gridWidth = layout_parts::gridWidth(grid);
  const int width = 12 + gridWidth + 4;

  // The launcher's sample number and depths.
  int y = 8;
  layout_parts::launcherFields(out, 8, y);

  // General information in three columns.
  y = 36;
  const int groupHeight = 22 + 4 * kRowStep;
  f.group("", 8, y, width - 8, groupHeight);
  const int fy = y + 20;
  const DataSheetTemplateTable& general = GeneralTable();
  column(f, general, 16, fy, 92, 160, {kPlateShape, 1002, 1003, 1008});
  column(f, general, 284, fy, 92, 160, {kJackKind, 1005, kReaction, kLoadingMethod});
  column(f, general, 552, fy, 92, width - 552 - 100, {kWeather, 1010, 1011});
  y += groupHeight + 8;

  // The measurement grid, its entry row below it and the buttons beside it.
  const int listHeight = 20 + 13 * 17 + 4;
  layout_parts::rowGrid(out, grid, 12, y, gridWidth, listHeight);
  const int entryY = y + listHeight + 4;
  const size_t entries = out.size();
  layout_parts::columnEntryRow(out, grid, 13, entryY, kEditHeight);
  // The cycle is picked from a list; its number column is not typed.
  for (auto entry = out.begin() + static_cast<std::ptrdiff_t>(entries); entry != out.end(); ++entry) {
    if (entry->id == kCycle) entry->kind = ControlKind::Combo, entry->h = 160;
    if (entry->id == kCycleNumber) entry->flags = st::Hidden;
  }
  const int buttonsY = entryY + kEditHeight + 6;
  f.button(kAdd, "追加", 12, buttonsY, 64);
  f.button(kOverwrite, "上書き", 82, buttonsY, 64);
  f.button(kDelete, "行削除", 152, buttonsY, 64);
  f.button(kMovePrev, "↑", 222, buttonsY, 36);
  f.button(kMoveNext, "↓", 262, buttonsY, 36);
  f.button(kLoadUpdate, "荷重更新", 312, buttonsY, 76);
  out.push_back({ControlKind::CheckBox, kAutoTime, "時刻自動計算", 402, buttonsY + 2, 104, 20});
  f.label("開始時刻", 510, buttonsY + 2, 56);
  f.edit(kStartTime, 568, buttonsY + 2, 62);
  f.label("hh.mm", 634, buttonsY + 2, 44);
  out.push_back({ControlKind::CheckBox, kSort, "ソートする", 700, buttonsY + 2, 96, 20});
  y = buttonsY + 34;

  // Results, graphs, comment.
  const int resultsHeight = 22 + 2 * kRowStep;
  f.group("", 8, y, 560, resultsHeight);
  column(f, ResultsTable(), 16, y + 20, 150, 100, {1027, 1028});
  column(f, ResultsTable(), 290, y + 20, 150, 100, {1029, 1030});
  f.button(kGraphButton, "グラフ情報", 580, y + 6, 96);
  f.edit(kGraphSummary, 580, y + 36, width - 580, st::ReadOnly | st::NoTabStop);
  y += resultsHeight + 8;
  f.label("コメント", 8, y, 60);
  f.edit(kComment, 70, y, width - 70);
  y += kRowStep + 6;
  f.button(kOk, "OK", width - 184, y, 88, st::DefaultButton);
  f.button(kCancel, "ｷｬﾝｾﾙ", width - 88, y, 88);
  return f.out;
}

const plat::StringTable& Strings() {
  static const plat::StringTable strings = MergeStrings(
      {&FrameworkStrings(), &ListGridStrings()},
      {
          {4002, "%1 が同じデータあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. "
                 "あとで どれか削除して下さい）"},
          {4003, "%1 が同じデータがほかにあります. "},
          {4008, "入力データが不適当です.\n (%1)"},
          {4009, "小数点形式時刻( hh.mm )が異常です."},
          {4010, "開始時刻データ（hh.mm）を入力して下さい\n　（経過時間＝0分の時の時刻）"},
          {4017, "%1 が同じデータがありません。\n修正ならば、［追加］したのち、不要行を［削除］して下さい"},
          {kNotEditableMessage, "編集できません.　"},
      });
  return strings;
}

}  // namespace vemtra::pltld
