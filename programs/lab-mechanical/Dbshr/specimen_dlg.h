#pragma once
// CDbshrSpecimenDlg: Dbshr's specimen dialog (132) on the group's specimen
// list, with the two reading parts of a specimen (consolidation, shear).
#include <string>

#include "programs/lab-mechanical/shared/specimen_list_dlg.h"

namespace vemtra {

class CDbshrSpecimenDlg : public CSpecimenListDlg {
public:
  CDbshrSpecimenDlg();

protected:
  // The remembered states of the reading dialogs are the hidden 1107,
  // 1106, 1108.
  bool EditPart(size_t part, std::string& text) override;
};

}  // namespace vemtra
