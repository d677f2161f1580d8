/*
 * Describes the surface-soil sampling record as data for the shared sampling-record view. kLines
 * lists the sheet's open, field and close lines in sheet order, and SheetTable builds one table
 * from them on first use. formLayout places those controls into a table form. Spec gathers that
 * table, the layout, the combo items and the list files into a SamplingRecordSpec. Spec rebuilds
 * the layout on every call, while the table stays the one static object whose address the spec
 * stores.
 */
#include "programs/field-groundwater/Smpss/smpss_tables.h"

#include "framework/app/framework_strings.h"
#include "framework/view/captioned_fields.h"

namespace vemtra::smpss {

namespace {

using plat::ControlKind;

// The sheet in order. Both 手堀り and 手掘り stand where the sheet has them.
const std::vector<SheetLine> kLines = {
    Open("試験情報"),
    Open("一般情報"),
    Field("採取年月日", 1000, "採取年月日"),
    Field("採取時刻", 1001, "採取時刻"),
    Field("採取位置", 1050, "採取位置"),
    Open("表層の状態"),
    Field("植物被覆", 1051, "表層の状態 植物被覆"),
    Field("土地利用等", 1004, "土地利用等"),
    Open("表層の状態_その他"),
    Field("表層の状態_その他_項目", 1005, "その他項目"),
    Field("表層の状態_その他_記載", 1006, "その他記載"),
    Close("表層の状態_その他"),
    Close("表層の状態"),
    Open("サンプリングの方法"),
    Field("サンプリングの方法_コード", 1052, "サンプリングの方法"),
    Field("サンプリングの方法_名称", 1008, "名称"),
    Close("サンプリングの方法"),
    Close("一般情報"),
    Open("手堀り"),
    Open("手堀り_採取器具材質"),
    Field("手堀り_採取器具材質_コード", 1053),
    Field("手堀り_採取器具材質_名称", 1010),
    Close("手堀り_採取器具材質"),
    Field("手掘り_器具洗浄法", 1054),
    Field("手掘り_採取孔", 1055),
    Open("手堀り_試料採取位置"),
    Field("手堀り_試料採取位置_上端深度", 1013),
    Field("手堀り_試料採取位置_下端深度", 1014),
    Close("手堀り_試料採取位置"),
    Close("手堀り"),
    Open("採土器"),
    Field("採土器_型式", 1015),
    Field("採土器_社名", 1056),
    Open("採土器_採取器具材質"),
    Field("採土器_採取器具材質_コード", 1057),
    Field("採土器_採取器具材質_名称", 1018),
    Close("採土器_採取器具材質"),
    Field("採土器_器具洗浄法", 1058),
    Open("採土器_試料採取位置"),
    Field("採土器_試料採取位置_上端深度", 1020),
    Field("採土器_試料採取位置_下端深度", 1021),
    Close("採土器_試料採取位置"),
    Field("採土器_押込深さ", 1022),
    Close("採土器"),
    Open("ハンドオーガー"),
    Field("ハンドオーガー_型式", 1023),
    Field("ハンドオーガー_社名", 1059),
    Open("ハンドオーガー_採取器具材質"),
    Field("ハンドオーガー_採取器具材質_コード", 1060),
    Field("ハンドオーガー_採取器具材質_名称", 1026),
    Close("ハンドオーガー_採取器具材質"),
    Field("ハンドオーガー_器具洗浄法", 1061),
    Open("ハンドオーガー_試料採取位置"),
    Field("ハンドオーガー_試料採取位置_上端深度", 1028),
    Field("ハンドオーガー_試料採取位置_下端深度", 1029),
    Close("ハンドオーガー_試料採取位置"),
    Field("ハンドオーガー_押込深さ", 1030),
    Close("ハンドオーガー"),
    Open("採取土性状"),
    Field("色調", kColour),
    Field("乾湿", 1032),
    Field("異物混入有無", 1033),
    Field("油臭有無", 1034),
    Open("採取土性状_その他"),
    Field("採取土性状_その他_項目", 1035),
    Field("採取土性状_その他_記載", 1036),
    Close("採取土性状_その他"),
    Close("採取土性状"),
    Field("対象化学物質", 1037, "対象化学物質"),
    Field("現場での保管方法", 1063, "現場での保管方法"),
    Field("採取容器", 1064, "採取容器"),
    Field("天候", 1065, "天候"),
    Field("土質名称", 1066, "土質名称"),
    Field("気温", 1042, "気温"),
    Open("試料の輸送方法"),
    Field("梱包", 1070, "梱包"),
    Field("温度", 1071, "温度"),
    Field("輸送", 1072, "輸送"),
    Close("試料の輸送方法"),
    Field("試料状態スケッチ", kSketch),
    Close("試験情報"),
    Field("コメント", kComment),
    Close("環境化学分析のためのサンプリングの記録_表層土データシート情報"),
};

// Marks a cell as a combo box; the bare ids in the cell lists below keep FormCell's default kind.
// Every id wrapped here has items in Spec's comboItems, or is filled another way (1065 from the
// dictionary, 1066 as the soil-name combo).
FormCell combo(int id) { return {id, ControlKind::Combo}; }

plat::Layout formLayout() {
  TableFormLayout form;
  form.width = 900;
  form.okId = kOk;
  form.cancelId = kCancel;
  form.commentId = kComment;
  // The general information in sheet order. 1050, 1051 and 1052 are combos because Spec gives them
  // items.
  form.groups.push_back(CaptionedColumn(SheetTable(), "", {1000, 1001, combo(1050), combo(1051), 1004, 1005, 1006, combo(1052), 1008}, 100));
  // One row per sampling method, its fields across.
  FormMatrix methods{"",
                     {"手堀り", "採土器", "ハンドオーガー"},
                     {"採取器具材質", "名称", "器具洗浄法", "採取孔", "型式", "社名", "上端深度", "下端深度", "押込深さ"},
                     {},
                     80,
                     true};
  // Each inner list is one field across the three methods, in the caption order above (手堀り, 採土器,
  // ハンドオーガー). A 0 stands where that method has no such field in kLines. For example, {combo(1055),
  // 0, 0} means only 手堀り has 採取孔, and {0, 1022, 1030} means 手堀り has no 押込深さ. The nine lists must
  // stay in step with the nine captions.
  for (const auto& field : std::vector<std::vector<FormCell>>{{combo(1053), combo(1057), combo(1060)},
                                                                {1010, 1018, 1026},
                                                                {combo(1054), combo(1058), combo(1061)},
                                                                {combo(1055), 0, 0},
                                                                {0, 1015, 1023},
                                                                {0, combo(1056), combo(1059)},
                                                                {1013, 1020, 1028},
                                                                {1014, 1021, 1029},
                                                                {0, 1022, 1030}})
    methods.columns.push_back(field);
  // The colour words stand in a list under 色調; the rows below it are its.
  form.groups.push_back({"",
                         {"色調", "", "", "", "乾湿", "異物混入", "油臭有無", "その他項目", "その他記載"},
                         {},
                         {{kColour, {kColourList, ControlKind::ListBox}, 0, 0, 1032, 1033, 1034, 1035, 1036}},
                         110});
  // Form order here differs from the sheet: 1064 comes before 1063, the reverse of kLines.
  form.groups.push_back(CaptionedColumn(SheetTable(), "", {1037, combo(1064), combo(1063), combo(1065), combo(1066), 1042}, 150));
  // The methods' rows across the form, under the groups beside the general
  // information.
  form.groups.push_back(methods);
  // The three transport combos; their items in Spec carry code numbers.
  form.groups.push_back(CaptionedColumn(SheetTable(), "", {combo(1070), combo(1071), combo(1072)}, 150));
  // The serial field, the "↓" button and the sketch field. These are the same three ids that Spec
  // hands over as s.sketch.
  form.groups.push_back({"",
                         {"( 試料連番 )", "", "試料状態スケッチ"},
                         {},
                         {{kSerial, {kSketchButton, ControlKind::Button, "↓"}, kSketch}},
                         110});
  // BuildTableForm gives every control its standard height. Afterwards the colour list is made 2 *
  // 24 + 21 = 69 high, so it reaches below its own row. The loop must match kColourList or the
  // list stays one row high.
  plat::Layout layout = BuildTableForm(form);
  for (auto& c : layout)
    if (c.id == kColourList) c.h = 2 * 24 + 21;
  return layout;
}

}  // namespace

// A function-local static, built from kLines on the first call only. Spec keeps its address, so it
// must outlive every spec handed out.
DataSheetTemplateTable& SheetTable() {
  static DataSheetTemplateTable table(kLines);
  return table;
}

// Not cached: each call builds a new spec and calls formLayout again.
SamplingRecordSpec Spec() {
  // One material list and one washing list. Each is copied into the combos of all three methods
  // (1053/1057/1060 and 1054/1058/1061), so the three offer the same choices.
  const std::vector<std::string> material = {"1  ステンレス", "2  鉄", "9  その他", ""};
  const std::vector<std::string> washing = {"1  ふき取りのみ", "2  水洗浄", "3  洗剤使用", ""};
  SamplingRecordSpec s;
  s.form.table = &SheetTable();
  s.form.layout = formLayout();
  s.form.okId = kOk;
  s.form.cancelId = kCancel;
  // Keyed by control id. An id missing here gets no items from this map.
  s.comboItems = {
      {1050, {"添付図に示す", "添付図", ""}},
      {1051, {"なし", "有", "無", ""}},
      {1052, {"1  手堀り", "2  採土器", "3  ハンドオーガー", "9  その他", ""}},
      {1053, material},
      {1057, material},
      {1060, material},
      {1054, washing},
      {1058, washing},
      {1061, washing},
      {1055, {"新たに作成", "既存のものを利用", ""}},
      {1064, {"ガラスビン", "", ""}},
      {1063, {"事務所内の暗所", "屋内の暗所", ""}},
      {1070, {"1  有", "2  無", ""}},
      {1071, {"1  常温", "2  冷蔵", "3  冷凍", ""}},
      {1072, {"1  乗用車", "2  トラック便(借上)", "3  トラック便(混載)  ", "4  航空便", "5  船便", "6  人", ""}},
  };
  // Exactly the combos whose items begin with a code number, such as "1  ステンレス". 1050, 1051, 1063
  // and 1064 have uncoded items, like 1055, and are left out.
  s.codedCombos = {1052, 1053, 1054, 1057, 1058, 1060, 1061, 1070, 1071, 1072};  // 1055: a plain combo
  s.appendedControls = {kComment};
  // Must name the same button, serial and sketch ids as the form row built in formLayout.
  s.sketch = {kSketchButton, kSerial, kSketch};
  s.sketchPreset = "SJ01.TIF";
  s.soilNameCombo = 1066;
  s.colourList = kColourList;
  s.colourText = kColour;
  // The weather combo takes its words from the "天候" dictionary instead of comboItems.
  s.lists.dictionary = {{1065, "天候"}};
  // Both company names share one history: the one written last decides it.
  s.lists.histories = {{1056, "\\DicMntrsCO.txt"}, {1059, "\\DicMntrsCO.txt"}};
  return s;
}

// No strings of its own: the framework's shared table.
const plat::StringTable& Strings() { return FrameworkStrings(); }

}  // namespace vemtra::smpss
