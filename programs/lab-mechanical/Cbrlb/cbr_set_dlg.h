#pragma once
// CCbrSetDlg: one specimen set of the laboratory CBR test (dialog 131
// "Cbrlb > CBR試験"): the set's compaction and load-gauge data, its
// specimens in a row-records list grid (16 rows, 37 columns) with the entry
// fields of one specimen (the swelling readings in a 9 x 5 table, the
// penetration readings through CPenetrationDlg) and the set's averages. It
// reads the set's scratch file ("\A0001.tmp" to "\A0003.tmp") when it opens
// and rewrites it on OK.
//
//   CCbrSetDlg dlg;
//   dlg.m_nSetNo = 2;
//   if (dlg.doModal() == plat::IDOK) use dlg.m_strSummary;
#include <memory>
#include <string>

#include "framework/grid/list_grid.h"
#include "framework/view/shown_section.h"
#include "platform/ui/window.h"
#include "programs/lab-mechanical/Cbrlb/cbr_set_section.h"
#include "programs/lab-mechanical/shared/edit_matrix.h"

namespace vemtra {

class CCbrSetDlg : public plat::Dialog {
public:
  static constexpr int kResourceId = 131;
  static constexpr int kSetNoBox = 1102;
  static constexpr int kHeaderIds[5] = {1089, 1090, 1091, 1092, 1093};
  static constexpr int kDryDensity = 1078;  // hidden: read, never written
  static constexpr int kAverageIds[3] = {1094, 1095, 1096};
  static constexpr int kSpecimenNo = 1002;
  static constexpr int kPenetrationText = 1106;
  static constexpr int kSwellingText = 1108;  // hidden: the packed swelling table of the grid row
  static constexpr int kSummary = 1107;
  static constexpr int kPenetrationButton = 1100;
  static constexpr int kCopySoakingButton = 1097;
  static constexpr int kComputeTimesButton = 1098;
  static constexpr int kAdd = 1064;
  static constexpr int kOverwrite = 1065;
  static constexpr int kDelete = 1068;
  static constexpr int kMoveUp = 1104;
  static constexpr int kMoveDown = 1105;
  static constexpr int kRows = 16;

  CCbrSetDlg();
  ~CCbrSetDlg() override;

  int m_nSetNo = 1;
  std::string m_strSummary;
  // Set when the penetration dialog ended with OK; cleared once the
  // specimen's row took the entries (add, overwrite, delete, update, click).
  int m_nEntriesChanged = 0;

  CListGrid& grid() { return *grid_; }
  // The swelling table: 9 rows of 水浸時間, 年月日, 時刻, 読み, 膨張量.
  static const EditMatrix& SwellingTable();
  // "\A0001.tmp" to "\A0003.tmp" (set 1 for any other number).
  static std::string ScratchFileName(int setNo);

  // Writes the scratch file (not when it is the set shown at the start:
  // the file stays as the dialog found it) and the summary; false when it
  // could not be written (reported; the dialog keeps every value).
  bool WriteSetSection();

  void OnButtonPenetration();
  void OnButtonCopySoakingTimes();
  void OnButtonComputeSwellingTimes();
  void OnKillFocusSwellingTime(int controlId);

protected:
  void create() override;
  bool onInitDialog() override;
  void onOK() override;
  void onCancel() override;
  bool preTranslateKey(const plat::KeyEvent& key) override;

private:
  GridProfile gridProfile() const;
  // The staged record holds nothing: its fields empty, the swelling text
  // commas alone, the penetration text no reading.
  bool StagedEmpty() const;
  void UpdateSelectedRow();
  void UpdateIfCurrent();
  // The set as the dialog shows it, and as OK writes it.
  cbrlb::SetSection ShownSet() const;
  static DataSheetWriter SectionWriter(const cbrlb::SetSection& set);

  GridProfile gridProfile_;
  std::unique_ptr<CListGrid> grid_;
  std::string path_;
  ShownSection shown_;
};

// Part of an "hh:mm" text: 1 the hour (0 to 24), 2 the minutes (up to 60);
// 0 with a message (4013 empty, 4010 "時刻 hh:mm" otherwise) when it is not
// one.
int GetTimeFieldValue(const std::string& text, int part);

}  // namespace vemtra
