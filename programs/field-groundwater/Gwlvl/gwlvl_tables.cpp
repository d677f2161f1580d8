/*
 * Builds Gwlvl's fixed descriptions: the data sheet's three template tables, the readings grid's
 * profile, the word lists, the graph titles, form 101 and the message strings. Each accessor
 * builds a function-local static on its first call and returns it by reference, so every caller
 * shares one instance. MeasurementLines feeds both the reading template table and the grid's
 * columns, which keeps field k of a reading block equal to grid column k. FormLayout lays out the
 * well's fields from HeaderTable's captions, so editing a caption there changes the form.
 */
#include "programs/field-groundwater/Gwlvl/gwlvl_tables.h"

#include <algorithm>

#include "framework/app/framework_strings.h"
#include "framework/view/layout_parts.h"
#include "framework/view/form_builder.h"
#include "programs/field-groundwater/shared/record_form_layout.h"
#include "programs/field-groundwater/shared/record_columns.h"
#include "framework/text/text_helpers.h"
#include "programs/field-groundwater/Gwlvl/gwlvl_rules.h"

namespace vemtra::gwlvl {

DataSheetTemplateTable& HeaderTable() {
  // Only fields given a third argument have a caption. FormLayout turns each of those into a
  // labelled row, and the two without one (soil layer and sealing) get their own combos instead.
  static DataSheetTemplateTable table({
      Open("試験情報"),
      Open("一般情報"),
      Field("観測井の深さ", 1002, "観測井の深さ"),
      Field("観測井立上り", kRiser, "観測井立上り"),
      Field("測定の基準標高", 1004, "測定の基準標高"),
      Open("測定区間"),
      Field("測定区間_上端深度", 1005, "測定区間 上端深度"),
      Field("測定区間_下端深度", 1006, "下端深度"),
      Close("測定区間"),
      Field("観測井の内径", 1007, "観測井の内径"),
      Field("水位測定器の種類", kInstrument, "水位.測定器"),
      Field("測定対象土層", kSoilLayer),
      Field("遮水方法", kSealing),
      Close("一般情報"),
  });
  return table;
}

const std::vector<groundwater::ColumnLine>& MeasurementLines() {
  // The order fixes the column numbers: date 1, time 2, water 3, level 4, note 5. keyOf reads r[1]
  // and r[2], and the view's computed level reads Field(3) and writes column 4.
  static const std::vector<groundwater::ColumnLine> lines = {
      Open("測定"),
      {Field("年月日", kDate, "年月日"), 1, 84},
      {Field("時刻", kTime, "時刻"), 1, 54},
      {Field("水位", kWater, "水位"), 1, 54},
      {Field("地下水位", kLevel, "地下水位"), 1, 64},
      {Field("備考", kNote, "備考"), 2, 120},
      Close("測定"),
  };
  return lines;
}

DataSheetTemplateTable& MeasurementTable() {
  // This table is built from the same lines as the grid columns, so a reading block and a grid row
  // cannot drift apart.
  static DataSheetTemplateTable table = groundwater::RecordTableOf(MeasurementLines());
  return table;
}

DataSheetTemplateTable& TrailerTable() {
  // Of these lines, only the comment has a control. The others are fixed text around the graph
  // section and the closing elements.
  static DataSheetTemplateTable table({
      Literal("<グラフ DTD_version=\"04\">"),
      Close("グラフ"),
      Close("試験情報"),
      Field("コメント", kComment),
      Close("観測井による砂質_礫質地盤の地下水位測定データシート情報"),
  });
  return table;
}

const GraphTitleTable& GraphTitles() {
  static const GraphTitleTable titles = {{"1", "地下水位の経時変化曲線", "0"}, {"", "", ""}};
  return titles;
}

const GridProfile& MeasurementGrid() {
  static const GridProfile profile = [] {
    GridProfile p;
    p.shape = GridShape::RowRecords;
    p.records = kRows;
    p.fields = kColumns;
    p.columns = groundwater::GridColumnsOf(MeasurementLines());
    // Readings are keyed by their date-time; a row whose date and time both
    // do not start like a number has none, and the search for a stored
    // date-time passes over it to the rows below.
    p.keyKind = KeyKind::Computed;
    // Example: date "2020/05/01" and time "9:30" give that day's seconds at 09:30. These keys are
    // whole seconds, so the conversion to double holds them exactly.
    p.keyOf = [](const GridRecordTexts& r) { return static_cast<double>(ReadingKey(r[1], r[2])); };
    // The two parts are joined with OR, so a row with only a numeric time still counts as keyed.
    // Such a row takes the invalid-date key from ReadingKey.
    p.hasKey = [](const GridRecordTexts& r) { return StartsLikeNumber(r[1]) || StartsLikeNumber(r[2]); };
    p.keyParts = {1, 2};  // a typed date names a reading with its time
    p.keySearchPassesNonNumbers = true;
    p.keyLabel = kRecordKeyLabel;
    p.addButton = kAdd;
    p.overwriteButton = kOverwrite;
    p.deleteButton = kDelete;
    p.firstField = kDate;
    p.addToggleField = kDate;
    p.copyOnlyGivenColumn = true;
    p.bindFieldSync = false;  // the view binds the fields (time and water level have their own steps)
    p.keepExtraRecords = true;
    return p;
  }();
  return profile;
}

const ComboLists& WordLists() {
  static const ComboLists lists{kSoilLayer, {{kSealing, "遮水"}}, {{kInstrument, kHistoryFile}}};
  return lists;
}

// ---- form 101 -------------------------------------------------------------------

namespace {

using plat::ControlKind;
namespace st = plat::style;

// This step spaces both the well's field rows and the gap under the comment.
constexpr int kRowStep = 26;
using groundwater::kEditHeight;

using layout_parts::label;

}  // namespace

plat::Layout FormLayout() {
  plat::Layout out;
  const int width = 860;

  // The launcher's sample number and depths.
  layout_parts::launcherFields(out, 8, 8);

  // The well.
  int y = 36;
  // Seven header fields have captions. With fy starting at 56, their rows fall at 56, 82, ... 212,
  // all inside this box, which ends at y 250.
  out.push_back({ControlKind::GroupBox, -1, "", 8, y, 412, 214});
  // The well's fields: the header table's captioned ones, each labelled
  // with its caption (the others sit beside them).
  int fy = y + 20;
  const DataSheetTemplateTable& header = HeaderTable();
  for (int k = 1; k <= header.fieldCount(); ++k) {
    const int id = header.controlOfField(k);
    const std::string caption = header.captionOf(id);
    // The caption is looked up by control id. An empty caption skips the field, leaving no label,
    // control or row step for it.
    if (caption.empty()) continue;
    // Of the captioned fields, only the instrument is a combo. It gets height 160 in place of
    // kEditHeight.
    const ControlKind kind = id == kInstrument ? ControlKind::Combo : ControlKind::Edit;
    label(out, caption, 16, fy, 130);
    out.push_back({kind, id, "", 150, fy, 262, kind == ControlKind::Combo ? 160 : kEditHeight});
    fy += kRowStep;
  }
  out.push_back({ControlKind::GroupBox, -1, "", 428, y, 424, 214});
  label(out, "対象土層", 436, y + 20, 80);
  out.push_back({ControlKind::Combo, kSoilLayer, "", 520, y + 20, 324, 200});
  label(out, "遮水方法", 436, y + 46, 80);
  out.push_back({ControlKind::Combo, kSealing, "", 520, y + 46, 324, 160});
  out.push_back({ControlKind::CheckBox, kMinus, "-を付ける", 436, y + 80, 120, 20});
  out.push_back({ControlKind::CheckBox, kAutoCalc, "自動計算", 436, y + 106, 120, 20});
  label(out, "自動計算用地盤高", 436, y + 134, 120);
  out.push_back({ControlKind::Edit, kGround, "", 560, y + 134, 100, kEditHeight});
  out.push_back({ControlKind::Static, kLevelLabel, "", 436, y + 164, 80, 18});
  out.push_back({ControlKind::Static, kRuleLabel, "", 520, y + 164, 200, 36});
  // The 214-high boxes plus an 8-pixel gap put the readings block at y 258.
  y += 222;

  // The readings grid, its entry row above it and the buttons beside it.
  groundwater::ReadingsGridBlock readings;
  readings.grid = &MeasurementGrid();
  readings.caption = "";  // the entry row has no caption
  readings.listRows = 14;
  readings.buttonWidth = 80;
  readings.addText = " 追加  →";
  readings.overwriteText = " 上書き →";
  readings.add = kAdd;
  readings.overwrite = kOverwrite;
  readings.del = kDelete;
  readings.graphButton = kGraphButton;
  readings.graphSummary = kGraphSummary;
  readings.formWidth = width;
  // The block reports the y below itself, and the comment row starts there.
  y = groundwater::AddReadingsGridBlock(out, readings, y);

  // The comment and the buttons.
  label(out, "コメント", 8, y, 60);
  out.push_back({ControlKind::Edit, kComment, "", 70, y, width - 70, kEditHeight});
  y += kRowStep + 6;
  // Cancel ends flush with the 860 form width at x 772. OK sits at 676, which leaves 8 pixels
  // between the two buttons.
  out.push_back({ControlKind::Button, kOk, "OK", width - 184, y, 88, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, kCancel, "ｷｬﾝｾﾙ", width - 88, y, 88, 25});
  return out;
}

const plat::StringTable& Strings() {
  // The view fills %1 from its messageBox argument: 4010 gets kDateLabel, and 4015 gets the name
  // of the missing ground or riser input.
  static const plat::StringTable strings = MergeStrings({&FrameworkStrings(), &ListGridStrings()}, {
      {4002, "%1同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）"},
      {4010, "入力データが不適当です\n( %1 )"},
      {4015, "データがありません\n( %1 )"},
  });
  return strings;
}

}  // namespace vemtra::gwlvl
