#include "programs/lab-physical/Fncnt/fncnt_view.h"

#include "framework/app/program_registry.h"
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

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Fncnt 土の細粒分含有率試験XML Vemtra2017",
    .helpDialog = 130, .keyDialog = 131,
    .help = {.caption = "Fncnt > 操作案内", .listCombo = 1064, .openButton = 1000},
    .keyCaption = "設定　入力キーに対する]動作応答",
    .okForm = vemtra::OkForm::TableDriven,
};

VEMTRA_REGISTER_PROGRAM(Fncnt, kProgramFacts, vemtra::fncnt::Strings(), [] { return std::make_unique<vemtra::CFncntView>(); });
