#pragma once
// CListGrid: the data grid of every table of the suite.
//
// A report list (control 1087) whose cells are always text, edited in place
// through a hidden one-line edit (1180) laid over the cell, or through the
// holder's entry fields (one edit or combo per field) with add, overwrite,
// delete and move buttons. Two shapes: one record per row, or one record
// per column with a label list (1182) naming the field rows beside it.
// One class serves every holder; a holder only declares its GridProfile.
//
// ---------------------------------------------------------------------------
// How a holder uses it
// ---------------------------------------------------------------------------
// 1. Declare the profile once, as constant data of the holder's source file:
//
//      const GridProfile kStageGrid = [] {
//        GridProfile p;
//        p.shape = GridShape::RowRecords;
//        p.records = 50;  p.fields = 4;
//        p.columns = {{1, 1040, 60, "載荷段階"}, {1, 1041, 80, "日付"},
//                     {1, 1042, 60, "時刻"},     {2, 1043, 200, "読み"}};
//        p.keyKind = KeyKind::Text;  p.keyField = 1;  p.keyLabel = "載荷段階";
//        p.keyRules = {{1, true, false, -10}};  p.keyRangeMessage = 4010;
//        p.addButton = 1064;  p.overwriteButton = 1065;  p.deleteButton = 1068;
//        p.firstField = 1040;
//        return p;
//      }();
//
//    The window must hold the list (listId), the hidden editor (editorId,
//    an Edit created with style::Hidden), the frame group box (frameId,
//    optional), the label list (labelListId, column-records only), the
//    entry fields and the buttons the profile names.
//
// 2. Own a grid member constructed with the window and the profile:
//      CListGrid grid_{*this, kStageGrid};
//    The constructor binds the grid's handlers on the window: list clicks,
//    double-clicks, key-downs and set-focus, the editor's set/kill-focus,
//    the add / overwrite / delete / move buttons and the kill-focus of the
//    bound entry fields (bindFieldSync; a holder that needs its own
//    kill-focus handler on a field sets bindFieldSync = false, or binds
//    after the grid and calls grid_.OnKillFocusField(id) from it).
//    Extra behaviour goes into grid_.hooks (default cell text, after-clear
//    step, a program's own validation or add, the cell setter, ...).
//
// 3. Keys: the holder's preTranslateKey calls the grid first:
//      bool preTranslateKey(const plat::KeyEvent& k) override {
//        return grid_.PreTranslateKey(k);
//      }
//    It applies the Enter action of the settings record outside editing and
//    the grid navigation (Enter, Tab, Esc, Up, Down) while a cell is edited;
//    Enter once the editor is closed ends the editing and is the holder's.
//
// 4. Start-up (OnInitDialog / OnInitialUpdate), after the controls exist:
//      grid_.StartUp(records);   // records: one vector of field texts each
//    or, for holders that fill cell by cell:
//      grid_.CreateGrid();  ...grid_.SetField(r, f, text) / SetCell...;  grid_.FinishStartUp();
//    StartUp / LoadRecords never cut silently: records beyond the grid's
//    capacity are reported in one message box and counted in
//    state().droppedOnLoad. The grid is padded with empty records, so it
//    always has exactly `records` rows (row-records) or columns.
//
// 5. Reading and writing records (writers, summaries): Field(record, field),
//    SetField, Record(record), IsRecordUsed, GetLastUsedRow (row-records) /
//    GetLastUsedColumn (column-records), UsedRecordCount, ItemData(row).
//    Empty rows are filled by StartUp / FinishStartUp; DeleteSelectedRow
//    keeps the row count. The list's usedRows (what a scenario's
//    expect-rows counts) is kept up to date by the grid's operations.
//
// 6. OK and Cancel:
//    - a grid dialog: onOK() { if (grid_.OnOK()) { WriteSection(); endDialog(IDOK); } }
//      (OnOK asks 132 first about an entry typed and not kept)
//                     onCancel() { if (grid_.OnCancel()) endDialog(IDCANCEL); }
//    - a form view reads the flags itself: UpdateZoneForOk() (zone 1 -> 8,
//      else 4), then EditingHoldsOk() (true when Enter in the cell editor
//      or an editor still open pressed OK: OK writes nothing; it also ends
//      the editing when the pointer is outside; once the editor is closed,
//      the first OK goes on, wherever the pointer is)
//      and, for Cancel, CancelNeedsQuestion() (changed and a used record).
//      CDataSheetView does this for a form view that names its grid with
//      SetFormGrid(&grid_) in its constructor. UpdateZoneForOk() calls
//      TrackPointer() first: there are no pointer-move events in the model,
//      and a click on OK must see the pointer over the button, outside the
//      grid (which ends the editing), as a pointer move there would have.
//      The flags are state().changed, state().editing and state().mouseZone;
//      hooks.afterRecordStored runs after every successful add / overwrite
//      (where a view clears its pending-entry flag).
//    - a profile whose sheet reader drops a record without its key sets
//      usedRecordKey: OnOK() (and a form view's OK, before its writer)
//      then refuses while a used record lacks it (CheckUsedRecordKeys).
//
// 7. A column-records grid in a form view (one sample or specimen a
//    column, the entry edits beside it) sets columnRules = FormView (add
//    and overwrite need only some entry; overwrite answers 0 or 1 written,
//    9 refused), its duplicate and delete questions, a key policy for Down
//    (columnKeys), the current column at start-up (startColumn), the
//    kill-focus family (addToggleField with addToggleToTop, scrollRules),
//    the captions of the entry fields,
//    further form items after the grid's fields (formItems) and the
//    Enter-direction radios (enterDownRadio ...; SetEnterDirection runs at
//    the end of the start-up and after the key-settings dialog). A click
//    hook goes into hooks.afterClick. Its sheet's blocks, one per column,
//    are read by ElementNameReader::AddRecordBlockState and written by
//    DataSheetWriter::AddRecordBlocks. A form view whose records keep a
//    stage dialog's key rules (key range, 903, the duplicate question) sets
//    columnRules = KeyedFormView instead.
//
// Rows and columns: the cell primitives (SetCell, SetCellText, CellText,
// GetSelectedRow) take 0-based list indexes; everything else is 1-based.
// In the column-records shape the current row is the field row and the
// current column the record.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/grid/grid_profile.h"
#include "framework/view/typed_fields.h"
#include "platform/ui/window.h"

