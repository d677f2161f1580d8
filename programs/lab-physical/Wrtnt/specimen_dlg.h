#pragma once
// CSpecimenDlg: the specimens of one method in a row-records grid (8 rows),
// each with its container and oven-dried masses and its measurement list,
// which the measurement dialog edits. The dialog reads its section from the
// scratch file when it opens and writes it back there on OK. One class
// serves dialogs 132 and 133; the method's tables tell them apart.
#include <string>

#include "framework/datasheet/sheet_writer.h"
#include "framework/grid/list_grid.h"
#include "framework/view/shown_section.h"
#include "platform/ui/window.h"
#include "programs/lab-physical/Wrtnt/specimen_method.h"

namespace vemtra::wrtnt {

class CSpecimenDlg : public plat::Dialog {
public:
  // `scratchPath`: the section's scratch file (Windows path);
  // `autoIncrement`: the measurement dialogs' automatic-increment check.
  CSpecimenDlg(const SpecimenMethod& method, std::string scratchPath, int& autoIncrement);

  // What OK hands back: the section's summary (through the hidden 1107).
  std::string m_strSummary;

  CListGrid& grid() { return grid_; }

  void OnButtonMeasurements();

protected:
  void create() override;
  bool onInitDialog() override;
  void onOK() override;
  void onCancel() override;
  bool preTranslateKey(const plat::KeyEvent& key) override { return grid_.PreTranslateKey(key); }

private:
  // The section as OK writes it, and its summary.
  DataSheetWriter SectionWriter(std::string& summary) const;
  // Not when it is the section shown at the start (the file stays as it
  // was found); false (reported) when the file could not be written.
  bool WriteSection();

  const SpecimenMethod& method_;
  std::string path_;
  int& autoIncrement_;
  CListGrid grid_;
  ShownSection shown_;
};

}  // namespace vemtra::wrtnt
