#pragma once
// CTorshView: the form view of Torsh. The test standard and the sample,
// the specimen grid (one specimen a column, its entries under the grid),
// the apparatus with its two sketches, the strength constants, the graphs
// of the graph-information dialog and the comment. Nothing is computed but
// the sketch file names.
#include "framework/datasheet/scratch_section.h"
#include "framework/grid/list_grid.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra {

class CTorshView : public CDataSheetView {
public:
  CTorshView();

  void CreateForm() override;
  CListGrid& grid() { return grid_; }

  void OnSetFocusSketchProposal();
  void OnKillFocusSpecimenNo();
  void OnButtonSketchName();
  void OnButtonApparatusSketch();
  void OnButtonGraphInfo();

protected:
  int OkButtonId() const override;
  int CancelButtonId() const override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;
  bool SaveProgramLists() override;

private:
  CListGrid grid_;
  SectionFiles sections_;  // the graph section
};

}  // namespace vemtra
