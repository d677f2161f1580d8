#include "programs/lab-mechanical/Ucmpr/ucmpr_view.h"

#include "framework/dictionary/combo_lists.h"
#include "framework/folders/folders.h"
#include "framework/graph/graph_one_dlg.h"
#include "framework/text/sketch_name.h"
#include "framework/text/text_helpers.h"
#include "framework/view/blocks_beyond_table.h"
#include "platform/ui/messages.h"
#include "programs/lab-mechanical/Ucmpr/axial_compression_dlg.h"
#include "programs/lab-mechanical/Ucmpr/ucmpr_sheet.h"
#include "programs/lab-mechanical/Ucmpr/ucmpr_tables.h"

namespace vemtra {

using namespace ucmpr;

namespace {

// The proposed sketch name of a specimen number: empty for an empty text,
// "SK00.TIF" for a text that gives no sketch number, else "SK%02d.TIF".
std::string sketchNameOf(const std::string& specimenNo) {
  if (specimenNo.empty()) return {};
  if (!IsSketchNumber(specimenNo)) return "SK00.TIF";
  return SketchFileName(specimenNo, "SK");
}

}  // namespace

CUcmprView::CUcmprView() : grid_(*this, SpecimenGridProfile()) {
  SetFormGrid(&grid_);
  // The sketch name proposed follows the specimen number shown.
  computed_.Declare(
      ComputedValue::OfField(kSketchProposal, {computed::Control(kSpecimenNo)}, [](const ComputedRecord& r) {
        return sketchNameOf(r.Text(kSpecimenNo));
      }).Preview());
  grid_.hooks.afterRecordStored = [this] { m_nPendingEntry = 0; };
  // A click on the grid asks first about readings neither added nor
  // overwritten; No lets the click show its row, and they are dropped.
  grid_.hooks.holderEntryPending = [this] { return m_nPendingEntry > 0; };
  grid_.hooks.holderEntryDropped = [this] { m_nPendingEntry = 0; };
}

void CUcmprView::CreateForm() {
  createControls(FormLayout());
  for (const char* item : {"乱さない", "繰返した", ""}) addString(1046, item);
  using plat::Notify;
  bind(kDataButton, Notify::Click, [this] { OnButtonAxialData(); });
  bind(kGraphButton, Notify::Click, [this] { OnButtonGraph(); });
  bind(kSketchDown, Notify::Click, [this] { OnButtonCopySketchName(); });
  bind(kSpecimenNo, Notify::KillFocus, [this] { OnKillFocusSpecimenNo(); });
}

int CUcmprView::OkButtonId() const { return kOk; }
int CUcmprView::CancelButtonId() const { return kCancel; }

// ---- start-up -------------------------------------------------------------------

void CUcmprView::BuildTemplateMaps() {
  HeadTable().BuildIndexMap();
  SpecimenTable().BuildIndexMap();
  TailTable().BuildIndexMap();
}

void CUcmprView::OnLoadDataSheet() {
  grid_.CreateGrid();
  graph_ = GraphEntry{};
  const SheetRead read = ReadSheet(*this, CurrentRun().g_strDataSheetPath);
  grid_.LoadRecords(read.specimens);  // every specimen, also beyond the 10 rows
  for (size_t i = 0; i < read.readings.size(); ++i) grid_.SetItemData(static_cast<int>(i), read.readings[i]);
  graph_ = read.graph;
  grid_.FinishStartUp();
  TellBlocksBeyondTables({&HeadTable(), &SpecimenTable(), &TailTable()});
  ShowGraphSummary();
  FillSoilNameCombo(*this, CurrentRun().g_strSoilMasterPath, kSoilName);
}

// ---- OK -----------------------------------------------------------------------------

bool CUcmprView::WriteDataSheet() { return WriteSheet(BuildSheet(*this, grid_, graph_)); }

// ---- own handlers ---------------------------------------------------------------------

bool CUcmprView::RowAndColumnCurrent() const {
  const int row = grid_.state().currentRow;
  const int column = grid_.state().currentColumn;
  return row >= 1 && row <= kSpecimenRows && column >= 1 && column <= kSpecimenFields;
}

void CUcmprView::ShowGraphSummary() {
  setText(kGraphSummary, graph_.graphNo + "," + graph_.repetitionNo + "," + graph_.title);
}

void CUcmprView::OnKillFocusSpecimenNo() {
  // A stored specimen number shows its specimen, with or without a row
  // current (the add button goes off).
  if (grid_.ShowRecordOfTypedKey()) return;
  const std::string no = getText(kSpecimenNo);
  if (!no.empty() && !IsSketchNumber(no)) plat::messageBox(4011);
  // With a row and a column current the row takes the fields; 追加 is off
  // while they show a stored specimen.
  if (RowAndColumnCurrent()) grid_.UpdateSelectedFromFields();
  grid_.KeyFieldLeft();
  grid_.UpdateAddButton();
}

void CUcmprView::OnButtonCopySketchName() {
  setText(kSketch, getText(kSketchProposal));
  if (RowAndColumnCurrent()) grid_.UpdateSelectedFromFields();
}

void CUcmprView::OnButtonAxialData() {
  CAxialCompressionDlg dlg;
  dlg.m_strSpecimenNo = getText(kSpecimenNo);
  dlg.m_strReadings = getText(kReadings);
  if (dlg.doModal() != plat::IDOK) return;
  // Readings handed back unchanged were only looked at; new ones go into
  // the specimen shown, else they wait for 追加 or 上書き.
  const CListGrid::DialogText taken = grid_.TakeDialogText(kReadings, dlg.m_strReadings);
  if (taken != CListGrid::DialogText::Unchanged) m_nPendingEntry = taken == CListGrid::DialogText::Pending ? 1 : 0;
}

void CUcmprView::OnButtonGraph() {
  if (!RunGraphOneDialog(GraphDialogProfile(), GraphTitles(), graph_)) return;
  ShowGraphSummary();
  m_bChanged = 1;
}

}  // namespace vemtra
