/*
 * Provides Trxcp's specimen list dialog and the editing of one specimen's reading parts.
 * TrxcpTimeReadingProfile describes the consolidation reading dialog: 50 rows of seven columns,
 * keyed by elapsed time. EditPart opens that dialog for part 0 and CAxialCompressionDlg for any
 * other part. Each reading dialog gets the specimen number and the part's readings text. On OK the
 * edited text is written back through the reference and true is returned; on Cancel the text is
 * left as it was and false is returned.
 */
#include "programs/lab-mechanical/Trxcp/specimen_dlg.h"

#include <cstdio>
#include <cstdlib>

#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "framework/view/data_sheet_view.h"
#include "programs/lab-mechanical/Trxcp/axial_compression_dlg.h"
#include "programs/lab-mechanical/Trxcp/specimen_tables.h"

namespace vemtra {

using namespace trxcp;

TimeReadingDlgProfile TrxcpTimeReadingProfile(const std::string& captionPrefix) {
  TimeReadingDlgProfile p;
  p.resourceId = 132;
  p.caption = captionPrefix + "> 供試体 > 圧密過程";
  p.rows = 50;
  p.standardTimes = StandardTimeTable::Triaxial;
  p.keyLabel = "経過時間";
  p.columns = {
      {1002, 74, "年月日", "測定年月日", "yyyy-mm-dd"},
      {1003, 60, "時刻", "測定時刻", "hh.mm"},
      {1005, 62, "経過時間", "経過時間", "↑ min"},
      {1006, 60, "体積読み", "読みΔv", ""},
      {1007, 60, "ΔVi", "ΔVi", ""},
      {1010, 60, "軸読み", "読みΔh", ""},
      {1011, 60, "ΔHi", "ΔHi", ""},
  };
  p.autoCopyId = 1097;
  p.stageLabel = "供試体No";
  p.blankReadingsAreRows = false;
  p.dateFromFirstReading = true;
  return p;
}

CSpecimenDlg::CSpecimenDlg(const std::string& captionPrefix)
    : CSpecimenListDlg(SpecimenProfile(), captionPrefix), captionPrefix_(captionPrefix) {}

bool CSpecimenDlg::EditPart(size_t part, std::string& text) {
  if (part == 0) {
    CTimeReadingDlg dlg(TrxcpTimeReadingProfile(captionPrefix_));
    dlg.m_strStage = getText(kSpecimenNo);
    dlg.m_strReadings = text;
    // The hidden edits hold "0" or "1"; atoi turns any other text, an empty one included, into 0.
    dlg.m_bAutoCopy = std::atoi(getText(kAutoCopyState).c_str());
    dlg.m_bAutoCalc = std::atoi(getText(kAutoCalcState).c_str());
    // Cancel leaves the readings text, the saved settings and both hidden edits untouched.
    if (dlg.doModal() != plat::IDOK) return false;
    text = dlg.m_strReadings;
    // The states are remembered at once.
    char settings[48];
    // With both checks on, the text reads "1,1,0 _"; the third field is always written as 0.
    std::snprintf(settings, sizeof settings, "%d,%d,%d _", dlg.m_bAutoCopy, dlg.m_bAutoCalc, 0);
    CurrentRun().g_strSettingsText = settings;
    // A failed save is only reported: the edit still counts as accepted and the hidden edits are
    // still updated.
    if (!SaveSettings(CurrentRun().g_strSettingsPath, SettingsKeyOf("Trxcp"))) ReportFileNotWritten(CurrentRun().g_strSettingsPath);
    // Updating the hidden edits makes the next opening of dialog 132 start from the states just
    // chosen.
    setText(kAutoCopyState, std::to_string(dlg.m_bAutoCopy));
    setText(kAutoCalcState, std::to_string(dlg.m_bAutoCalc));
    return true;
  }
  // The profile defines two parts, so this branch serves part 1, the axial-compression readings.
  CAxialCompressionDlg dlg(captionPrefix_);
  dlg.m_strSpecimenNo = getText(kSpecimenNo);
  dlg.m_strReadings = text;
  if (dlg.doModal() != plat::IDOK) return false;
  text = dlg.m_strReadings;
  return true;
}

}  // namespace vemtra
