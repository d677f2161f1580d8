/*
 * Defines Cnsil's sheet tables, the stage grid's profile, the graph dialog's profile and titles,
 * the form and its strings. kStageRows is the one list of stage fields: StageTable turns it into
 * the "<載荷>" block's templates, StageGridProfile into the grid's columns and FormLayout into the
 * entry fields under the grid's headings. Grid field k, stage field k and kStageRows[k-1]
 * therefore describe the same value. HeaderTable and TrailerTable carry form captions that
 * FormLayout reads back with captionOf. ReadingTable's fields have control 0 because the sheet
 * reader collects their values itself.
 */
#include "programs/lab-mechanical/Cnsil/cnsil_tables.h"

#include <string>
#include <vector>

#include "framework/app/framework_strings.h"
#include "framework/view/grid_layout.h"
#include "framework/view/layout_parts.h"
#include "programs/lab-mechanical/shared/graph_info_profile.h"

namespace vemtra::cnsil {

namespace {

using plat::ControlKind;
namespace st = plat::style;

// The stage block's fields, grid fields 1 to 27 (field 4: the readings):
// the element, the entry field, the column heading and width.
struct StageField {
  // The element name inside "<載荷>".
  const char* element;
  // The entry field's id, also the id of the grid column.
  int control;
  // Used both as the grid column's heading and as the label above the entry field.
  const char* heading;
  // The grid column's width only; FormLayout gives the entry fields their own widths.
  int width;
};
// Order matters: row k is grid field k+1. The fourth row's element "圧密量測定" is also the reading
// block's open tag, which the sheet layout fills with the readings.
const StageField kStageRows[kStageFields] = {
    {"載荷段階", 1040, "段階", 38},
    {"試験日", 1041, "試験日", 72},
    {"室温", 1042, "室温", 38},
    {"圧密量測定", 1043, "圧密量", 48},
    {"圧密圧力", 1044, "P圧", 40},
    {"圧密増分", 1045, "ΔP", 40},
    {"圧密量", 1046, "ΔH", 40},
    {"供試体高さ", 1047, "H", 40},
    {"平均供試体高さ", 1048, "H平均", 45},
    {"圧縮ひずみ", 1049, "Δε", 40},
    {"体積圧縮係数", 1050, "mv", 42},
    {"間隙比", 1051, "e", 40},
    {"体積比", 1052, "f", 40},
    {"平均圧密圧力", 1053, "p", 40},
    {"t90", 1054, "t90", 40},
    {"t50", 1055, "t50", 40},
    {"圧密係数", 1056, "Cv", 40},
    {"透水係数k", 1057, "k", 40},
    {"一次圧密量", 1058, "ΔH1", 38},
    {"一次圧密比", 1059, "r", 38},
    {"補正圧密係数", 1060, "Cv'", 38},
    {"透水係数k_dash", 1061, "k'", 38},
    {"載荷直前読み", 1069, "di", 40},
    {"圧密度0読み", 1070, "d0", 40},
    {"最終読み", 1071, "df", 40},
    {"圧密度90読み", 1072, "d90", 40},
    {"圧密度100読み", 1073, "d100", 40},
};

using layout_parts::label;
using layout_parts::launcherFields;

using layout_parts::edit;


// A captioned frame of edits, one a row, each labelled with its line's
// caption.
int fieldGroup(plat::Layout& out, const std::string& caption, int x, int y, int w, const std::vector<int>& fields) {
  // Caption band 20, 24 a row, 6 below: five fields give 20 + 120 + 6 = 146.
  const int h = 20 + static_cast<int>(fields.size()) * 24 + 6;
  out.push_back({ControlKind::GroupBox, -1, caption, x, y, w, h});
  int row = y + 20;
  for (int id : fields) {
    // With w 219 the label is 123 wide and the edit starts at x + 133, ending 8 inside the frame.
    label(out, HeaderTable().captionOf(id), x + 8, row, w - 96);
    edit(out, id, x + w - 86, row, 78);
    row += 24;
  }
  // The frame's bottom, so the caller can place the next row below it.
  return y + h;
}

}  // namespace

// The header's fields and the results carry their form captions.
DataSheetTemplateTable& HeaderTable() {
  // The three "初期含水比_含水比" blocks repeat the same element names and differ only in their control
  // ids, five per sample. Only the first has captions, because the form labels all rows with the
  // first sample's captions.
  static DataSheetTemplateTable table({
      Open("試験情報"),
      Open("試料情報"),
      Field("土質名称", kSoilName, "土質名称"),
      Field("土粒子の密度", 1003, "密度ρs"),
      Field("液性限界", 1005, "WL"),
      Field("塑性限界", 1006, "WP"),
      Close("試料情報"),
      Open("試験機"),
      Field("試験機No", 1007, "試験機No."),
      Field("圧密リングNo", 1010, "圧密リングNo."),
      Field("圧密リングの質量", 1011, "圧密リングの質量"),
      Field("最低室温", 1012, "最低室温"),
      Field("最高室温", 1013, "最高室温"),
      Close("試験機"),
      Open("供試体"),
      Open("試験前"),
      Field("直径", 1014, "直径 D"),
      Field("断面積", 1015, "断面積 A"),
      Field("高さ", 1000, "高さ H0"),
      Field("供試体_圧密リング質量", 1001, "供試体+リング質量"),
      Field("供試体質量", 1004, "供試体質量 m0"),
      Close("試験前"),
      Open("炉乾燥後"),
      Field("容器No", 1008, "容器No."),
      Field("供試体_容器質量", 1009, "供試体+容器質量"),
      Field("容器質量", 1016, "容器質量"),
      Field("炉乾燥質量", 1017, "炉乾燥質量 ms"),
      Close("炉乾燥後"),
      Field("実質高さ", 1018, "実質高さ Hs"),
      Close("供試体"),
      Open("初期状態"),
      Field("初期状態_含水比", 1019, "含水比 w0"),
      Field("初期状態_間隙比", 1020, "間隙比 e0"),
      Field("初期状態_体積比", 1021, "体積比 f0"),
      Field("初期状態_湿潤密度", 1022, "湿潤密度 ρt"),
      Field("初期状態_飽和度", 1023, "飽和度 Sr0"),
      Close("初期状態"),
      Open("初期含水比"),
      Open("初期含水比_含水比"),
      Field("含水比_容器No", 1024, "容器No."),
      Field("ma", 1025, "ma"),
      Field("mb", 1026, "mb"),
      Field("mc", 1027, "mc"),
      Field("w", 1028, "w"),
      Close("初期含水比_含水比"),
      Open("初期含水比_含水比"),
      Field("含水比_容器No", 1029),
      Field("ma", 1030),
      Field("mb", 1031),
      Field("mc", 1032),
      Field("w", 1033),
      Close("初期含水比_含水比"),
      Open("初期含水比_含水比"),
      Field("含水比_容器No", 1034),
      Field("ma", 1035),
      Field("mb", 1036),
      Field("mc", 1037),
      Field("w", 1038),
      Close("初期含水比_含水比"),
      Field("初期含水比_平均含水比", 1039, "平均値 w"),
      Close("初期含水比"),
  });
  return table;
}

// Built once from kStageRows: the open tag, one field per row in grid order, then the close tag.
DataSheetTemplateTable& StageTable() {
  static DataSheetTemplateTable table = [] {
    std::vector<SheetLine> t = {Open("載荷")};
    for (const StageField& f : kStageRows) t.push_back(Field(f.element, f.control));
    t.push_back(Close("載荷"));
    return DataSheetTemplateTable(t);
  }();
  return table;
}

// One measurement of a stage; the sheet reader keeps these four values as text, four to a reading.
DataSheetTemplateTable& ReadingTable() {
  static DataSheetTemplateTable table({
      Open("圧密量測定"),
      Field("測定年月日", 0),
      Field("測定時刻", 0),
      Field("経過時間", 0),
      Field("変位計の読み", 0),
      Close("圧密量測定"),
  });
  return table;
}

// Opens at "試験結果", where the sheet reader switches to this table, and then closes "試験情報" and the
// root after the comment.
DataSheetTemplateTable& TrailerTable() {
  static DataSheetTemplateTable table({
      Open("試験結果"),
      Field("圧縮指数", kCc, "Cc"),
      Field("圧密降伏応力", kPc, "pc"),
      Close("試験結果"),
      Close("試験情報"),
      Field("コメント", kComment),
      Close("土の段階載荷による圧密試験データシート情報"),
  });
  return table;
}

// One row per stage, 50 rows at the start, with the fields in kStageRows order.
const GridProfile& StageGridProfile() {
  static const GridProfile profile = [] {
    GridProfile p;
    p.shape = GridShape::RowRecords;
    p.records = 50;
    p.fields = kStageFields;
    // The reader adds a row per stage block, however many there are.
    p.keepExtraRecords = true;
    for (int k = 0; k < kStageFields; ++k) {
      // Column kind 0 for the readings field, 2 for the last field, 1 otherwise: with 27 fields, k
      // 3 gives 0 and k 26 gives 2.
      const int kind = k + 1 == kReadingsField ? 0 : k + 1 == kStageFields ? 2 : 1;
      p.columns.push_back({kind, kStageRows[k].control, kStageRows[k].width, kStageRows[k].heading});
    }
    // The stage number, field 1, is the record key, compared as text.
    p.keyKind = KeyKind::Text;
    p.keyField = 1;
    p.keyRules = {{1, true, false, -10}};
    // The stage number's own message: 4010 is the start-time message of
    // the readings dialog in this program.
    p.keyRangeMessage = 4011;
    p.keyLabel = "載荷段階";
    // The record buttons' ids, the same ones FormLayout places.
    p.addButton = 1064;
    p.overwriteButton = 1065;
    p.deleteButton = 1068;
    p.firstField = kStageNo;
    p.dblClickNeedsEditKind = true;
    p.addToggleField = kStageNo;
    p.itemDataField = kReadingsField;
    return p;
  }();
  return profile;
}

GraphInfoDlgProfile GraphProfile() {
  // Dialog 138 matches graphDialog in the program's facts, and the scratch file is the one the
  // program registers.
  GraphInfoDlgProfile p = MechanicalGraphInfoProfile("Cnsil", 138, 1046);
  p.scratchFile = "\\A0000.tmp";
  p.rows = 16;
  return p;
}

// The third value is "1" for the two curves against time and "0" for the others; an all-empty row
// follows.
const GraphTitleTable& GraphTitles() {
  static const GraphTitleTable titles = {
      {"1", "d-√t曲線", "1"},
      {"2", "d-log(t)曲線", "1"},
      {"3", "圧縮曲線", "0"},
      {"4", "Cv,mv,-p関係", "0"},
      {"", "", ""},
  };
  return titles;
}

// Absolute positions, top to bottom: sample row, four field groups, water contents beside the
// results and the comment, two rows of stage entries, record buttons with OK and Cancel, then the
// grid.
plat::Layout FormLayout() {
  plat::Layout out;
  // The launcher's sample number and depths, the sample.
  launcherFields(out, 8, 8, 12, 140, 70);
  const DataSheetTemplateTable& header = HeaderTable();
  label(out, header.captionOf(kSoilName), 430, 8, 56);
  out.push_back({ControlKind::Combo, kSoilName, "", 488, 8, 220, 200});
  label(out, header.captionOf(1003), 8, 36, 56);
  edit(out, 1003, 66, 36, 70);
  label(out, header.captionOf(1005), 148, 36, 24);
  edit(out, 1005, 174, 36, 60);
  label(out, header.captionOf(1006), 246, 36, 24);
  edit(out, 1006, 272, 36, 60);
  out.push_back({ControlKind::Button, kGraphButton, "グラフ情報", 430, 34, 90, 25});
  // The summary ends at 526 + 369 = 895, the form's right limit.
  edit(out, kGraphSummary, 526, 36, 369, st::ReadOnly);

  // Apparatus, specimen, initial state. The form fits the frame's client
  // area on a 1024 x 768 screen (903 x 655): nothing lies right of x 895.
  const int gy = 62, gw = 219;
  // Only the first group's bottom is kept: all four hold five fields and share the height 146, so
  // the water-content frame starts at 62 + 146 + 4 = 212.
  int bottom = fieldGroup(out, "【 試験機 】", 8, gy, gw, {1007, 1010, 1011, 1012, 1013});
  fieldGroup(out, "【供試体試験前】", 8 + (gw + 4), gy, gw, {1014, 1015, 1000, 1001, 1004});
  fieldGroup(out, "【供試体炉乾燥後】", 8 + 2 * (gw + 4), gy, gw, {1008, 1009, 1016, 1017, 1018});
  fieldGroup(out, "【 初期状態 】", 8 + 3 * (gw + 4), gy, gw, {1019, 1020, 1021, 1022, 1023});

  // Initial water contents: three samples and their mean.
  const int wy = bottom + 4;
  // Six rows: the sample-number headings and five value rows.
  out.push_back({ControlKind::GroupBox, -1, "【 初期含水比 】", 8, wy, 400, 20 + 6 * 24 + 6});
  // The rows are labelled with the first sample's captions.
  for (int c = 0; c < 3; ++c) label(out, std::to_string(c + 1), 70 + c * 74, wy + 20, 70);
  for (int r = 0; r < 5; ++r) label(out, header.captionOf(1024 + r), 16, wy + 44 + r * 24, 50);
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 5; ++r) edit(out, 1024 + 5 * c + r, 70 + c * 74, wy + 44 + r * 24, 70);
  label(out, header.captionOf(1039), 296, wy + 20, 70);
  // The mean sits in the last row, at wy + 140, beside the third sample's "w".
  edit(out, 1039, 296, wy + 44 + 4 * 24, 70);

