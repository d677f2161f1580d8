#include "programs/lab-mechanical/Trxun/trxun_tables.h"

#include <vector>

#include "framework/app/framework_strings.h"

namespace vemtra::trxun {

namespace {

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

GridProfile makeSpecimenProfile() {
  GridProfile p;
  p.shape = GridShape::RowRecords;
  p.records = kSpecimenRows;
  p.fields = kSpecimenFields;
  for (int k = 1; k <= kSpecimenFields; ++k) {
    const Column& c = kColumns[k - 1];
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
  p.messageField = kStageField;
  p.messageFieldNumber = 134;
  p.keepOnClear = {kVolumeMethod, kFilter};
  p.alsoClear = {kSketchProposal};
  p.alsoEmptyOnCopy = {kSketchProposal};
  // The specimen number has its own kill-focus handler (the view's).
  for (const Column& c : kColumns)
    if (c.control != kSpecimenNo) p.syncFields.push_back(c.control);
  return p;
}

std::string el(const char* name) { return ValueTemplate(name); }

}  // namespace

const GridProfile& SpecimenGridProfile() {
  static const GridProfile profile = makeSpecimenProfile();
  return profile;
}

DataSheetTemplateTable& HeaderTable() {
  static DataSheetTemplateTable table(
      {
          "<試験情報>",
          el("排水条件"),
          "<試料情報>",
          el("試料の状態"),
          el("供試体の作製方法"),
          el("土質名称"),
          el("土粒子の密度"),
          el("液性限界"),
          el("塑性限界"),
          el("最大乾燥密度"),
          el("最小乾燥密度"),
          "</試料情報>",
      },
      {1010, 1011, 1012, 1013, 1004, 1005, 1006, 1007, 1008});
  return table;
}

DataSheetTemplateTable& SpecimenTable() {
  static DataSheetTemplateTable table = [] {
    std::vector<std::string> t = {
        "<供試体>",
        el("供試体No"),
        "<試験条件>",
        el("試験条件_セル圧"),
        el("試験条件_間隙空気圧"),
        el("試験条件_基底応力"),
        el("セラミックディスクの空気侵入圧"),
        el("体積変化の測定方法"),
        el("上部フィルターの種類"),
        el("ひずみ速度"),
        "</試験条件>",
        "<試験前>",
        el("試験前_直径"),
        el("試験前_高さ"),
        el("試験前_体積"),
        el("試験前_質量"),
        el("試験前_含水比"),
        el("試験前_間隙比"),
        el("試験前_飽和度"),
        el("試験前_初期サクション"),
        "</試験前>",
        "<圧密後>",
        el("圧密後_排水量"),
        el("圧密後_体積"),
        el("圧密後_高さ"),
        el("圧密後_断面積"),
        el("圧密後_含水比"),
        el("圧密後_間隙比"),
        el("圧密後_飽和度"),
        "</圧密後>",
        "<炉乾燥>",
        el("炉乾燥_湿潤質量"),
        el("炉乾燥_含水比_上"),
        el("炉乾燥_含水比_中"),
        el("炉乾燥_含水比_下"),
        el("炉乾燥_平均含水比"),
        el("炉乾燥_炉乾燥質量"),
        "</炉乾燥>",
        "<圧密過程>",
        el("圧密過程_載荷段階数"),
        el("圧密過程_セル圧"),
        el("圧密過程_間隙空気圧"),
        el("圧密過程_基底応力"),
        el("圧密過程_体積変化量"),
        el("圧密過程_体積"),
        el("圧密過程_軸変位量"),
        el("圧密過程_高さ"),
        el("圧密過程_排水量"),
        el("圧密過程_含水比"),
        el("圧密過程_間隙比"),
        el("圧密過程_飽和度"),
        "</圧密過程>",
        "<主応力差最大時>",
        el("圧縮強さ"),
        el("軸ひずみ"),
        el("体積ひずみ"),
        el("サクション"),
        el("間隙水圧"),
        "</主応力差最大時>",
        el("供試体スケッチ"),
        "</供試体>",
    };
    // Table field -> grid column: fields 1 to 29 are columns 1 to 29, the
    // twelve stage fields all name column 30, the six after them columns
    // 31 to 36.
    std::vector<int> columns;
    for (int c = 1; c < kStageField; ++c) columns.push_back(c);
    for (int f = 1; f <= kStageFields; ++f) columns.push_back(kStageField);
    for (int c = kStageField + 1; c <= kSpecimenFields; ++c) columns.push_back(c);
    return DataSheetTemplateTable(std::move(t), std::move(columns));
  }();
  return table;
}

DataSheetTemplateTable& TrailerTable() {
  static DataSheetTemplateTable table(
      {
          "<強度定数>",
          "<基底応力>",
          el("正規圧密_c"),
          el("正規圧密_φ"),
          el("正規圧密tan_φ"),
          el("過圧密_c"),
          el("過圧密_φ"),
          el("過圧密tan_φ"),
          "</基底応力>",
          "<有効応力>",
          el("正規圧密_c_dash"),
          el("正規圧密_φ_dash"),
          el("過圧密_c_dash"),
          el("過圧密_φ_dash"),
          "</有効応力>",
          el("強度定数_サクション"),
          "</強度定数>",
          "<グラフ DTD_version=\"04\">",
          "</グラフ>",
          "</試験情報>",
          el("コメント"),
          "</不飽和土の三軸圧縮試験データシート情報>",
      },
      {1053, 1054, 1055, 1056, 1057, 1058, 1059, 1060, 1061, 1062, 1063, 1107});
  return table;
}

const GraphTitleTable& GraphTitles() {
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
