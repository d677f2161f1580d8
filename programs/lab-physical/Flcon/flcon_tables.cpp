/*
 * Builds Flcon's data sheet templates and its form from the shared sheet-line helpers. MainTable
 * opens the test information, adds six trial blocks placed by TrialFirstControl, then opens the
 * results with fields 1038 to 1040. TrailerTable continues with the graph entry lines, closes the
 * tags and adds the comment. Both tables are function-local statics built on the first call, and
 * FormLayout reads its captions and cells back from MainTable, so the form's rows follow the
 * sheet.
 */
#include "programs/lab-physical/Flcon/flcon_tables.h"

#include <string>
#include <vector>

#include "framework/app/framework_strings.h"
#include "framework/view/table_form_view.h"
#include "programs/lab-physical/shared/sheet_lines.h"

namespace vemtra::flcon {

DataSheetTemplateTable& MainTable() {
  // Built once on the first call; later calls get the same table through a non-const reference.
  static DataSheetTemplateTable table = [] {
    const std::vector<BlockItem> trial = {{"貫入量", "貫入量d"}, {"容器No", "容器No."}, {"ma", "ma"},
                                          {"mb", "mb"},         {"mc", "mc"},          {"w", "w"}};
    std::vector<SheetLine> lines = {Open("試験情報")};
    // Only the first trial passes true to AddBlock; trial 1 starts at control 1002 and trial 6 at
    // 1002 + 6·5 = 1032, so the six trials fill 1002 to 1037, just before the results.
    for (int k = 1; k <= kTrials; ++k) AddBlock(lines, "液性限界試験", trial, TrialFirstControl(k), k == 1);
    lines.push_back(Open("試験結果"));
    lines.push_back(Field("液性限界", 1038, "液性限界WL"));
    lines.push_back(Field("塑性限界", 1039, "塑性限界Wp"));
    lines.push_back(Field("塑性指数", 1040, "塑性指数Ip"));
    return DataSheetTemplateTable(lines);
  }();
  return table;
}

DataSheetTemplateTable& TrailerTable() {
  static DataSheetTemplateTable table = [] {
    // The graph entry's fields have no control: the view keeps the entry.
    std::vector<SheetLine> lines = GraphEntryLines();
    lines.push_back(Close("試験結果"));
    lines.push_back(Close("試験情報"));
    lines.push_back(Field("コメント", kComment));
    lines.push_back(Close("フォールコーンを用いた土の液性限界試験データシート情報"));
    return DataSheetTemplateTable(lines);
  }();
  return table;
}

const GraphTitleTable& GraphTitles() {
  // One title row for the penetration curve, followed by an empty row.
  static const GraphTitleTable titles = {{"1", "貫入曲線", "0"}, {"", "", ""}};
  return titles;
}

GraphOneDlgProfile GraphDialog() {
  GraphOneDlgProfile p;
  p.resourceId = 131;
  p.caption = GraphOneDlgProfile::CaptionOf("Flcon");
  p.titleId = 1005;
  p.tifId = 1000;
  p.jpgId = 1001;
  return p;
}

plat::Layout FormLayout() {
  using plat::ControlKind;
  namespace st = plat::style;
  TableFormLayout form;
  form.width = 760;  // the class library's default frame
  form.okId = kOk;
  form.cancelId = kCancel;
  const DataSheetTemplateTable& table = MainTable();
  // Row captions come from the trial block and the column headings run 1 to 6; the columns
  // themselves are added one per trial below.
  FormMatrix trials{"", BlockCaptions(table, "液性限界試験"), {"1", "2", "3", "4", "5", "6"}, {}, 72};
  // BlockCells with index k takes the controls of the k-th "液性限界試験" block, so column k+1 shows
  // trial k+1.
  for (int k = 0; k < kTrials; ++k) trials.columns.push_back(BlockCells(table, "液性限界試験", k));
  // The form has three groups: the trials, the results as one column, and the graph button above
  // the read-only graph display, which has no tab stop.
  form.groups = {
      trials,
      {"", BlockCaptions(table, "試験結果"), {}, {BlockCells(table, "試験結果")}, 90},
      {"",
       {""},
       {},
       {{FormCell(kGraphButton, ControlKind::Button, "グラフ情報")},
        {FormCell(kGraphDisplay, ControlKind::Edit, "", st::ReadOnly | st::NoTabStop)}},
       150},
  };
  return BuildTableForm(form);
}

const plat::StringTable& Strings() { return FrameworkStrings(); }

}  // namespace vemtra::flcon
