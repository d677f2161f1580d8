#pragma once
// CSwsndView: the form view of Swsnd. The devices and the weather, one grid
// row per sounding step (load Wsw, half turns Na, depth D, penetration L,
// Nsw, remark) with L and Nsw worked out from the depths, the graph list of
// the graph-information dialog and a comment. The rows may come from an
// instrument export file that stands in place of the sheet.
#include <string>

#include "framework/datasheet/scratch_section.h"
#include "framework/grid/computed_values.h"
#include "framework/grid/list_grid.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra {

class CSwsndView : public CDataSheetView {
public:
  CSwsndView();

  void CreateForm() override;

  // Nsw of Na and L ("%.0f") while 1013 is on; "" otherwise.
  std::string ComputeNsw(const std::string& halfTurns, const std::string& penetration) const;

  void OnButtonAdd();
  void OnClickedAutoCalc();
  void OnButtonGraphInfo();

  CListGrid& grid() { return grid_; }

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
  int ValidateFields(int count, int report);
  bool ImportExportFile(const std::vector<std::string>& lines, GridRecords& records);
  void ReadSheet(const std::vector<std::string>& lines, GridRecords& records);

  CListGrid grid_;
  ComputedValues computed_{*this};  // L and Nsw
  SectionFiles graphs_;  // the graph section between start-up and OK
};

}  // namespace vemtra
