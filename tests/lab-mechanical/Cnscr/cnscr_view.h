#pragma once
// CCnscrView: the form view of Cnscr, a table-driven form whose sheet has a
// graph section between its two template tables. The reload copies that
// section into the scratch file the graph-information dialog works on, and
// OK copies the scratch file back into the sheet.
#include <string>
#include <vector>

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
  std::string GraphScratchPath() const;
  // Stores the graph section read from the sheet in the scratch file; a
  // file that cannot be written is reported and the section is kept here,
  // so that OK still writes it.
  void StoreGraphSection();
  void OnKillFocusComment();

  std::vector<std::string> graphLines_;  // as read, line ends kept
  bool graphPending_ = false;            // graphLines_ is not in the scratch file
};

}  // namespace vemtra
