#pragma once
// CDbshrView: the form view of Dbshr. The sample, the testing machine, the
// strength constants and a comment in the form; the specimens (with their
// readings) and the graphs are sections of the sheet kept in scratch files
// between start-up and OK and edited in their dialogs.
#include <string>

#include "framework/datasheet/scratch_section.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra {

class CDbshrView : public CDataSheetView {
public:
  CDbshrView();

  void CreateForm() override;

  void OnButtonSpecimens();
  void OnButtonGraphInfo();

  SectionFiles& sections() { return sections_; }

  // The remembered states of the reading dialogs: their "自動コピー" and
  // "自動計算" boxes and the shear dialog's sort key (0 elapsed time, 1
  // shear displacement).
  int m_nAutoCopy = 0;
  int m_nAutoCalc = 0;
  int m_nShearSortKey = 0;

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
