#pragma once
// CDbshrSpecimenDlg: Dbshr's specimen dialog (132) on the group's specimen
// list, with the two reading parts of a specimen (consolidation, shear).
#include <string>

#include "programs/lab-mechanical/shared/specimen_list_dlg.h"

namespace vemtra {

class CDbshrSpecimenDlg : public CSpecimenListDlg {
public:
  CDbshrSpecimenDlg();

  // The remembered states of the reading dialogs ("%d"), in and out
  // (hidden 1107, 1106, 1108).
  std::string m_strAutoCopy = "0";
  std::string m_strAutoCalc = "0";
  std::string m_strShearSortKey = "0";

protected:
  bool onInitDialog() override;
  void onOK() override;
  bool EditPart(size_t part, std::string& text) override;
};

}  // namespace vemtra
