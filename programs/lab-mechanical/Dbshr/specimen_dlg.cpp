#include "programs/lab-mechanical/Dbshr/specimen_dlg.h"

#include <cstdlib>
#include <string>

#include "programs/lab-mechanical/Dbshr/reading_dlgs.h"
#include "programs/lab-mechanical/Dbshr/specimen_tables.h"

namespace vemtra {

using namespace dbshr;

CDbshrSpecimenDlg::CDbshrSpecimenDlg() : CSpecimenListDlg(SpecimenProfile(), "Dbshr") {}

// The reading dialogs get the specimen number, the readings of their kind
// and the remembered states; their OK hands back the readings, and the
// states replace the remembered ones (saved with the specimen dialog's OK).
bool CDbshrSpecimenDlg::EditPart(size_t part, std::string& text) {
  const bool shear = part == 1;
  CTimeReadingDlg dlg(shear ? ShearReadingProfile() : ConsolidationReadingProfile());
  dlg.m_strStage = getText(kSpecimenNo);
  dlg.m_strReadings = text;
  dlg.m_bAutoCopy = std::atoi(getText(kAutoCopyState).c_str());
  dlg.m_bAutoCalc = std::atoi(getText(kAutoCalcState).c_str());
  dlg.m_nSortKey = std::atoi(getText(kShearSortState).c_str());
  if (dlg.doModal() != plat::IDOK) return false;
  text = dlg.m_strReadings;
  setText(kAutoCopyState, std::to_string(dlg.m_bAutoCopy));
  setText(kAutoCalcState, std::to_string(dlg.m_bAutoCalc));
  if (shear) setText(kShearSortState, std::to_string(dlg.m_nSortKey));
  return true;
}

}  // namespace vemtra
