#pragma once
// CSamplingRecordView: the form view of the sampling-record programs, one
// form of fields written through one template table (Smpss, Smpmt, Smpgw;
// Smpec adds its sections). A program declares its spec:
//
//   SamplingRecordSpec spec;
//   spec.form.table = &Table();  spec.form.layout = ...;  spec.form.okId = 1068; ...
//   spec.codedCombos = {1052, ...};          // keep their code when left
//   spec.appendedControls = {1049};          // repeated lines collect (the comment)
//   spec.sketch = {1074, 1048, 1046};        // "↓", serial, sketch name
//   spec.lists.dictionary = {{1065, "天候"}};  spec.lists.histories = {...};
//
// Start-up: the reader (one table from "<試験情報>" on, each element in
// template order; a value of an appended control is added to its text),
// then the colour list, the soil-name combo, the dictionary and the
// histories. OK: the sheet, then the dictionary and the histories; no
// settings record. Cancel asks 130 once a field was changed, else closes
// at once.
#include <string>
#include <utility>
#include <vector>

#include "framework/dictionary/combo_lists.h"
#include "framework/view/table_form_view.h"

namespace vemtra {

struct SketchButtonIds {
  int button = 0;  // "↓" (0: none)
  int serial = 0;
  int sketch = 0;
};

struct SamplingRecordSpec {
  TableFormSpec form;
  // The fixed items of combos: {combo, items}.
  std::vector<std::pair<int, std::vector<std::string>>> comboItems;
  std::vector<int> codedCombos;
  std::vector<int> appendedControls;
  // A multi-line text whose line breaks the sheet holds as "\n" while the
  // check box is checked and drops while it is not. The check box starts
  // checked when the text read held a "\n" (0: no such text).
  int multiLineText = 0;
  int lineBreakCheckBox = 0;
  SketchButtonIds sketch;
  std::string sketchPreset;     // the sketch name a new sheet shows
  int soilNameCombo = 0;        // from "\Mst\Zbn.mst" of the base folder
  int colourList = 0;           // from "\Mst\C0.mst"; a pick is appended to colourText
  int colourText = 0;
  ComboLists lists;             // dictionary and histories
};

class CSamplingRecordView : public CTableFormView {
public:
  explicit CSamplingRecordView(SamplingRecordSpec spec);

  void CreateForm() override;

  const SamplingRecordSpec& samplingSpec() const { return sampling_; }

protected:
  std::vector<NewSheetText> NewSheetTexts() const override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;
  bool SaveProgramLists() override;
  void OnFieldKillFocus(int controlId) override;

  // The colour list, the soil names, the dictionary and the histories.
  void FillLists();
  // The text the sheet holds for a control.
  std::string SheetValue(int controlId) const;

private:
  SamplingRecordSpec sampling_;
};

}  // namespace vemtra
