#pragma once
// CCydefView: the form view of Cydef. The sample's data and a comment in
// the form; the specimens (with their loading stages and cycles) and the
// graphs are sections of the sheet kept in scratch files between start-up
// and OK and edited in their dialogs. The remembered values: the specimen
// list's "clear type and material" check state and the auto-increment
// states of the stage and cycle dialogs.
#include "programs/lab-mechanical/shared/specimen_section_view.h"

namespace vemtra {

class CCydefView : public CSpecimenSectionView {
public:
  CCydefView();
};

}  // namespace vemtra
