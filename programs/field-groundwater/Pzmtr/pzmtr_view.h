#pragma once
// CPzmtrView: the form view of Pzmtr. The borehole and the piezometer, the
// readings grid (100 rows keyed by elapsed seconds, entered through the row
// of fields above it or in place), the clock time of a reading from the
// start date and time, Pw = A (D - D0), the one graph entry of the single-
// graph dialog and the comment.
#include <string>

#include "framework/graph/graph_section.h"
#include "framework/grid/computed_text.h"
#include "framework/grid/list_grid.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra {

class CPzmtrView : public CDataSheetView {
public:
  CPzmtrView();

  void CreateForm() override;

  CListGrid& grid() { return grid_; }
  const GraphEntry& graphEntry() const { return graph_; }

  void SetOptionChecks(int clockAuto, int pwAuto, int decimalsMode);
  // Start date 1024, start time 1036, elapsed 1020 into date 1001 and time
  // 1018 (4014 for a bad start date, 4008 without a start time).
  void ComputeReadingClockTime();
  void OnClickedClockAuto();
  void OnClickedPwAuto();
  void OnKillFocusStartDate();
  void OnKillFocusTime();
  void OnKillFocusElapsed();
  void OnKillFocusReading();
  void OnButtonGraphOne();

protected:
  int OkButtonId() const override;
  int CancelButtonId() const override;
  void OnSettingsLoaded() override;
  void BuildTemplateMaps() override;
  std::vector<NewSheetText> NewSheetTexts() const override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;
  bool SaveProgramLists() override;
  void UpdateSettingsText() override;

private:
  bool RowIsCurrent() const;
  // The start time's test: 4009 when it is a number but not a time of day.
  bool StartTimePasses();
  void ApplyColumnRules(int row, int column);

  CListGrid grid_;
  // A, D and D0: Pw follows a person's change of any of them.
  ComputedInputs pwInputs_;
  // The cell editor typed into is a person's change of its cell.
  ComputedInputs cellTyped_{{1180}};
  GraphEntry graph_;
  int clockAuto_ = 0;
  int pwAuto_ = 0;
  int decimalsMode_ = 0;
};

}  // namespace vemtra
