/*
 * Describes Smpgw's groundwater sampling sheet as a single table that runs through the comment and
 * the sheet's closing line, so Spec sets no trailer. The form builds its columns from that table's
 * captions and ends in a one-row matrix for the soil name, the sample serial, the sketch button
 * and the sketch. Spec hands the view the combo lists, the combos that carry codes, the sketch
 * controls and the weather dictionary.
 */
#include "programs/field-groundwater/Smpgw/smpgw_tables.h"

#include "framework/app/framework_strings.h"
#include "framework/view/captioned_fields.h"

namespace vemtra::smpgw {

namespace {

using plat::ControlKind;

// The sheet in order: elements with their controls, literal tags as they stand.
const std::vector<SheetLine> kLines = {
    Open("試験情報"),
    Field("採取年月日", 1000, "採取年月日"),
    Field("採取時刻", 1001, "採取時刻"),
    Field("天候", 1050, "天候"),
    Field("気温", 1003, "気温"),
    Open("井戸構造"),
    Field("井戸材質", 1004, "材質"),
    Field("井戸口径", 1005, "口径"),
    Field("井戸深度", 1006, "深度"),
    Field("観測井の管頭標高", 1007, "管頭標高"),
    Open("観測井のスクリーン設置区間"),
    Field("観測井のスクリーン設置区間_上端深度", 1008, "スクリ-ン設置区間 上端"),
    Field("観測井のスクリーン設置区間_下端深度", 1009, "下端"),
    Close("観測井のスクリーン設置区間"),
    Field("自然地下水位", 1010, "自然地下水位"),
    Close("井戸構造"),
    Field("採取用具_コード", 1051, "採取用具"),
    Field("採取用具_名称", 1012, "名称"),
    Field("採水深さ", 1013, "採水深さ"),
    Field("予備揚水量", 1014, "予備揚水量"),
    Field("採水量", 1015, "採水量"),
    Open("水質"),
    Field("水温", 1016, "水温"),
    Field("電気伝導率", 1017, "電気伝導率"),
    Field("pH", 1018, "pH"),
    Field("性状_色", 1019, "色"),
    Field("性状_臭い", 1052, "臭い"),
    Field("性状_濁り", 1021, "濁り"),
    Field("その他の異常記載", 1022, "その他の異常記載"),
    Close("水質"),
    Open("試料容器"),
    Field("材質", 1053, "材質"),
    Field("色", 1024, "色"),
    Close("試料容器"),
    Open("その他"),
    Field("対象化学物質", 1025, "対象化学物質"),
    Field("現場での保管方法", 1054, "保管方法"),
    Open("試料の輸送方法"),
    Field("梱包", 1055, "梱包"),
    Field("温度", 1056, "温度"),
    Field("輸送", 1057, "輸送"),
    Close("試料の輸送方法"),
    Field("土質", 1058),
    Field("観測井の構造", kSketch),
    Close("その他"),
    Close("試験情報"),
    Field("コメント", kComment),
    Close("環境化学分析のためのサンプリングの記録_地下水データシート情報"),
};

FormCell combo(int id) { return {id, ControlKind::Combo}; }

plat::Layout formLayout() {
  TableFormLayout form;
  form.width = 900;
  form.okId = kOk;
  form.cancelId = kCancel;
  form.commentId = kComment;
  // Each column shows the captions of kLines' fields with these ids.
  form.groups.push_back(CaptionedColumn(SheetTable(), "", {1000, 1001, combo(1050), 1003}, 110));
  form.groups.push_back(CaptionedColumn(SheetTable(), "井戸構造", {1004, 1005, 1006, 1007, 1008, 1009, 1010}, 100));
  form.groups.push_back(CaptionedColumn(SheetTable(), "", {combo(1051), 1012, 1013, 1014, 1015}, 130));
  form.groups.push_back(CaptionedColumn(SheetTable(), "水質", {1016, 1017, 1018, 1019, combo(1052), 1021, 1022}, 150));
  form.groups.push_back(CaptionedColumn(SheetTable(), "試料容器", {combo(1053), 1024, 1025, combo(1054)}, 170));
  form.groups.push_back(CaptionedColumn(SheetTable(), "", {combo(1055), combo(1056), combo(1057)}, 150));
  // Fields 1058 and kSketch have no caption in kLines; this matrix gives them their captions and
  // puts the ↓ button between the serial and the sketch.
  form.groups.push_back({"",
                         {"土質名称", "( 試料連番 )", "", "観測井の構造"},
                         {},
                         {{combo(1058), kSerial, {kSketchButton, ControlKind::Button, "↓"}, kSketch}},
                         130});
  return BuildTableForm(form);
}


}  // namespace

DataSheetTemplateTable& SheetTable() {
  static DataSheetTemplateTable table(kLines);
  return table;
}

// codedCombos names exactly the lists whose items start with a number code; 1052, 1053 and 1054
// hold plain words, and weather (1050) fills from its dictionary instead.
SamplingRecordSpec Spec() {
  SamplingRecordSpec s;
  s.form.table = &SheetTable();
  s.form.layout = formLayout();
  s.form.okId = kOk;
  s.form.cancelId = kCancel;
  s.comboItems = {
      {1051, {"1  ベーラー", "2  揚水ポンプ", "9  その他", ""}},
      {1052, {"刺激臭あり", "なし", ""}},
      {1053, {"ガラス", "", ""}},
      {1054, {"クーラーボックスで冷蔵", ""}},
      {1055, {"1  有", "2  無", ""}},
      {1056, {"1  常温", "2  冷蔵", "3  冷凍", ""}},
      {1057, {"1  乗用車", "2  トラック便(借上)", "3  トラック便(混載)  ", "4  航空便", "5  船便", "6  人", ""}},
  };
  s.codedCombos = {1051, 1055, 1056, 1057};
  s.appendedControls = {kComment};
  // The button, the serial and the sketch, in that order, are the same three controls as the last
  // matrix row.
  s.sketch = {kSketchButton, kSerial, kSketch};
  s.soilNameCombo = 1058;
  s.lists.dictionary = {{1050, "天候"}};
  return s;
}

// There are no messages of its own; the framework's strings are used as they are.
const plat::StringTable& Strings() { return FrameworkStrings(); }

}  // namespace vemtra::smpgw
