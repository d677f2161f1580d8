#pragma once
// CSpecimenColumnView: the form view of the programs whose specimens are
// the columns of the form's grid (Cyliq, Torsh): the entries of a specimen
// under the grid, the sketch name proposed from the specimen number, the
// graph section kept in a scratch file between start-up and OK and edited
// in the graph dialog. The program reads and writes the sheet; each gives
// its controls as a SpecimenColumnSpec. (Trxun's specimens are the rows of
// a row-records grid; the view is the same.)
#include <string>
#include <utility>
#include <vector>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/scratch_section.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/graph/graph_info_dlg.h"
#include "framework/graph/graph_section.h"
#include "framework/grid/computed_values.h"
#include "framework/grid/list_grid.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra {

struct SpecimenColumnSpec {
  plat::Layout (*layout)() = nullptr;
  const GridProfile& (*grid)() = nullptr;
  // Fixed combo items added at creation.
  std::vector<std::pair<int, std::vector<std::string>>> comboItems;
  ComboLists comboLists;
  int okId = 0, cancelId = 0;
  // The specimen number and the sketch name proposed from it ("%02d.TIF"),
  // a preview that follows the number shown (computed_values.h).
  int specimenNo = 0, sketchProposal = 0;
  int graphButton = 0, graphSummary = 0;
  // The graph summary takes empty values too (a blank each).
  bool graphSummaryEmptyValues = false;
  GraphInfoDlgProfile (*graphProfile)() = nullptr;
  const GraphTitleTable& (*graphTitles)() = nullptr;
};

class CSpecimenColumnView : public CDataSheetView {
public:
  explicit CSpecimenColumnView(const SpecimenColumnSpec& spec);

  void CreateForm() override;
  CListGrid& grid() { return grid_; }

  // A specimen number that gives no sketch name is told (4011), then what
  // leaving an entry does in the grid.
  void OnKillFocusSpecimenNo();
  void OnButtonGraphInfo();

protected:
  int OkButtonId() const override { return spec_.okId; }
  int CancelButtonId() const override { return spec_.cancelId; }
  bool SaveProgramLists() override;

  // The graph section: from its first "<グラフ DTD_version=..>" up to
  // "</試験情報>".
  static constexpr size_t kGraphSection = 0;
  ScratchSection& graphs() { return sections_[kGraphSection]; }
  // Splits the sheet (the graph section into its file, the other lines to
  // `reader`, which then meets the sheet's end), puts the section's summary
  // in its place and the grid's records in the grid (those beyond its
  // columns reported, never dropped silently), then fills the combos.
  void LoadSheet(ElementNameReader& reader);
  void FinishLoad(const GridRecords& specimens);

  const SpecimenColumnSpec& spec_;
  CListGrid grid_;
  SectionFiles sections_;
  ComputedValues computed_{*this};  // the sketch name proposed
};

}  // namespace vemtra
