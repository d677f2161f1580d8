#include "framework/view/data_sheet_view.h"

#include <algorithm>
#include <cstdio>

#include "framework/app/data_sheet_app.h"
#include "framework/app/framework_strings.h"
#include "framework/app/program_table.h"
#include "framework/app/run_state.h"
#include "framework/app/work_folder_lock.h"
#include "framework/datasheet/sheet_file_lines.h"
#include "framework/datasheet/sheet_recognition.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/folders/folders.h"
#include "framework/grid/computed_values.h"
#include "framework/grid/list_grid.h"
#include "framework/help/help_dlg.h"
#include "framework/keys/enter_key.h"
#include "framework/keys/key_setting_dlg.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "platform/ui/backend.h"
#include "platform/ui/messages.h"

namespace vemtra {

const std::string g_strLineEnd = "\r\n";

namespace {

constexpr int kSampleNumberId = 1089;
constexpr int kDepthFromId = 1090;
constexpr int kDepthToId = 1091;
constexpr size_t kSiteLineBytes = 799;
constexpr int kSortCheckBoxId = 1079;
constexpr int kGridListId = 1087;

}  // namespace

const std::vector<ScratchFile>& ScratchFilesOf(std::string_view programId) {
  static const std::vector<ScratchFile> none;
  const ProgramInfo* info = findProgram(programId);
  return info ? info->scratchFiles : none;
}

OkForm DefaultOkForm(std::string_view programId, bool hasGrid) {
  const ProgramInfo* info = findProgram(programId);
  if (info && info->okForm) return *info->okForm;
  return hasGrid ? OkForm::GridWithPendingQuestion : OkForm::TableDriven;
}

const ProgramInfo& CDataSheetView::programInfo() const { return app_->info(); }

void CDataSheetView::SendFrameCommand(int command) {
  if (app_) app_->OnCommand(command, CDataSheetApp::CommandOrigin::View);
}

void CDataSheetView::SetUpPaths() { ::vemtra::SetUpPaths(programInfo().edition); }

std::string SettingsKeyOf(std::string_view programId) {
  const ProgramInfo* info = findProgram(programId);
  return info && info->settingsKey ? info->settingsKey : std::string(programId);
}

std::string CDataSheetView::SettingsKey() const { return SettingsKeyOf(programInfo().id); }

OkForm CDataSheetView::GetOkForm() const { return DefaultOkForm(programInfo().id, HasGrid()); }

// ---- start-up -----------------------------------------------------------------

void CDataSheetView::OnInitialUpdate() {
  // What the start-up shows is looking: nothing is worked out until it ends.
  if (ComputedValues* computed = ComputedValues::Of(*this)) computed->Stop();
  if (createdControls_.empty())
    for (const auto& c : controls()) createdControls_.push_back(*c);
  BindFrameworkHandlers();
  // 1. The frame no larger than the form.
  ShrinkFrameToForm();
  // 2. The grid's styles and flags.
  m_bChanged = 0;
  if (HasGrid()) {
    if (plat::Control* list = find(kGridListId)) {
      list->gridLines = true;
      list->fullRowSelect = true;
    }
    SetGridChangedFlag(0);
    SetGridEditingFlag(0);
    m_nPendingEntry = 0;
  }
  OnInitGrid();
  // 3, 4. Folders and the paths of the work files.
  SetUpPaths();
  BuildPaths();
  // Another program in the work folder: the program closes at once.
  if (!HoldWorkFolder(CurrentRun().g_strWorkFolder, CurrentRun().g_strRunMarkerPath)) {
    SendFrameCommand(ID_APP_EXIT);
    return;
  }
  // Files the start-up cannot write (a read-only or full work folder) are
  // told in one message at its end.
  BeginGatheringWriteFailures();
  // Scratch files left by an earlier run belong to another sheet.
  DeleteScratchFiles(false);
  // 5. The run marker.
  WriteRunMarker();
  // 6. The settings record.
  LoadSettings(CurrentRun().g_strSettingsPath, SettingsKey());
  OnSettingsLoaded();
  // 7. The template maps.
  BuildTemplateMaps();
  // 8. Sample number and depths from the launcher.
  ReadSiteFile();
  // 9. The sheet, grids and combo boxes (every reader takes the sheet as it
  // is read here, once).
  ForgetDataSheet();
  BeginSheetRecognition();
  if (DataSheetIsNew())
    for (const NewSheetText& t : NewSheetTexts()) setText(t.field, t.text);
  OnLoadDataSheet();
  EndGatheringWriteFailures();
  ReportUnreadableSheet();
  // What the readers took is in the form now: the read is let go, so that
  // the sheet's lines take no memory while the program runs.
  ForgetDataSheet();
  NoteStartUpFields();
  // The values the program works out follow a person's changes from now on.
  if (ComputedValues* computed = ComputedValues::Of(*this)) computed->Start();
  // 10. What the form holds stands: each control as wide as it needs.
  backend().fitWidths(*this);
}

void CDataSheetView::StartAgain() {
  // Nothing of the last sheet's texts, rows or states may reach the new
  // start-up: the reader fills only what the sheet holds.
  const auto& now = controls();
  if (now.size() == createdControls_.size()) {
    for (size_t i = 0; i < now.size(); ++i) {
      *now[i] = createdControls_[i];
      backend().controlChanged(*this, *now[i]);
    }
  }
  OnInitialUpdate();
}

// The fields a person types into: edits that take text, and combos. A
// grid's entry fields show whatever record was clicked: only typing into
// them counts (CListGrid::EntryTyped), from the start-up on.
void CDataSheetView::NoteStartUpFields() {
  startUpFields_.clear();
  auto gridOwned = [this](int id) {
    return std::any_of(entryGrids_.begin(), entryGrids_.end(),
                       [id](const CListGrid* g) { return g->IsEntryField(id); });
  };
  for (const auto& c : controls()) {
    const bool typed = (c->kind == plat::ControlKind::Edit && !c->readOnly) || c->kind == plat::ControlKind::Combo;
    if (typed && c->id > 0 && !gridOwned(c->id)) startUpFields_.emplace_back(c->id, c->text);
  }
  for (CListGrid* g : entryGrids_) g->NoteFieldsShown();
}

bool CDataSheetView::FieldsChangedSinceStartUp() const {
  for (const auto& [id, text] : startUpFields_)
    if (getText(id) != text) return true;
  return false;
}

void CDataSheetView::AddEntryGrid(CListGrid* grid) {
  entryGrids_.push_back(grid);
  grid->hooks.pendingEntryWord = [this] { return PendingEntryWord(); };
}

bool CDataSheetView::EntryTyped() const {
  return std::any_of(entryGrids_.begin(), entryGrids_.end(), [](const CListGrid* g) { return g->EntryTyped(); });
}

void CDataSheetView::BindFrameworkHandlers() {
  const ProgramInfo& info = programInfo();
  if (int ok = OkButtonId(); ok > 0) bind(ok, plat::Notify::Click, [this] { OnButtonOk(); });
  if (int cancel = CancelButtonId(); cancel > 0) bind(cancel, plat::Notify::Click, [this] { OnButtonCancel(); });
  bindCommand(info.keySettingsCommand, [this] { OnKeySettings(); });
  bindCommand(info.helpCommand, [this] { OnOperationHelp(); });
}

void CDataSheetView::ShrinkFrameToForm() {
  int right = 0, bottom = 0;
  for (const auto& c : controls()) {
    right = std::max(right, c->rect.right);
    bottom = std::max(bottom, c->rect.bottom);
  }
  if (right == 0 || bottom == 0 || !app_) return;
  constexpr int kFormMargin = 8;
  app_->frame().shrinkToFit(right + kFormMargin, bottom + kFormMargin);
}

void CDataSheetView::BuildPaths() {
  RunState& run = CurrentRun();
  run.g_strProgramId = programInfo().id;
  run.g_strDataSheetFileName = "\\" + run.g_strProgramId + ".tmp";
  run.g_strDataSheetPath = run.g_strWorkFolder + run.g_strDataSheetFileName;
  run.g_strScratchPath0 = run.g_strWorkFolder + run.g_strScratchFileName0;
  run.g_strSiteInfoPath = run.g_strWorkFolder + "\\VeskSiti.tmp";
  run.g_strRunMarkerPath = run.g_strWorkFolder + "\\VeskRun.tmp";
  run.g_strSettingsPath = run.g_strWorkFolder + run.g_strSettingsFileName;
}

void CDataSheetView::DeleteScratchFiles(bool atClose) {
  for (const auto& f : ScratchFilesOf(programInfo().id))
    if (!atClose || f.deleteAtClose) plat::deleteFile(CurrentRun().g_strWorkFolder + f.name);
}

void CDataSheetView::WriteRunMarker() {
  // The launcher only looks for the marker; a marker that cannot be written
  // costs no data, so the start-up goes on without a word.
  plat::writeFileAtomic(CurrentRun().g_strRunMarkerPath, CurrentRun().g_strDataSheetPath + g_strLineEnd,
                        plat::Durability::Transient);
}

void CDataSheetView::ReportUnreadableSheet() {
  // A sheet the reader recognised nothing of, one in another encoding (of
  // which no reader took a line: the form shows a new sheet), or one that
  // is there but may not be read (its mode, another user's file in a shared
  // work folder), would be replaced on OK: the user hears of it before
  // typing anything.
  const std::string& path = CurrentRun().g_strDataSheetPath;
  const auto& bytes = DataSheetBytes();
  const bool unreadable = bytes ? SheetUnreadable(*bytes) : plat::fileExists(path);
  // A sheet damaged after it was written (cut short, a closing tag deleted,
  // a line too long) loads what its reader could place: the user hears that
  // OK writes only that, and that Cancel keeps the file.
  if (const auto damage = DataSheetDamage()) NoteSheetDamage(*damage);
  if (unreadable)
    plat::messageBox(kUnreadableSheetMessage, path);
  else if (SheetDamaged())
    plat::messageBox(kDamagedSheetMessage, path);
}

void CDataSheetView::ReadSiteFile() {
  auto lines = plat::readBinaryLines(CurrentRun().g_strSiteInfoPath, kSiteLineBytes);
  if (!lines) return;
  const int ids[] = {kSampleNumberId, kDepthFromId, kDepthToId};
  for (size_t i = 0; i < 3 && i + 1 < lines->size(); ++i) setText(ids[i], WithoutLineEnd((*lines)[i + 1]));
}

// ---- OK, Cancel, close ------------------------------------------------------------

void CDataSheetView::OnButtonOk() {
  const OkForm form = GetOkForm();
  const bool grid = form == OkForm::GridWithPendingQuestion || form == OkForm::Grid ||
                    form == OkForm::GridKeepSettingsText || form == OkForm::GridNoSettings ||
                    form == OkForm::Monitoring;
  if (grid) {
    // 1. Where the pointer was when OK was pressed.
    TrackGridPointer();
    SetGridMouseZone(GridMouseZone() == 1 ? 8 : 4);
    // An entry neither added nor overwritten: the program's own flag (the
    // question names its entry), or what was typed into the grid's entry
    // fields under a key no record has. Yes returns to the entry, still
    // pending: the next OK asks again.
    const bool own = form == OkForm::GridWithPendingQuestion && m_nPendingEntry > 0;
    const bool typed =
        std::any_of(entryGrids_.begin(), entryGrids_.end(), [](CListGrid* g) { return g->EntryPending(); });
    if ((own || typed) &&
        plat::messageBox(132, own ? PendingEntryWord() : std::string(), plat::MsgButtons::YesNo) == plat::IDYES)
      return;
    m_nPendingEntry = 0;
    // 2. While a cell is edited OK only ends the editing.
    if (GridEditingFlag() == 1) {
      if (GridMouseZone() == 4) SetGridEditingFlag(0);
      return;
    }
  }
  // 3. A used record without the key the sheet's reader needs is refused
  // before anything is written.
  if (formGrid_ && !formGrid_->CheckUsedRecordKeys()) return;
  // 4. The files.
  if (!WriteFiles(form)) return;
  // 5. Close.
  SendFrameCommand(ID_APP_EXIT);
}

// The sheet, the program's word lists and the settings record, in that
// order; false when the sheet could not be written (reported): the view
// stays open. Once the sheet is written it is safe, and OK closes: a word
// list or the settings record that cannot be written is reported, and
// another OK would only write the sheet again. Each folder written into is
// flushed once, after its last file.
bool CDataSheetView::WriteFiles(OkForm form) {
  plat::FolderFlushes flushes;
  if (!WriteDataSheet()) return false;
  SaveProgramLists();
  if (form != OkForm::TableDrivenNoSettings && form != OkForm::GridNoSettings) {
    if (form == OkForm::GridWithPendingQuestion || form == OkForm::Grid) {
      CurrentRun().g_strSettingsText.clear();
    } else if (form == OkForm::Monitoring) {
      char text[32];
      std::snprintf(text, sizeof text, "%d,%d,%d", IsCheckBoxOn(*this, kSortCheckBoxId), 0, 0);
      CurrentRun().g_strSettingsText = text;
    }
    UpdateSettingsText();
    SaveSettingsOrReport();
  }
  return true;
}

void CDataSheetView::OnButtonCancel() {
  if (QueryCancel()) SendFrameCommand(ID_APP_EXIT);
}

bool CDataSheetView::QueryCancel() {
  // Text typed into a cell's editor belongs to its cell, as leaving the
  // cell would have it.
  if (formGrid_) formGrid_->TakeEditedCell();
  if (ChangesWouldBeLost() && plat::messageBox(130, {}, plat::MsgButtons::YesNoEscapeNo) != plat::IDYES) return false;
  SetGridChangedFlag(0);
  m_nPendingEntry = 0;
  m_bChanged = 0;
  return true;
}

bool CDataSheetView::ChangesWouldBeLost() const {
  // An entry pending (readings a dialog returned that no record holds yet)
  // counts as typing does, with or without records.
  if (m_bChanged || m_nPendingEntry || FieldsChangedSinceStartUp() || EntryTyped()) return true;
  if (!HasGrid()) return false;
  // What the grid itself changed counts while it holds a record.
  const bool recordsUsed = GridUsedRows() >= 1 || CancelAsksWithoutRecords();
  return GridChangedFlag() && recordsUsed;
}

void CDataSheetView::OnDestroy() {
  // A program that found its work folder held touches nothing there.
  if (!WorkFolderIsOurs()) return;
  DeleteScratchFiles(true);
  plat::deleteFile(CurrentRun().g_strRunMarkerPath);
  ReleaseWorkFolder();
}

bool CDataSheetView::SaveSettingsOrReport() {
  if (SaveSettings(CurrentRun().g_strSettingsPath, SettingsKey())) return true;
  ReportFileNotWritten(CurrentRun().g_strSettingsPath);
  return false;
}

bool CDataSheetView::WriteSheet(const DataSheetWriter& writer) {
  switch (writer.Write(CurrentRun().g_strDataSheetPath)) {
    case DataSheetWriter::Result::Written: return true;
    case DataSheetWriter::Result::Overlong: {
      const auto& line = writer.overlongLines().front();
      const int id = line.table ? line.table->controlOfField(line.field) : 0;
      ReportOverlongValue(id, line.ElementName(), line.excessBytes);
      if (id > 0 && has(id)) setFocus(id);
      return false;
    }
    case DataSheetWriter::Result::NotWritten: break;
  }
  ReportFileNotWritten(CurrentRun().g_strDataSheetPath);
  return false;
}

void CDataSheetView::ReportOverlongValue(int controlId, const std::string& elementName, size_t excessBytes) {
  ::vemtra::ReportOverlongValue(elementName, excessBytes);
}

// ---- menu commands and keys -------------------------------------------------------

void CDataSheetView::OnKeySettings() {
  CKeySettingDlg dlg(programInfo(), KeySettingShowsGridGroups(programInfo().id, HasGrid()),
                     KeySettingIdsOf(programInfo().id));
  dlg.m_nEnterKeyAction = CurrentRun().g_nEnterKeyAction;
  dlg.m_nGridEnterDirection = CurrentRun().g_nGridEnterDirection;
  dlg.m_nGridAtLastRow = CurrentRun().g_nGridAtLastRow;
  dlg.m_nGridAtLastColumn = CurrentRun().g_nGridAtLastColumn;
  if (dlg.doModal() == plat::IDOK) {
    CurrentRun().g_nEnterKeyAction = dlg.m_nEnterKeyAction;
    CurrentRun().g_nGridEnterDirection = dlg.m_nGridEnterDirection;
    CurrentRun().g_nGridAtLastRow = dlg.m_nGridAtLastRow;
    CurrentRun().g_nGridAtLastColumn = dlg.m_nGridAtLastColumn;
    UpdateSettingsText();
    SaveSettingsOrReport();
    OnKeySettingsStored();
  }
}

void CDataSheetView::OnKeySettingsStored() {
  if (formGrid_ && formGrid_->profile().enterDownRadio > 0)
    formGrid_->SetEnterDirection(CurrentRun().g_nGridEnterDirection);
}

int CDataSheetView::GridChangedFlag() const { return formGrid_ ? formGrid_->state().changed : 0; }
void CDataSheetView::SetGridChangedFlag(int v) {
  if (formGrid_) formGrid_->state().changed = v;
}
int CDataSheetView::GridEditingFlag() const { return formGrid_ ? formGrid_->state().editing : 0; }
void CDataSheetView::SetGridEditingFlag(int v) {
  if (formGrid_) formGrid_->state().editing = v;
}
int CDataSheetView::GridMouseZone() const { return formGrid_ ? formGrid_->state().mouseZone : 2; }
void CDataSheetView::SetGridMouseZone(int v) {
  if (formGrid_) formGrid_->state().mouseZone = v;
}
int CDataSheetView::GridUsedRows() const { return formGrid_ ? formGrid_->LastUsedRecord() : 0; }
void CDataSheetView::TrackGridPointer() {
  if (formGrid_) formGrid_->TrackPointer();
}
bool CDataSheetView::PreTranslateGridKey(const plat::KeyEvent& key) {
  return formGrid_ && formGrid_->PreTranslateKey(key);
}

void CDataSheetView::OnOperationHelp() { ShowHelpDialog(programInfo()); }

bool CDataSheetView::preTranslateKey(const plat::KeyEvent& key) {
  if (HasGrid()) {
    if (PreTranslateGridKey(key)) return true;
    // The form's rule applies while no cell is edited, in a control with an id.
    if (GridEditingFlag() == 1 || focusId() <= 0) return false;
  }
  return HandleFormEnterKey(*this, key, CurrentRun().g_nEnterKeyAction);
}

}  // namespace vemtra