namespace vemtra {

using GridRecords = std::vector<std::vector<std::string>>;

// Tells the user that of `total` records read only the first `shown` fit
// the table, and that OK would lose the others. (A grid's load says so
// itself; a dialog of fixed rows of edits says so with this.)
void ReportRecordsNotShown(int total, int shown);
// Tells the user that `dropped` records read hold no number where their
// key (`keyLabel`, "下端深度") must start with one, so that the table does
// not show them and OK would lose them. A reader that passes over such
// records says so with this where it reads them.
void ReportRecordsWithoutNumberKey(int dropped, const std::string& keyLabel);

struct GridHooks {
  // Text proposed when editing starts on an empty cell of a default-text field (1-based).
  std::function<std::string(int row, int column)> defaultCellText;
  // Row-records: whether a cell (1-based row and field) of an editable
  // column holds a value of the sheet (a record of several rows has cells
  // that hold none). One that holds none opens no editor: a double-click
  // leaves it, Enter passes over it. Not given: every such cell does.
  std::function<bool(int row, int column)> cellHasPlace;
  // An in-place edit starts on a cell (1-based) with this text (the cell's,
  // or the proposal for an empty one).
  std::function<void(int row, int column, const std::string& text)> editStarted;
  // After the standard ClearFields emptied the fields.
  std::function<void()> afterClear;
  // In place of the standard ClearFields (should set state().fieldsCleared).
  std::function<void()> clearFields;
  // In place of the standard ValidateFields (count, report) -> 1 valid.
  std::function<int(int count, int report)> validate;
  // After GetFieldTexts staged the fields (a recalculation).
  std::function<void()> afterGetFieldTexts;
  // After CopyRecordToFields showed a record (row, column as passed).
  std::function<void(int row, int column)> afterCopy;
  // The cell setter used for every record write (0-based list indexes);
  // 1 when written.
  std::function<int(int row, int column, const std::string& text)> setCellText;
  // In place of the standard AddRecord / OverwriteRecord / UpdateSelectedFromFields.
  std::function<int(int report)> addRecord;
  std::function<int(int row, int column, int report)> overwriteRecord;
  std::function<void()> updateSelectedFromFields;
  // The reading grid's focus flag (1: focus readingFocusIfFlag after an add).
  std::function<int()> readingFlag;
  // After a successful add or overwrite by a button.
  std::function<void()> afterRecordStored;
  // Column-records: a click on the grid, after the clicked column's record
  // went into the fields.
  std::function<void()> afterClick;
  // %1 of question 132, asked before a click replaces an entry not stored
  // (a form view gives its PendingEntryWord; none: empty).
  std::function<std::string()> pendingEntryWord;
  // The holder's own entry not stored (a pending flag of readings returned
  // by a dialog), asked about with the typed fields before a click; and
  // forgotten when the person lets the click show the clicked record.
  std::function<bool()> holderEntryPending;
  std::function<void()> holderEntryDropped;
};

class CListGrid {
public:
  CListGrid(plat::Window& holder, const GridProfile& profile);
  ~CListGrid();
  CListGrid(const CListGrid&) = delete;
  CListGrid& operator=(const CListGrid&) = delete;

