#include "programs/field-sounding/Pltld/pltld_tables.h"

#include "framework/app/framework_strings.h"
#include "framework/view/layout_parts.h"

namespace vemtra::pltld {

DataSheetTemplateTable& GeneralTable() {
  static DataSheetTemplateTable table(
      {
          OpenTag("試験情報"),                    // 0
          OpenTag("一般情報"),                    // 1
          ValueTemplate("載荷板の形状"),          // 2
          ValueTemplate("載荷板の寸法"),          // 3
          ValueTemplate("載荷板の面積"),          // 4
          ValueTemplate("ジャッキの種類"),        // 5
          ValueTemplate("ジャッキの能力"),        // 6
          ValueTemplate("反力装置の種類"),        // 7
          ValueTemplate("載荷方法"),              // 8
          ValueTemplate("荷重計の較正係数"),      // 9
          ValueTemplate("天候"),                  // 10
          ValueTemplate("試験地盤の観察結果"),    // 11
          ValueTemplate("地下水の状況"),          // 12
          CloseTag("一般情報"),                   // 13
      },
      {kPlateShape, 1002, 1003, kJackKind, 1005, kReaction, kLoadingMethod, 1008, kWeather, 1010, 1011});
  return table;
}

DataSheetTemplateTable& CycleTable() {
  static DataSheetTemplateTable table = [] {
    std::vector<std::string> t = {OpenTag("サイクル"), ValueTemplate("サイクル数"), OpenTag("測定"),
                                  ValueTemplate("荷重計読み"), ValueTemplate("載荷圧力"), ValueTemplate("時刻"),
                                  ValueTemplate("経過時間")};
    for (int gauge = 0; gauge < 4; ++gauge) {
      t.push_back(OpenTag("変位計の読み"));
      t.push_back(ValueTemplate("番号"));
      t.push_back(ValueTemplate("読み値"));
      t.push_back(CloseTag("変位計の読み"));
    }
    t.push_back(ValueTemplate("変位計読みの平均値"));
    t.push_back(ValueTemplate("累計沈下量"));
    t.push_back(CloseTag("測定"));
    t.push_back(CloseTag("サイクル"));
    // Field k is grid column k (1 to 15); its entry field names it in messages.
    std::vector<int> entries = {kCycle};
    for (int id = kLoadReading; id <= 1026; ++id) entries.push_back(id);
    return DataSheetTemplateTable(std::move(t), std::move(entries));
  }();
  return table;
}

DataSheetTemplateTable& ResultsTable() {
  static DataSheetTemplateTable table(
      {
          OpenTag("測定結果"),                            // 0
          ValueTemplate("単位面積当たりの荷重変化量"),    // 1
          ValueTemplate("地盤反力係数"),                  // 2
          ValueTemplate("Δpに対応する沈下量"),           // 3
          ValueTemplate("極限支持力"),                    // 4
          CloseTag("測定結果"),                           // 5
          CloseTag("試験情報"),                           // 6
          ValueTemplate("コメント"),                      // 7
          CloseTag("平板載荷試験データシート情報"),       // 8
      },
      {1027, 1028, 1029, 1030, kComment});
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
    p.columns = {
        {1, kCycle, 78, "サイクル"}, {1, 1013, 62, "荷重読み"}, {1, 1014, 62, "載荷圧力"}, {1, 1015, 62, "測定時刻"},
        {1, 1016, 62, "経過時間"},   {1, 1017, 32, "No"},       {1, 1018, 48, "変位"},     {1, 1019, 32, "No"},
        {1, 1020, 48, "変位"},       {1, 1021, 32, "No"},       {1, 1022, 48, "変位"},     {1, 1023, 32, "No"},
        {1, 1024, 48, "変位"},       {1, 1025, 56, "平均値"},   {2, 1026, 56, "累計"},     {0, kCycleNumber, 28, "c"},
    };
    // The record key (cycle number, load reading, time) is the view's: the
    // grid's own searches stay off.
    p.keyKind = KeyKind::None;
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

constexpr int kEditHeight = 21;
constexpr int kRowStep = 26;

using layout_parts::label;

struct Field {
  std::string label;
  int id;
  ControlKind kind = ControlKind::Edit;
};

// Labelled fields one a row, in a column at x.
void column(plat::Layout& out, int x, int y, int labelWidth, int fieldWidth, const std::vector<Field>& fields) {
  for (const Field& f : fields) {
    label(out, f.label, x, y, labelWidth);
    out.push_back({f.kind, f.id, "", x + labelWidth, y, fieldWidth, f.kind == ControlKind::Combo ? 140 : kEditHeight});
    y += kRowStep;
  }
}

}  // namespace

plat::Layout FormLayout() {
  plat::Layout out;
  const GridProfile& grid = ReadingGrid();
  int gridWidth = 24;  // borders and the vertical scroll bar
  for (const auto& c : grid.columns) gridWidth += c.width;
  const int width = 12 + gridWidth + 4;

  // The launcher's sample number and depths.
  int y = 8;
  label(out, "試料番号", 8, y, 56);
  out.push_back({ControlKind::Edit, 1089, "", 66, y, 150, kEditHeight, st::ReadOnly});
  label(out, "深度", 228, y, 30);
  out.push_back({ControlKind::Edit, 1090, "", 260, y, 70, kEditHeight, st::ReadOnly});
  label(out, "～", 334, y, 16);
  out.push_back({ControlKind::Edit, 1091, "", 352, y, 70, kEditHeight, st::ReadOnly});

  // General information in three columns.
  y = 36;
  const int groupHeight = 22 + 4 * kRowStep;
  out.push_back({ControlKind::GroupBox, -1, "一般情報", 8, y, width - 8, groupHeight});
  const int fy = y + 20;
  column(out, 16, fy, 92, 160,
         {{"載荷板の形状", kPlateShape, ControlKind::Combo}, {"寸法", 1002}, {"面積", 1003},
          {"較正係数", 1008}});
  column(out, 284, fy, 92, 160,
         {{"ジャッキの種類", kJackKind, ControlKind::Combo}, {"能力", 1005},
          {"反力装置", kReaction, ControlKind::Combo}, {"載荷方法", kLoadingMethod, ControlKind::Combo}});
  column(out, 552, fy, 92, width - 552 - 100,
         {{"天候", kWeather, ControlKind::Combo}, {"地盤の観察結果", 1010}, {"地下水の状況", 1011}});
  y += groupHeight + 8;

  // The measurement grid, its entry row below it and the buttons beside it.
  const int listHeight = 20 + 13 * 17 + 4;
  out.push_back({ControlKind::GroupBox, grid.frameId, "", 8, y - 4, gridWidth + 8, listHeight + 8, st::Hidden});
  out.push_back({ControlKind::ListView, grid.listId, "", 12, y, gridWidth, listHeight});
  out.push_back({ControlKind::Edit, grid.editorId, "", 12, y, 40, 17, st::Hidden});
  const int entryY = y + listHeight + 4;
  int ex = 13;
  for (const auto& c : grid.columns) {
    if (c.controlId == kCycle) {
      out.push_back({ControlKind::Combo, c.controlId, "", ex, entryY, c.width, 160});
    } else {
      const unsigned flags = c.controlId == kCycleNumber ? st::Hidden : 0u;
      out.push_back({ControlKind::Edit, c.controlId, "", ex, entryY, c.width, kEditHeight, flags});
    }
    ex += c.width;
  }
  const int buttonsY = entryY + kEditHeight + 6;
  out.push_back({ControlKind::Button, kAdd, "追加", 12, buttonsY, 64, 25});
  out.push_back({ControlKind::Button, kOverwrite, "上書き", 82, buttonsY, 64, 25});
  out.push_back({ControlKind::Button, kDelete, "行削除", 152, buttonsY, 64, 25});
  out.push_back({ControlKind::Button, kMovePrev, "↑", 222, buttonsY, 36, 25});
  out.push_back({ControlKind::Button, kMoveNext, "↓", 262, buttonsY, 36, 25});
  out.push_back({ControlKind::Button, kLoadUpdate, "荷重更新", 312, buttonsY, 76, 25});
  out.push_back({ControlKind::CheckBox, kAutoTime, "時刻自動計算", 402, buttonsY + 2, 104, 20});
  label(out, "開始時刻", 510, buttonsY + 2, 56);
  out.push_back({ControlKind::Edit, kStartTime, "", 568, buttonsY + 2, 62, kEditHeight});
  label(out, "hh.mm", 634, buttonsY + 2, 44);
  out.push_back({ControlKind::CheckBox, kSort, "ソートする", 700, buttonsY + 2, 96, 20});
  y = buttonsY + 34;

  // Results, graphs, comment.
  const int resultsHeight = 22 + 2 * kRowStep;
  out.push_back({ControlKind::GroupBox, -1, "測定結果", 8, y, 560, resultsHeight});
  column(out, 16, y + 20, 150, 100, {{"単位面積当たり荷重変化量", 1027}, {"地盤反力係数", 1028}});
  column(out, 290, y + 20, 150, 100, {{"Δpに対応する沈下量", 1029}, {"極限支持力", 1030}});
  out.push_back({ControlKind::Button, kGraphButton, "グラフ情報", 580, y + 6, 96, 25});
  out.push_back({ControlKind::Edit, kGraphSummary, "", 580, y + 36, width - 580, kEditHeight,
                 st::ReadOnly | st::NoTabStop});
  y += resultsHeight + 8;
  label(out, "コメント", 8, y, 60);
  out.push_back({ControlKind::Edit, kComment, "", 70, y, width - 70, kEditHeight});
  y += kRowStep + 6;
  out.push_back({ControlKind::Button, kOk, "OK", width - 184, y, 88, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, kCancel, "ｷｬﾝｾﾙ", width - 88, y, 88, 25});
  return out;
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
