#pragma once
// CShprmView: the form view of Shprm (no grid). The test kind with its
// sketch and methods, the conditions and typed results of the kind, the
// readings as one records text (edited in the test-record dialog), the
// graph list (kept in "\B0001.tmp", edited in the graph-information dialog)
// and a comment. The sheet may also arrive as an older instrument export
// file.
#include <string>
#include <vector>

#include "framework/datasheet/scratch_section.h"
#include "framework/grid/computed_values.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra {

class CShprmView : public CDataSheetView {
public:
  CShprmView();

  void CreateForm() override;

  // The kind chosen by a radio button: when the kind changed, its sketch
  // code and name, its methods and the fields it enables; the kind already
  // chosen changes nothing.
  void OnRadioKind(int kind);
  void OnKillFocusTestMethod();
  void OnButtonTestRecord();
  void OnButtonGraphInfo();

  int m_nTestKind = 0;

protected:
  int OkButtonId() const override;
  int CancelButtonId() const override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;
  bool SaveProgramLists() override;

private:
  void ReadSheet(const std::vector<std::string>& lines);
  bool ImportExportFile(const std::vector<std::string>& lines);
  // The kind's radios, methods and enabled fields; the sketch code, and
  // the sketch name unless one is typed already (startUp) or always.
  void ShowKind(bool startUp);

  void DeclareComputedValues();

  ScratchSection graphs_;  // the graph section between start-up and OK
  // L of the depths; the readings' s of ho, their ratios of Sp and the kind.
  ComputedValues computed_{*this};
  std::string importedMethod_;
  bool sketchRead_ = false;  // the sheet gave the kind's sketch name
};

}  // namespace vemtra
