#pragma once
// CGmclsView: the form view of Gmcls, a table-driven form with a class list
// to pick the classification from and the image file name of its graph.
#include "framework/view/table_form_view.h"

namespace vemtra {

class CGmclsView : public CTableFormView {
public:
  CGmclsView();

  void CreateForm() override;

  void OnClickClassList();
  void OnButtonTif();
  void OnButtonJpg();

protected:
  void OnSheetLoaded() override;

private:
  void FillClassList();
  void KeepUnlistedLegendMark();
};

}  // namespace vemtra
