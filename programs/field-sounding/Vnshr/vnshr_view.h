#pragma once
// CVnshrView: the form view of Vnshr (no grid). The vane dimensions and
// rotation speed, three buttons that open the measurement-record dialog for
// measurements 1 to 3 (each kept in its scratch file while the program
// runs), three typed shear-strength columns, one graph entry and a comment.
#include <string>
#include <vector>

#include "framework/datasheet/scratch_section.h"
#include "framework/graph/graph_section.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra {

class CVnshrView : public CDataSheetView {
public:
  CVnshrView();

  void CreateForm() override;

  void OnButtonMeasurement(int n);  // 1 to 3
  void OnButtonGraph();
  // The control's text becomes the name of its type code.
  void ShowMeasureTypeName(int controlId);

  int m_nAngleIncrement = 0;
  int m_nRotationReading = 0;
  GraphEntry m_astrGraphValues;

protected:
  int OkButtonId() const override;
  int CancelButtonId() const override;
  void OnSettingsLoaded() override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;
  void UpdateSettingsText() override;

private:
  void MoveBlocksToTheirColumns(const std::vector<int>& chosen);

  // The measurement sections between start-up and OK.
  SectionFiles measurements_;
};

}  // namespace vemtra
