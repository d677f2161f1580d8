#pragma once
// CMmdenView: the form view of Mmden, a table-driven form program whose
// sheet holds five trial blocks of each density determination. Its writer
// and reader handle the repeated blocks; two buttons compute both means and
// two arrow buttons copy them into the sheet's fields.
#include "framework/view/table_form_view.h"

namespace vemtra {

class CMmdenView : public CTableFormView {
public:
  CMmdenView();

  void CreateForm() override;

  // "平均値計算" (1045 and 1048): both means.
  void OnButtonMeans();

protected:
  OkForm GetOkForm() const override { return OkForm::TableDrivenNoSettings; }
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;

private:
  // The entry check of a trial control of trials 2 to 5 (trial 1's are
  // fields of the table and checked by the base).
  bool CheckTrialLength(int controlId, bool report);
  void OnTrialKillFocus(int controlId);
};

}  // namespace vemtra
