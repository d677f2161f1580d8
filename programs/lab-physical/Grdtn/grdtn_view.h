#pragma once
// CGrdtnView: the form view of Grdtn. The form holds only a summary of each
// of the sheet's three sections and the comment; the start-up splits the
// sheet into the sections' scratch files and OK joins them back.
#include "framework/datasheet/scratch_section.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra {

class CGrdtnView : public CDataSheetView {
public:
  CGrdtnView();

  void CreateForm() override;

  void OnButtonSieve();
  void OnButtonPassing();
  void OnButtonCurve();

  SectionFiles& sections() { return sections_; }

protected:
  int OkButtonId() const override;
  int CancelButtonId() const override;
  void OnSettingsLoaded() override;
  void BuildTemplateMaps() override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;
  void UpdateSettingsText() override;

private:
  void OnKillFocusComment();
  void SaveCheckStates();

  SectionFiles sections_;
  // Remembered check states of the section dialogs, in the settings text
  // "%d,%d,%d" (auto copy, auto calculation, 0).
  int g_nAutoCopy = 0;
  int g_nAutoCalc = 0;
};

}  // namespace vemtra
