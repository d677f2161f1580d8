#include "programs/lab-physical/Wsolc/wsolc_view.h"

#include "framework/app/program_registry.h"
#include "programs/lab-physical/Wsolc/wsolc_tables.h"

namespace vemtra {

namespace {

TableFormSpec wsolcSpec() {
  TableFormSpec spec;
  spec.table = &wsolc::SheetTable();
  spec.layout = wsolc::FormLayout();
  spec.means = wsolc::Means();
  spec.flagCheckBox = wsolc::kAutoMeans;
  return spec;
}

}  // namespace

CWsolcView::CWsolcView() : CTableFormView(wsolcSpec()) {}

}  // namespace vemtra

VEMTRA_REGISTER_PROGRAM(Wsolc, vemtra::wsolc::Strings(), [] { return std::make_unique<vemtra::CWsolcView>(); });
