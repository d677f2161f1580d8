#pragma once
// CInjectionTestView: the form view of the water-injection tests of rock
// (Rkprm, Lgtst). A test section and its conditions, a record grid with one
// row per injection pressure (three heads, the flows of five stages, the
// mean and the measured flow), the typed results, the sketch's file name,
// the graph list of the graph-information dialog and a comment. Each
// program gives its tables, ids and reader rules as an InjectionTestProgram.
#include <string>
#include <utility>
#include <vector>

#include "framework/datasheet/scratch_section.h"
#include "framework/datasheet/template_table.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/graph/graph_info_dlg.h"
#include "framework/grid/list_grid.h"
#include "framework/view/data_sheet_view.h"
#include "platform/ui/resource.h"

namespace vemtra::groundwater {

// How the reload sums up the first graph of the sheet for the form.
enum class LoadedGraphSummary {
  FourValuesComma,    // number, repetition, title, orientation, each followed by ","
  BlankWhileFiveBytes,  // values followed by " " while the summary has at most 5 bytes
};

struct InjectionTestProgram {
  DataSheetTemplateTable& (*conditions)();
  DataSheetTemplateTable& (*records)();
  DataSheetTemplateTable& (*results)();
  // The results table holds the graph section's first and last lines,
  // which the graph entries take the place of, and the comment.
  const GridProfile& (*grid)();
  const char* scratchFile = "\\B0000.tmp";
  GraphInfoDlgProfile (*graphDialog)(const std::string& programId, int resourceId);
  const GraphTitleTable& (*graphTitles)();
  LoadedGraphSummary summary = LoadedGraphSummary::FourValuesComma;
  // Several comment lines join into one (else the first one holds).
  bool appendComment = true;
  int sketch = 0;
  const char* sketchPreset = "SH01.TIF";
  int graphButton = 0;
  int graphSummary = 0;
  int ok = 0;
  int cancel = 0;
  const ComboLists& (*wordLists)();
  // Combos with fixed items: {combo, items}.
  std::vector<std::pair<int, std::vector<std::string>>> fixedItems;
  plat::Layout (*form)();
};

class CInjectionTestView : public CDataSheetView {
public:
  explicit CInjectionTestView(const InjectionTestProgram& program);

  void CreateForm() override;
  CListGrid& grid() { return grid_; }
  void OnButtonGraphInfo();

protected:
  std::vector<NewSheetText> NewSheetTexts() const override { return {{program_.sketch, program_.sketchPreset}}; }
  int OkButtonId() const override { return program_.ok; }
  int CancelButtonId() const override { return program_.cancel; }
  void BuildTemplateMaps() override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;
  bool SaveProgramLists() override;

private:
  const InjectionTestProgram& program_;
  CListGrid grid_;
  ScratchSection graphs_;
};

}  // namespace vemtra::groundwater
