/*
 * Builds the Igols form view from the shared sheet table and form layout and wires its buttons.
 * "Li 計算" fills each sample's read-only computed Li from its ma, mb and mc. "平均値 計算" fills the
 * computed mean from the three sheet Li fields. The arrow buttons copy a computed value into its
 * sheet field, so a sheet field changes only when one is pressed.
 */
#include "programs/lab-physical/Igols/igols_view.h"

#include "framework/grid/computed_text.h"

#include "programs/lab-physical/Igols/igols_tables.h"

namespace vemtra {

namespace {

TableFormSpec igolsSpec() {
  TableFormSpec spec;
  spec.table = &igols::SheetTable();
  spec.layout = igols::FormLayout();
  // The computed mean follows the three Li.
  spec.means = {{{igols::kSamples[0].li, igols::kSamples[1].li, igols::kSamples[2].li}, igols::kComputedMean}};
  return spec;
}

}  // namespace

CIgolsView::CIgolsView() : CTableFormView(igolsSpec()) {}

void CIgolsView::CreateForm() {
  CTableFormView::CreateForm();
  bind(igols::kComputeLi, plat::Notify::Click, [this] { OnButtonComputeLi(); });
  bind(igols::kComputeMean, plat::Notify::Click, [this] { OnButtonComputeMean(); });
  // The copies are a person's: what follows the Li follows them.
  for (const auto& s : igols::kSamples)
    bind(s.copyLi, plat::Notify::Click, [this, s] { FillText(*this, s.li, getText(s.computedLi)); });
  bind(igols::kCopyMean, plat::Notify::Click,
       [this] { FillText(*this, igols::kMeanLi, getText(igols::kComputedMean)); });
}

void CIgolsView::OnButtonComputeLi() {
  for (const auto& s : igols::kSamples)
    setText(s.computedLi, igols::IgnitionLoss(getText(s.ma), getText(s.mb), getText(s.mc)));
}

void CIgolsView::OnButtonComputeMean() {
  const std::string mean = MeanOfNumberTexts(*this, {igols::kSamples[0].li, igols::kSamples[1].li,
                                                     igols::kSamples[2].li});
  // When the mean comes back empty, the previous computed mean stays in place.
  if (!mean.empty()) setText(igols::kComputedMean, mean);
}

}  // namespace vemtra
