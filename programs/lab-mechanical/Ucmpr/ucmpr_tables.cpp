/*
 * Defines the three template tables of the unconfined compression data sheet and derives from them
 * how specimen-table fields map to specimen-grid columns. The step block is located by its opening
 * line, so the mapping holds wherever the block stands in the specimen table.
 * SpecimenGridProfile() builds the grid columns from that mapping, FormLayout() places the form's
 * controls, and Strings() merges the program's messages with the framework's. Tables, the profile
 * and the derived indices are function-local statics built on first use. StepSpan() and
 * FirstStepTableField() cache their results, so SpecimenTable() must be complete before either is
 * first called.
 */
#include "programs/lab-mechanical/Ucmpr/ucmpr_tables.h"

#include <string>
#include <vector>

#include "framework/app/framework_strings.h"
#include "framework/datasheet/template_places.h"
#include "framework/view/grid_layout.h"
#include "framework/view/layout_parts.h"

namespace vemtra::ucmpr {

namespace {

using plat::ControlKind;
namespace st = plat::style;

using layout_parts::label;

using layout_parts::edit;


// A label above an edit.
void cell(plat::Layout& out, const std::string& text, int id, int x, int y, int w, unsigned flags = 0) {
  // The edit goes 20 below its label, so each cell takes about 41 px of height.
  label(out, text, x, y, w);
  edit(out, id, x, y + 20, w, flags);
}

}  // namespace

TemplateSpan StepSpan() {
  // The block is looked up once by its "軸圧縮過程" lines and cached.
  static const TemplateSpan span = BlockSpan(SpecimenTable(), "軸圧縮過程");
  return span;
}

int FirstStepTableField() {
  // The field is the one on the template line just after the block's opening line, i.e. 圧縮量 (ΔH).
  static const int field = SpecimenTable().fieldIndex(StepSpan().first + 1);
  return field;
}

int GridFieldOfTableField(int k) {
  const int first = FirstStepTableField();
  // Fields before the step block keep their number; the header states the first step field is 34,
  // so fields 1–33 map to grid fields 1–33.
  if (k >= 1 && k < first) return k;
  // The five step values collapse into the single readings column, so each later field moves down
  // by four: table field 39 maps to grid field 35, and 43 to 39. The step values themselves and
  // anything out of range give 0.
  if (k >= first + kStepValues && k <= first + kStepValues + 4) return k - kStepValues + 1;
  return 0;
}

// Only 試料情報 is closed here; 試験情報 stays open until TailTable() closes it after the graph entry.
DataSheetTemplateTable& HeadTable() {
  static DataSheetTemplateTable table({
      Open("試験情報"),
      Open("試料情報"),
      Field("土質名称", kSoilName),
      Field("液性限界", 1003),
      Field("塑性限界", 1005),
      Close("試料情報"),
  });
  return table;
}

// The third argument is the grid column caption, which SpecimenGridProfile() looks up by control
// id.
DataSheetTemplateTable& SpecimenTable() {
  // The values of the compression steps are the step readings', not a
  // control's.
  static DataSheetTemplateTable table({
      Open("供試体"),
      Field("供試体No", 1006, "No"),
      Open("試験条件"),
      Field("ひずみ速度", 1007, "速度"),
      Field("荷重計No", 1010, "荷No"),
      Field("荷重計容量", 1011, "容量"),
      Field("較正係数", 1012, "較正"),
      Close("試験条件"),
      Open("初期状態"),
      Field("試料の状態", 1046, "状態"),
      Field("直径", 1014, "直径"),
      Field("直径", 1015, "2"),
      Field("直径", 1000, "3"),
      Field("高さ", 1001, "高さ"),
      Field("高さ", 1004, "2"),
      Field("高さ", 1008, "3"),
      Field("平均直径", 1009, "D0"),
      Field("平均高さ", 1016, "H0"),
      Field("断面積", 1017, "A0"),
      Field("質量", 1018, "m"),
      Open("含水比"),
      Field("容器No", 1019, "容器"),
      Field("ma", 1020, "ma"),
      Field("mb", 1021, "mb"),
      Field("mc", 1022, "mc"),
      Field("含水比w", 1023, "w"),
      Close("含水比"),
      Open("含水比"),
      Field("容器No", 1024, "容器"),
      Field("ma", 1025, "ma"),
      Field("mb", 1026, "mb"),
      Field("mc", 1027, "mc"),
      Field("含水比w", 1028, "w"),
      Close("含水比"),
      Open("含水比"),
      Field("容器No", 1029, "容器"),
      Field("ma", 1030, "ma"),
      Field("mb", 1031, "mb"),
      Field("mc", 1032, "mc"),
      Field("含水比w", 1033, "w"),
      Close("含水比"),
      Field("含水比平均値", 1034, "w平均値"),
      Field("湿潤密度", 1035, "ρt"),
      Close("初期状態"),
      Open("軸圧縮過程"),
      Field("圧縮量", 0),
      Field("圧縮ひずみ", 0),
      Field("荷重計の読み", 0),
      Field("圧縮力", 0),
      Field("圧縮応力", 0),
      Close("軸圧縮過程"),
      Open("試験結果"),
      Field("一軸圧縮強さ", 1037, "qu"),
      Field("破壊ひずみ", 1038, "εf"),
      Field("変形係数", 1039, "E50"),
      Field("鋭敏比", 1040, "St"),
      Close("試験結果"),
      Field("供試体スケッチ", 1041, "スケッチ"),
      Close("供試体"),
  });
  return table;
}

DataSheetTemplateTable& TailTable() {
  // ReadSheet sends fields up to GraphEntry::kFieldCount to the graph entry and any later one to
  // the comment control, so the graph lines must come first.
  static DataSheetTemplateTable table(SheetLines({
      GraphEntryLines(),
      {
        Close("試験情報"),
        Field("コメント", kComment),
        Close("土の一軸圧縮試験データシート情報"),
      },
  }));
  return table;
}

const GridProfile& SpecimenGridProfile() {
  static const GridProfile profile = [] {
    GridProfile p;
    p.shape = GridShape::RowRecords;
    p.records = kSpecimenRows;
    p.fields = kSpecimenFields;
    // The reader adds a row per specimen block, however many there are.
    p.keepExtraRecords = true;
    // The columns are the specimen table's fields with their captions, the
    // readings text in place of the step values.
    const int widths[kSpecimenFields] = {40, 40, 38, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40,
                                         40, 40, 40, 38, 40, 40, 40, 40, 38, 40, 40, 40, 40,
                                         38, 40, 40, 40, 40, 40, 40, 46, 40, 40, 40, 40, 70};
    // Every one of the 39 columns gets a slot. The loop fills all of them except 34, the step
    // values' place, which is set just below.
    p.columns.resize(kSpecimenFields);
    // Column 34 is bound to kReadings and shows the readings text instead of the five step values.
    p.columns[kReadingsField - 1] = {0, kReadings, widths[kReadingsField - 1], "軸圧縮"};
    const DataSheetTemplateTable& table = SpecimenTable();
    for (int k = 1; k <= table.fieldCount(); ++k) {
      const int f = GridFieldOfTableField(k);
      if (f < 1) continue;
      const int id = table.controlOfField(k);
      // The last column (39, the sketch) gets kind 2, all others kind 1; the header gives it width
      // 70.
      p.columns[f - 1] = {f == kSpecimenFields ? 2 : 1, id, widths[f - 1], table.captionOf(id)};
    }
    p.keyKind = KeyKind::Text;
    p.keyField = 1;
    p.keyRules = {{1, true, false, -10}};
    // String 4010 reports a rejected specimen number, with %1 filled in.
    p.keyRangeMessage = 4010;
    p.keyLabel = "供試体No.";
    p.addButton = kAdd;
    p.overwriteButton = kOverwrite;
    p.deleteButton = kDelete;
    p.movePrevButton = kMoveUp;
    p.moveNextButton = kMoveDown;
    p.firstField = kSpecimenNo;
    // The view stores each row's full readings text as item data, and BuildSheet reads it back
    // with ItemData(r - 1) to write the step blocks.
    p.itemDataField = kReadingsField;
    // The readings column only shows the readings: a double-click does not
    // open it (they are edited in the axial-compression dialog).
    p.dblClickNeedsEditKind = true;
    return p;
  }();
  return profile;
}

GraphOneDlgProfile GraphDialogProfile() {
  GraphOneDlgProfile p;
  // These are the control ids inside dialog 138, the graph dialog named in the program facts.
  p.resourceId = 138;
  p.caption = GraphOneDlgProfile::CaptionOf("Ucmpr");
  p.graphNoId = 1002;
  p.repetitionNoId = 1003;
  p.imageFileId = 1005;
  p.titleId = 1006;
  p.orientationId = 1046;
  p.titleListId = 1087;
  p.tifId = 1062;
  p.jpgId = 1063;
  return p;
}

const GraphTitleTable& GraphTitles() {
  static const GraphTitleTable titles = {{"1", "応力-ひずみ曲線", "0"}};
  return titles;
}

plat::Layout FormLayout() {
  plat::Layout out;
  layout_parts::launcherFields(out, 8, 8, 10, 130, 60);
  label(out, "土質名称", 396, 8, 56);
  out.push_back({ControlKind::Combo, kSoilName, "", 454, 8, 200, 200});
  label(out, "液性限界WL", 8, 36, 80);
  edit(out, 1003, 90, 36, 60);
  label(out, "塑性限界WP", 164, 36, 80);
  edit(out, 1005, 246, 36, 60);
  edit(out, 1002, 320, 36, 10, st::Hidden | st::Disabled);
  edit(out, 1013, 334, 36, 10, st::Hidden | st::Disabled);

  // The specimen grid, all its rows above its horizontal scroll bar.
  const int gridHeight = layout_parts::rowGridHeight(SpecimenGridProfile(), 856, kSpecimenRows);
  out.push_back({ControlKind::GroupBox, -1, "供試体", 4, 62, 864, gridHeight + 24});
  out.push_back({ControlKind::ListView, kList, "", 8, 80, 856, gridHeight});
  out.push_back({ControlKind::Edit, kEditor, "", 8, 80, 40, 17, st::Hidden});
  out.push_back({ControlKind::GroupBox, kFrame, "", 6, 78, 860, gridHeight + 4, st::Hidden});

  // The entry fields of one specimen.
  int y = 80 + gridHeight + 12;
  cell(out, "供試体No", kSpecimenNo, 8, y, 60);
  out.push_back({ControlKind::Static, -1, "【試験条件】", 80, y + 3, 90, 17});
  cell(out, "ひずみ速度", 1007, 170, y, 70);
  cell(out, "荷重計No", 1010, 246, y, 70);
  cell(out, "荷重計容量", 1011, 322, y, 70);
  cell(out, "較正係数K", 1012, 398, y, 70);
  out.push_back({ControlKind::Button, kAdd, "追加", 520, y + 16, 64, 25});
  out.push_back({ControlKind::Button, kOverwrite, "上書き", 588, y + 16, 64, 25});
  out.push_back({ControlKind::Button, kDelete, "行削除", 656, y + 16, 64, 25});
  out.push_back({ControlKind::Button, kMoveUp, "↑", 728, y + 16, 30, 25});
  out.push_back({ControlKind::Button, kMoveDown, "↓", 762, y + 16, 30, 25});

  y += 48;
  out.push_back({ControlKind::Static, -1, "【初期状態】", 8, y + 3, 90, 17});
  label(out, "試料の状態", 8, y + 22, 80);
  out.push_back({ControlKind::Combo, 1046, "", 8, y + 42, 90, 120});
  int x = 106;
  for (const auto& [text, id] : std::vector<std::pair<std::string, int>>{
           {"直径", 1014}, {"", 1015}, {"", 1000}, {"高さ", 1001}, {"", 1004}, {"", 1008},
           {"D0", 1009}, {"A0", 1017}, {"H0", 1016}, {"質量m", 1018}, {"湿潤密度ρt", 1035}}) {
    // Cells are 64 apart starting at x = 106. The unlabeled second and third diameter and height
    // edits sit beside the first, and ρt is widened to 76.
    cell(out, text, id, x, y + 22, id == 1035 ? 76 : 60);
    x += 64;
  }
  y += 70;
  label(out, "含水比", 8, y + 20, 50);
  const char* parts[] = {"容器No", "ma", "mb", "mc", "w"};
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 5; ++r) cell(out, c == 0 ? parts[r] : "", 1019 + 5 * c + r, 60 + (c * 5 + r) * 50, y, 46);
  // The average sits just past the fifteen cells, at x = 60 + 750 + 4 = 814.
  cell(out, "平均値 w", 1034, 60 + 15 * 50 + 4, y, 56);

