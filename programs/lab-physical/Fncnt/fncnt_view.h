#pragma once
// CFncntView: the form view of Fncnt, a table-driven form program that
// proposes the two standard sieve openings on a new sheet (a sheet's own
// sieves stand, empty ones too).
#include "framework/view/table_form_view.h"

namespace vemtra {

class CFncntView : public CTableFormView {
public:
  CFncntView();

protected:
  std::vector<NewSheetText> NewSheetTexts() const override;
};

}  // namespace vemtra
