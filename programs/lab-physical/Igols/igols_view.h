#pragma once
// CIgolsView: the form view of Igols, a table-driven form program with
// buttons that compute each sample's ignition loss and their mean, and
// arrow buttons that copy the computed values into the sheet's fields.
#include "framework/view/table_form_view.h"

namespace vemtra {

class CIgolsView : public CTableFormView {
public:
  CIgolsView();

  void CreateForm() override;

  void OnButtonComputeLi();
  void OnButtonComputeMean();
};

}  // namespace vemtra
