#include "programs/lab-physical/Phelc/phelc_view.h"

#include "framework/dictionary/combo_lists.h"
#include "programs/lab-physical/Phelc/phelc_tables.h"
#include "programs/lab-physical/shared/sheet_lines.h"

namespace vemtra {

namespace {

TableFormSpec phelcSpec() {
  TableFormSpec spec;
  spec.table = &phelc::SheetTable();
  spec.layout = phelc::FormLayout();
  spec.means = phelc::Means();
  return spec;
}

bool isSolutionCombo(int id) {
  return id >= phelc::kFirstSolutionCombo && id < phelc::kFirstSolutionCombo + phelc::kSolutionCount;
}

}  // namespace

CPhelcView::CPhelcView() : CTableFormView(phelcSpec()) {}

void CPhelcView::CreateForm() {
  CTableFormView::CreateForm();
  // Each solution's list starts with its own solution, then the others in
  // their order, then an empty item.
  for (int i = 0; i < phelc::kSolutionCount; ++i) {
    const int combo = phelc::kFirstSolutionCombo + i;
    addString(combo, phelc::kSolutionItems[i]);
    for (int j = 0; j < phelc::kSolutionCount; ++j)
      if (j != i) addString(combo, phelc::kSolutionItems[j]);
    addString(combo, "");
    MarkCodeCombo(*this, combo);
  }
}

void CPhelcView::OnFieldKillFocus(int controlId) {
  // Coded combos keep only their code.
  if (isSolutionCombo(controlId)) OnKillFocusCodeCharCombo(*this, controlId);
}

bool CPhelcView::OmitTemplate(int index) const {
  // A standard-solution block none of whose three controls holds text is
  // left out; when all five are empty the first one is still written.
  auto filled = [this](int i) {
    for (int id : phelc::SolutionControls(i))
      if (!getText(id).empty()) return true;
    return false;
  };
  for (int i = 0; i < phelc::kSolutionCount; ++i) {
    const TemplateSpan block = BlockSpan(phelc::SheetTable(), phelc::kSolutionBlock, i);
    if (index < block.first || index > block.last) continue;
    if (filled(i)) return false;
    if (i > 0) return true;
    for (int j = 1; j < phelc::kSolutionCount; ++j)
      if (filled(j)) return true;
    return false;
  }
  return false;
}

}  // namespace vemtra
