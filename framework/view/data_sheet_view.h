#pragma once
// CDataSheetView: the form view base (form 101). Each program derives its
// view from it, creates its form's controls (CreateForm) and fills in the
// hooks below; the base fixes everything around them:
//
// Start-up (OnInitialUpdate, a template method; run again by Ctrl+N and
// Ctrl+O through StartAgain, which first puts every control back as the
// form was created):
//   1 frame shrunk to the form           6 settings record loaded
//   2 grid set-up            [OnInitGrid]  + program's values [OnSettingsLoaded]
//   3 folders (SetUpPaths)               7 template maps     [BuildTemplateMaps]
//   4 paths of the work files; the       8 site file into 1089, 1090, 1091
//     work folder held                   9 data sheet, grids, combos
//   5 stale scratch files deleted,         [NewSheetTexts, OnLoadDataSheet]
//     run marker written
// A work folder another program holds, or one that cannot be locked
// (work_folder_lock.h): after step 4 a message, and the program closes
// without touching a file. Files of steps 5 to 9 that cannot be written: one
// message at the end of step 9. A sheet of which the reader recognised
// nothing, or a sheet in UTF-8 or UTF-16 (sheet_recognition.h; the
// readers take no line of it, and the form is a new sheet's): after step 9
// a message naming it.
// OK (OnButtonOk) in one of the forms of OkForm, the writer being
// [WriteDataSheet]; Cancel (OnButtonCancel), whose question the close box,
// the menu's exit item, Ctrl+N and Ctrl+O ask too [QueryCancel, with the
// program's condition in ChangesWouldBeLost]; the close (OnDestroy)
// deletes the program's scratch files and the run marker and gives the work
// folder up. The key-settings and help commands of the menu are bound here.
//
// A data sheet that cannot be written is reported, and the view stays open
// with nothing lost. Once the sheet is written, a word list or settings
// record that cannot be written is reported and OK closes all the same.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/app/program_table.h"
#include "framework/app/run_state.h"
#include "platform/ui/window.h"

namespace vemtra {

class CDataSheetApp;
class CListGrid;

// The paths of the work files are members of the run's state (run_state.h),
// set by the start-up.
extern const std::string g_strLineEnd;  // "\r\n"

// The scratch files a program uses (empty for most).
const std::vector<ScratchFile>& ScratchFilesOf(std::string_view programId);

// A text a new sheet shows in a field (a default sketch name, a standard
// sieve opening).
struct NewSheetText {
  int field = 0;
  std::string text;
};

// The form a program's OK takes: its own, or the one its shape suggests.
OkForm DefaultOkForm(std::string_view programId, bool hasGrid);

// The key of a program's settings record: its id, unless it declares
// another program's record as its own.
std::string SettingsKeyOf(std::string_view programId);

class CDataSheetView : public plat::Window {
public:
  CDataSheetView() : plat::Window(101) {}
  ~CDataSheetView() override = default;

  // Creates the form's controls (called once, before the first start-up).
  virtual void CreateForm() {}
  // The start-up, steps 1 to 9 above.
  void OnInitialUpdate();
  // The start-up run again (Ctrl+N, Ctrl+O) after QueryCancel allowed it:
  // every control as the form was created (fields and grids empty), then
  // the start-up, as a fresh start on the sheet shows it.
  void StartAgain();
  // The view is going away (the frame closes).
  virtual void OnDestroy();

  void OnButtonOk();
  // Cancel: QueryCancel, then the exit command.
  void OnButtonCancel();
  // Cancel's question, the one rule of every way out (Cancel, the close
  // box, the menu's exit item, Ctrl+N and Ctrl+O): a cell being edited is
  // taken into its cell first; then message 130 is asked when
  // ChangesWouldBeLost. True when the program may go on (nothing to ask,
  // or Yes: the flags are cleared); after No every flag stays as it was,
  // so the next way out asks again.
  virtual bool QueryCancel();
  void OnKeySettings();
  virtual void OnOperationHelp();

  // The Enter key (flag a) and the grid's keys.
  bool preTranslateKey(const plat::KeyEvent& key) override;

  void attach(CDataSheetApp* app) { app_ = app; }
  CDataSheetApp& app() const { return *app_; }
  const ProgramInfo& programInfo() const;
  // Sends a command to the parent frame as the view's own (57665 closes the
  // program without a question).
  void SendFrameCommand(int command);

  // The folders (first call of the run only).
  void SetUpPaths();

  // Above 0 when a record's entry fields were changed but neither added nor
  // overwritten (grid programs).
  int m_nPendingEntry = 0;
  // The form's own changed flag (form programs without a grid; in a grid
  // program, a change the grid does not know of).
  int m_bChanged = 0;

protected:
  // ---- the program's parts of the start-up ------------------------------
  virtual void OnInitGrid() {}
  virtual void OnSettingsLoaded() {}
  virtual void BuildTemplateMaps() {}
  // The texts a new sheet shows (DataSheetIsNew: none there, or one that
  // holds no line of a sheet): they go into their fields before the sheet
  // is read (step 9). What a sheet holds stands, an empty value too (a
  // default the person cleared), and a value line the sheet lost is empty.
  virtual std::vector<NewSheetText> NewSheetTexts() const { return {}; }
  virtual void OnLoadDataSheet() {}

