#pragma once
// CCyclicLoadingDlg: the loading cycles of one loading stage (dialog 141)
// in a row-records grid of 10 rows and 8 columns, keyed by the cycle
// number. The cycles come in and go back as the stage's cycle text; OK
// returns exactly ten cycles, in ascending order of the cycle number.
#include <string>

#include "framework/grid/list_grid.h"
#include "framework/readings/readings_text.h"
#include "framework/view/typed_fields.h"
#include "platform/ui/window.h"

namespace vemtra {

class CCyclicLoadingDlg : public plat::Dialog {
public:
  static constexpr int kStageNo = 1089;
  static constexpr int kCycleText = 1095;
  static constexpr int kAutoIncrement = 1074;
  static constexpr int kCycleNo = 1000;
  static constexpr int kRows = 10;
  static constexpr int kFields = 8;

  CCyclicLoadingDlg();

  std::string m_strStageNo;
  std::string m_strCycleText;
  int m_bAutoIncrement = 0;

  CListGrid& grid() { return grid_; }

  // The shape of a cycle text: 8 fields, ordered by the cycle number; a
  // cycle without a number follows the numbered ones in grid order.
  static const ReadingsLayout& Layout();
  // Cycles as stored: ordered, then empty cycles up to ten.
  static std::string PackCycleText(const std::vector<Reading>& rows);

  // OK: the grid's cycles into the cycle text.
  void PackCycles();

protected:
  void create() override;
  bool onInitDialog() override;
  void onOK() override;
  void onCancel() override;
  bool preTranslateKey(const plat::KeyEvent& key) override { return grid_.PreTranslateKey(key); }

private:
  void OnButtonAdd();
  std::string proposedCycleNo(int row, int column) const;
  // The grid's cycles as a cycle text.
  std::string CyclesText() const;

  bool added_ = false;
  CListGrid grid_;
  GivenText given_;  // the cycles as given, handed back unchanged
};

}  // namespace vemtra
