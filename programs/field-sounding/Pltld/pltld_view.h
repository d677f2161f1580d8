#pragma once
// CPltldView: the form view of Pltld. General information of the test, the
// reading grid (200 rows of 16 columns; readings of loading cycles, entered
// through the entry row below it or edited in place), the clock time of a
// reading from a start time and the elapsed minutes, four typed results,
// the graph list and a comment.
#include <string>

#include "framework/datasheet/scratch_section.h"
#include "framework/grid/computed_text.h"
#include "framework/grid/list_grid.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra {

class CPltldView : public CDataSheetView {
public:
  CPltldView();

  void CreateForm() override;

  CListGrid& grid() { return grid_; }

  // The record key of a row equals the staged one: cycle numbers as
  // integers, load reading and time as exact texts.
  bool RowKeyEquals(int row) const;
  // The grid operations around the standard ones (the record key is this
  // program's).
  int AddRecord(int report);
  int OverwriteRecord(int row, int column, int report);
  void UpdateSelectedFromFields();
  int ValidateFields(int count, int report);
  void AfterCopyRecord(int row);
  bool OnlyShownGaugeNumbersDiffer(int row);

  void NumberGaugeFields();
  void OnButtonLoadUpdate();
  void OnClickedAutoTime();
  void OnKillFocusReadingTime();
  void OnKillFocusElapsedTime();
  // The reading time 1015 from the start 1043 and the elapsed minutes 1016.
  void ComputeReadingTime();
  void OnButtonGraphInfo();

protected:
  int OkButtonId() const override;
  int CancelButtonId() const override;
  void OnSettingsLoaded() override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;
  bool SaveProgramLists() override;
  void UpdateSettingsText() override;

private:
  void OnButtonOverwrite();
  void OnButtonDelete();
  void FocusNextReading();
  bool RowIsBlank(int row) const;  // nothing but the program's own texts

  CListGrid grid_;
  // The cell editor typed into is a person's change of its cell; the
  // elapsed time typed, a change the reading time follows.
  ComputedInputs cellTyped_;
  ComputedInputs elapsedTyped_;
  SectionFiles graphs_;  // the graph section between start-up and OK
  int m_bAutoTime = 0;
  int m_bSort = 0;
};

}  // namespace vemtra
