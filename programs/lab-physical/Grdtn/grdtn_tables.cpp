/*
 * Builds Grdtn's fixed tables: the three section file specs, the sheet's trailer, the main form's
 * layout and the merged string table. The form stacks one label, one data button and one read-only
 * summary edit per section, then puts the comment and the OK and Cancel buttons below them. The
 * trailer and the strings are function-local statics: they are built on the first call and shared
 * by every later caller.
 */
#include "programs/lab-physical/Grdtn/grdtn_tables.h"

#include "framework/app/framework_strings.h"
#include "framework/view/grid_layout.h"
#include "framework/app/run_state.h"

namespace vemtra::grdtn {

// Only the first spec opens the test information element and only the last closes it, so the
// sections must stay in this order for that element to enclose all three.
std::vector<SectionFileSpec> SectionSpecs() {
  // Each summary: the first four non-empty values, each followed by ",".
  return {
      {"\\A0001.tmp", {"試験情報", "/ふるい分析"}, {}, OpenTag("試験情報")},
      {"\\A0002.tmp", {"ふるい通過分分析", "/ふるい通過分分析"}},
      {"\\A0003.tmp", {"粒径加積曲線", "/試験情報"}, {}, CloseTag("試験情報")},
  };
}

DataSheetTemplateTable& TrailerTable() {
  static DataSheetTemplateTable table({Field("コメント", kComment), Close("土の粒度試験データシート情報")});
  return table;
}

plat::Layout FormLayout() {
  using plat::ControlKind;
  namespace st = plat::style;
  const int width = 620;
  plat::Layout out;
  layout_parts::launcherFields(out, 12, 12, 16);
  // The group box spans y 44 to 162 and holds the three section rows at y 66, 96 and 126.
  out.push_back({ControlKind::GroupBox, -1, "", 8, 44, width - 16, 118});
  struct Row {
    const char* label;
    int button;
    int summary;
  };
  const Row rows[] = {{"ふるい分析", kSieveButton, kSieveSummary},
                      {"2mmふるい通過分分析", kPassingButton, kPassingSummary},
                      {"粒径加積曲線", kCurveButton, kCurveSummary}};
  int y = 66;
  for (const Row& r : rows) {
    out.push_back({ControlKind::Static, -1, r.label, 20, y + 4, 150, 17});
    out.push_back({ControlKind::Button, r.button, "データ", 174, y, 64, 25});
    // The summary edit is 620 - 246 - 20 = 354 wide, so it ends 20 units from the form's right
    // edge.
    out.push_back({ControlKind::Edit, r.summary, "", 246, y + 2, width - 246 - 20, 21,
                   st::ReadOnly | st::NoTabStop | st::Preview});
    y += 30;
  }
  y = 176;
  out.push_back({ControlKind::Static, -1, "コメント", 12, y + 3, 56, 17});
  out.push_back({ControlKind::Edit, kComment, "", 70, y, width - 70 - 8, 21});
  y += 36;
  // OK starts at 620 - 8 - 176 - 8 = 428 and ends at 516. Cancel starts at 524, leaving an 8-unit
  // gap between them.
  out.push_back({ControlKind::Button, kOk, "OK", width - 8 - 2 * 88 - 8, y, 88, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, kCancel, "ｷｬﾝｾﾙ", width - 8 - 88, y, 88, 25});
  return out;
}

const plat::StringTable& Strings() {
  // The framework's and the list grid's strings are merged with Grdtn's own 4000, 4009 and 4010.
  static const plat::StringTable strings = MergeStrings({&FrameworkStrings(), &ListGridStrings()}, {
      {4000, "%1 が同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）"},
      {4009, "小数点形式時刻( hh.mm )が異常です."},
      {4010, "開始時刻データ（hh.mm）を入力して下さい\n　（経過時間＝0分の時の時刻）"},
  });
  return strings;
}

}  // namespace vemtra::grdtn
