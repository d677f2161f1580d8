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

void CFncntView::OnSheetLoaded() {
  // A sheet without the first container number counts as new: the empty
  // sieve fields get the standard openings.
  if (!getText(fncnt::kFirstContainerNo).empty()) return;
  if (getText(fncnt::kSieve1).empty()) setText(fncnt::kSieve1, fncnt::kSieve1Opening);
  if (getText(fncnt::kSieve2).empty()) setText(fncnt::kSieve2, fncnt::kSieve2Opening);
}

}  // namespace vemtra
