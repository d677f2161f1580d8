#pragma once
// CVaneMeasurementDlg: one measurement of the field vane shear test (dialog
// 134 "Vnshr > 測定記録"): its type and up to 72 readings of rotation angle
// and load with the instrument readings behind them, in a row-records list
// grid keyed by the angle. It reads the measurement's scratch file
// ("\B0001.tmp" to "\B0003.tmp") when it opens and, on OK, rewrites it with
// the readings sorted by angle. "回転読み" computes the rotation reading
// from the angle, "回転角+1増分" proposes the next angle.
//
//   CVaneMeasurementDlg dlg;
//   dlg.m_nMeasurementNo = 2; dlg.m_nAngleIncrement = ...; dlg.m_nRotationReading = ...;
//   if (dlg.doModal() == plat::IDOK) { dlg.m_strMeasureType, dlg.m_strSummary, the flags }
#include <memory>
#include <string>
#include <vector>

#include "framework/datasheet/template_table.h"
#include "framework/grid/computed_values.h"
#include "framework/grid/list_grid.h"
#include "framework/view/shown_section.h"
#include "platform/ui/window.h"

namespace vemtra {

// The rotation reading of an angle: the first reading's reading less its
// angle, plus the angle ("%g"); empty for an empty angle or one that does
// not start like a number.
std::string ReadingOfAngle(const std::string& firstReading, const std::string& firstAngle, const std::string& angle);

class CVaneMeasurementDlg : public plat::Dialog {
public:
  static constexpr int kResourceId = 134;
  static constexpr int kRows = 72;
  // Controls.
  static constexpr int kRotationReading = 1002;  // column 1
  static constexpr int kAngle = 1003;            // column 2, the key
  static constexpr int kLoadReading = 1005;      // column 3
  static constexpr int kLoad = 1006;             // column 4
  static constexpr int kMeasurementNo = 1095;
  static constexpr int kAngleIncrementBox = 1030;
  static constexpr int kRotationReadingBox = 1031;
  static constexpr int kMeasureType = 1077;
  static constexpr int kTypeName = 1089;
  static constexpr int kSummary = 1028;
  static constexpr int kAdd = 1064;
  static constexpr int kOverwrite = 1065;
  static constexpr int kDelete = 1068;

  CVaneMeasurementDlg();
  ~CVaneMeasurementDlg() override;

  int m_nMeasurementNo = 1;
  int m_nAngleIncrement = 0;
  int m_nRotationReading = 0;
  std::string m_strMeasureType;
  std::string m_strSummary;

  CListGrid& grid() { return *grid_; }

  // The measurement section's nine templates (fields: the type, then grid
  // columns 1 to 4).
  static DataSheetTemplateTable& SectionTable();
  // "\B0001.tmp" to "\B0003.tmp" for measurements 1 to 3, "" for others.
  static std::string ScratchFileName(int measurementNo);

  // The rotation reading of an angle: row 1's reading - row 1's angle +
  // the angle ("%g"); empty without a used row, for an empty angle or one
  // that does not start like a number.
  std::string ReadingFromAngle(const std::string& angle) const;
  // The proposal for an empty angle cell: the angle above + 1 ("%g") with
  // "回転角+1増分" on.
  std::string GetNextAngleText(int row, int column) const;

  // Writes the scratch file (readings sorted by angle; not when it holds
  // what the dialog showed at its start: the file stays as it was found)
  // and the summary; false when the file could not be written (reported;
  // nothing is lost).
  bool WriteMeasurementSection();

  void OnButtonAdd();
  void OnButtonOverwrite();
  void OnKillFocusAngle();
  void OnKillFocusMeasureType();

protected:
  void create() override;
  bool onInitDialog() override;
  void onOK() override;
  void onCancel() override;
  bool preTranslateKey(const plat::KeyEvent& key) override;

private:
  GridProfile gridProfile() const;
  void ReadSection(std::vector<std::vector<std::string>>& rows, std::string& type) const;
  // The section as OK writes it, and its summary.
  DataSheetWriter SectionWriter(std::string& summary) const;

  GridProfile gridProfile_;
  std::unique_ptr<CListGrid> grid_;
  bool rotationAtStaging_ = false;  // 回転読み at the last overwrite
  ShownSection shown_;
  // The rotation readings of the entry and of every reading but the first.
  ComputedValues computed_{*this};
};

}  // namespace vemtra
