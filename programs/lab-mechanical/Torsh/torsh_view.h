#pragma once
// CTorshView: the form view of Torsh. The test standard and the sample,
// the specimen grid (one specimen a column, its entries under the grid),
// the apparatus with its two sketches, the strength constants, the graphs
// of the graph-information dialog and the comment. Nothing is computed but
// the sketch file names.
#include "programs/lab-mechanical/shared/specimen_column_view.h"

namespace vemtra {

class CTorshView : public CSpecimenColumnView {
public:
  CTorshView();

  void CreateForm() override;

  void OnButtonSketchName();
  void OnButtonApparatusSketch();

protected:
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;
};

}  // namespace vemtra
