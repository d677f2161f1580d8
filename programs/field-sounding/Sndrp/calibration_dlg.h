#pragma once
// CCalibrationDlg: Sndrp's calibration dialog 130, three tables of five
// calibration blocks with their averages. It reads the calibration section
// from its scratch file when it opens, numbers the blocks 1 to 5 whatever
// the file held, and rewrites the file on OK, handing back the summary (the
// first four non-empty values) through the sample-number edit 1089.
#include <string>

#include "framework/datasheet/sheet_writer.h"
#include "framework/view/shown_section.h"
#include "framework/view/typed_fields.h"
#include "platform/ui/window.h"

namespace vemtra {

class CCalibrationDlg : public CTypedFieldsDialog {
public:
  CCalibrationDlg() : CTypedFieldsDialog(130) {}

  // In: the sample number; out: the summary.
  std::string m_strSummary;

  // Rewrites the scratch file (not when it holds what the dialog showed at
  // its start: the file stays as it was found); false (after telling the
  // user) when it could not be written.
  bool WriteSection();

protected:
  void create() override;
  bool onInitDialog() override;
  void onOK() override;
  bool preTranslateKey(const plat::KeyEvent& key) override;

private:
  // The section as OK writes it.
  DataSheetWriter SectionWriter() const;

  ShownSection shown_;
};

}  // namespace vemtra
