#pragma once
// CWsolcView: the form view of Wsolc, a table-driven form program.
#include "framework/view/table_form_view.h"

namespace vemtra {

class CWsolcView : public CTableFormView {
public:
  CWsolcView();
};

}  // namespace vemtra
