/*
 * Builds the Fncnt form view from the sheet table, form layout and means in fncnt_tables. On a new
 * sheet it proposes 0.425 and 0.075 for the two sieve edits.
 */
#include "programs/lab-physical/Fncnt/fncnt_view.h"

#include "programs/lab-physical/Fncnt/fncnt_tables.h"

namespace vemtra {

namespace {

TableFormSpec fncntSpec() {
  TableFormSpec spec;
  spec.table = &fncnt::SheetTable();
  spec.layout = fncnt::FormLayout();
  spec.means = fncnt::Means();
  return spec;
}

}  // namespace

CFncntView::CFncntView() : CTableFormView(fncntSpec()) {}

std::vector<NewSheetText> CFncntView::NewSheetTexts() const {
  return {{fncnt::kSieve1, fncnt::kSieve1Opening}, {fncnt::kSieve2, fncnt::kSieve2Opening}};
}

}  // namespace vemtra
