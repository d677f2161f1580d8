#pragma once
// CSpecimenDlg: Cydef's specimen list (dialog 132) on the group's specimen
// list, each specimen owning its loading text, edited in the loading-stage
// dialog (133).
#include <string>

#include "programs/lab-mechanical/shared/specimen_list_dlg.h"

namespace vemtra::cydef {

class CSpecimenDlg : public CSpecimenListDlg {
public:
  CSpecimenDlg();

  // The three remembered values: the "clear type and material" check
  // state, the stage and cycle dialogs' auto increment.

protected:
  bool onInitDialog() override;
  void onOK() override;
  bool EditPart(size_t part, std::string& text) override;
};

}  // namespace vemtra::cydef
