#pragma once
// CCbrlbView: the form view of Cbrlb (no grid). The test conditions, three
// buttons that open the specimen-set dialog for sets 1 to 3 (each kept in
// its scratch file while the program runs), two modified-CBR rows, the
// graph list and a comment. Nothing is calculated on the form.
#include <array>

#include "framework/datasheet/scratch_section.h"
#include "framework/grid/computed_text.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra {

class CCbrlbView : public CDataSheetView {
public:
  CCbrlbView();

  void CreateForm() override;

  void OnButtonCbrSet(int n);  // 1 to 3
  void OnButtonGraph();

protected:
  int OkButtonId() const override;
  int CancelButtonId() const override;
  void BuildTemplateMaps() override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;

private:
  // A coded combo keeps only its code once a person changed it: when it
  // loses the focus, and on OK. A text of the sheet stays whole.
  void CutCodedCombo(size_t i);

  // Sets 1 to 3, then the graph section.
  SectionFiles sections_;
  std::array<ComputedInputs, 3> codedCombos_;
};

}  // namespace vemtra
