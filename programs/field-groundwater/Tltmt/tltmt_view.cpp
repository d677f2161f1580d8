/*
 * Sets up the Tltmt form view from its tables. The body table is the form's own table. The graph
 * table is read as the trailer from the "グラフ DTD_version" line on. The maker combos are filled
 * when a sheet loads and written back through WordLists.
 */
#include "programs/field-groundwater/Tltmt/tltmt_view.h"

#include "programs/field-groundwater/Tltmt/tltmt_tables.h"

namespace vemtra {

namespace {

TableFormSpec tltmtSpec() {
  TableFormSpec spec;
  spec.table = &tltmt::BodyTable();
  spec.layout = tltmt::FormLayout();
  spec.okId = tltmt::kOk;
  spec.cancelId = tltmt::kCancel;
  spec.trailer = &tltmt::GraphTable();
  // The line at which reading switches from the body table to the graph table.
  spec.trailerStart = "グラフ DTD_version";
  spec.graph = {tltmt::kGraphButton, tltmt::kGraphDisplay, tltmt::GraphDialog(), tltmt::GraphTitles()};
  return spec;
}

}  // namespace

CTltmtView::CTltmtView() : CTableFormView(tltmtSpec()) {}

std::vector<NewSheetText> CTltmtView::NewSheetTexts() const {
  return {{1009, "SH01.TIF"}, {1010, "SH02.TIF"}, {1011, "SH03.TIF"}};
}

// Fills the maker combos from their history file once the sheet's values are in place.
void CTltmtView::OnSheetLoaded() { FillComboLists(*this, tltmt::WordLists()); }

bool CTltmtView::SaveProgramLists() { return SaveComboLists(*this, tltmt::WordLists()); }

}  // namespace vemtra