  GridHooks hooks;

  // The grids a window holds (tests walk every grid of a program).
  static std::vector<CListGrid*> GridsOf(const plat::Window& holder);

  const GridProfile& profile() const { return profile_; }
  GridState& state() { return state_; }
  const GridState& state() const { return state_; }
  plat::Window& holder() const { return window_; }
  plat::Control& list() const;
  plat::Control* labelList() const;
  plat::Control* editor() const;
  bool rowShape() const { return profile_.shape == GridShape::RowRecords; }

  // ---- start-up ----------------------------------------------------------
  void StartUp(const GridRecords& records = {});
  // Styles, columns (and label list), every cell blank; state reset.
  void CreateGrid();
  // Writes records 1.. from the first; true when all fitted. Records beyond
  // the capacity are reported once (a clear message) and not shown. A
  // record holds its fields from field 1, or fields + 1 texts with slot 0
  // unused (as Record() gives them).
  bool LoadRecords(const GridRecords& records);
  // Pads to the fixed size, takes the rectangles and sets the start state.
  void FinishStartUp();

  // ---- cell primitives (0-based list row and column) ----------------------
  int SetCell(int row, int column, const std::string& text);
  int SetCellText(int row, int column, const std::string& text);
  // The cell setter of a profile with an exponentField: the exponent
  // combo's text appended to a plain number of that field's column.
  int SetCellWithExponent(int row, int column, const std::string& text);
  std::string CellText(int row, int column) const;
  int InsertColumn(int index, int width, const std::string& header);
  int GetSelectedRow() const;
  int GetLastUsedRow() const;     // row-records: 1-based position of the last used row, 0 none
  int GetLastUsedColumn() const;  // column-records twin
  int LastUsedRecord() const;     // whichever of the two the shape has
  int DeleteSelectedRow();
  std::string ItemData(int row) const;  // 0-based list row; the row's own text
  // The item data the staged record gives a row (profile itemDataParts).
  std::string StagedItemData() const;
  void SetItemData(int row, const std::string& text);
  // Row-records: the current row is a used record whose own text is `text`
  // (readings a dialog handed back that the shown record holds already).
  bool CurrentRowHolds(const std::string& text) const;

  // What a dialog's OK handed back for entry field `id` (the readings of
  // the record shown, say), the one rule of every program's dialogs:
  // the text the field shows already changes nothing (the dialog was only
  // looked at: ::vemtra::TakeDialogText); else the field takes it, the
  // grid counts the change, and the record shown takes it as the field's
  // leave gives it (`leave`; the grid's field leave when none is given).
  // Pending: no used record holds the text then, and it is not empty (an
  // entry neither added nor overwritten: OK and a click ask 132 about it).
  enum class DialogText { Unchanged, Taken, Pending };
  DialogText TakeDialogText(int id, const std::string& text, const std::function<void()>& leave = {});

  // ---- records by number (1-based record and field) -----------------------
  std::string Field(int record, int field) const;
  int SetField(int record, int field, const std::string& text);  // through the cell setter
  std::vector<std::string> Record(int record) const;              // slot k = field k, slot 0 ""
  // Row-records: rows 1 to the last used one, each as its fields (field 1
  // first, no slot 0): the copy a writer orders, leaving the grid whole.
  GridRecords UsedRows() const;
  bool IsRecordUsed(int record) const;
  int UsedRecordCount() const;
  // Records 1 to the last used one (IsRecordUsed), each as its fields
  // (field 1 first), and whether each is used: read in one pass.
  struct RecordsInUse {
    GridRecords fields;
    std::vector<bool> used;
  };
  RecordsInUse RecordsToLastUsed() const;
  // The same of the list's cells as `rows` held them (cellsBeforeChange).
  RecordsInUse RecordsToLastUsed(const plat::CellRows& rows) const;
  // Whether records 1 to the last used one are `fields` (as
  // RecordsToLastUsed gave them), read without a copy.
  bool RecordsAre(const GridRecords& fields) const;
  int ListColumnOf(int field) const;  // row-records: list column of a field, -1 none
  // The records Field and SetField reach: `records`, and with
  // keepExtraRecords every row of the list beyond them.
  int RecordCount() const;

  // The edit kind of a field (1-based), changed while the program runs (a
  // column that Enter passes over only in one mode of the form).
  void SetColumnEditKind(int field, int kind);
  // The key field and its label, changed while the program runs (a key
  // chosen by radio buttons); the key rules of the old key field move along.
  void SetKey(int field, const std::string& label);

