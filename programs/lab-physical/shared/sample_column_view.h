#pragma once
// CSampleColumnView: the form view of the twin programs whose samples are
// the columns of a column-entry grid (Ptden, Wtcnt): one column per sample,
// one row per item, an entry edit per item beside the grid. The value the
// entries give is shown in a read-only field (a preview that follows them,
// computed_values.h), "←" copies it into the sample's last item, and the
// mean of that item over the samples goes into the result field. The sheet holds one "<サンプル>" block per grid
// column, then the mean and the comment. Each program gives its tables as a SampleColumnSpec, its items as the item
// lines of that block.
#include <string>
#include <vector>

#include "framework/datasheet/template_table.h"
#include "framework/grid/computed_values.h"
#include "framework/grid/list_grid.h"
#include "framework/view/data_sheet_view.h"
#include "programs/lab-physical/shared/sheet_lines.h"

namespace vemtra {

struct SampleColumnSpec {
  // The item table (with the entry edits and their captions), the sizes,
  // the buttons and the Enter-direction radios.
  GridProfile grid;
  // The whole sheet; its "<サンプル>" block is one sample.
  const DataSheetTemplateTable* table = nullptr;
  // The value the entries give (read-only), its label, and the "←" button
  // that copies it into copyTarget, whereupon the selected sample's cells
  // take the entries, as on leaving a field.
  int computedId = 0;
  std::string computedLabel;
  int copyButton = 1027;
  int copyTarget = 0;
  // The computation from the entries `computeInputs` (their texts, r.Text):
  // the value's text, empty when an input is not a number.
  std::vector<int> computeInputs;
  WorkOut compute;
  // The mean over the samples' last item, and its button.
  int meanId = 1093;
  std::string meanLabel;
  int meanButton = 1026;
  std::string meanButtonText;
  int commentId = 1095;
  int okId = 1000;
  int cancelId = 1001;
};

// The form of a SampleColumnSpec: launcher fields, the Enter-direction
// radios, the label list and the grid with the entry edits beside them, the
// record buttons, the computed value, the mean, the comment, OK and Cancel.
plat::Layout BuildSampleColumnForm(const SampleColumnSpec& spec);

// The items of the sheet's "<サンプル>" block as a grid profile of the form
// view: kind 1, the last item 2; every entry but the last hands its text
// to the selected sample when left.
GridProfile SampleGridProfile(const std::vector<ItemLine>& lines, int samples);

class CSampleColumnView : public CDataSheetView {
public:
  explicit CSampleColumnView(const SampleColumnSpec& spec);

  void CreateForm() override;

  // "←": the value the entries give into the sample's entry.
  void OnButtonCopy();
  // The mean of the last item over the samples that hold a number.
  void OnButtonMean();

  CListGrid& grid() { return grid_; }

protected:
  int OkButtonId() const override { return spec_.okId; }
  int CancelButtonId() const override { return spec_.cancelId; }
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;

private:
  const SampleColumnSpec& spec_;
  CListGrid grid_;
  ComputedValues computed_{*this};  // the preview of spec_.computedId
};

}  // namespace vemtra
