/*
 * Gives CFlconView its table-form spec: the main table and its form, the OK and cancel controls,
 * the trailer table, and the graph button, display, dialog and titles.
 */
#include "programs/lab-physical/Flcon/flcon_view.h"

#include "programs/lab-physical/Flcon/flcon_tables.h"

namespace vemtra {

namespace {

TableFormSpec flconSpec() {
  TableFormSpec spec;
  spec.table = &flcon::MainTable();
  spec.layout = flcon::FormLayout();
  spec.okId = flcon::kOk;
  spec.cancelId = flcon::kCancel;
  spec.trailer = &flcon::TrailerTable();
  spec.trailerStart = "グラフ DTD_version";
  spec.graph = {flcon::kGraphButton, flcon::kGraphDisplay, flcon::GraphDialog(), flcon::GraphTitles()};
  return spec;
}

}  // namespace

CFlconView::CFlconView() : CTableFormView(flconSpec()) {}

}  // namespace vemtra