  // ---- in-place editing and mouse ------------------------------------------
  // Row and column 1-based in the list's order (row-records: record, field;
  // column-records: field row, record). Result 0, 2, 4 or 8, stored in
  // state().editClosed.
  int BeginCellEdit(int row, int column);
  void CommitCellEdit();
  // A way out (Cancel, the close box) decides only after the text of a
  // cell being edited went into its cell, as leaving the cell takes it.
  void TakeEditedCell();
  void OnSetFocusCellEdit();
  void OnKillFocusCellEdit();
  void OnLButtonDown();
  void OnSetCursor(plat::Point client);
  void OnMouseMove(plat::Point client);
  // OnSetCursor at the pointer's present place (Backend::cursorPos): the
  // zone as the last pointer move left it. UpdateZoneForOk runs it first.
  void TrackPointer();
  void OnClickGrid(const plat::NotifyInfo& info);
  void OnDblClkGrid(const plat::NotifyInfo& info);
  unsigned OnCustomDrawGrid(int subitem) const;  // background colour of a subitem
  std::string GetDefaultCellText(int row, int column);

  // ---- keys -------------------------------------------------------------------
  bool PreTranslateKey(const plat::KeyEvent& key);
  void OnKeyDownGrid();
  void OnSetFocusGrid();
  // The Enter-direction radios of a form view: a non-zero flag chooses
  // down (b := 1), else across (b := 0); the radios and pictures follow.
  void SetEnterDirection(int down);
  void OnEnterDown();
  void OnEnterAcross();

  // ---- entry fields and records ------------------------------------------------
  void GetFieldTexts();
  void CopyRecordToFields(int row, int column);
  void ClearFields();
  // The profile's stageLabels into their fields.
  void SetStageLabels();
  int ValidateFields(int count, int report);
  // Whether a field's text was entered: not empty, not a derived field and
  // not the program's own text of that field (profile programTexts).
  bool IsEntry(int field, const std::string& text) const;
  // Whether any of staged fields 1..count was entered (IsEntry).
  bool StagedHoldsEntry(int count) const;
  // 1 when any of staged fields 1..count holds a text; else 0, with 903
  // when reporting. The form view's column grids check only this.
  int HasStagedData(int count, int report);
  int AddRecord(int report);
  int OverwriteRecord(int row, int column, int report);
  void UpdateSelectedFromFields();
  // Whether the staged fields hold a text the row (1-based) does not
  // (recordHoldsStaged, field by field; a key that names the row, in any
  // spelling the key rule takes for it, is its key).
  bool StagedDiffersFromRow(int row) const;
  void OnButtonAdd();
  void OnButtonOverwrite();
  void OnButtonDelete();
  void OnButtonMovePrev();
  void OnButtonMoveNext();
  void OnKillFocusField(int controlId);
  // A check refused the text entry field `controlId` holds as it was left
  // (and told why): no record takes it. The field sync passes over the
  // field while it holds that text, so that neither the record shown nor
  // one the typing starts gets it; what add and overwrite take is theirs
  // to check. The holder's leave of the field runs it before the field
  // sync (OnKillFocusField).
  void RefuseFieldText(int controlId);
  void OnButtonAddReading();
  // No row is current any more and the one that was is deselected (the end
  // of a holder's own add).
  void ClearCurrentRow();
  // 追加 is off exactly while the entry fields show a stored record (a
  // record clicked, a stored key typed; also under a new key typed over
  // it), and on while they hold an entry of their own: also one that the
  // typing writes into the free record it started, which no person chose.
  // The leave of the add-toggle field runs it; so does a holder's own leave
  // of a field that turns 追加 off while a record is current.
  void UpdateAddButton();

  // The standard operations, for hooks that extend them.
  void StandardClearFields();
  int StandardValidateFields(int count, int report);
  int StandardAddRecord(int report);
  int StandardOverwriteRecord(int row, int column, int report);
  void StandardUpdateSelectedFromFields();
  // The add of a profile with duplicateKeyNotice, the overwrite of one with
  // overwriteCurrentRecord (the standard operations run them).
  int AddRecordWithNotice(int report);
  int OverwriteCurrentRecord(int row, int column, int report);

  // ---- column-records --------------------------------------------------------------
  void AlignLabelList();
  void EnsureColumnVisible(int column);

