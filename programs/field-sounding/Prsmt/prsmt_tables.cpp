/*
 * Builds the static tables the Prsmt view works from: the sheet template, the line and field
 * places found in it, the stage grid's profile, the two export formats with their mappings, the
 * form layout and the merged strings. Each accessor builds its table once in a function-local
 * static and returns it by reference. Places() finds its lines by tag and name in SheetTable(), so
 * renaming or moving a template line there moves what the reader and writer slice out.
 */
#include "programs/field-sounding/Prsmt/prsmt_tables.h"

#include "framework/app/framework_strings.h"
#include "framework/datasheet/template_places.h"
#include "framework/view/form_builder.h"

namespace vemtra::prsmt {

// Fields 7 to 18 are the stage's (grid cells, readings); their entry
// fields name them in messages. The standpipe readings are indented.
DataSheetTemplateTable& SheetTable() {
  // The order of these lines is the order the writer emits them. The stage block must stay between
  // the open and close of 測定, because Places() cuts the table there into header, stage and
  // trailer.
  static DataSheetTemplateTable table({
      Open("試験情報"),
      Field("測定器名", kDevice),
      Field("試験孔径", kHoleDiameter),
      Field("孔内水位", kWaterLevel),
      Field("地盤名", kSoilName),
      Field("その他", kOther),
      Field("ガードセル初期圧", kGuardCell),
      Open("測定"),
      Field("メーター指示圧力", kPm),
      Open("圧力"),
      Field("補正圧力", kPc),
      Field("測定管載荷圧力", kP),
      Close("圧力"),
      Open("変位"),
      Open("スタンドパイプ読み"),
      {" " + ValueTemplate("秒"), 0, ""},
      {" " + ValueTemplate("Vm"), 0, ""},
      {" " + ValueTemplate("Hm"), 0, ""},
      Close("スタンドパイプ読み"),
      Field("ΔV", kDeltaV),
      Field("ΔH", kDeltaH),
      Field("V", kVolume),
      Field("H", kDisplacement),
      Field("r", kRadius),
      Field("Δr", kDeltaR),
      Close("変位"),
      Close("測定"),
      Field("備考", kRemarks),
      Close("試験情報"),
      Field("コメント", kComment),
      Close("孔内載荷試験データシート情報"),
  });
  return table;
}

const SheetPlaces& Places() {
  static const SheetPlaces places = [] {
    const DataSheetTemplateTable& t = SheetTable();
    SheetPlaces p;
    p.stageOpen = TemplateIndex(t, OpenTag("測定"));
    // Everything before the stage's open line is written once, as the header.
    p.headerLast = p.stageOpen - 1;
    // The writer emits stageOpen through this line, then readingOpen through readingClose once per
    // reading, then derivedFirst through stageClose. These bounds must meet with no gap or
    // overlap.
    p.stageValuesLast = TemplateIndex(t, OpenTag("変位"));
    p.readingOpen = TemplateIndex(t, OpenTag("スタンドパイプ読み"));
    p.readingClose = TemplateIndex(t, CloseTag("スタンドパイプ読み"));
    p.vmLine = TemplateNamed(t, "Vm");
    p.hmLine = TemplateNamed(t, "Hm");
    p.derivedFirst = TemplateNamed(t, "ΔV");
    p.stageClose = TemplateIndex(t, CloseTag("測定"));
    // The trailer runs from here to the table's last line.
    p.trailerFirst = p.stageClose + 1;
    p.pmField = FieldNamed(t, "メーター指示圧力");
    p.pField = FieldNamed(t, "測定管載荷圧力");
    p.secondsField = FieldNamed(t, "秒");
    p.vmField = FieldNamed(t, "Vm");
    p.hmField = FieldNamed(t, "Hm");
    p.deltaVField = FieldNamed(t, "ΔV");
    p.remarksField = FieldNamed(t, "備考");
    p.commentField = FieldNamed(t, "コメント");
    return p;
  }();
  return places;
}

const GridProfile& StageGrid() {
  static const GridProfile profile = [] {
    GridProfile p;
    p.shape = GridShape::RowRecords;
    p.records = kRows;
    p.fields = kColumns;
    // Column 2's edit kind follows the P calculation (the view sets it).
    p.columns = {
        {1, kPm, 48, "Pm"},    {1, kPc, 50, "Pc"},    {1, kP, 60, "P"},      {1, 1009, 48, "15"},
        {1, 1010, 48, "30"},   {1, 1011, 48, "60"},   {1, 1012, 48, "120"},  {1, 1013, 48, "180"},
        {1, kDeltaV, 48, "ΔV"}, {1, kDeltaH, 48, "ΔH"}, {1, kVolume, 48, "V"}, {1, kDisplacement, 48, "H"},
        {1, kRadius, 60, "r"}, {2, kDeltaR, 54, "Δr"}, {0, kReading0, 10, "0"},
    };
    p.keyKind = KeyKind::Real;
    p.keyField = kPmColumn;
    // Pm is the real-valued key, compared with this tolerance when a duplicate is looked for
    // (question 4002).
    p.keyTolerance = 0.000001;
    p.keyRules = {{kPmColumn, true, true, -1000, 90000}};
    p.keyRangeMessage = 4012;
    p.keyLabel = kPmLabel;
    p.duplicateQuestion = 4002;
    p.addButton = kAdd;
    p.overwriteButton = kOverwrite;
    p.deleteButton = kDelete;
    p.firstField = kPm;
    p.addToggleField = kPm;
    // The Pm proposed when an empty Pm cell is edited in place.
    p.defaultTextFields = {kPmColumn};
    // A sheet of more stages than rows loads whole; adds stop at 120.
    p.keepExtraRecords = true;
    // The reader drops a stage whose Pm is not a number.
    p.usedRecordKey = {{kPmColumn}, true, {}, 906};
    return p;
  }();
  return profile;
}

const ExportFormat& ExportFileFormat() {
  // The order of the two markers fixes the index ExportMappingOf uses: 0 for the first, 1 for the
  // second.
  static const ExportFormat format{{"$$_LLKRAMO3", "$$_PRKRAMO3"}, kRows, 12, 0, 0, 70};
  return format;
}

const ExportMapping& ExportMappingOf(int marker) {
  // Grid columns 4 to 14: 15, 30, 60, 120, 180 s, ΔV, ΔH, V, H, r, Δr.
  static const ExportMapping mappings[2] = {
      {15, {{kWaterLevel, 15}, {kSoilName, 12}, {kStandpipeLevel, 4}}, "11", "初期スタンドパイプ水位 ", 4, 11,
       {3, 4, 5, 6, 0, 0, 7, 0, 8, 12, 0}},
      {4, {{kWaterLevel, 4}, {kSoilName, 12}, {kGuardCell, 18}}, "2", "", 0, 8, {2, 3, 4, 5, 0, 9, 0, 4, 0, 0, 0}},
  };
  // Any marker other than 1, an unexpected one included, selects the first mapping.
  return mappings[marker == 1 ? 1 : 0];
}

plat::Layout FormLayout() {
  namespace st = plat::style;
  using plat::ControlKind;
  FormBuilder f;
  const GridProfile& grid = StageGrid();
  // The grid's width sets both the width of the information group and the x of the calculation
  // groups, so the form's right edge follows the grid.
  const int gridWidth = layout_parts::gridWidth(grid);
  f.launcherFields(8, 8);

  // Test information.
  int y = 36;
  // The height 22 plus three row steps holds the three rows of labelled fields below. y then moves
  // by the same amount plus a 10-unit gap.
  f.group("", 8, y, gridWidth + 8, 22 + 3 * FormBuilder::kRowStep);
  int fy = y + 20;
  f.labelled("測定器名", kDevice, 16, fy, 84, 330, true);
  f.labelled("試験孔径 (mm)", kHoleDiameter, 446, fy, 144, 90);
  fy += FormBuilder::kRowStep;
  f.labelled("孔内水位 (m)", kWaterLevel, 16, fy, 84, 90);
  f.labelled("地盤名", kSoilName, 206, fy, 50, 174, true);
  f.labelled("ガードセル初期圧", kGuardCell, 446, fy, 144, 90);
  fy += FormBuilder::kRowStep;
  f.labelled("その他", kOther, 16, fy, 84, 330);
  f.labelled("初期スタンドパイプ水位", kStandpipeLevel, 446, fy, 144, 90, false, st::ReadOnly | st::NoTabStop);
  y += 22 + 3 * FormBuilder::kRowStep + 10;

  // The stage grid with its entry row, the buttons under it.
  f.label("圧力 kN/㎡", 12, y, 120);
  f.label("変位 cm", 200, y, 120);
  y += 20;
  const int gridTop = y;
  // gridWithEntries returns the y below the grid and its entry row; the check box and the buttons
  // are placed from there.
  y = f.gridWithEntries(grid, 12, y, 14, {});
  // "自動増分" (the next Pm proposed) right under Pm's field, the buttons
  // after it.
  f.check(kAutoIncrement, "自動増分", 12, y + 2, 84);
  f.button(kAdd, "追加", 104, y, 64);
  f.button(kOverwrite, "上書き", 174, y, 64);
  f.button(kDelete, "行削除", 244, y, 64);
  // The 0-s reading has a narrow column; its entry field sits here.
  for (auto& c : f.out)
    if (c.id == kReading0) c.x = 400, c.y = y + 2, c.w = 60;
  f.label("0秒の読み", 334, y + 2, 64);
  y += 34;

  // The calculation choices beside the grid.
  const int cx = 12 + gridWidth + 16;
  int cy = gridTop;
  f.group("P計算", cx, cy, 120, 92);
  // The st::Group style on the first radio of each set starts a new group, so the pressure and
  // creep choices are made independently.
  f.out.push_back({ControlKind::RadioButton, kPFromPcRadio, "P=Pm-Pc", cx + 10, cy + 20, 100, 20, st::Group});
  f.out.push_back({ControlKind::RadioButton, kPcFromPRadio, "Pc=Pm-P", cx + 10, cy + 42, 100, 20});
  f.out.push_back({ControlKind::RadioButton, kNoPressureRadio, "しない", cx + 10, cy + 64, 100, 20});
  cy += 104;
  f.group("ΔHΔV計算", cx, cy, 120, 92);
  f.out.push_back({ControlKind::RadioButton, kCreep60Radio, "60″", cx + 10, cy + 20, 100, 20, st::Group});
  f.out.push_back({ControlKind::RadioButton, kCreep120Radio, "120″", cx + 10, cy + 42, 100, 20});
  f.out.push_back({ControlKind::RadioButton, kNoCreepRadio, "しない", cx + 10, cy + 64, 100, 20});

  // Remarks, comment, OK and Cancel.
  const int right = cx + 120;
  // right is the right edge of the calculation groups. The remarks and comment fields run from x
  // 72 up to it.
  f.labelled("備考", kRemarks, 12, y, 60, right - 72);
  y += FormBuilder::kRowStep;
  f.labelled("コメント", kComment, 12, y, 60, right - 72);
  y += FormBuilder::kRowStep + 6;
  // OK and Cancel are 88 wide and right-aligned with an 8-unit gap: Cancel at right-88, OK at
  // right-184.
  f.button(kOk, "OK", right - 184, y, 88, st::DefaultButton);
  f.button(kCancel, "ｷｬﾝｾﾙ", right - 88, y, 88);
  return f.out;
}

const plat::StringTable& Strings() {
  // Adds the program's messages 4002, 906 and 908 to the framework and grid strings. StageGrid
  // refers to the first two, and the view's reading check uses 908.
  static const plat::StringTable strings = MergeStrings(
      {&FrameworkStrings(), &ListGridStrings()},
      {
          {4002, "%1 が同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. "
                 "あとで どれか削除して下さい）"},
          {906, "保存できません、%1 行目に 圧力Pm の数値がありません.\n圧力Pm を入力するか、その行を削除して下さい."},
          {908, "保存できません、%1 行目に書き込めない読みがあります.\n0秒の読みは 圧力Pm 0 の行だけに数値で入力し、"
                "その行の 15～180秒の読みは消して下さい."},
      });
  return strings;
}

}  // namespace vemtra::prsmt
