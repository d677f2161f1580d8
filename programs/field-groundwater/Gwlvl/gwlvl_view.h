#pragma once
// CGwlvlView: the form view of Gwlvl. The well's data, the readings grid
// (100 rows keyed by date and time, entered through the row of fields above
// it or in place), the groundwater level worked out from the water level,
// the minus option, the graph list of the graph-information dialog and the
// comment.
#include <string>

#include "framework/datasheet/scratch_section.h"
#include "framework/grid/computed_text.h"
#include "framework/grid/computed_values.h"
#include "framework/grid/list_grid.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra {

class CGwlvlView : public CDataSheetView {
public:
  CGwlvlView();

  void CreateForm() override;

  CListGrid& grid() { return grid_; }

  // The cell setter of every write of a cell but the reload: a water level
  // gets the minus sign while the option is on.
  int SetMeasurementCell(int row, int column, const std::string& text);
  int ValidateMeasurementFields(int count, int report);
  void ClearMeasurementFields(bool keepDate);
  void OnClickedAutoCalc();
  void OnKillFocusDate();
  void OnKillFocusTime();
  void OnKillFocusWaterLevel();
  void OnButtonGraphInfo();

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
  bool RowIsCurrent() const;

  CListGrid grid_;
  ComputedValues computed_{*this};  // the groundwater level
  // The level's inputs a person changed: leaving the water level tells
  // what the level lacks.
  ComputedInputs levelInputs_;
  ScratchSection graphs_;  // the graph section between start-up and OK
  int minusFlag_ = 0;
  int autoFlag_ = 0;
  bool keepDateOnClear_ = false;  // the add or overwrite just stored the entries
};

}  // namespace vemtra
