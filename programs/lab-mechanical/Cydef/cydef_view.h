#pragma once
// CCydefView: the form view of Cydef. The sample's data and a comment in
// the form; the specimens (with their loading stages and cycles) and the
// graphs are sections of the sheet kept in scratch files between start-up
// and OK and edited in their dialogs.
#include "framework/datasheet/scratch_section.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra {

class CCydefView : public CDataSheetView {
public:
  CCydefView();

  void CreateForm() override;

  void OnButtonSpecimens();
  void OnButtonGraphInfo();

  SectionFiles& sections() { return sections_; }

  // The remembered values: the specimen list's "clear type and material"
  // check state and the auto-increment states of the stage and cycle
  // dialogs.
  int m_bClearTypes = 0;
  int m_bStageAutoIncrement = 0;
  int m_bCycleAutoIncrement = 0;

protected:
  int OkButtonId() const override;
  int CancelButtonId() const override;
  void OnSettingsLoaded() override;
  void BuildTemplateMaps() override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;
  bool SaveProgramLists() override;
  void UpdateSettingsText() override;

private:
  SectionFiles sections_;
};

}  // namespace vemtra
