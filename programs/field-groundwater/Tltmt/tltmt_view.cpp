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
  spec.trailerStart = "グラフ DTD_version";
  spec.graph = {tltmt::kGraphButton, tltmt::kGraphDisplay, tltmt::GraphDialog(), tltmt::GraphTitles()};
  return spec;
}

}  // namespace

CTltmtView::CTltmtView() : CTableFormView(tltmtSpec()) {}

void CTltmtView::OnLoadDataSheet() {
  PresetSketchNames(*this, tltmt::DefaultSketches());
  CTableFormView::OnLoadDataSheet();
}

void CTltmtView::OnSheetLoaded() { FillComboLists(*this, tltmt::WordLists()); }

bool CTltmtView::SaveProgramLists() { return SaveComboLists(*this, tltmt::WordLists()); }

}  // namespace vemtra