  // ---- OK and Cancel ---------------------------------------------------------------
  // A grid dialog's OK. true: run the save step and close with OK. While a
  // cell is edited OK only ends the editing. An entry typed and not kept
  // (EntryPending, unless the holder's own entry is pending: the holder
  // asks about both) asks 132: Yes keeps the dialog open with the fields
  // as typed, No lets it close without the entry (an empty record the
  // field sync started writing it into is empty again). Then every used
  // record must hold its key (CheckUsedRecordKeys).
  bool OnOK();
  // true: close with Cancel (after question 130 where due; a cell being
  // edited is taken first). Due: CancelNeedsQuestion, a field a person
  // typed (FieldsTyped), or a change of the holder's own that is no
  // record's (`holderChanged`: a list a dialog handed back, kept beside
  // the grid). No keeps the flags.
  bool OnCancel(bool holderChanged = false);
  void UpdateZoneForOk();
  bool EditingHoldsOk();
  bool CancelNeedsQuestion() const;
  // ---- what a person typed into the entry fields (list_grid_shown_record.cpp) ----
  // The entry fields: the columns' controls, the syncFields, the fields the
  // grid's operations empty or label, the exponent combo, and the holder's
  // own that it adds (AddEntryFields). What the program puts into them (a
  // record shown by a click, a value carried over) is never typing.
  void AddEntryFields(const std::vector<int>& ids);
  // An entry field, or the cell editor.
  bool IsEntryField(int controlId) const;
  // The entry fields as the grid has just filled them: CopyRecordToFields
  // and ClearFields note them (an add, overwrite, delete, a record chosen);
  // a holder that fills or empties the fields its own way, or has just
  // started up, calls it after.
  void NoteFieldsShown();
  // The same for some fields only: texts the program put into them from a
  // person's pick (a standard title chosen from a list) are what they show.
  void NoteFieldsShown(const std::vector<int>& ids);
  // A field a person typed into or chose an item of since then holds
  // another text than it held then. Looking at a record, or typing its
  // text back, counts nothing.
  bool EntryTyped() const;
  // EntryTyped while a record is shown in the entry fields (a row, or a
  // column, is current): typed work that only add or overwrite would keep
  // (leaving a field takes a changed key into no row).
  bool ShownRecordTyped() const;
  // A field of the holder's window a person typed into: an entry field
  // (EntryTyped), or any other field since the grid's start-up
  // (FinishStartUp), wherever it stands.
  bool FieldsTyped() const;
  // OK's question about an entry not added: EntryTyped, and no used record
  // holds every typed text, neither the current one (the field sync wrote
  // them there) nor one that the key the fields hold names. An empty key
  // names none, nor does one that is no number where the key is a number.
  bool EntryPending();
  // EntryTyped, and a typed field's text is not what the current record
  // (row, or column) holds for it, or no record is current: what showing
  // record `clicked` would drop. A field the field sync wrote into the
  // current record is held by it; a field of no record field (the
  // holder's own) is held while the record holds every field as they are;
  // the exponent combo while `clicked` leaves its text.
  bool EntryUnheld(int clicked);
  // Before a click shows record `clicked` (0: none) in the entry fields:
  // with an entry unheld (or the holder's own pending), question 132; true
  // on Yes, where the fields keep their text and the click is not carried
  // out. On No the entry goes, and an empty record the field sync started
  // writing it into is empty again.
  bool KeepEntryOnClick(int clicked);
  // A holder's own field sync (hooks.updateSelectedFromFields) runs these
  // as the grid's own does: first the stored record the staged key names is
  // shown (true: it was, and nothing is to be written); then, around its
  // write into `record`, StartTypedRecord before (whether the typing starts
  // or started the record) and TypedRecordWritten after, so that a No to
  // 132 takes a record the typing started back out of the grid.
  bool ShowRecordOfStagedKey() { return showRecordOfStagedKey(); }
  // A key field left: the fields staged, then the stored record the key
  // names shown (ShowRecordOfStagedKey), whether a record is current or
  // not. A holder's own kill-focus handler of a key field runs it first,
  // before anything it works out of the typed key (true: a record was
  // shown, and the key is no entry to work on).
  bool ShowRecordOfTypedKey();
  // A key field left, after the record it names was shown or the entry
  // synced: a key that only looked (cleared again, or the shown record's
  // key in another spelling) is no typing (forgetKeyCleared,
  // forgetKeyRespelled). A holder's own kill-focus handler of a key field
  // runs it last.
  void KeyFieldLeft() {
    forgetKeyCleared();
    forgetKeyRespelled();
  }
  bool StartTypedRecord(int record) { return startTypedRecord(record); }
  // Record `record` is the one the typing started and still the entry's
  // (its key the fields' or nothing beyond its key: a key mistyped and
  // corrected): the field sync writes the entry into it whatever key it
  // holds. The grid's field sync asks first whether the entry left it.
  bool TypedRecordIsEntry(int record) const;
  // `cells`: the record's texts before the write.
  void TypedRecordWritten(int record, bool typed, const std::vector<std::string>& cells);
  // The profile's usedRecordKey: the first record (row or column) that
  // holds text but not its key, 0 when there is none (or the check is off).
  int FirstRecordWithoutKey() const;
  // OK's check before anything is written: true when every used record
  // holds its key; else the first that does not is reported (its number as
  // %1), shown in the entry fields and its key field focused: false.
  bool CheckUsedRecordKeys();
  // A record shown as a click shows it: current, selected (row-records) or
  // highlighted (column-records), scrolled into view, its texts in the
  // entry fields.
  void ShowRecord(int record);

