#pragma once
// CMmdenView: the form view of Mmden, a table-driven form program whose
// sheet holds five trial blocks of each density determination. Its writer
// and reader handle the repeated blocks; two buttons compute both means and
// two arrow buttons copy them into the sheet's fields.
#include <string>

#include "framework/view/table_form_view.h"

namespace vemtra {

class CMmdenView : public CTableFormView {
public:
  CMmdenView();

  void CreateForm() override;

  // "平均値計算" (1045 and 1048): both means.
  void OnButtonMeans();
  // Reads one line of a data sheet (with or without its line end).
  void ReadSheetLine(const std::string& line);

protected:
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;

private:
  // The entry check of a trial control of trials 2 to 5 (trial 1's are
  // fields of the table and checked by the base).
  bool CheckTrialLength(int controlId, bool report);
  void OnTrialKillFocus(int controlId);

  // Reader state.
  int state_ = 0;
  int match_ = 0;
  int block_ = -1;            // the density whose block is open, -1 none
  std::string staged_[3];
  int trialsRead_[2] = {0, 0};
};

}  // namespace vemtra
