#pragma once
// CWrtntView: the form view of Wrtnt. The header fields, the grid of the
// water-characteristic points (18 rows) and the buttons of the three
// section dialogs; the start-up splits the sheet into the form and the
// sections' scratch files, OK joins them back.
#include "framework/datasheet/scratch_section.h"
#include "framework/grid/list_grid.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra {

class CWrtntView : public CDataSheetView {
public:
  CWrtntView();

  void CreateForm() override;

  CListGrid& grid() { return grid_; }
  SectionFiles& sections() { return sections_; }

  void OnButtonSuctionPressure();
  void OnButtonCentrifuge();
  void OnButtonGraph();

  // The automatic-increment check of the measurement dialogs, kept in the
  // settings text "%d,0,0".
  int g_nAutoIncrement = 0;

protected:
  int OkButtonId() const override;
  void OnSettingsLoaded() override;
  void BuildTemplateMaps() override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;
  bool SaveProgramLists() override;
  void UpdateSettingsText() override;

private:
  void ReadSheet();
  bool RunSpecimenDialog(size_t section, int summaryId);

  CListGrid grid_;
  SectionFiles sections_;
};

}  // namespace vemtra
