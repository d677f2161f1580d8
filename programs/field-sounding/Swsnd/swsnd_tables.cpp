#include "programs/field-sounding/Swsnd/swsnd_tables.h"

#include "framework/app/framework_strings.h"
#include "framework/view/form_builder.h"
#include "programs/field-sounding/shared/measurement_sheet.h"

namespace vemtra::swsnd {

namespace {

using sounding::MeasurementColumn;

// The measurement block, grid columns 1 to 6: element, entry field, grid
// heading and width, the entry's caption, symbol and unit, and the widest
// value of a sounding (a load of 1 kN in N, a depth to 100 m, a
// penetration of a metre in cm, its half turns).
constexpr MeasurementColumn kMeasurementColumns[kColumns] = {
    {"荷重", kLoad, "荷重Wsw", 64, "荷重Wsw", "", "N", "1000"},
    {"半回転数", kHalfTurns, "半回転数", 64, "半回転数Na", "", "", "9999"},
    {"貫入深さ", kDepth, "貫入深さD", 70, "貫入深さD", "", "m", "100.00"},
    {"貫入量", kPenetration, "貫入量L", 66, "貫入量", "L", "cm", "100.0"},
    {"貫入量1m当たりの半回転数", kNsw, "Ｎsw", 64, "Nsw", "", "", "99999"},
    {"記事", kRemark, "記事", 140, "記事", "", ""},
};
static_assert(kMeasurementColumns[kLoadColumn - 1].control == kLoad);
static_assert(kMeasurementColumns[kHalfTurnsColumn - 1].control == kHalfTurns);
static_assert(kMeasurementColumns[kDepthColumn - 1].control == kDepth);
static_assert(kMeasurementColumns[kPenetrationColumn - 1].control == kPenetration);
static_assert(kMeasurementColumns[kNswColumn - 1].control == kNsw);

}  // namespace

// The captions are the form's labels and the grid's headings.
DataSheetTemplateTable& SheetTable() {
  static DataSheetTemplateTable table(SheetLines({
      {
          Open("試験情報"),
          Field("載荷装置の種類", kLoadingDevice, "載荷装置の種類"),
          Field("回転装置の種類", kRotatingDevice, "回転装置の種類"),
          Field("天候", kWeather, "天候"),
      },
      sounding::MeasurementBlockLines(kMeasurementColumns),
      {
          Close("試験情報"),
          Field("コメント", kComment),
          Close("スウェーデン式サウンディング試験データシート情報"),
      },
  }));
  return table;
}

const GridProfile& MeasurementGrid() {
  static const GridProfile profile = [] {
    GridProfile p;
    p.shape = GridShape::RowRecords;
    p.records = kRows;
    p.fields = kColumns;
    // The sheet's reader adds a row per measurement block, however many
    // there are (an export file stops at its own table's rows).
    p.keepExtraRecords = true;
    // The columns are the measurement block's fields.
    p.columns = sounding::MeasurementGridColumns(kMeasurementColumns);
    p.keyKind = KeyKind::Real;
    p.keyField = kDepthColumn;
    p.keyRules = {{kDepthColumn, true, true, 0, 10000}};
    p.keyRangeMessage = 4012;
    p.keyLabel = "貫入深さ";
    p.addButton = kAdd;
    p.overwriteButton = kOverwrite;
    p.deleteButton = kDelete;
    p.firstField = kDepth;
    p.defaultTextFields = {kLoadColumn, kDepthColumn};
    p.syncFields = {kLoad, kHalfTurns, kDepth, kNsw, kRemark};
    p.addToggleField = kDepth;
    // The reader drops a block whose depth is not a number.
    p.usedRecordKey = {{kDepthColumn}, true, {}, 906};
    return p;
  }();
  return profile;
}

const ExportFormat& ExportFileFormat() {
  static const ExportFormat format{{"$$_SWJKRAMO3", "$$_SWCKRAMO3"}, 1351, 11, 0, 0, 70};
  return format;
}

const GraphTitleTable& GraphTitles() {
  static const GraphTitleTable titles = {{"1", "Wswの深さ分布図", "0"}, {"2", "Nswの深さ分布図", "0"}, {"", "", ""}};
  return titles;
}

plat::Layout FormLayout() {
  namespace st = plat::style;
  FormBuilder f;
  f.launcherFields(8, 8);
  int y = 38;
  const DataSheetTemplateTable& table = SheetTable();
  f.labelled(table.captionOf(kLoadingDevice), kLoadingDevice, 8, y, 100, 110, true);
  f.labelled(table.captionOf(kRotatingDevice), kRotatingDevice, 232, y, 100, 110, true);
  f.labelled(table.captionOf(kWeather), kWeather, 456, y, 40, 120, true);
  y += 34;
  const GridProfile& grid = MeasurementGrid();
  const int gw = layout_parts::gridWidth(grid);
  const int below =
      f.gridWithEntries(grid, 8, y, 16, {kRemark}, sounding::MeasurementEntryLabels(kMeasurementColumns));
  // The entry fields of a row: L is worked out, Nsw too while 1013 is on.
  for (auto& spec : f.out)
    if (spec.id == kPenetration) spec.flags |= st::ReadOnly | st::NoTabStop;
  const int sx = 8 + gw + 12;
  int sy = y;
  f.check(kSameLoad, "前行と同じ", sx, sy, 110);
  f.check(kAutoStep, "自動増分", sx, sy + 26, 110);
  f.check(kAutoCalc, "自動計算", sx, sy + 52, 110);
  f.out.push_back({plat::ControlKind::Static, kAutoCalcLabel, "", sx, sy + 81, 110, 17});
  f.button(kAdd, "追加", sx, sy + 110, 72);
  f.button(kOverwrite, "上書き", sx, sy + 140, 72);
  f.button(kDelete, "行削除", sx, sy + 170, 72);
  const int right = sx + 120;
  y = below + 6;
  f.button(kGraphButton, "グラフ情報", 8, y, 100);
  f.edit(kGraphSummary, 114, y + 2, right - 114, st::ReadOnly | st::NoTabStop);
  y += 34;
  f.label("コメント", 8, y, 60);
  f.edit(kComment, 70, y, right - 70);
  y += 34;
  f.button(kOk, "OK", right - 184, y, 88, st::DefaultButton);
  f.button(kCancel, "ｷｬﾝｾﾙ", right - 88, y, 88);
  return f.out;
}

const plat::StringTable& Strings() {
  static const plat::StringTable strings = MergeStrings(
      {&FrameworkStrings(), &ListGridStrings()},
      {
          {4002, "同じ %1データがあります.\n修正なら上書きしてください.\n[いいえ］はデータ追加強行. あとで どれか削除して下さい"},
          {4010, "荷重Ｗsw(kN) の値が異常です. "},
          {906, "保存できません、%1 行目に 貫入深さ の数値がありません.\n貫入深さを入力するか、その行を削除して下さい."},
      });
  return strings;
}

}  // namespace vemtra::swsnd
