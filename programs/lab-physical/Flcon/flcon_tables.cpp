#include "programs/lab-physical/Flcon/flcon_tables.h"

#include <string>
#include <vector>

#include "framework/app/framework_strings.h"
#include "framework/view/table_form_view.h"

namespace vemtra::flcon {

DataSheetTemplateTable& MainTable() {
  static DataSheetTemplateTable table = [] {
    std::vector<std::string> t = {OpenTag("試験情報")};
    for (int k = 1; k <= kTrials; ++k) {
      t.push_back(OpenTag("液性限界試験"));
      for (const char* e : {"貫入量", "容器No", "ma", "mb", "mc", "w"}) t.push_back(ValueTemplate(e));
      t.push_back(CloseTag("液性限界試験"));
    }
    t.push_back(OpenTag("試験結果"));
    for (const char* e : {"液性限界", "塑性限界", "塑性指数"}) t.push_back(ValueTemplate(e));
    std::vector<int> ids;
    for (int id = 1002; id <= 1040; ++id) ids.push_back(id);
    return DataSheetTemplateTable(std::move(t), std::move(ids));
  }();
  return table;
}

DataSheetTemplateTable& TrailerTable() {
  static DataSheetTemplateTable table = [] {
    std::vector<std::string> t = GraphSectionTemplates().templates();
    t.push_back(CloseTag("試験結果"));
    t.push_back(CloseTag("試験情報"));
    t.push_back(ValueTemplate("コメント"));
    t.push_back(CloseTag("フォールコーンを用いた土の液性限界試験データシート情報"));
    return DataSheetTemplateTable(std::move(t), {0, 0, 0, 0, 0, kComment});
  }();
  return table;
}

const GraphTitleTable& GraphTitles() {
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
  FormMatrix trials{"液性限界試験", {"貫入量d", "容器No.", "ma", "mb", "mc", "w"}, {"1", "2", "3", "4", "5", "6"}, {}, 72};
  for (int k = 1; k <= kTrials; ++k) {
    std::vector<FormCell> column;
    for (int i = 0; i < 6; ++i) column.emplace_back(TrialFirstControl(k) + i);
    trials.columns.push_back(column);
  }
  form.groups = {
      trials,
      {"試験結果", {"液性限界WL", "塑性限界Wp", "塑性指数Ip"}, {}, {{FormCell(1038), FormCell(1039), FormCell(1040)}}, 90},
      {"グラフ",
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
