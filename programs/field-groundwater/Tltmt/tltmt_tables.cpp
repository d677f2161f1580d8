/*
 * Describes one tilt reading of the water-tube tiltmeters as data. kBody gives the sheet's body
 * lines, each field with its control and caption. GraphTable joins the shared graph entry lines
 * with the comment and the closing lines. kBody opens "試験情報" and GraphTable closes it, so the body
 * must always be written before the graph table. FormLayout reads its captions from BodyTable.
 * WordLists ties both maker combos to one history file, and GraphDialog maps the single-graph
 * dialog's controls.
 */
#include "programs/field-groundwater/Tltmt/tltmt_tables.h"

#include <string>
#include <vector>

#include "framework/app/framework_strings.h"
#include "framework/view/captioned_fields.h"
#include "framework/view/table_form_view.h"

namespace vemtra::tltmt {

namespace {

using plat::ControlKind;

// The body of the sheet in order.
const std::vector<SheetLine> kBody = {
    Open("試験情報"),
    Open("測定内容"),
    Field("傾斜計設置年月日", 1002, "傾斜計設置年月日"),
    Open("N-S方向傾斜計の仕様"),
    Field("N-S方向_製作会社", kMakerNS, "製作会社"),
    Field("N-S方向_製造No", 1004, "製造No"),
    Field("N-S方向_較正係数", 1005, "較正係数"),
    Close("N-S方向傾斜計の仕様"),
    Open("E-W方向傾斜計の仕様"),
    Field("E-W方向_製作会社", kMakerEW, "製作会社"),
    Field("E-W方向_製造No", 1007, "製造No"),
    Field("E-W方向_較正係数", 1008, "較正係数"),
    Close("E-W方向傾斜計の仕様"),
    Close("測定内容"),
    Field("試験方法スケッチ", 1009, "気泡位置"),
    Field("試験方法スケッチ", 1010, "設置位置"),
    Field("試験方法スケッチ", 1011, "設置台の仕様"),
    Open("測定結果"),
    Field("測定地点No", 1012, "測定地点No"),
    Field("測定開始日", 1013, "測定開始日"),
    Field("測定日", 1014, "測定年月日"),
    Field("経過日数", 1015, "経過日数"),
    Open("N-S方向傾斜角"),
    Field("N-S方向傾斜角_前回の読み値", 1016, "前回の読み値 ψ1"),
    Field("N-S方向傾斜角_今回の読み値", 1017, "今回の読み値 ψ2"),
    Field("N-S方向傾斜角_較正係数", 1018, "較正係数 c"),
    Field("N-S方向傾斜角_変動量", 1019, "変動量 x"),
    Field("N-S方向傾斜角_累積変動量", 1020, "累積変動量 Χ"),
    Close("N-S方向傾斜角"),
    Open("E-W方向傾斜角"),
    Field("E-W方向傾斜角_前回の読み値", 1021, "前回の読み値 ψ1'"),
    Field("E-W方向傾斜角_今回の読み値", 1022, "今回の読み値 ψ2'"),
    Field("E-W方向傾斜角_較正係数", 1023, "較正係数 c"),
    Field("E-W方向傾斜角_変動量", 1024, "変動量 ｙ"),
    Field("E-W方向傾斜角_累積変動量", 1025, "累積変動量 Υ"),
    Close("E-W方向傾斜角"),
    Field("最大傾斜角", 1026, "最大傾斜角 θ"),
    Field("累積傾斜角変動量", 1027, "累積傾斜変動量 Σθ"),
    Field("日平均傾斜角変動量", 1028, "日平均変動量"),
    Field("傾斜方向角", 1029, "傾斜方向角 Φ"),
    Field("累積傾斜角", 1030, "累積傾斜角 ΣR"),
    Field("累積傾斜方向角", 1031, "累積傾斜方向角 ΣΦ"),
    Close("測定結果"),
};

// Marks a cell as a combo box; bare ids keep FormCell's default kind.
FormCell combo(int id) { return {id, ControlKind::Combo}; }

}  // namespace

// Built once from kBody on first call; callers keep its address.
DataSheetTemplateTable& BodyTable() {
  static DataSheetTemplateTable table(kBody);
  return table;
}

// The graph entry fields come first and the comment field follows them, ahead of the two closes.
DataSheetTemplateTable& GraphTable() {
  static DataSheetTemplateTable table(
      SheetLines({GraphEntryLines(),
                  {Close("試験情報"), Field("コメント", kComment),
                   Close("水管式地盤傾斜計を用いた地表面の傾斜変動量測定データシート情報")}}));
  return table;
}

// Only the history part is filled: both maker combos keep the same file, so saving writes it
// twice.
const ComboLists& WordLists() {
  static const ComboLists lists = {0, {}, {{kMakerNS, "\\DicMntrsCO.txt"}, {kMakerEW, "\\DicMntrsCO.txt"}}};
  return lists;
}

const GraphTitleTable& GraphTitles() {
  static const GraphTitleTable titles = {{"1", "傾斜変動量経時変化図", "0"}, {"", "", ""}};
  return titles;
}

// These ids belong to dialog 130, not to the form. For example, 1078 is the orientation control
// here but kMakerEW on the form.
GraphOneDlgProfile GraphDialog() {
  GraphOneDlgProfile p;
  p.resourceId = 130;
  p.caption = GraphOneDlgProfile::CaptionOf("Tltmt");
  p.titleListId = 1087;
  p.graphNoId = 1002;
  p.repetitionNoId = 1003;
  p.titleId = 1005;
  p.orientationId = 1078;
  p.imageFileId = 1004;
  p.tifId = 1000;
  p.jpgId = 1001;
  return p;
}

plat::Layout FormLayout() {
  namespace st = plat::style;
  TableFormLayout form;
  form.width = 900;
  form.okId = kOk;
  form.cancelId = kCancel;
  form.commentId = kComment;
  // Each captioned column shows the captions BodyTable declares for its ids. The last group holds
  // the graph button over the read-only display the view fills.
  form.groups = {
      CaptionedColumn(BodyTable(), "", {1002}, 100),
      CaptionedColumn(BodyTable(), "N-S方向傾斜計", {combo(kMakerNS), 1004, 1005}, 100),
      CaptionedColumn(BodyTable(), "E-W方向傾斜計", {combo(kMakerEW), 1007, 1008}, 100),
      CaptionedColumn(BodyTable(), "試験方法スケッチ", {1009, 1010, 1011}, 100),
      CaptionedColumn(BodyTable(), "", {1012, 1013, 1014, 1015}, 100),
      CaptionedColumn(BodyTable(), "N-S方向", {1016, 1017, 1018, 1019, 1020}, 80),
      CaptionedColumn(BodyTable(), "E-W方向", {1021, 1022, 1023, 1024, 1025}, 80),
      CaptionedColumn(BodyTable(), "", {1026, 1027, 1028, 1029, 1030, 1031}, 80),
      {"グラフ",
       {""},
       {},
       {{FormCell(kGraphButton, ControlKind::Button, "グラフ情報")},
        {FormCell(kGraphDisplay, ControlKind::Edit, "", st::ReadOnly | st::NoTabStop)}},
       200},
  };
  return BuildTableForm(form);
}

const plat::StringTable& Strings() { return FrameworkStrings(); }

}  // namespace vemtra::tltmt