  // Results and the comment.
  out.push_back({ControlKind::GroupBox, -1, "【 試験結果 】", 416, wy, 240, 20 + 2 * 24 + 6});
  label(out, TrailerTable().captionOf(kCc), 424, wy + 20, 40);
  edit(out, kCc, 470, wy + 20, 90);
  label(out, TrailerTable().captionOf(kPc), 424, wy + 44, 40);
  edit(out, kPc, 470, wy + 44, 90);
  label(out, "コメント", 416, wy + 90, 56);
  // The comment ends at 474 + 421 = 895.
  edit(out, kComment, 474, wy + 90, 421);

  // The loading stage being entered: labels above the fields.
  int y = wy + 20 + 6 * 24 + 6 + 4;
  int x = 8;
  // Places a heading with its entry 20 below, then moves x right by the width plus 3; only the
  // readings entry is read-only with the preview style.
  auto cell = [&](int field, int w, int row0) {
    const int id = kStageRows[field - 1].control;
    label(out, kStageRows[field - 1].heading, x, row0, w);
    edit(out, id, x, row0 + 20, w, field == kReadingsField ? st::ReadOnly | st::Preview : 0);
    x += w + 3;
  };
  cell(1, 44, y);
  cell(2, 84, y);
  cell(3, 44, y);
  cell(4, 220, y);
  // After fields 1 to 4, x is 8 + 47 + 87 + 47 + 223 = 412.
  out.push_back({ControlKind::Button, kDataButton, "データ", x, y + 16, 56, 25});
  x += 60;
  for (int f = 5; f <= 9; ++f) cell(f, 52, y);
  y += 43;
  x = 8;
  // Fields 10 to 27, eighteen cells 49 apart: the last ends at 8 + 18 × 49 − 3 = 887.
  for (int f = 10; f <= kStageFields; ++f) cell(f, 46, y);
  y += 44;
  out.push_back({ControlKind::Button, 1064, "追加", 8, y, 70, 25});
  out.push_back({ControlKind::Button, 1065, "上書き", 84, y, 70, 25});
  out.push_back({ControlKind::Button, 1068, "行削除", 160, y, 70, 25});
  out.push_back({ControlKind::CheckBox, kKeepDate, "データ追加時に試験日を残す", 250, y + 2, 220, 21});
  // OK and Cancel at the right of the record buttons' row, above the grid.
  const int buttonsY = y;
  y += 30;