  // Keeps list().usedRows equal to the used records (column-records).
  void RefreshUsedCount();

private:
  // The rectangles of the list, its frame and its editor, as they stand.
  void TakeListPlace();
  int EditCellByKey(int row, int column, bool narrowSelectsRow);
  // Row-records: the cell (1-based) opens in the editor: its column is
  // editable and the cell holds a value of the sheet (hooks.cellHasPlace).
  bool cellOpens(int row, int field) const;
  void EditRowAbove(int col);
  size_t stagedSize() const;
  int listRows() const;
  int listColumns() const;
  int fieldOfCell(int row, int column) const;  // 1-based cell -> field number
  // The list column (row-records) or row (column-records) of each field,
  // -1 where it has none; and through it a field's text as the list holds
  // it, for the loops over every record (the list found once, no copies).
  std::vector<int> fieldCells() const;
  const std::string& fieldText(const plat::CellRows& rows, const std::vector<int>& cells, int record, int field) const;
  bool recordUsed(const plat::CellRows& rows, const std::vector<int>& cells, int record) const;
  int lastUsedRecord(const plat::CellRows& rows, const std::vector<int>& cells) const;
  // The profile names texts or fields that make no record by themselves.
  bool holdsProgramTexts() const { return !profile_.programTexts.empty() || !profile_.derivedFields.empty(); }
  int firstFieldId() const;
  void bindHandlers();
  void changedControl(plat::Control& c) const;
  void deselectRow(int row0);
  bool keyMatches(int record, double tolerance = 0) const;  // record's key equals the staged key
  bool keyCellIsNumber(int record) const;
  // A number key text within the rule's range (and whole where it must be).
  bool keyInRange(const KeyRule& rule, const std::string& text) const;
  // An in-place edit of `field` may end with `text` (the rules checked in
  // the cell; a refusal told).
  bool cellKeyAccepted(int field, const std::string& text) const;
  // The staged key names a record at all: not empty, and a number where
  // the key kind compares numbers (the profile's hasKey for a computed key).
  bool stagedKeyGiven() const;
  // keepKey (the field sync): a key that names the record in another
  // spelling leaves the record's key as it is, and a field whose text a
  // check refused leaves the record's text; an add or overwrite writes
  // them as typed.
  void writeStagedInto(int record, bool keepKey = false);
  // Field `field`'s entry control holds the text a check refused as it
  // was left (RefuseFieldText).
  bool fieldTextRefused(int field) const;
  // Field `field` is a key field of a key that the staged key names
  // record `record` by, however it is written ("0.4" for "0.40"), and
  // the record is a stored one, not the one the typing started.
  bool keyHeldInAnySpelling(int record, int field) const;
  void splitExponentField(int row, int column);
  std::string cellDefault(int row, int column) const;
  bool hasCellDefault(int field) const;
  void moveRecordAsIs(int to);
  int findKeyRecord(int last) const;  // first matching record in 1..last, 0 none
  void scrollRowIntoView(int row0);
  // The list scrolled sideways so that list column `listCol` is in view.
  void scrollColumnIntoView(int listCol, bool verticalBar);
  bool columnShapeKey(int key);
  // Column-records: the record's key equals the staged key (by the
  // profile's key kind when that is a number, else as text).
  bool columnKeyEquals(int column) const;
  int columnAddRecord(int report);
  int columnOverwriteRecord(int column, int report);
  int viewOverwriteRecord(int column, int report);
  // FormView's add, overwrite and field sync (anything entered will do).
  bool formViewRules() const { return !rowShape() && profile_.columnRules == ColumnRules::FormView; }
  // A form view's column delete and start-up (FormView and KeyedFormView).
  bool formViewColumns() const { return !rowShape() && profile_.columnRules != ColumnRules::StageDialog; }
  void scrollToTop();
  void columnUpdateSelected();
  // The staged key names stored record `record`: a row's by the key kind
  // (a number key only a key cell that is a number), a column's key text.
  bool keyNamesRecord(int record) const;
  // The control of the key field (or of either field of a pair key).
  bool isKeyControl(int controlId) const;
  // Fields whose key names a stored record other than the one they show:
  // that record made current (its row selected) and shown. Fields that
  // showed no record, or only the record their typing started, keep what
  // was typed (the empty ones show the record; the started record goes
  // back as it was); fields that showed a stored record show the named
  // one in all but the key and a typed text their record did not take.
  // False when none is named.
  bool showRecordOfStagedKey();
  // A key field emptied over the stored record the fields show, nothing
  // else typed: the empty key names no record and no record takes it, so
  // a key typed to look a record up and cleared again is no typing (OK
  // and Cancel ask nothing). The field leave of a key field runs it.
  void forgetKeyCleared();
  // The key of the stored record the fields show typed in another spelling
  // the key rule takes for it ("0.4" for "0.40"): looking, no typing. The
  // record keeps its spelling; an overwrite writes the key as typed.
  void forgetKeyRespelled();
  // Entry fields (control id, text) that stand as they are while a record
  // is shown in the others.
  using KeptTexts = std::vector<std::pair<int, std::string>>;
  // A record shown as CopyRecordToFields shows it (a click), the fields of
  // `keep` left with their texts.
  void copyRecordToFields(int row, int column, const KeptTexts& keep);
  // What stays when a typed key shows a stored record. Over no record
  // (`was` 0) the entry: every entry field a person typed into, and every
  // record field that holds a text the program did not put there itself
  // (programFilled). Over record `was`: the key, each field typed
  // that `was` does not hold, and a field of no record field typed while
  // `was` does not hold all the others. A power of ten stays with its flow.
  KeptTexts typedTextsKept(int was);
  // A text the program puts into a record field itself (a program text,
  // a derived field, a field usedRecordKey ignores) or keeps over a clear.
  bool programFilled(int field, int controlId, const std::string& text) const;
  // ClearFields, the fields of `kept` then back to their texts.
  void clearFieldsKeeping(const KeptTexts& kept);
  // The record the entry fields are on (list_grid_entry_record.cpp): the
  // stored record they show (a row clicked, its key typed), or the record
  // their typing started. Before the field sync writes into `record`: true
  // when the record is one the typing starts (empty until now; its texts
  // noted) or started.
  bool startTypedRecord(int record);
  // The record the typing started while it is still the entry's (0: none):
  // the fields show it, and it holds their key or nothing beyond its key.
  // A record the entry has left (the fields hold another key), stored or
  // started, is let go here (letGoOfRecordLeft).
  int typedRecordOfEntry();
  // Once the fields hold another key than the record they are on, that
  // record gets its own texts back (a stored one those it held when they
  // came onto it) and is let go: no longer current or shown, and what the
  // fields hold is an entry of its own, which 追加 adds.
  void letGoOfRecordLeft();
  void letGoOf(int record);
  // Field `field` tells one record from another for that rule: a key
  // field, or in a grid without a key one of its entryKeyFields.
  bool entryKeyField(int field) const;
  // The entry fields, as they stand now, hold another key than record
  // `record` (both given), compared as the field sync compares them (the
  // staged entry is left as it was). A text a check refused is no
  // part of the entry's key, and a part of a key of several (keyParts) that
  // the record or the entry lacks is no other key: the entry completes it.
  bool entryNamesOtherRecord(int record);
  bool stagedNamesOtherRecord(int record) const;
  // The record's own texts: what record `record` holds as it stands, noted
  // as the fields come onto it (a stored record shown) or after a change
  // that is its own (a cell edited in place, records moved).
  void noteOwnTexts(int record);
  bool ownTextsNoted(int record) const { return record >= 1 && own_.record == record; }
  // After the field sync wrote into the record the typing started, which
  // held `cells` and row text `data` before. The entry typed over the
  // record left in the fields may be the next record's, which begins with
  // the first write that replaces a text of the record (not a key, nor
  // the text the last write changed alone: one edit, corrected): the
  // record's texts before it are its own, and once the entry holds another
  // key, the record gets them back (restoreOwnTexts).
  void noteTypedRecordWrite(int record, const std::vector<std::string>& cells, const std::string& data);
  void restoreOwnTexts(int record);
  // Record `record`'s cells back to `texts` (slot k field k) and its row's
  // own text to `data`.
  void putBackRecordTexts(int record, const std::vector<std::string>& texts, const std::string& data);
  // A dialog's text written into field `field` is the record's own: it
  // stays under a next record (ownBefore: its own texts were noted before
  // the write; else the write began no next record).
  void keepRecordText(int field, bool ownBefore);
  // The record the typing started, while still the entry's, back to its
  // texts before it.
  void dropTypedRecord();
  // Before any add: the record the typing started, while still the
  // entry's, goes back to empty.
  void takeBackTypedRecord();
  // The entry holds no record's texts any more (a record shown, the fields
  // cleared, records moved): neither the record the typing started nor the
  // record its fields came from.
  void forgetEntryRecords() {
    typedRecord_ = 0;
    fieldsFrom_ = 0;
  }
  // What showing record `record` puts into field `field`'s control (a
  // row's field kept in its own text comes from that text).
  std::string shownText(int record, int field) const;
  void columnDelete();
  void columnMove(int direction);
  void reportOverflow(int total, int shown);

