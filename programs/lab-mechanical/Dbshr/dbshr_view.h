#pragma once
// CDbshrView: the form view of Dbshr. The sample, the testing machine, the
// strength constants and a comment in the form; the specimens (with their
// readings) and the graphs are sections of the sheet kept in scratch files
// between start-up and OK and edited in their dialogs. The remembered
// states of the reading dialogs: their "自動コピー" and "自動計算" boxes and
// the shear dialog's sort key (0 elapsed time, 1 shear displacement).
#include "programs/lab-mechanical/shared/specimen_section_view.h"

namespace vemtra {

class CDbshrView : public CSpecimenSectionView {
public:
  CDbshrView();
};

}  // namespace vemtra
