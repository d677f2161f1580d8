#pragma once
// CUcmprView: the form view of Ucmpr. The sample's data, one row per
// specimen in a row-records grid (10 x 39), each row owning the readings
// text of its compression steps (the row's item data, edited in the
// axial-compression dialog), one graph entry and a comment.
#include "framework/graph/graph_section.h"
#include "framework/grid/computed_values.h"
#include "framework/grid/list_grid.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra {

class CUcmprView : public CDataSheetView {
public:
  CUcmprView();

  void CreateForm() override;

  CListGrid& grid() { return grid_; }

  // Own handlers.
  void OnButtonAxialData();
  void OnButtonGraph();
  void OnButtonCopySketchName();
  void OnKillFocusSpecimenNo();

protected:
  int OkButtonId() const override;
  int CancelButtonId() const override;
  void BuildTemplateMaps() override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;
  std::string PendingEntryWord() const override { return "軸圧縮過程"; }

private:
  void ShowGraphSummary();
  bool RowAndColumnCurrent() const;

  CListGrid grid_;
  GraphEntry graph_;
  ComputedValues computed_{*this};  // the sketch name proposed
};

}  // namespace vemtra
