#include "programs/lab-mechanical/Cydef/specimen_dlg.h"

#include <cstdlib>

#include "framework/dictionary/combo_lists.h"
#include "framework/text/text_helpers.h"
#include "programs/lab-mechanical/Cydef/loading_stage_dlg.h"
#include "programs/lab-mechanical/Cydef/specimen_tables.h"

namespace vemtra::cydef {

namespace {

ComboLists startUpLists() {
  return {0,
          {{kLargeAxialType, "軸変位測定方法"},
           {kSmallAxialType, "軸変位測定方法"},
           {kLargeRotationType, "回転角計"},
           {kSmallRotationType, "回転角計"}},
          {}};
}

// The words saved back: those of the large-displacement gauges.
ComboLists savedLists() { return {0, {{kLargeAxialType, "軸変位測定方法"}, {kLargeRotationType, "回転角計"}}, {}}; }

}  // namespace

// Check box 1074 is read where the entry fields are emptied.
CSpecimenDlg::CSpecimenDlg() : CSpecimenListDlg(SpecimenProfile(), "") {}

bool CSpecimenDlg::onInitDialog() {
  CSpecimenListDlg::onInitDialog();
  SetButtonCheck(*this, std::atoi(getText(kClearTypesState).c_str()) != 0 ? 1 : 0, kClearTypesCheck);
  FillComboLists(*this, startUpLists());
  return true;
}

void CSpecimenDlg::onOK() {
  CSpecimenListDlg::onOK();
  if (!ended()) return;
  // An empty large-gauge type takes the small gauge's word before the
  // dictionary keeps the new words.
  if (getText(kLargeAxialType).empty()) setText(kLargeAxialType, getText(kSmallAxialType));
  if (getText(kLargeRotationType).empty()) setText(kLargeRotationType, getText(kSmallRotationType));
  SaveComboLists(*this, savedLists());
  m_remembered.at(0) = std::to_string(GetButtonCheck(*this, kClearTypesCheck));
}

bool CSpecimenDlg::EditPart(size_t /*part*/, std::string& text) {
  CLoadingStageDlg dlg;
  dlg.m_strSpecimenNo = getText(kSpecimenNo);
  dlg.m_strLoadingText = text;
  dlg.m_bAutoIncrement = std::atoi(getText(kStageAutoState).c_str());
  dlg.m_bCycleAutoIncrement = std::atoi(getText(kCycleAutoState).c_str());
  if (dlg.doModal() != plat::IDOK) return false;
  text = dlg.m_strLoadingText;
  setText(kStageAutoState, std::to_string(dlg.m_bAutoIncrement));
  setText(kCycleAutoState, std::to_string(dlg.m_bCycleAutoIncrement));
  return true;
}

}  // namespace vemtra::cydef
