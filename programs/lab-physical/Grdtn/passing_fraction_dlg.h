#pragma once
// CPassingFractionDlg: dialog 135, the section of Grdtn's sheet on the
// fraction passing 2 mm ("\A0002.tmp", "<ふるい通過分分析>" through
// "</ふるい通過分分析>"): the water contents and masses of the sample taken
// for the sedimentation analysis, the hydrometer test's general information,
// the hydrometer readings in a list grid of 16 rows keyed by the elapsed
// time, with their clock times computed from a start time ("自動計算") and
// the next standard time proposed ("自動コピー"), and, through dialog 139,
// the sieve analysis that follows the sedimentation. Read from the scratch
// file when it opens, written back on OK.
#include <memory>
#include <string>

#include "framework/datasheet/template_table.h"
#include "framework/grid/computed_values.h"
#include "framework/grid/list_grid.h"
#include "framework/view/shown_section.h"
#include "platform/ui/window.h"

namespace vemtra {

namespace grdtn {
// Templates 0 ("<ふるい通過分分析>") to 67 ("</ふるい通過分分析>"), 52 fields.
DataSheetTemplateTable& PassingFractionTable();
}  // namespace grdtn

class CPassingFractionDlg : public plat::Dialog {
public:
  static constexpr int kRows = 16;
  static constexpr int kFields = 11;
  static constexpr int kSampleNo = 1089;
  static constexpr int kRowsText = 1095;
  static constexpr int kAutoCopy = 1062;
  static constexpr int kAutoCalc = 1083;
  static constexpr int kStartTime = 1082;
  static constexpr int kClockTime = 1032;
  static constexpr int kElapsed = 1033;
  static constexpr int kReading = 1034;
  static constexpr int kTimeList = 1076;
  static constexpr int kAdd = 1064;
  static constexpr int kOverwrite = 1065;
  static constexpr int kDelete = 1068;
  static constexpr int kDataInput = 1077;
  static constexpr int kAgentCombo = 1078;
  static constexpr int kConcentrationCombo = 1079;
  static constexpr int kAmount = 1029;
  static constexpr int kMlButton = 1081;
  // The clock time's background while automatic calculation is on.
  static constexpr int kShade = 0xEBEBEE;  // red 238, green 235, blue 235
  static constexpr int kWhite = 0xFFFFFF;

  // `sectionPath`: the section's scratch file.
  explicit CPassingFractionDlg(std::string sectionPath);
  ~CPassingFractionDlg() override;

  // In: the sample number; out (after OK): the section's summary.
  std::string m_strSampleNo;
  // In and out: the states of "自動コピー" and "自動計算".
  int m_nAutoCopy = 0;
  int m_nAutoCalc = 0;

  CListGrid& grid() { return *grid_; }

  // The clock time of the elapsed time in 1033 from the start time in 1082,
  // into 1032. A start time that is not a number is reported (4010) and
  // becomes "0.00". Returns the ClockTimeResult.
  int ComputeClockTime();

  void OnButtonAdd();
  void OnButtonDataInput();
  void OnButtonMl();
  void OnClickedAutoCalc();
  void OnSelChangeTimeList();
  void OnSetFocusElapsed();
  void OnKillFocusElapsed();
  std::string GetDefaultCellText(int row, int field);

protected:
  void create() override;
  bool onInitDialog() override;
  void onOK() override;
  void onCancel() override;
  bool preTranslateKey(const plat::KeyEvent& key) override;

private:
  GridProfile gridProfile() const;
  // Loads the section; the readings read.
  int LoadSection();
  // The section as OK writes it, and its summary.
  DataSheetWriter SectionWriter(std::string& summary) const;
  // Writes the section (not when it is the one shown at the start) and the
  // dictionary; false (reported) when one of them could not be written.
  bool WriteSection();
  // Whether the start time can give clock times (a start that is not a
  // number can: it becomes "0.00").
  bool StartTimeUsable() const;
  // With a usable start time the clock time, else 4009.
  void ComputeOrReport();
  void ApplyAutoCalc();
  // What leaving the elapsed time does: the clock time (or 4009), then the
  // current row takes the fields and add is off while one is current.
  void ElapsedLeft();
  std::string NextStandardTime(const std::string& elapsed);

  std::string path_;
  ShownSection shown_;
  GridProfile gridProfile_;
  std::unique_ptr<CListGrid> grid_;
  bool rowsChanged_ = false;  // the rows dialog handed back other rows
  int lastAutoCopy_ = 0;  // the check state of 1062 at the last add
  bool elapsedHasFocus_ = false;
  // The clock time of every reading follows its elapsed time (with
  // automatic calculation, from the start time shown).
  ComputedValues computed_{*this};
};

}  // namespace vemtra
