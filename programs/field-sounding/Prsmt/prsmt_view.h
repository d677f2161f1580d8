#pragma once
// CPrsmtView: the form view of Prsmt. The test information, the stage grid
// (120 rows of 15 columns keyed by the gauge pressure Pm) with its entry
// row, the P and creep calculations, remarks and comment. The data sheet
// may also arrive as one of two instrument export files.
#include <string>
#include <vector>

#include "framework/grid/computed_values.h"
#include "framework/grid/list_grid.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra {

class CPrsmtView : public CDataSheetView {
public:
  CPrsmtView();

  void CreateForm() override;
  CListGrid& grid() { return grid_; }

  // The device rule of a code (fields enabled, reading column).
  void ApplyDeviceCode(int code);
  void OnKillFocusDevice();
  void OnButtonAdd();
  bool ReadsVm() const { return readsVm_; }

protected:
  int OkButtonId() const override;
  int CancelButtonId() const override;
  void OnSettingsLoaded() override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;
  void UpdateSettingsText() override;
  bool PreTranslateGridKey(const plat::KeyEvent& key) override;

private:
  bool ImportExportFile(const std::vector<std::string>& lines, GridRecords& records);
  void ReadSheet(const std::vector<std::string>& lines, GridRecords& records);
  void SetPressureMode(int mode);
  void SetCreepMode(int mode);
  void RowSync(int controlId);
  void OnKillFocusPc();
  void OnKillFocusP();
  void OnKillFocusCreepReading(int mode);
  int CreepField() const;
  // P, Pc and the creep differences, by the calculation radios.
  void DeclareComputedValues();
  // OK's check before the writer: every typed reading goes into the sheet.
  // Else the first row holding one the writer would leave out is named
  // (908), shown in the fields with that reading focused: false.
  bool CheckReadingsKept();

  CListGrid grid_;
  ComputedValues computed_{*this};
  int autoIncrement_ = 0;
  int pressureMode_ = 0;
  int creepMode_ = 0;
  bool readsVm_ = false;
  int loadedDeviceCode_ = 1;
  // The device code of 1020 as last applied.
  int deviceCode_ = 1;
  // The reading column was that of the sheet's first stage as read: OK
  // writes the readings where they were read while the device is 9.
  bool readColumnFromSheet_ = false;
};

}  // namespace vemtra