  y += 50;
  out.push_back({ControlKind::Static, -1, "【 軸圧縮過程 】", 8, y + 3, 110, 17});
  out.push_back({ControlKind::Button, kDataButton, "データ", 120, y, 64, 25});
  edit(out, kReadings, 190, y + 2, 330, st::ReadOnly | st::Preview);
  out.push_back({ControlKind::Static, -1, "【 試験結果 】", 530, y + 3, 100, 17});
  y += 28;
  cell(out, "qu", 1037, 530, y, 60);
  cell(out, "ε f", 1038, 594, y, 60);
  cell(out, "E50", 1039, 658, y, 60);
  cell(out, "St", 1040, 722, y, 60);
  label(out, "【供試体スケッチ】", 8, y + 20, 120);
  edit(out, kSketchProposal, 130, y + 20, 90, st::ReadOnly);
  out.push_back({ControlKind::Button, kSketchDown, "↓", 224, y + 18, 28, 25});
  edit(out, kSketch, 256, y + 20, 110);

  y += 52;
  out.push_back({ControlKind::Button, kGraphButton, "グラフ情報", 8, y, 90, 25});
  edit(out, kGraphSummary, 104, y + 2, 260, st::ReadOnly);
  y += 32;
  label(out, "コメント", 8, y, 60);
  edit(out, kComment, 70, y, 560);
  out.push_back({ControlKind::Button, kOk, "OK", 680, y - 2, 88, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, kCancel, "ｷｬﾝｾﾙ", 772, y - 2, 88, 25});
  return out;
}

const plat::StringTable& Strings() {
  // 4012 is used by the axial-compression grid's key check, 4010 by the specimen grid and 4011 by
  // the specimen-number kill-focus handler.
  static const plat::StringTable strings = MergeStrings({&FrameworkStrings(), &ListGridStrings()}, {
      {132, "%1データが変更されましたが、追加や上書きしますか？"},
      {4002, "%1 が同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）"},
      {4010, "入力データが不適当です.\n (%1)"},
      {4011, "入力データが不適当です"},
      {4012, "数値が異常です"},
  });
  return strings;
}

}  // namespace vemtra::ucmpr
