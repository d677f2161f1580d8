#pragma once
// CTrclgView: the form view of Trclg (no grid). The logging method, the
// conditions of both methods (the method's own fields enabled), two buttons
// that open the record dialog of each method (each kept in its scratch file
// while the program runs, with a summary beside its button) and a comment.
// The sheet holds the chosen method only.
#include <string>

#include "framework/datasheet/scratch_section.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra {

class CTrclgView : public CDataSheetView {
public:
  CTrclgView();

  void CreateForm() override;

  void OnRadioMethod(int method);  // 0 temperature, 1 resistivity
  void OnButtonRecords(int method);

  int m_nMethod = 0;

protected:
  int OkButtonId() const override;
  int CancelButtonId() const override;
  void OnSettingsLoaded() override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;
  bool SaveProgramLists() override;
  // The settings text goes back as it was loaded.
  void UpdateSettingsText() override;
  // A method other than the sheet's changes what OK writes.
  bool ChangesWouldBeLost() const override;

private:
  SectionFiles records_;  // the records of each method between start-up and OK
  std::string loadedSettingsText_;
  int loadedMethod_ = 0;  // the method the start-up chose
};

}  // namespace vemtra
