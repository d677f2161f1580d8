#pragma once
// CSndrpView: the form view of Sndrp. The sheet is the calibration section
// (from "<試験情報>" to "</較正情報>"), the measurement section ("<測定情報>"
// to "</測定情報>") and the closing table with the comment. The reload
// splits the sections into their scratch files, each with its summary; each
// dialog edits its file; OK joins them, the comment on one line.
#include "framework/datasheet/scratch_section.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra {

class CSndrpView : public CDataSheetView {
public:
  CSndrpView();

  void CreateForm() override;
  void OnButtonCalibration();
  void OnButtonMeasurement();

protected:
  int OkButtonId() const override;
  int CancelButtonId() const override;
  void BuildTemplateMaps() override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;

private:
  // The calibration section (0) and the measurement section (1).
  SectionFiles sections_;
};

}  // namespace vemtra
