#pragma once
// CTltmtView: the form view of Tltmt, a table-driven form whose graph
// table holds the sheet's one graph entry (kept by the view and edited in
// the single-graph dialog) and the comment. Its two maker combos keep the
// shared history file; OK saves no settings record.
#include "framework/view/table_form_view.h"

namespace vemtra {

class CTltmtView : public CTableFormView {
public:
  CTltmtView();

protected:
  // The sketch fields and the names a new sheet shows there.
  std::vector<NewSheetText> NewSheetTexts() const override;
  void OnSheetLoaded() override;
  bool SaveProgramLists() override;
};

}  // namespace vemtra
