#pragma once
// CCmpctView: the form view of Cmpct. Sample, preparation, rammer and mould
// fields, the measurement grid (16 rows, one compacted specimen a row,
// edited in place or through the entry fields below it), the results, the
// graph list of the graph-information dialog and the comment.
#include <string>
#include <vector>

#include "framework/datasheet/scratch_section.h"
#include "framework/grid/list_grid.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra {

class CCmpctView : public CDataSheetView {
public:
  CCmpctView();

  void CreateForm() override;

  // The add button's operation: the entries as a new last row.
  int AddRecord(int report);
  void OnSelectSoilName();
  void FillSoilNameList();
  void OnButtonGraphInfo();

  CListGrid& grid() { return grid_; }

protected:
  int OkButtonId() const override;
  int CancelButtonId() const override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;
  bool SaveProgramLists() override;

private:
  CListGrid grid_;
  ScratchSection graphs_;  // the graph section between start-up and OK
};

}  // namespace vemtra
