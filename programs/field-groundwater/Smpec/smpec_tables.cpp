/*
 * Declares Smpec's sheet tables, form, section dialogs, combo lists and messages. Sections, the
 * two tables and the strings are built once on first use, while Spec builds a fresh spec and form
 * layout on every call. The header table opens the test information (試験情報) but closes only the
 * field record inside it, so the four sections' lines can sit before the trailer, which then
 * closes 試験情報 and the sheet. The form takes each field's caption from the header table and ends in
 * a matrix with one button and one preview per section.
 */
#include "programs/field-groundwater/Smpec/smpec_tables.h"

#include "framework/app/framework_strings.h"
#include "framework/view/captioned_fields.h"

namespace vemtra::smpec {

namespace {

using plat::ControlKind;

// Each coded item is a pair: a combo holding the code (1026, 1027, 1028) followed by an edit for
// its name (1003, 1005, 1007).
const std::vector<SheetLine> kHeader = {
    Open("試験情報"),
    Open("現場記録"),
    Field("採取年月日", 1000, "採取年月日"),
    Field("採取時刻", 1001, "採取時刻"),
    Open("ボーリングの方法"),
    Field("ボーリングの方法_コード", 1026, "ボーリングの方法 (コード)"),
    Field("ボーリングの方法_名称", 1003, "ボーリングの方法 (名称)"),
    Close("ボーリングの方法"),
    Open("サンプリングの方法_土"),
    Field("サンプリングの方法_土_コード", 1027, "サンプリングの方法 土"),
    Field("サンプリングの方法_土_名称", 1005, "(名称)"),
    Close("サンプリングの方法_土"),
    Open("サンプリングの方法_地下水"),
    Field("サンプリングの方法_地下水_コード", 1028, "地下水"),
    Field("サンプリングの方法_地下水_名称", 1007, "(名称)"),
    Close("サンプリングの方法_地下水"),
    Open("サンプリング"),
    Field("サンプラー押込み長さ", 1008, "押込み長さ H"),
    Field("採取試料長", 1009, "採取試料長 L"),
    Field("採取率", 1010, "採取率"),
    Field("サンプリング状況", 1011, "サンプリング状況"),
    Field("サンプリングにおける異常記載", 1012, "異常記載"),
    Field("対象化学物質", 1013, "対象化学物質"),
    Field("現場での保管方法", 1029, "保管方法"),
    Field("掘削流体", 1015, "掘削流体"),
    Field("採取容器", 1030, "採取容器"),
    Field("天候", 1031, "天候"),
    Field("土質名称", 1032, "土質名称"),
    Field("採取器具洗浄方法", 1033, "洗浄方法"),
    Field("気温", 1020, "気温"),
    Open("試料の輸送方法"),
    Field("梱包", 1037, "梱包"),
    Field("温度", 1038, "温度"),
    Field("輸送", 1039, "輸送"),
    Close("試料の輸送方法"),
    Close("サンプリング"),
    Close("現場記録"),
};

// The trailer starts with the close of 試験情報, the line Spec names as trailerStart, so the comment
// follows the section lines.
const std::vector<SheetLine> kTrailer = {
    Close("試験情報"),
    Field("コメント", kComment),
    Close("環境化学分析のためのサンプリングの記録_土_地下水データシート情報"),
};

FormCell combo(int id) { return {id, ControlKind::Combo}; }

plat::Layout formLayout() {
  TableFormLayout form;
  form.width = 900;
  form.okId = kOk;
  form.cancelId = kCancel;
  form.commentId = kComment;
  // The captions come from the header table's fields of these ids, and each code combo is followed
  // directly by its name edit.
  form.groups.push_back(CaptionedColumn(HeaderTable(), "", {1000, 1001, combo(1026), 1003, combo(1027), 1005, combo(1028), 1007}, 140));
  form.groups.push_back(CaptionedColumn(HeaderTable(), "", {1008, 1009, 1010, 1011, 1012, 1013, combo(1029), 1015}, 140));
  form.groups.push_back(CaptionedColumn(HeaderTable(), "", {combo(1030), combo(1031), combo(1032), combo(1033), 1020}, 130));
  form.groups.push_back(CaptionedColumn(HeaderTable(), "", {combo(1037), combo(1038), combo(1039)}, 150));
  // One column per section is appended below: a button captioned as the section's dialog, over a
  // disabled edit that shows the preview the view sets.
  FormMatrix record{"試料採取記録", {"", ""}, {}, {}, 190};
  for (const Section& s : Sections())
    record.columns.push_back({{s.button, ControlKind::Button, s.dialog.caption},
                              {s.preview, ControlKind::Edit, "", plat::style::Disabled}});
  form.groups.push_back(record);
  return BuildTableForm(form);
}

}  // namespace

// The order here (soil, hole protection, sampling position, remarks) is the order that the view's
// start names and kRemarksSection = 3 expect, so these must change together.
const std::array<Section, kSections>& Sections() {
  static const std::array<Section, kSections> sections = [] {
    SamplingSectionSpec soil;
    soil.resourceId = 131;
    soil.caption = "土質区分";
    soil.fileName = "\\B0001.tmp";
    soil.columns = {{"下端深度", 70, 1000, "土質区分_下端深度"}, {"土質名称", 120, 1026, "土質区分_土質名称"}};
    soil.keyLabel = "下端深度";
    soil.rowElement = "土質区分";
    // Only the first section writes the opening tag, and only the last one (lastLine) writes the
    // closing tag, so the four sections together make one 試料採取記録 block.
    soil.firstLine = "<試料採取記録>";
    soil.soilNames = true;

    SamplingSectionSpec protection;
    protection.resourceId = 139;
    protection.caption = "孔壁保護";
    protection.fileName = "\\B0002.tmp";
    protection.columns = {{"上端深度", 64, 1000, "孔壁保護_上端深度"},
                          {"下端深度", 64, 1001, "孔壁保護_下端深度"},
                          {"孔壁保護", 110, 1026, "孔壁保護方法"}};
    protection.keyLabel = "上端深度";
    protection.rowElement = "孔壁保護";
    // The trailing empty item offers a blank choice.
    protection.comboItems = {"泥水", "ケーシング", "セメンティング", ""};

    SamplingSectionSpec position;
    position.resourceId = 140;
    position.caption = "サンプリング位置";
    position.fileName = "\\B0003.tmp";
    position.columns = {{"上端深度", 70, 1000, "サンプリング位置_上端深度"},
                        {"下端深度", 70, 1001, "サンプリング位置_下端深度"}};
    position.keyLabel = "上端深度";
    position.rowElement = "サンプリング位置";

    SamplingSectionSpec remarks;
    remarks.resourceId = 141;
    remarks.caption = "記事情報";
    remarks.fileName = "\\B0004.tmp";
    remarks.columns = {{"上端深度", 64, 1000, "記事情報_上端深度"},
                       {"下端深度", 64, 1001, "記事情報_下端深度"},
                       {"記事", 300, 1002, "記事"}};
    remarks.keyLabel = "上端深度";
    remarks.rowElement = "記事情報";
    remarks.lastLine = "</試料採取記録>";
    // Only this section sets remarks, the flag the view checks for the line-break box.
    remarks.remarks = true;

    return std::array<Section, kSections>{
        Section{1036, 1024, soil}, Section{1040, 1043, protection}, Section{1041, 1044, position},
        Section{1042, 1045, remarks}};
  }();
  return sections;
}

// The table is built once from kHeader and handed out by reference, so the form, Spec and the
// sheet layout all share one table.
DataSheetTemplateTable& HeaderTable() {
  static DataSheetTemplateTable table(kHeader);
  return table;
}

DataSheetTemplateTable& TrailerTable() {
  static DataSheetTemplateTable table(kTrailer);
  return table;
}

SamplingRecordSpec Spec() {
  SamplingRecordSpec s;
  s.form.table = &HeaderTable();
  s.form.trailer = &TrailerTable();
  s.form.trailerStart = "/試験情報";
  s.form.layout = formLayout();
  s.form.okId = kOk;
  s.form.cancelId = kCancel;
  // The items of the ids in codedCombos start with a number code, as in "1  ロータリー式"; 1029, 1030
  // and 1033 hold plain words.
  s.comboItems = {
      {1026, {"1  ロータリー式", "2  打撃貫入式", "9  その他", ""}},
      {1027, {"1  ロータリー式二重管", "2  オープンチューブ", "3  クローズドピストン", "9  その他", ""}},
      {1028, {"1  二重管式", "9  その他", ""}},
      {1029, {"冷蔵庫", "屋内の暗所", ""}},
      {1030, {"ガラスビン", ""}},
      {1033, {"洗剤、ブラシ", "ブラシ", ""}},
      {1037, {"1  有", "2  無", ""}},
      {1038, {"1  常温", "2  冷蔵", "3  冷凍", ""}},
      {1039, {"1  乗用車", "2  トラック便(借上)", "3  トラック便(混載)  ", "4  航空便", "5  船便", "6  人", ""}},
  };
  s.codedCombos = {1026, 1027, 1028, 1037, 1038, 1039};
  s.appendedControls = {kComment};
  s.soilNameCombo = 1032;
  // Weather (1031) has no fixed items and fills from the 天候 dictionary.
  s.lists.dictionary = {{1031, "天候"}};
  return s;
}

// This merges the framework and list-grid strings with three messages of this program; the caller
// fills %1, which in 906 is the number of a row with no depth.
const plat::StringTable& Strings() {
  static const plat::StringTable strings = MergeStrings({&FrameworkStrings(), &ListGridStrings()}, {
      {4002, "%1同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）"},
      {4010, "入力データが不適当です\n( %1 )"},
      {906, "保存できません、%1 行目に 深度 の数値がありません.\n深度を入力するか、その行を削除して下さい."},
  });
  return strings;
}

}  // namespace vemtra::smpec