  // The stage grid, down to the foot of the form.
  out.push_back({ControlKind::ListView, 1087, "", 8, y, 887, 144});
  out.push_back({ControlKind::Edit, 1180, "", 8, y, 40, 17, st::Hidden});
  out.push_back({ControlKind::GroupBox, 1181, "", 4, y - 4, 895, 152, st::Hidden});
  // Cancel ends at 807 + 88 = 895, in line with the grid's frame.
  out.push_back({ControlKind::Button, kOk, "OK", 715, buttonsY, 88, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, kCancel, "ｷｬﾝｾﾙ", 807, buttonsY, 88, 25});
  return out;
}

// Adds 4002 for a duplicated entry, 4009 and 4010 about hh.mm times, and 4011, the stage number's
// range message named in StageGridProfile.
const plat::StringTable& Strings() {
  static const plat::StringTable strings = MergeStrings({&FrameworkStrings(), &ListGridStrings()}, {
      {4002, "%1 が同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）"},
      {4009, "小数点形式時刻( hh.mm )が異常です."},
      {4010, "開始時刻データ（hh.mm）を入力して下さい\n　（経過時間＝0分の時の時刻）"},
      {4011, "入力データが不適当です.\n (%1)"},
  });
  return strings;
}

}  // namespace vemtra::cnsil
