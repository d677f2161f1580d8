/*
 * Drives the Cnsil form, whose stage grid keeps each stage's readings text as row item data,
 * alongside the form's header and trailer fields and a scratch graph section. On load, the sheet's
 * control values, stages and readings fill the form and the grid. On OK the sheet is written in
 * this order: the header, each stage in ascending stage number with its reading blocks spliced in,
 * and the trailer wrapped around the graph section. Readings that the readings dialog returns but
 * no stage row holds yet are tracked in m_nPendingEntry, which the grid hooks set, test and drop.
 * The dialog's two flags and the keep-date choice are stored in the settings text as three comma
 * fields.
 */
#include "programs/lab-mechanical/Cnsil/cnsil_view.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/template_places.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/folders/folders.h"
#include "framework/graph/graph_info_dlg.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "framework/times/number_text.h"
#include "framework/view/blocks_beyond_table.h"
#include "platform/files/file_io.h"
#include "programs/lab-mechanical/Cnsil/cnsil_sheet.h"
#include "programs/lab-mechanical/Cnsil/cnsil_tables.h"
#include "programs/lab-mechanical/shared/time_reading_dlg.h"

namespace vemtra {

using namespace cnsil;

// The grid is built on the shared stage profile, and the graph scratch section uses the scratch
// file named by the graph profile.
CCnsilView::CCnsilView() : grid_(*this, StageGridProfile()), graphs_(GraphProfile().scratchFile) {
  SetFormGrid(&grid_);
  grid_.hooks.clearFields = [this] { ClearStageFields(); };
  // Readings pending (OK asks 132, a click on the grid asks first, every
  // way out asks 130) until a stage holds them or the person drops them.
  grid_.hooks.afterRecordStored = [this] { NoteReadingsPending(); };
  // After the standard update, the pending state is only re-evaluated when readings were already
  // pending, so a row selection alone never starts a pending entry.
  grid_.hooks.updateSelectedFromFields = [this] {
    grid_.StandardUpdateSelectedFromFields();
    if (m_nPendingEntry > 0) NoteReadingsPending();
  };
  grid_.hooks.holderEntryPending = [this] { return m_nPendingEntry > 0; };
  grid_.hooks.holderEntryDropped = [this] { m_nPendingEntry = 0; };
}

void CCnsilView::CreateForm() {
  createControls(FormLayout());
  bind(kDataButton, plat::Notify::Click, [this] { OnButtonData(); });
  bind(kGraphButton, plat::Notify::Click, [this] { OnButtonGraphInfo(); });
  bind(kKeepDate, plat::Notify::Click, [this] { OnClickedKeepOnAdd(*this, kKeepDate); });
}

int CCnsilView::OkButtonId() const { return kOk; }
int CCnsilView::CancelButtonId() const { return kCancel; }

// ---- start-up --------------------------------------------------------------------

void CCnsilView::OnSettingsLoaded() {
  // The three comma fields are read in the order UpdateSettingsText writes them: auto copy, auto
  // calc, then keep-on-add.
  std::string field;
  GetCommaField(field, CurrentRun().g_strSettingsText, 1);
  m_bAutoCopy = TextToInt(field);
  field.clear();
  GetCommaField(field, CurrentRun().g_strSettingsText, 2);
  m_bAutoCalc = TextToInt(field);
  field.clear();
  GetCommaField(field, CurrentRun().g_strSettingsText, 3);
  CurrentRun().g_bKeepOnAdd = TextToInt(field);
  // The keep-date checkbox is set to match the loaded flag, so ClearStageFields and the form agree
  // from the start.
  SetButtonCheck(*this, CurrentRun().g_bKeepOnAdd != 0 ? 1 : 0, kKeepDate);
}

void CCnsilView::BuildTemplateMaps() {
  HeaderTable().BuildIndexMap();
  StageTable().BuildIndexMap();
  ReadingTable().BuildIndexMap();
  TrailerTable().BuildIndexMap();
}

void CCnsilView::OnLoadDataSheet() {
  // The grid and the graph section are reset before the sheet is read, so a sheet that cannot be
  // read leaves an empty form rather than stale rows.
  grid_.CreateGrid();
  graphs_.Clear();
  if (auto sheet = ReadSheet(CurrentRun().g_strDataSheetPath)) {
    for (const auto& [id, value] : sheet->controls) setText(id, value);
    // Every stage read gets its row, also beyond the grid's 50.
    grid_.LoadRecords(sheet->stages);
    // Readings are matched to rows by position, with reading i going to zero-based row i, the same
    // order in which the stages were loaded.
    for (size_t i = 0; i < sheet->readings.size(); ++i) grid_.SetItemData(static_cast<int>(i), sheet->readings[i]);
    if (sheet->graphSection) {
      graphs_.StoreBytes(*sheet->graphSection);  // reported; held for OK when not written
      setText(kGraphSummary, sheet->graphSummary);
    }
  }
  grid_.FinishStartUp();
  TellBlocksBeyondTables({&HeaderTable(), &StageTable(), &ReadingTable(), &TrailerTable()});
  FillSoilNameCombo(*this, CurrentRun().g_strSoilMasterPath, kSoilName);
}

// ---- the stage grid ------------------------------------------------------------------

void CCnsilView::ClearStageFields() {
  for (const auto& c : grid_.profile().columns) {
    if (c.controlId <= 0) continue;
    // When keep-on-add is exactly 1, the test date survives the clear so the next stage can reuse
    // it.
    if (c.controlId == kTestDate && CurrentRun().g_bKeepOnAdd == 1) continue;  // the next stage's test date
    setText(c.controlId, "");
  }
  // Clearing the fields also drops any pending readings, because the readings control is one of
  // the cleared grid fields.
  grid_.state().fieldsCleared = 1;
  m_nPendingEntry = 0;
}

bool CCnsilView::ReadingsUnheld() const {
  const std::string readings = getText(kReadings);
  // An empty readings text is never counted as pending.
  return !readings.empty() && !grid_.CurrentRowHolds(readings);
}

void CCnsilView::OnButtonData() {
  CTimeReadingDlg dlg(CnsilTimeReadingProfile());
  dlg.m_strStage = getText(kStageNo);
  dlg.m_strDate = getText(kTestDate);
  dlg.m_strReadings = getText(kReadings);
  dlg.m_bAutoCopy = m_bAutoCopy;
  dlg.m_bAutoCalc = m_bAutoCalc;
  // A cancelled dialog leaves the flags, the settings and the readings exactly as they were.
  if (dlg.doModal() != plat::IDOK) return;
  m_bAutoCopy = dlg.m_bAutoCopy;
  m_bAutoCalc = dlg.m_bAutoCalc;
  // The flags are written to the settings text and saved straight away, so they persist even if
  // the sheet itself is never saved; a failed save is reported but does not stop the readings from
  // being taken.
  UpdateSettingsText();
  if (!SaveSettings(CurrentRun().g_strSettingsPath, SettingsKey())) ReportFileNotWritten(CurrentRun().g_strSettingsPath);
  // Readings handed back unchanged were only looked at; a selected stage
  // takes new ones at once, without one they wait for a stage number.
  if (grid_.TakeDialogText(kReadings, dlg.m_strReadings) != CListGrid::DialogText::Unchanged) NoteReadingsPending();
}

void CCnsilView::OnButtonGraphInfo() {
  // The form is marked changed only when the graph dialog reports a change.
  if (RunGraphInfoDialog(*this, graphs_, kGraphSummary, GraphProfile(), GraphTitles())) m_bChanged = 1;
}

// ---- OK --------------------------------------------------------------------------------

bool CCnsilView::WriteDataSheet() {
  DataSheetWriter w;
  w.AddTable(HeaderTable(), ControlValues(*this, HeaderTable()));

  // The stages in ascending order of their number; equal numbers keep their
  // order in the grid.
  const int n = grid_.GetLastUsedRow();
  // Row numbers are 1-based, matching Field. For example, stage numbers 2, 1, 1 in rows 1 to 3
  // sort to the order 2, 3, 1.
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
    return TextToInt(grid_.Field(a, 1)) < TextToInt(grid_.Field(b, 1));
  });
  const DataSheetTemplateTable& stage = StageTable();
  const DataSheetTemplateTable& reading = ReadingTable();
  // The stage's readings line stands for its reading blocks.
  const int readings = TemplateNamed(stage, "圧密量測定");
  for (int row : order) {
    const FieldValues cells = [this, row](int k) { return grid_.Field(row, k); };
    w.AddTemplates(stage, 0, readings - 1, cells);
    // Item data is indexed from zero, so grid row r reads its readings from r - 1.
    w.AddReadingBlocks(reading, 0, reading.lastIndex(), StageReadingGroups(grid_.ItemData(row - 1)));
    w.AddTemplates(stage, readings + 1, stage.lastIndex(), cells);
  }

  // The graph section follows "</試験結果>".
  const DataSheetTemplateTable& trailer = TrailerTable();
  // The trailer is written from its start through "</試験結果>". The graph section comes next, and
  // then the rest of the trailer from "</試験情報>" to the end.
  w.AddTemplates(trailer, 0, TemplateIndex(trailer, CloseTag("試験結果")), ControlValues(*this, trailer));
  graphs_.AddTo(w);
  w.AddTemplates(trailer, TemplateIndex(trailer, CloseTag("試験情報")), trailer.lastIndex(),
                 ControlValues(*this, trailer));
  return WriteSheet(w);
}

void CCnsilView::UpdateSettingsText() {
  // Three ints of at most 11 characters each, plus two commas and the terminator, need 36 bytes,
  // which fits in 48. For example, auto copy on, auto calc off and keep date on gives "1,0,1".
  char text[48];
  std::snprintf(text, sizeof text, "%d,%d,%d", m_bAutoCopy, m_bAutoCalc, CurrentRun().g_bKeepOnAdd);
  CurrentRun().g_strSettingsText = text;
}

}  // namespace vemtra