  // ---- OK, Cancel ----------------------------------------------------------
  virtual int OkButtonId() const { return 0; }
  virtual int CancelButtonId() const { return 0; }
  // The program's form of OK (DefaultOkForm).
  OkForm GetOkForm() const;
  // Writes g_strDataSheetPath; false when it was not written (the writer
  // has told the user why). WriteSheet below does the usual work.
  virtual bool WriteDataSheet() { return true; }
  // The dictionary and combo histories after the sheet; false when one
  // could not be written (reported).
  virtual bool SaveProgramLists() { return true; }
  // Sets g_strSettingsText as the program keeps it, before OK and the
  // key-settings command save the record.
  virtual void UpdateSettingsText() {}
  // After the key-settings dialog stored new settings: a form grid with
  // Enter-direction radios shows the new direction b.
  virtual void OnKeySettingsStored();
  // Whether Cancel asks about a changed grid even when no record is used.
  virtual bool CancelAsksWithoutRecords() const { return false; }
  // What Cancel's question asks about, on every form: its own changed flag;
  // a field (edit or combo, not read-only) whose text differs from what the
  // start-up left in it; and on a grid form a grid's entry field typed into
  // since the fields last showed a record or were cleared
  // (CListGrid::EntryTyped), an entry pending (m_nPendingEntry), or the
  // grid changed with a record used.
  virtual bool ChangesWouldBeLost() const;
  // True when a field outside the grids' entry fields has a text other
  // than the start-up's.
  bool FieldsChangedSinceStartUp() const;
  // A grid's entry fields were typed into (CListGrid::EntryTyped).
  bool EntryTyped() const;
  // %1 of question 132 (Trxun: "圧密過程").
  virtual std::string PendingEntryWord() const { return {}; }
  // The key of the settings record (the program id, as a rule).
  virtual std::string SettingsKey() const;

  // ---- the grid, for programs that have one ---------------------------------
  // A grid program names its form's list grid once, in its constructor
  // (SetFormGrid(&grid_)); the accessors below then read and write that
  // grid's flags. (They stay virtual so that a test can stand in flags.)
  void SetFormGrid(CListGrid* grid) {
    formGrid_ = grid;
    AddEntryGrid(grid);
  }
  // A further grid of the form whose entry fields count as the form grid's.
  // A click on a grid asks 132 with the form's word before it replaces an
  // entry not stored.
  void AddEntryGrid(CListGrid* grid);
  virtual bool HasGrid() const { return formGrid_ != nullptr; }
  virtual int GridChangedFlag() const;
  virtual void SetGridChangedFlag(int v);
  virtual int GridEditingFlag() const;
  virtual void SetGridEditingFlag(int v);
  virtual int GridMouseZone() const;
  virtual void SetGridMouseZone(int v);
  // The last used record (row, or column in the column shape), 0 none.
  virtual int GridUsedRows() const;
  // Brings the mouse zone up to the pointer's place before OK reads it (the
  // model has no pointer-move events).
  virtual void TrackGridPointer();
  // The grid's own keys, before the Enter-key rule; true: handled.
  virtual bool PreTranslateGridKey(const plat::KeyEvent& key);

  // ---- writing ----------------------------------------------------------------
  // Writes a sheet built by a DataSheetWriter (sheet_writer.h) atomically to
  // g_strDataSheetPath. Refuses a line the reader could not read back
  // (message, focus on its field) and reports a file that cannot be written.
  bool WriteSheet(const class DataSheetWriter& writer);
  // Tells the user that a value is too long for its line of the sheet.
  void ReportOverlongValue(int controlId, const std::string& elementName, size_t excessBytes);

private:
  CListGrid* formGrid_ = nullptr;
  std::vector<CListGrid*> entryGrids_;
  void BindFrameworkHandlers();
  void ShrinkFrameToForm();
  void BuildPaths();
  void DeleteScratchFiles(bool atClose);
  void WriteRunMarker();
  void ReadSiteFile();
  void ReportUnreadableSheet();
  void NoteStartUpFields();
  bool SaveSettingsOrReport();
  bool WriteFiles(OkForm form);

  CDataSheetApp* app_ = nullptr;
  // Every control as CreateForm made it (StartAgain puts them back).
  std::vector<plat::Control> createdControls_;
  // The texts the start-up left in the fields outside the grids' entry
  // fields (id, text).
  std::vector<std::pair<int, std::string>> startUpFields_;
};

}  // namespace vemtra
