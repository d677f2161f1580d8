#pragma once
// CSmpecView: the form view of Smpec. Besides the sampling-record form it
// keeps the sampling record (試料採取記録) in four section files, one per
// section dialog: the reload cuts the block into them, each dialog's OK
// rewrites its file and shows its preview, and OK joins them back between
// the header and the trailer. The remarks dialog's check box travels in the
// settings text ("%d,0,0").
#include <string>

#include "framework/datasheet/scratch_section.h"
#include "programs/field-groundwater/shared/sampling_record_view.h"

namespace vemtra {

class CSmpecView : public CSamplingRecordView {
public:
  CSmpecView();

  void CreateForm() override;

  // Runs section i's dialog (0 to 3); on OK its preview replaces the
  // section's and the sheet counts as changed.
  void OnButtonSection(size_t i);

  int removeLineBreaks() const { return removeLineBreaks_; }

protected:
  void OnSettingsLoaded() override;
  void UpdateSettingsText() override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;

private:
  SectionFiles sections_;
  int removeLineBreaks_ = 0;
};

}  // namespace vemtra
