/*
 * Static definitions behind the Pzmtr form: the header, reading and trailer templates of the data
 * sheet, the readings grid's profile, the combo word lists, the form layout and the message
 * strings. Each getter builds its object on its first call and returns that same instance
 * afterwards. The reading lines feed both the reading template and the grid columns. The form's
 * header rows take their label text from the header table, so control ids must agree between the
 * two.
 */
#include "programs/field-groundwater/Pzmtr/pzmtr_tables.h"

#include "framework/app/framework_strings.h"
#include "framework/view/layout_parts.h"
#include "framework/view/form_builder.h"
#include "programs/field-groundwater/shared/record_form_layout.h"
#include "programs/field-groundwater/shared/record_columns.h"

namespace vemtra::pzmtr {

// Returns a non-const reference because the view builds the index map on this same instance, and
// each id placed in a form group must be a field here, since group() reads its caption from it.
DataSheetTemplateTable& HeaderTable() {
  static DataSheetTemplateTable table({
      Open("試験情報"),
      Open("一般情報"),
      Open("測定孔の諸元"),
      Field("掘削径", 1002, "掘削径"),
      Field("掘削方法", 1003, "掘削方法"),
      Field("水圧計設置深さ", 1004, "水圧計.設置深さ GL."),
      Open("測定区間"),
      Field("測定区間_上端深度", 1005, "測定区間上端深度 GL."),
      Field("測定区間_下端深度", 1006, "下端深度 GL."),
      Close("測定区間"),
      Close("測定孔の諸元"),
      Open("電気式間隙水圧計の仕様"),
      Field("型式", 1007, "型式"),
      Field("メーカー", 1008, "メーカー"),
      Field("定格容量", 1009, "定格容量"),
      Field("精度", 1010, "精度"),
      Field("較正係数", kCoefficientA, "較正係数A"),
      Field("無負荷状態読み値", kReadingD0, "読み値 D0"),
      Close("電気式間隙水圧計の仕様"),
      Open("電気式間隙水圧計の設置"),
      Field("設置方法", kInstallation, "間隙水圧計設置方法"),
      Field("フィルター脱気方法", kFilter, "フィルター脱気方法"),
      Field("遮水方法", kSealing, "遮水方法"),
      Field("遮水材料", kSealMaterial, "遮水材料"),
      Field("遮水厚さ", 1019, "遮水厚さ"),
      Close("電気式間隙水圧計の設置"),
      Close("一般情報"),
      Field("試験方法スケッチ", kSketch, "試験方法スケッチ"),
  });
  return table;
}

// One list serves both the sheet's reading block and the grid's columns, so this order fixes grid
// column k as field k: 1 date, 2 time, 3 elapsed, 4 D, 5 Pw, 6 level.
const std::vector<groundwater::ColumnLine>& MeasurementLines() {
  static const std::vector<groundwater::ColumnLine> lines = {
      Open("測定"),
      {Field("年月日", kDate, "年月日"), 1, 86},
      {Field("時刻", kTime, "時刻"), 1, 66},
      {Field("経過時間", kElapsed, "経過 s"), 1, 66},
      {Field("読み値", kReadingD, "読み値D"), 1, 66},
      {Field("間隙水圧", kPw, "間隙 Pw"), 1, 66},
      {Field("地下水位", kLevel, "地下水位"), 2, 66},
      Close("測定"),
  };
  return lines;
}

DataSheetTemplateTable& MeasurementTable() {
  static DataSheetTemplateTable table = groundwater::RecordTableOf(MeasurementLines());
  return table;
}

// The graph entry lines come ahead of the comment; the view's writer relies on that order when it
// sends fields up to kTrailerGraphFields to the graph entry and later ones to the comment.
DataSheetTemplateTable& TrailerTable() {
  static DataSheetTemplateTable table(
      SheetLines({GraphEntryLines(),
                  {Close("試験情報"), Field("コメント", kComment),
                   Close("ボーリング孔内に設置した電気式間隙水圧計による間隙水圧の測定データシート情報")}}));
  return table;
}

const GraphTitleTable& GraphTitles() {
  static const GraphTitleTable titles = {{"1", "間隙水圧の経時変化曲線", "0"}, {"", "", ""}};
  return titles;
}

const GridProfile& MeasurementGrid() {
  static const GridProfile profile = [] {
    GridProfile p;
    p.shape = GridShape::RowRecords;
    p.records = kRows;
    p.fields = kColumns;
    p.columns = groundwater::GridColumnsOf(MeasurementLines());
    // Readings are keyed by their elapsed seconds: 0 or more; the same
    // reading within 0.000001 at add and overwrite, 0.0001 when a field of
    // the current row is left.
    p.keyKind = KeyKind::Real;
    // Column 3 is the elapsed time, which the rule below keeps between 0 and 1e300.
    p.keyField = 3;
    p.keyTolerance = 0.000001;
    p.fieldSyncTolerance = 0.0001;
    p.keyRules = {{3, true, true, 0, 1e300}};
    p.keyRangeMessage = 4012;
    p.keyLabel = kRecordKeyLabel;
    p.addButton = kAdd;
    p.overwriteButton = kOverwrite;
    p.deleteButton = kDelete;
    p.firstField = kElapsed;
    p.addToggleField = kDate;
    p.readingAdd = true;
    // The view ties the reading flag to its clock-auto option: when set, the elapsed field takes
    // the focus because date and time are worked out; otherwise the time field does.
    p.readingFocusIfFlag = kElapsed;
    p.readingFocusOtherwise = kTime;
    // The date survives clearing the entry fields, so the readings of one day need it typed only
    // once.
    p.keepOnClear = {kDate};
    p.bindFieldSync = false;  // the view binds the fields (time, elapsed and D have their own steps)
    p.keepExtraRecords = true;
    return p;
  }();
  return profile;
}

const ComboLists& WordLists() {
  // Sealing and seal material both draw on the "遮水" dictionary, so those two combos offer the same
  // words.
  static const ComboLists lists{0, {{kFilter, "フィルター"}, {kSealing, "遮水"}, {kSealMaterial, "遮水"}}, {}};
  return lists;
}

// ---- form 101 -------------------------------------------------------------------

namespace {

using plat::ControlKind;
namespace st = plat::style;

constexpr int kRowStep = 26;
using groundwater::kEditHeight;

using layout_parts::label;

// A header field, labelled with its caption in the header table.
struct Row {
  int id;
  ControlKind kind = ControlKind::Edit;
};

// A frame of labelled fields, one a row; returns its bottom.
int group(plat::Layout& out, const char* caption, int x, int y, int w, int labelWidth, const std::vector<Row>& rows) {
  // The height is a 22-pixel caption band, 26 per row and a 4-pixel margin: six rows give 22 + 156
  // + 4 = 182.
  const int h = 22 + static_cast<int>(rows.size()) * kRowStep + 4;
  out.push_back({ControlKind::GroupBox, -1, caption, x, y, w, h});
  int fy = y + 20;
  for (const Row& r : rows) {
    label(out, HeaderTable().captionOf(r.id), x + 8, fy, labelWidth);
    out.push_back({r.kind, r.id, "", x + 8 + labelWidth, fy, w - 16 - labelWidth,
                   r.kind == ControlKind::Combo ? 160 : kEditHeight});
    fy += kRowStep;
  }
  return y + h;
}

}  // namespace

plat::Layout FormLayout() {
  plat::Layout out;
  const int width = 900;

  // The launcher's sample number and depths.
  layout_parts::launcherFields(out, 8, 8);

  // The borehole, the piezometer and its installation.
  int y = 36;
  // The three groups sit side by side, ending at x 300, 584 and 892 inside the 900 width. The two
  // six-row groups set the bottom to 36 + 182 = 218, so the options start at y 226.
  int bottom = group(out, "", 8, y, 292, 128,
                     {{1002}, {1003}, {1004}, {1005}, {1006}});
  bottom = std::max(bottom, group(out, "", 304, y, 280, 90,
                                  {{1007}, {1008}, {1009}, {1010}, {kCoefficientA}, {kReadingD0}}));
  bottom = std::max(bottom, group(out, "", 588, y, 304, 130,
                                  {{kInstallation, ControlKind::Combo},
                                   {kFilter, ControlKind::Combo},
                                   {kSealing, ControlKind::Combo},
                                   {kSealMaterial, ControlKind::Combo},
                                   {1019},
                                   {kSketch}}));
  y = bottom + 8;

  // The options.
  out.push_back({ControlKind::CheckBox, kClockAuto, "時刻自動計算", 8, y, 120, 20});
  label(out, "開始", 132, y, 30);
  label(out, "年月日", 164, y, 44);
  out.push_back({ControlKind::Edit, kStartDate, "", 210, y, 90, kEditHeight});
  label(out, "yyyy-mm-dd", 304, y, 80);
  out.push_back({ControlKind::Edit, kStartTime, "", 388, y, 60, kEditHeight});
  label(out, "hh.mm", 452, y, 50);
  out.push_back({ControlKind::CheckBox, kPwAuto, "Pw自動計算", 8, y + 28, 120, 20});
  out.push_back({ControlKind::GroupBox, kPwGroup, "Pw自動計算", 512, y - 6, 380, 70});
  out.push_back({ControlKind::Static, kDecimalsLabel, "小数以下桁数", 520, y + 14, 84, 17});
  // st::Group starts the radio group, so the three mode buttons work as one set; SetOptionChecks
  // in the view checks exactly one of them.
  out.push_back({ControlKind::RadioButton, kModeAuto, "自動", 606, y + 12, 54, 20, st::Group});
  out.push_back({ControlKind::RadioButton, kModeOne, "1", 662, y + 12, 36, 20});
  out.push_back({ControlKind::RadioButton, kModeTwo, "2", 700, y + 12, 36, 20});
  out.push_back({ControlKind::Static, kOnOkLabel, "保存(OK)時に", 740, y + 14, 100, 17});
  out.push_back({ControlKind::Static, kFormulaLabel, "Pw=A･(D-D0)\nを計算", 740, y + 32, 140, 28});
  // 72 moves below the Pw group box, which ends at y + 64, and below the second check box, which
  // ends at y + 48.
  y += 72;

  // The readings grid, its entry row above it and the buttons beside it.
  groundwater::ReadingsGridBlock readings;
  readings.grid = &MeasurementGrid();
  // This is only a starting height: the view grows the list to fit the window, up to the grid's
  // 100 records.
  readings.listRows = 12;
  readings.buttonWidth = 70;
  readings.addText = "↓ 追加";
  readings.overwriteText = "↓上書き";
  readings.add = kAdd;
  readings.overwrite = kOverwrite;
  readings.del = kDelete;
  readings.graphButton = kGraphButton;
  readings.graphSummary = kGraphSummary;
  readings.formWidth = width;
  y = groundwater::AddReadingsGridBlock(out, readings, y);

  // The comment and the buttons.
  label(out, "コメント", 8, y, 60);
  out.push_back({ControlKind::Edit, kComment, "", 70, y, width - 70, kEditHeight});
  y += kRowStep + 6;
  // OK and Cancel are right-aligned: Cancel spans 812 to 900 and OK 716 to 804, leaving an 8-pixel
  // gap.
  out.push_back({ControlKind::Button, kOk, "OK", width - 184, y, 88, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, kCancel, "ｷｬﾝｾﾙ", width - 88, y, 88, 25});
  return out;
}

const plat::StringTable& Strings() {
  // The program's messages are merged with the framework and grid strings; the %1 in 4014 takes a
  // field label, such as the view's start-date label.
  static const plat::StringTable strings = MergeStrings({&FrameworkStrings(), &ListGridStrings()}, {
      {4002, "%1同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）"},
      {4008, "開始時刻データ（hh.mm）を入力して下さい\n　（経過時間＝0分の時の時刻）"},
      {4009, "小数点形式時刻( hh.mm )が異常です."},
      {4014, "%1 データが不適当です."},
  });
  return strings;
}

}  // namespace vemtra::pzmtr
