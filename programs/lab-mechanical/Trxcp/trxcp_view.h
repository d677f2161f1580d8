#pragma once
// CTrxcpView: the form view of Trxcp. The sample's data, the strength
// constants and a comment in the form; the specimens (with their readings)
// and the graphs are sections of the sheet kept in scratch files between
// start-up and OK and edited in their dialogs. The remembered values: the
// check states of the consolidation reading dialog.
#include <string>

#include "programs/lab-mechanical/shared/specimen_section_view.h"

namespace vemtra {

class CTrxcpView : public CSpecimenSectionView {
public:
  CTrxcpView();

  // The code of the test the launcher chose (the first five bytes of line 5
  // of the site file): the specimen dialogs' captions start with it.
  std::string g_strCaptionPrefix;

protected:
  void OnLoadDataSheet() override;
  std::unique_ptr<CSpecimenListDlg> CreateSpecimenDialog() const override;

private:
  void ReadCaptionPrefix();
};

}  // namespace vemtra
