#pragma once
// CLoadingStageDlg: the loading stages of one Cydef specimen (dialog 133)
// in a column-records grid, one column per stage (20) and one row per item
// (13, the last being the stage's cycle text, edited in the cycle dialog).
// The stages come in and go back as the specimen's loading text, 92 fields
// a stage; OK returns them in ascending order of their stage number.
#include <string>
#include <vector>

#include "framework/grid/list_grid.h"
#include "framework/readings/record_order.h"
#include "platform/ui/window.h"

namespace vemtra {

class CLoadingStageDlg : public plat::Dialog {
public:
  static constexpr int kSpecimenNo = 1089;
  static constexpr int kLoadingText = 1095;
  static constexpr int kCycleAutoState = 1109;  // hidden: passed on to the cycle dialog
  static constexpr int kAutoIncrement = 1074;
  static constexpr int kStageNo = 1000;
  static constexpr int kCycleText = 1096;  // hidden: item 13
  static constexpr int kCycleButton = 1062;
  static constexpr int kCycleSummary = 1077;
  static constexpr int kStages = 20;
  static constexpr int kItems = 13;

  CLoadingStageDlg();

  std::string m_strSpecimenNo;
  std::string m_strLoadingText;
  int m_bAutoIncrement = 0;
  int m_bCycleAutoIncrement = 0;

  CListGrid& grid() { return grid_; }

  // The stages of a loading text as the grid's columns: 12 stage values
  // and the cycle text; stages whose number does not start like a number
  // are left out.
  static std::vector<Reading> StagesOfText(const std::string& text);
  // "サイクル:" and the cycle numbers of a cycle text, each followed by a
  // blank; empty without any.
  static std::string CycleSummary(const std::string& cycleText);

  // OK: the used columns into the loading text, in ascending order of the
  // stage number (OK has refused a used column without a stage number that
  // is a number: the profile's usedRecordKey).
  void PackStages();

  void OnButtonCycles();

protected:
  void create() override;
  bool onInitDialog() override;
  void onOK() override;
  void onCancel() override;
  bool preTranslateKey(const plat::KeyEvent& key) override { return grid_.PreTranslateKey(key); }

private:
  void OnButtonAdd();
  std::string proposedStageNo(int row, int column) const;
  void refreshCycleSummary();

  bool added_ = false;
  CListGrid grid_;
};

}  // namespace vemtra
