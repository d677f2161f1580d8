#include "programs/lab-mechanical/Dbshr/specimen_dlg.h"

#include "programs/lab-mechanical/Dbshr/specimen_tables.h"

namespace vemtra {

using namespace dbshr;

CDbshrSpecimenDlg::CDbshrSpecimenDlg() : CSpecimenListDlg(SpecimenProfile(), "Dbshr") {}

bool CDbshrSpecimenDlg::onInitDialog() {
  CSpecimenListDlg::onInitDialog();
  setTextSilently(kAutoCopyState, m_strAutoCopy);
  setTextSilently(kAutoCalcState, m_strAutoCalc);
  setTextSilently(kShearSortState, m_strShearSortKey);
  return true;
}

void CDbshrSpecimenDlg::onOK() {
  CSpecimenListDlg::onOK();
  if (!ended()) return;
  m_strAutoCopy = getText(kAutoCopyState);
  m_strAutoCalc = getText(kAutoCalcState);
  m_strShearSortKey = getText(kShearSortState);
}

// The reading dialogs are not built yet: the readings stay as they are.
bool CDbshrSpecimenDlg::EditPart(size_t, std::string&) { return false; }

}  // namespace vemtra
