#pragma once
// CPhelcView: the form view of Phelc, a table-driven form program whose
// writer leaves out the standard-solution blocks that hold nothing.
#include "framework/view/table_form_view.h"

namespace vemtra {

class CPhelcView : public CTableFormView {
public:
  CPhelcView();

  void CreateForm() override;

protected:
  void OnFieldKillFocus(int controlId) override;
  bool OmitTemplate(int index) const override;
};

}  // namespace vemtra
