#pragma once
// CDensityFormView: the form view of the water replacement and tamped-sand
// density programs (Wtrrp, Tpsnd). The sheet is the general table, the test
// holes and the averages table (with the comment). The reload cuts the
// holes into their scratch file, which the measurement dialog edits, and
// shows their short summary; OK writes the general table, copies the holes
// back and writes the averages table. Cancel asks 130 only after the
// measurement dialog's OK. The program gives its tables and form as data.
#include <string>
#include <vector>

#include "framework/datasheet/scratch_section.h"
#include "framework/datasheet/template_table.h"
#include "framework/view/data_sheet_view.h"
#include "programs/field-sounding/shared/density_measurement_dlg.h"

namespace vemtra {

struct DensityFormSpec {
  DataSheetTemplateTable* generalTable = nullptr;  // "<試験情報>" ..
  DataSheetTemplateTable* averageTable = nullptr;  // "<平均値>" .. the root close tag
  int commentId = 0;                               // appended when read
  int summaryId = 0;                               // the holes' summary
  int measurementButton = 1033;
  int okId = 1031;
  int cancelId = 1032;
  int soilCombo = 1077;
  std::vector<std::string> soilFirstItems;         // before the soil names ("ロック材")
  std::vector<std::pair<int, std::vector<std::string>>> comboItems;
  plat::Layout layout;
  const DensityDialogProfile* dialog = nullptr;
};

class CDensityFormView : public CDataSheetView {
public:
  explicit CDensityFormView(DensityFormSpec spec);

  void CreateForm() override;
  void OnButtonMeasurementData();

  const DensityFormSpec& spec() const { return spec_; }

protected:
  int OkButtonId() const override { return spec_.okId; }
  int CancelButtonId() const override { return spec_.cancelId; }
  void BuildTemplateMaps() override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;

private:
  DensityFormSpec spec_;
  SectionFiles holes_;  // the holes' section between start-up and OK
};

}  // namespace vemtra
