/*
 * Packs the Wsolc table, form layout, mean rules and auto-mean check box into one TableFormSpec;
 * CTableFormView does the rest.
 */
#include "programs/lab-physical/Wsolc/wsolc_view.h"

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
