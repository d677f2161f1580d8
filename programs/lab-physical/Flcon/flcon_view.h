#pragma once
// CFlconView: the form view of Flcon, a table-driven form with a trailer
// table that holds the one graph entry (kept by the view and edited in the
// single-graph dialog) and the comment.
#include "framework/view/table_form_view.h"

namespace vemtra {

class CFlconView : public CTableFormView {
public:
  CFlconView();
};

}  // namespace vemtra
