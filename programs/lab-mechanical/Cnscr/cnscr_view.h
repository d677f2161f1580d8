#pragma once
// CCnscrView: the form view of Cnscr, a table-driven form whose sheet has a
// graph section between its two template tables. The reload copies that
// section into the scratch file the graph-information dialog works on, and
// OK copies the scratch file back into the sheet.
#include "framework/datasheet/scratch_section.h"
#include "framework/view/table_form_view.h"

namespace vemtra {

class CCnscrView : public CTableFormView {
public:
  CCnscrView();

  void CreateForm() override;

  void OnButtonGraphInfo();

protected:
  void BuildTemplateMaps() override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;

private:
  void OnKillFocusComment();

  SectionFiles graphs_;  // the graph section between start-up and OK
};

}  // namespace vemtra
