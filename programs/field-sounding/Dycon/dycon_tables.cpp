#include "programs/field-sounding/Dycon/dycon_tables.h"

#include "framework/app/framework_strings.h"
#include "framework/view/form_builder.h"
#include "programs/field-sounding/shared/measurement_sheet.h"

namespace vemtra::dycon {

namespace {

using sounding::MeasurementColumn;

// The measurement block, grid columns 1 to 5: element, entry field, grid
// heading and width, the entry's caption, symbol and unit.
constexpr MeasurementColumn kMeasurementColumns[kColumns] = {
    {"打撃回数", kBlows, "回数", 60, "打撃回数", "N", ""},
    {"貫入長さ", kLength, "貫入長さ", 70, "貫入長さ", "", "㎜"},
    {"貫入量", kPenetration, "貫入量", 70, "貫入量", "", "㎜"},
    {"Nd", kNd, "Nd", 70, "Nd", "", ""},
    {"記事", kRemark, "記事", 160, "記事", "", ""},
};
static_assert(kMeasurementColumns[kBlowsColumn - 1].control == kBlows);
static_assert(kMeasurementColumns[kLengthColumn - 1].control == kLength);
static_assert(kMeasurementColumns[kPenetrationColumn - 1].control == kPenetration);
static_assert(kMeasurementColumns[kNdColumn - 1].control == kNd);

}  // namespace

// The captions are the form's labels and the grid's headings; the graph
// entry has no controls.
DataSheetTemplateTable& SheetTable() {
  static DataSheetTemplateTable table(SheetLines({
      {
        Open("試験情報"),
        Field("試験深さ", kTestDepth, "試験深さ"),
        Field("ロッド長さ", kRodLength, "ロッド長さ"),
        Field("天候", kWeather, "天候"),
      },
      sounding::MeasurementBlockLines(kMeasurementColumns),
      GraphEntryLines(),
      {
        Close("試験情報"),
        Field("コメント", kComment),
        Close("簡易動的コーン貫入試験データシート情報"),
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
    p.keyField = kLengthColumn;
    p.keyRules = {{kLengthColumn, true, true, 0, 1e300}};  // no upper bound
    p.keyRangeMessage = 4012;
    p.keyLabel = "貫入長さ";
    p.addButton = kAdd;
    p.overwriteButton = kOverwrite;
    p.deleteButton = kDelete;
    p.firstField = kBlows;
    p.syncFields = {kBlows, kLength, kPenetration, kNd, kRemark};
    p.addToggleField = kBlows;
    // The reader drops a block whose length is not a number.
    p.usedRecordKey = {{kLengthColumn}, true, {}, 906};
    return p;
  }();
  return profile;
}

const ExportFormat& ExportFileFormat() {
  static const ExportFormat format{{"$$_PDCKRAMO"}, 100, 11, 100, 4, 70};
  return format;
}

const GraphTitleTable& GraphTitles() {
  static const GraphTitleTable titles = {{"1", "深度-Ndグラフ", "0"}, {"", "", ""}};
  return titles;
}

plat::Layout FormLayout() {
  namespace st = plat::style;
  FormBuilder f;
  f.launcherFields(8, 8);
  int y = 38;
  const DataSheetTemplateTable& table = SheetTable();
  f.labelled(table.captionOf(kTestDepth), kTestDepth, 8, y, 64, 70);
  f.label("m", 144, y, 14);
  f.labelled(table.captionOf(kRodLength), kRodLength, 170, y, 70, 70);
  f.label("m", 312, y, 14);
  f.labelled(table.captionOf(kWeather), kWeather, 336, y, 40, 120, true, st::Sorted);
  y += 34;
  const GridProfile& grid = MeasurementGrid();
  const int gw = layout_parts::gridWidth(grid);
  const int below = f.gridWithEntries(grid, 8, y, 16, {}, sounding::MeasurementEntryLabels(kMeasurementColumns));
  // "自動計算" under the penetration and under Nd.
  const int px = 9 + grid.columns[kBlowsColumn - 1].width + grid.columns[kLengthColumn - 1].width;
  f.check(kAutoPenetration, "自動計算", px, below, 80);
  f.check(kAutoNd, "自動計算", px + grid.columns[kPenetrationColumn - 1].width, below + 24, 80);
  const int sx = 8 + gw + 12;
  const int sy = y;
  f.out.push_back({plat::ControlKind::Static, kAutoCalcLabel, "", sx, sy, 110, 34});
  f.button(kAdd, "追加", sx, sy + 44, 72);
  f.button(kOverwrite, "上書き", sx, sy + 74, 72);
  f.button(kDelete, "行削除", sx, sy + 104, 72);
  const int right = sx + 120;
  y = below + 54;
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
          {906, "保存できません、%1 行目に 貫入長さ の数値がありません.\n貫入長さを入力するか、その行を削除して下さい."},
      });
  return strings;
}

}  // namespace vemtra::dycon
