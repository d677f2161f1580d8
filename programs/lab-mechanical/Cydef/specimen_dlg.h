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

  // The three remembered values ("%d"), in and out: the "clear type and
  // material" check state, the stage and cycle dialogs' auto increment.
  std::string m_strClearTypes = "0";
  std::string m_strStageAuto = "0";
  std::string m_strCycleAuto = "0";

protected:
  bool onInitDialog() override;
  void onOK() override;
  bool EditPart(size_t part, std::string& text) override;
};

}  // namespace vemtra::cydef
