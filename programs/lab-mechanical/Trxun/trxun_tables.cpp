/*
 * Defines Trxun's fixed tables: the 36 grid columns with their headings, control ids and widths,
 * the grid profile built from them, the header, specimen and trailer template tables of the sheet,
 * the graph titles and the program's strings. Each getter builds its object once, in a
 * function-local static, on its first call and returns that same object afterwards. The specimen
 * table ties sheet fields to grid columns. StageBlock and FirstStageTableField locate its
 * twelve-field stage block so that the reader and the writer can handle stages apart from the
 * other fields.
 */
#include "programs/lab-mechanical/Trxun/trxun_tables.h"

#include <vector>

#include "framework/app/framework_strings.h"

namespace vemtra::trxun {

namespace {

// One grid column: its heading, the form control whose text the column takes, and its width.
struct Column {
  const char* heading;
  int control;
  int width;
};

// The specimen grid's columns, field 1 to 36.
const Column kColumns[kSpecimenFields] = {
    {"No.", 1009, 40},        {"σr", 1022, 40},   {"Ua", 1023, 40},   {"σrnet", 1024, 40},
    {"進入圧", 1025, 40},     {"体積", 1014, 50},  {"フｨﾙﾀｰ", 1015, 50}, {"ひずみ", 1028, 40},
    {"D0", 1029, 40},         {"H0", 1030, 40},    {"V0", 1031, 40},   {"m0", 1032, 40},
    {"w0", 1033, 40},         {"e0", 1034, 40},    {"Sr0", 1035, 40},  {"S0", 1036, 40},
    {"ΔVwc", 1037, 40},       {"Vc", 1038, 40},    {"Hc", 1039, 40},   {"Ac", 1040, 40},
    {"Wc", 1041, 40},         {"ec", 1042, 40},    {"Src", 1043, 40},  {"m", 1044, 40},
    {"上", 1045, 40},         {"中", 1046, 40},    {"下", 1047, 40},   {"w", 1048, 40},
    {"ms", 1049, 40},         {"圧密過程", 1050, 50}, {"(σa-σr)max", 1051, 40}, {"εaf", 1064, 40},
    {"εvf", 1065, 40},        {"Sr", 1066, 40},    {"uwf", 1067, 40},  {"スケッチ", 1052, 65},
};

// Copies the columns into the profile in field order, then sets the key field, the button ids and
// the clearing rules.
GridProfile makeSpecimenProfile() {
  GridProfile p;
  p.shape = GridShape::RowRecords;
  p.records = kSpecimenRows;
  p.fields = kSpecimenFields;
  // The reader adds a row per specimen block, however many there are.
  p.keepExtraRecords = true;
  for (int k = 1; k <= kSpecimenFields; ++k) {
    const Column& c = kColumns[k - 1];
    // Column 30 (the stage text) gets kind 0, column 36 (the sketch) gets kind 2, and every other
    // column gets kind 1.
    const int editKind = k == kStageField ? 0 : k == kSpecimenFields ? 2 : 1;
    p.columns.push_back({editKind, c.control, c.width, c.heading});
  }
  p.keyKind = KeyKind::Text;
  p.keyField = 1;
  p.keyRules = {{1, true, false, -10}};
  p.keyRangeMessage = 4010;
  p.keyLabel = "供試体No.";
  p.addButton = kAdd;
  p.overwriteButton = kOverwrite;
  p.deleteButton = kDelete;
  p.movePrevButton = kMoveUp;
  p.moveNextButton = kMoveDown;
  p.firstField = kSpecimenNo;
  p.dblClickNeedsEditKind = true;
  // Field 30 is tied to string 134, which tells the user to edit in the edit box and not in the
  // list.
  p.messageField = kStageField;
  p.messageFieldNumber = 134;
  // Volume method and filter keep their values when the fields are cleared; the sketch proposal,
  // which is not a grid column, is cleared with them and emptied on copy.
  p.keepOnClear = {kVolumeMethod, kFilter};
  p.alsoClear = {kSketchProposal};
  p.alsoEmptyOnCopy = {kSketchProposal};
  // The specimen number has its own kill-focus handler (the view's).
  for (const Column& c : kColumns)
    if (c.control != kSpecimenNo) p.syncFields.push_back(c.control);
  return p;
}

}  // namespace

const GridProfile& SpecimenGridProfile() {
  // Built on the first call; every later call returns the same profile.
  static const GridProfile profile = makeSpecimenProfile();
  return profile;
}

DataSheetTemplateTable& HeaderTable() {
  // Every Field names the form control that its value is read from and written to.
  static DataSheetTemplateTable table({
      Open("試験情報"),
      Field("排水条件", 1010),
      Open("試料情報"),
      Field("試料の状態", 1011),
      Field("供試体の作製方法", 1012),
      Field("土質名称", 1013),
      Field("土粒子の密度", 1004),
      Field("液性限界", 1005),
      Field("塑性限界", 1006),
      Field("最大乾燥密度", 1007),
      Field("最小乾燥密度", 1008),
      Close("試料情報"),
  });
  return table;
}

DataSheetTemplateTable& SpecimenTable() {
  // Field k names its grid column; the stage fields all name the stage
  // text's column.
  static DataSheetTemplateTable table({
      Open("供試体"),
      Field("供試体No", 1),
      Open("試験条件"),
      Field("試験条件_セル圧", 2),
      Field("試験条件_間隙空気圧", 3),
      Field("試験条件_基底応力", 4),
      Field("セラミックディスクの空気侵入圧", 5),
      Field("体積変化の測定方法", 6),
      Field("上部フィルターの種類", 7),
      Field("ひずみ速度", 8),
      Close("試験条件"),
      Open("試験前"),
      Field("試験前_直径", 9),
      Field("試験前_高さ", 10),
      Field("試験前_体積", 11),
      Field("試験前_質量", 12),
      Field("試験前_含水比", 13),
      Field("試験前_間隙比", 14),
      Field("試験前_飽和度", 15),
      Field("試験前_初期サクション", 16),
      Close("試験前"),
      Open("圧密後"),
      Field("圧密後_排水量", 17),
      Field("圧密後_体積", 18),
      Field("圧密後_高さ", 19),
      Field("圧密後_断面積", 20),
      Field("圧密後_含水比", 21),
      Field("圧密後_間隙比", 22),
      Field("圧密後_飽和度", 23),
      Close("圧密後"),
      Open("炉乾燥"),
      Field("炉乾燥_湿潤質量", 24),
      Field("炉乾燥_含水比_上", 25),
      Field("炉乾燥_含水比_中", 26),
      Field("炉乾燥_含水比_下", 27),
      Field("炉乾燥_平均含水比", 28),
      Field("炉乾燥_炉乾燥質量", 29),
      Close("炉乾燥"),
      Open("圧密過程"),
      Field("圧密過程_載荷段階数", kStageField),
      Field("圧密過程_セル圧", kStageField),
      Field("圧密過程_間隙空気圧", kStageField),
      Field("圧密過程_基底応力", kStageField),
      Field("圧密過程_体積変化量", kStageField),
      Field("圧密過程_体積", kStageField),
      Field("圧密過程_軸変位量", kStageField),
      Field("圧密過程_高さ", kStageField),
      Field("圧密過程_排水量", kStageField),
      Field("圧密過程_含水比", kStageField),
      Field("圧密過程_間隙比", kStageField),
      Field("圧密過程_飽和度", kStageField),
      Close("圧密過程"),
      Open("主応力差最大時"),
      Field("圧縮強さ", 31),
      Field("軸ひずみ", 32),
      Field("体積ひずみ", 33),
      Field("サクション", 34),
      Field("間隙水圧", 35),
      Close("主応力差最大時"),
      Field("供試体スケッチ", 36),
      Close("供試体"),
  });
  return table;
}

TemplateSpan StageBlock() {
  // Found once by the block's name; calling SpecimenTable() here makes sure that table is built
  // first.
  static const TemplateSpan span = BlockSpan(SpecimenTable(), "圧密過程");
  return span;
}

int FirstStageTableField() {
  // The field index of the template just after the block's opening line, the 載荷段階数 field; the
  // reader subtracts it to get stage indices 0 to 11.
  static const int field = SpecimenTable().fieldIndex(StageBlock().first + 1);
  return field;
}

DataSheetTemplateTable& TrailerTable() {
  // The graph's opening literal and closing line form the graph entry that BuildSheet replaces
  // with the graph section; the comment field 1107 comes after "</試験情報>".
  static DataSheetTemplateTable table({
      Open("強度定数"),
      Open("基底応力"),
      Field("正規圧密_c", 1053),
      Field("正規圧密_φ", 1054),
      Field("正規圧密tan_φ", 1055),
      Field("過圧密_c", 1056),
      Field("過圧密_φ", 1057),
      Field("過圧密tan_φ", 1058),
      Close("基底応力"),
      Open("有効応力"),
      Field("正規圧密_c_dash", 1059),
      Field("正規圧密_φ_dash", 1060),
      Field("過圧密_c_dash", 1061),
      Field("過圧密_φ_dash", 1062),
      Close("有効応力"),
      Field("強度定数_サクション", 1063),
      Close("強度定数"),
      Literal("<グラフ DTD_version=\"04\">"),
      Close("グラフ"),
      Close("試験情報"),
      Field("コメント", 1107),
      Close("不飽和土の三軸圧縮試験データシート情報"),
  });
  return table;
}

const GraphTitleTable& GraphTitles() {
  // Nine graphs, each with its number, its title and "0", followed by an all-empty entry.
  static const GraphTitleTable titles = {
      {"1", "応力経路(サクション-σrnet関係)", "0"},
      {"2", "wt,et,Srt,σrnet関係", "0"},
      {"3", "排水量,体積変化量-時間グラフ", "0"},
      {"4", "軸変位量,間隙比-時間グラフ", "0"},
      {"5", "含水比,飽和度-時間グラフ", "0"},
      {"6", "ws-εa関係", "0"},
      {"7", "主応力差,体積ひずみ-軸ひずみグラフ", "0"},
      {"8", "圧縮強さ-基底応力グラフ", "0"},
      {"9", "せん断応力-基底応力グラフ", "0"},
      {"", "", ""},
  };
  return titles;
}

const plat::StringTable& Strings() {
  // The program's own strings, merged with the framework's and the list grid's; 132, 4002, 4010
  // and 906 each take one argument at %1.
  static const plat::StringTable strings = MergeStrings({&FrameworkStrings(), &ListGridStrings()}, {
      {132, "%1データが変更されましたが、追加や上書きしますか？"},
      {134, "エディットボックス内で編集してください\nリスト表内では編集できません."},
      {1014, "列全体を入れ替えて 右に移動します.　"},
      {1015, "列全体を入れ替えて 左に移動します.　"},
      {1093, "この列のデータをすべて消します.　\n （空白で上書きします.）"},
      {4002, "%1同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）"},
      {4010, "入力データが不適当です.\n (%1)"},
      {4018, "列を指定してください. （列をクリック）　"},
      {906, "保存できません、%1 列目に 載荷段階数n の数値がありません.\n載荷段階数を入力するか、その列を削除して下さい."},
  });
  return strings;
}

}  // namespace vemtra::trxun
