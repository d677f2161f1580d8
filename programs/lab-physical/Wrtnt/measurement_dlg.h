#pragma once
// CMeasurementDlg: the measurement stages of one specimen in a
// column-records grid, one column per stage (6) and one row per item (the
// method's N). It takes the specimen's measurement list and, on OK, hands
// it back with the stages in ascending order of their stage numbers. One
// class serves dialogs 142 and 143; the method's tables tell them apart.
#include <string>
#include <vector>

#include "framework/grid/list_grid.h"
#include "framework/readings/record_order.h"
#include "platform/ui/window.h"
#include "programs/lab-physical/Wrtnt/specimen_method.h"

namespace vemtra::wrtnt {

class CMeasurementDlg : public plat::Dialog {
public:
  // `autoIncrement`: the automatic-increment check, kept by the view.
  CMeasurementDlg(const SpecimenMethod& method, int& autoIncrement);

  std::string m_strSpecimenNo;    // shown in 1089
  std::string m_strMeasurements;  // in and out, through the hidden 1107

  CListGrid& grid() { return grid_; }

  // The list of the grid's stages in ascending order of their stage
  // numbers; empty columns left out. (A column that holds values but whose
  // stage number is not a number cannot be ordered: OK refuses it before,
  // the profile's usedRecordKey.)
  std::string BuildList() const;

  void OnButtonAdd();
  void OnClickedAutoIncrement();

protected:
  void create() override;
  bool onInitDialog() override;
  void onOK() override;
  void onCancel() override;
  bool preTranslateKey(const plat::KeyEvent& key) override { return grid_.PreTranslateKey(key); }

private:
  std::string proposedStageNo(int row, int column) const;
  bool valueAllowed(const std::string& text, int field) const;
  int validateStage(int count, int report);
  void OnKillFocusItem(int controlId);
  void OnKillFocusEditor();

  const SpecimenMethod& method_;
  int& autoIncrement_;
  CListGrid grid_;
  bool added_ = false;
};

}  // namespace vemtra::wrtnt
