#pragma once
// CCgprmView: the form view of Cgprm. The apparatus, the test hole and the
// compacted ground's densities, the record grid (100 rows keyed by elapsed
// time t, entered through the row of fields above it or in place; the flow
// with its power of ten), the one graph entry of the single-graph dialog
// and the comment.
#include <string>

#include "framework/graph/graph_section.h"
#include "framework/grid/list_grid.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra {

class CCgprmView : public CDataSheetView {
public:
  CCgprmView();

  void CreateForm() override;

  CListGrid& grid() { return grid_; }
  const GraphEntry& graphEntry() const { return graph_; }
  void OnButtonGraphOne();

protected:
  int OkButtonId() const override;
  int CancelButtonId() const override;
  void OnSettingsLoaded() override;
  void BuildTemplateMaps() override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;
  bool SaveProgramLists() override;
  // The settings text goes back as it was loaded.
  void UpdateSettingsText() override;

private:
  CListGrid grid_;
  GraphEntry graph_;
  std::string loadedSettingsText_;
};

}  // namespace vemtra
