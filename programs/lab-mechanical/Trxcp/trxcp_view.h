#pragma once
// CTrxcpView: the form view of Trxcp. The sample's data, the strength
// constants and a comment in the form; the specimens (with their readings)
// and the graphs are sections of the sheet kept in scratch files between
// start-up and OK and edited in their dialogs.
#include <string>

#include "framework/datasheet/scratch_section.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra {

class CTrxcpView : public CDataSheetView {
public:
  CTrxcpView();

  void CreateForm() override;

  void OnButtonSpecimens();
  void OnButtonGraphInfo();

  SectionFiles& sections() { return sections_; }

  // The remembered check states of the consolidation reading dialog.
  int m_bAutoCopy = 0;
  int m_bAutoCalc = 0;
  // The code of the test the launcher chose (the first five bytes of line 5
  // of the site file): the specimen dialogs' captions start with it.
  std::string g_strCaptionPrefix;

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
  void ReadCaptionPrefix();

  SectionFiles sections_;
};

}  // namespace vemtra