  // The entry fields (the columns' controls and the syncFields) that a
  // person can type a record into.
  std::vector<int> entryFieldIds() const;
  // The entry fields a person changed since NoteFieldsShown (EntryTyped).
  std::vector<int> typedFieldIds() const;
  // The field (1-based) whose entry control is controlId, 0 none.
  int fieldOfControl(int controlId) const;
  // Whether record `record` holds the staged text of every field of
  // `typed` (control ids); a field of no record field goes with them all.
  // keyNamed: the staged key named the record, which holds it as its key.
  bool recordHoldsTyped(int record, const std::vector<int>& typed, bool keyNamed) const;
  // Whether record `record` holds field f as the staged record has it: its
  // cell (a flow's with the power of ten of the combo), or for a field kept
  // in a row's own text, that text (the cell may show only a preview).
  bool recordHoldsStaged(int record, int field) const;
  // The power of ten that showing record `record` puts into the exponent
  // combo ("" when its number splits none off).
  std::string exponentOf(int record) const;

  plat::Window& window_;
  mutable plat::Control* list_ = nullptr;  // the holder's list control, once found
  // Each entry field as NoteFieldsShown found it. A field not noted yet
  // was empty, with no edits.
  TypedFields shownFields_;
  TypedFields windowFields_;  // the window's fields outside the entry, at the start-up
  GridProfile profile_;
  std::vector<int> listColumns_;  // ListColumnOf each field, worked out once
  GridState state_;
  int pointerToken_ = 0;  // the holder's pointer events reach the grid
  int layoutToken_ = 0;   // the holder's controls moved
  std::vector<std::string> itemData_;
  bool loading_ = false;
  int refusedInserts_ = 0;
  std::vector<int> ownEntryFields_;  // AddEntryFields
  // The record the field sync started writing into, empty until then, while
  // the fields show it (0: none), and its texts before (dropTypedRecord).
  int typedRecord_ = 0;
  std::vector<std::string> typedRecordWas_;
  std::string typedRecordDataWas_;
  // The own texts of the record the fields are on (noteOwnTexts,
  // noteTypedRecordWrite; record 0: none noted), its row's own text, and
  // the fields the last write of the typing changed (0 the row's own text).
  struct OwnTexts {
    int record = 0;
    std::vector<std::string> texts;
    std::string data;
  };
  OwnTexts own_;
  std::vector<int> typedRecordLastWrite_;
  // The stored record whose texts the entry fields hold where a person has
  // not typed since, while they show no record: the record shown when an
  // overwrite was refused, or the record the fields were on once the entry
  // left it (0: none). A stored key typed then shows its record over them
  // as over the record shown.
  int fieldsFrom_ = 0;
  // The texts checks refused as their fields were left (control id, text).
  std::vector<std::pair<int, std::string>> refusedTexts_;
  // The last click kept the entry (KeepEntryOnClick): the double-click that
  // follows it opens no cell either.
  bool clickKeptEntry_ = false;
  // The editor opened with a proposed text on an empty cell of an unused
  // record, not its key: the editor's personEdits then (-1: none such).
  // Nothing typed, the proposal would make up a record: unless Enter takes
  // it (takeProposal_), the cell stays empty.
  int proposalEdits_ = -1;
  bool takeProposal_ = false;
  // The editor opened with a proposed text on an empty cell: the editor's
  // personEdits then (-1: no proposal). Taken as it stands, the proposal
  // counts among the editor's proposals, so that what follows a typed cell
  // follows it too (ComputedInputs).
  int proposedEdits_ = -1;
  // The key PreTranslateKey saw last was Enter in the cell editor: the OK
  // it goes on to press only ends the editing (EditingHoldsOk).
  bool enterInEditor_ = false;
};

// CBN_SELCHANGE of a coded combo that moves the focus on to the next field.
void BindSelChangeFocusNext(plat::Window& window, int comboId, int nextId);

}  // namespace vemtra
