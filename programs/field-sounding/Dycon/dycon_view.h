#pragma once
// CDyconView: the form view of Dycon. Test depth, rod length and weather,
// one grid row per set of blows (N, cumulative length, penetration of the
// set, Nd, remark) with the penetration and Nd worked out, one graph of the
// single-graph dialog and a comment. The rows may come from an instrument
// export file that stands in place of the sheet.
#include <string>
#include <vector>

#include "framework/graph/graph_section.h"
#include "framework/grid/computed_values.h"
#include "framework/grid/list_grid.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra {

class CDyconView : public CDataSheetView {
public:
  CDyconView();

  void CreateForm() override;

  // Nd: "%d" of floor(N x 100 / penetration + 0.5) when the penetration is
  // above 0.0001 and N is a number; "" otherwise.
  static std::string ComputeNd(const std::string& blows, double penetration);

  void OnClickedAutoCalc();
  void OnButtonGraphOne();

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
  bool ImportExportFile(const std::vector<std::string>& lines, GridRecords& records);
  void ReadSheet(const std::vector<std::string>& lines, GridRecords& records);
  bool on(int checkBox) const;

  CListGrid grid_;
  ComputedValues computed_{*this};  // the penetration and Nd
  GraphEntry graph_;
};

}  // namespace vemtra
