#pragma once
// The constants a grid holder gives its CListGrid (GridProfile), the column
// table entries (GridColumnDef) and the per-holder grid state (GridState).
// See list_grid.h for how a holder uses them.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/control.h"

namespace vemtra {

enum class GridShape {
  RowRecords,     // one record per list row, fields in the columns
  ColumnRecords,  // one record per list column, fields in the rows, label list beside
};

// One field of a record.
struct GridColumnDef {
  // 0: not edited in place (Enter passes over it; a double-click is refused
  // where the holder asks for that); positive: edited in place (1, and 2 on
  // the last entry of most tables); negative (column-records): editing of
  // that field row starts without showing the editor.
  int editKind = 0;
  // The entry field bound to this field; 0 or negative: none (row-records:
  // the field gets no list column unless the profile's unboundColumns
  // says so; it is never filled, read or cleared through a field).
  int controlId = 0;
  // Column width in pixels (row-records).
  int width = 60;
  // Column heading (row-records) or row label (column-records).
  std::string header;
  // The widest value the field holds (a date, a value with its unit), for
  // its column and its entry field alike; empty: the entry field's, else a
  // number as wide as the column was laid out for (plat::FitWidths).
  std::string widest{};
};

// Column-records in a form view: the static text on the form that names an
// item's entry field, and its text (set by the grid's start-up).
struct GridCaption {
  int controlId = 0;
  std::string text;
};

// The record rules of the column-records shape.
enum class ColumnRules {
  // A stage dialog: add and overwrite validate the key; overwrite leaves no
  // column current; delete without a current column asks for one.
  StageDialog,
  // A form view: add and overwrite need only some entry (HasStagedData),
  // add says nothing when nothing is entered; overwrite takes the first
  // non-empty equal key and, on the last used column, moves the current
  // column on by one; delete ignores a column out of range.
  FormView,
  // A form view whose records keep the stage dialog's key rules: add,
  // overwrite and the field sync validate the key (keyRules, 903, the range
  // message, the duplicate question); overwrite keeps the current column;
  // delete and the start-up are those of FormView (see also
  // GridProfile::overwriteLeavesNoColumn).
  KeyedFormView,
};

// What Down (and Enter going down) does in the column-records shape.
enum class ColumnKeys {
  // At the bottom row with c = 1 the list first goes back to its top.
  ScrollToTop,
  // The same without scrolling.
  Plain,
  // As ScrollToTop, and Down first passes the kind-0 item rows that follow
  // the current one, as Enter across does.
  SkipOnDown,
};

// The current column when a column-records form view starts up.
enum class StartColumn {
  First,           // column 1, also with records loaded
  FirstWhenEmpty,  // column 1 on an empty grid, none when it holds records
};

// How the key of a record is compared with a grid cell.
enum class KeyKind {
  None,         // no key: overwrite and field sync work on the current record
  Text,         // equal text; an empty key cell never matches
  Integer,      // atoi of both sides equal
  IntegerPair,  // atoi equal in both key fields
  Real,         // the cell is a number and |atof(cell) - atof(key)| < tolerance;
                // a search stops at the first row whose key cell is not a number
  Computed,     // the profile's keyOf of both records within the tolerance; a
                // search stops at the first record without a key (hasKey)
};

// A record's texts, slot k = field k (slot 0 unused), as Record() and the
// staged record hold them.
using GridRecordTexts = std::vector<std::string>;

// One check of ValidateFields on a staged key field.
struct KeyRule {
  int field = 1;              // 1-based
  bool number = true;         // must be a number (StartsLikeNumber); false: only non-empty
  bool real = false;          // compare atof (else atoi) with the range
  double min = -1e300;
  double max = 1e300;
  // Outside the range: the message is a notice and the record still passes.
  bool rangeIsNotice = false;
  // A whole number: a fraction is outside the range, as a stage number
  // kept as an integer would lose it ("1.9" is not stage 1).
  bool whole = false;
  // An in-place edit of the field is checked as the entry field is: a
  // number outside the range is told with the range message and the cell
  // keeps its text. A text that is no number is left to OK's check of the
  // used records (usedRecordKey).
  bool checkedInCell = false;
};

// The text proposed when an in-place edit starts on an empty cell of a field.
struct CellDefault {
  int field = 0;         // 1-based
  std::string text;      // proposed as it stands...
  // ...unless this check box is given: while it is off, a record from the
  // second on proposes the same field of the record above (else nothing).
  int copyAboveUnlessChecked = 0;
};

// Leaving `field` scrolls a column-records list: rows 0 back to its top
// row; else down `rows` rows while its top row is above row `rows`.
struct ScrollRule {
  int field = 0;
  int rows = 0;
};

// OK's check of the used records, before anything is written: a record
// that holds any text must hold its key, else the sheet's reader would drop
// it on the next start (or the writer would leave it out). While one does
// not, OK refuses: `message` with %1 the record's number (its row, or its
// column in the column-records shape), the record shown in the entry fields
// as a click shows it and the focus on the entry field of the first key
// field; nothing is written and the window stays open. Off while `fields`
// is empty.
struct UsedRecordKey {
  std::vector<int> fields;         // 1-based; one of them must hold the key
  bool number = true;              // it starts like a number (StartsLikeNumber); false: it is not empty
  std::vector<int> ignoredFields;  // texts the program fills in itself: alone they do not make a record used
  int message = 906;
};

// What leaving the add-toggle field does to the add button.
enum class AddToggle {
  EnableAndDisable,  // enabled while no record is current, else disabled
  EnableOnly,        // enabled while no record is current, else left alone
};

// When the focus leaves `from` for the field `between` and that field is
// not empty, it moves on to `to` (entry rows whose label fields are filled
// in already).
struct FocusSkip {
  int from = 0;
  int between = 0;
  int to = 0;
};

struct GridProfile {
  GridShape shape = GridShape::RowRecords;
  int listId = 1087;
  int editorId = 1180;
  int frameId = 1181;        // hidden group box bounding the grid area (may be absent)
  int labelListId = 1182;    // column-records only
  int records = 0;           // rows (row-records) or record columns (column-records)
  int fields = 0;            // fields per record
  std::vector<GridColumnDef> columns;  // field k is columns[k - 1]

  // ---- key and validation ----------------------------------------------
  KeyKind keyKind = KeyKind::None;
  int keyField = 1;
  int keyField2 = 2;         // second field of an IntegerPair key
  double keyTolerance = 0.000001;
  // KeyKind::Real: the search for a record of the same key passes over key
  // cells that are not numbers instead of ending at the first of them;
  // KeyKind::Computed: over records without a key (hasKey).
  bool keySearchPassesNonNumbers = false;
  // UpdateSelectedFromFields: the tolerance within which the current
  // record's key still counts as the staged one (0: keyTolerance).
  double fieldSyncTolerance = 0;
  // KeyKind::Computed: the key of a record, and whether it has one at all
  // (unset: always).
  std::function<double(const GridRecordTexts& record)> keyOf;
  std::function<bool(const GridRecordTexts& record)> hasKey;
  // KeyKind::Computed: the fields the key is made of (1-based; empty:
  // keyField alone). Typed fields name a stored record only once each of
  // them holds text, and leaving any of them shows the record they name.
  std::vector<int> keyParts;
  // KeyKind::None: the fields whose texts tell one record from another
  // (a reading's date, and its depth), 1-based; empty: keyField. A record
  // the typing started is one of its own once the entry holds another text
  // in one of them (both not empty): the next entry is not merged into it.
  // Where records never share those texts (no duplicateKeyNotice) they are
  // the record's key, compared as texts (KeyedByEntryFields): a stored
  // record's texts typed into all of them show it, as a key does.
  std::vector<int> entryKeyFields;
  std::vector<KeyRule> keyRules;   // checked in order after "some field is non-empty"
  int keyRangeMessage = 4012;      // 4012, or 4010 with the key label as %1
  std::string keyLabel;            // %1 of 907, 4002, 4010
  int duplicateQuestion = 4002;    // asked (Yes/No, %1 the key label) before a duplicate key is added
  int addLimit = 0;                // add refused from this many used records (0: records)
  // Row-records add: whether an add that was refused (nothing valid
  // entered, a full grid, a duplicate kept out) sets the changed flag all
  // the same. Holders whose refusals leave the grid unchanged turn it off,
  // so that Cancel does not ask about changes that are not there.
  bool refusedAddSetsChanged = true;
  // Row-records: a sheet with more records than rows loads whole (the list
  // grows beyond `records`, and is not padded past what was read) instead
  // of being reported and cut; the rows beyond are shown and written but
  // never current or edited, and an add is refused (902) while they are
  // used. For the readers that append a row per block without a limit.
  bool keepExtraRecords = false;
  // The field sync (UpdateSelectedFromFields) does nothing while more than
  // this many records are used (0: no such limit).
  int fieldSyncUsedLimit = 0;
  // What OK asks of every used record (see UsedRecordKey).
  UsedRecordKey usedRecordKey;

  // ---- record-grid operations of the injection-test grids --------------------
  // A number with its power of ten: every entry written into this field
  // (add, overwrite, field sync, in-place commit) that is not empty and
  // holds neither "E" nor "e" gets the text of exponentComboId appended;
  // when a record is shown, a cell that starts like a number and holds a
  // capital "E" after its first character is split into the field (before
  // the "E") and the combo ("E" and what follows). 0: no such field.
  int exponentField = 0;
  int exponentComboId = 0;
  // Add: a key text equal to that of a used record (byte for byte) gives
  // this notice (%1 the key label) and the record is added all the same;
  // the changed flag is set only when a record was added. 0: the question
  // 4002 of the usual add.
  int duplicateKeyNotice = 0;
  // Overwrite: the entries go into the current record (none current: the
  // selected one) instead of the record of the same key. Without a selected
  // row overwriteNoSelection; when the keys of the entries and the selected
  // record differ (atof, by overwriteKeyTolerance or more; as texts with
  // overwriteKeyAsText) the question overwriteKeyQuestion (%1 the key
  // label), whose No changes nothing.
  bool overwriteCurrentRecord = false;
  int overwriteNoSelection = 4015;
  int overwriteKeyQuestion = 4003;
  double overwriteKeyTolerance = 0.0001;
  bool overwriteKeyAsText = false;
  // Fields that ClearFields leaves alone while their check box is off:
  // {field's control, check box}.
  std::vector<std::pair<int, int>> keepOnClearUnlessChecked;
  // Texts the program itself puts into entry fields ({field, text}: the
  // numbers a new reading's gauges start with), and fields it works out
  // from the others: neither makes a record. A record whose other fields
  // are all empty is no entry (the field sync and the add pass it over)
  // and is not used (not counted, not written).
  std::vector<std::pair<int, std::string>> programTexts;
  std::vector<int> derivedFields;
  // Label texts set into entry fields at start-up and after every add and
  // delete that changed the grid: {control, text}.
  std::vector<std::pair<int, std::string>> stageLabels;
  std::vector<CellDefault> cellDefaults;
  std::vector<FocusSkip> focusSkips;
  // Row-records: fields without an entry field get a list column too (a
  // column of unit texts that the holder fills itself).
  bool unboundColumns = false;
  // Row-records: Enter past the last field of a row clears the fields and
  // then shows the next row in them; false: the fields stay cleared.
  bool wrapShowsRow = true;

  // ---- buttons and focus -------------------------------------------------
  int addButton = 0;
  int overwriteButton = 0;
  int deleteButton = 0;
  int movePrevButton = 0;
  int moveNextButton = 0;
  int firstField = 0;        // focus after add, overwrite, delete; 0: the first bound field
  // The add button runs the reading-grid add (clear but keep the carried
  // fields, focus readingFocusIfFlag / readingFocusOtherwise).
  bool readingAdd = false;
  int readingFocusIfFlag = 1016;
  int readingFocusOtherwise = 1015;

  // ---- in-place editing ----------------------------------------------------
  std::vector<int> defaultTextFields;  // fields whose empty cell asks the default-text hook
  bool dblClickNeedsEditKind = false;  // form views: only fields with a positive edit kind open
  int messageField = 0;                // a kind-0 field that answers a double-click with a message
  std::vector<int> moreMessageFields;  // further kind-0 fields that answer the same way
  int messageFieldNumber = 134;

  // ---- entry fields --------------------------------------------------------
  std::vector<int> keepOnClear;        // bound fields ClearFields leaves alone
  std::vector<int> alsoClear;          // further controls ClearFields empties
  std::vector<int> alsoEmptyOnCopy;    // display fields emptied before a record is shown
  bool copyOnlyGivenColumn = false;    // CopyRecordToFields copies only the given field when in range
  bool bindFieldSync = true;           // bind kill-focus of the fields to OnKillFocusField
  std::vector<int> syncFields;         // the fields whose leaving syncs (empty: every bound field)
  int addToggleField = 0;              // leaving it disables add while a record is current
  AddToggle addToggle = AddToggle::EnableAndDisable;
  std::vector<int> codeCharFields;     // coded combos cut to their first character when left
  int itemDataField = 0;               // field whose text is the row's item data, not its cell
  // Row-records: the row's item data made of the texts of several fields
  // (the parts of a readings text), in place of itemDataField: joined when
  // a record is stored in a row, split back into the fields when a row is
  // shown. The cells of these fields keep what was written into them.
  std::vector<int> itemDataParts;
  std::function<std::string(const std::vector<std::string>& parts)> joinItemData;
  std::function<std::vector<std::string>(const std::string& itemData)> splitItemData;
  bool insertFailShows4001 = false;    // SetCell reports a refused insert with 4001 (not 901)

  // ---- column-records ------------------------------------------------------
  std::vector<std::string> recordHeadings;  // heading of each record column
  int recordWidth = 60;
  std::string labelHeading = "項目";
  int labelWidth = 72;
  int deleteQuestion = 1093;     // asked once before the first column delete
  int movePrevQuestion = 1015;   // asked once before the first move (shared with next)
  int moveNextQuestion = 1014;
  int noColumnMessage = 4018;
  ColumnRules columnRules = ColumnRules::StageDialog;
  ColumnKeys columnKeys = ColumnKeys::ScrollToTop;
  // A form view's current column at start-up (a stage dialog always starts
  // on column 1 when it is empty, on none when it holds records).
  StartColumn startColumn = StartColumn::First;
  // The form's caption of item k is captions[k - 1] (none past its end).
  std::vector<GridCaption> captions;
  // Item rows after the grid's fields (edit kind 0): further form fields of
  // the record that are not in the grid. The item table ends after them.
  std::vector<GridColumnDef> formItems;
  // KeyedFormView: after the overwrite button no column is current, as in
  // a stage dialog (a further overwrite then asks for one: 905).
  bool overwriteLeavesNoColumn = false;
  // Leaving addToggleField also scrolls the grid back to its top row.
  bool addToggleToTop = false;
  std::vector<ScrollRule> scrollRules;
  // Form views: a record needs its key field too (an empty key is 903 where
  // the caller reports), not only some entry.
  bool stagedNeedsKey = false;
  // The Enter-direction radios of a form view (0: none) and the pictures
  // beside them (0: none); SetEnterDirection.
  int enterDownRadio = 0;
  int enterAcrossRadio = 0;
  int enterDownPicture = 0;
  int enterAcrossPicture = 0;

  // ---- helpers -------------------------------------------------------------
  const GridColumnDef& column(int field) const;  // 1-based; an empty entry outside
  // Column-records: item row r of the whole item table (fields, then
  // formItems); nullptr past its end.
  const GridColumnDef* itemRow(int row) const;
  int capacity() const { return addLimit > 0 && addLimit < records ? addLimit : records; }
};

// Record headings " %2d" for records 1 to plainUpTo, " (%d)" after them.
std::vector<std::string> NumberedHeadings(int count, int plainUpTo);

// Mouse zone values.
namespace zone {
constexpr int Editor = 1;
constexpr int Initial = 2;
constexpr int Outside = 4;
constexpr int List = 8;
}  // namespace zone

// Results of BeginCellEdit.
namespace begin_edit {
constexpr int Shown = 0;
constexpr int NotVisible = 2;
constexpr int TooNarrow = 4;
constexpr int OutsideGrid = 8;
constexpr int NoPlace = 16;  // a cell that holds no value of the sheet (GridHooks::cellHasPlace)
}  // namespace begin_edit

// Colour of the current record column of a column-records grid (0x00BBGGRR).
constexpr unsigned kCurrentColumnColour = 0xFFC090;
constexpr unsigned kWindowColour = 0xFFFFFF;

struct GridState {
  int editing = 0;        // 1 while an in-place edit is open or being navigated
  int editClosed = 1;     // 1 after the editor lost the focus, else the last BeginCellEdit result
  int mouseZone = zone::Initial;
  int currentRow = 0;     // 1-based, 0 none
  int currentColumn = 0;  // 1-based, 0 none
  plat::Rect listRect;    // holder client coordinates
  plat::Rect frameRect;
  plat::Rect editorRect;
  int listWidth = 0;
  int rowHeight = 0;
  int rememberedTop = 0;
  std::vector<std::string> staged;  // slot k: field k (slot 0 unused)
  int askDelete = 1;      // column-records: ask before the first delete
  int askMove = 1;        // column-records: ask before the first move
  int downKey = 0;        // row-records: Down pressed in the list outside editing
  int changed = 0;
  int fieldsCleared = 0;
  // The record whose texts the entry fields show (shown by a click,
  // written from them, synchronised), 0 while they show none (cleared, or
  // never filled since the start-up): a key typed that names a stored
  // record shows that record, whatever the fields showed. Column-records: only
  // a record the fields show is rewritten from them as they are left.
  int shownRecord = 0;
  // Counts the records the entry fields let go once they held another key
  // (shownRecord 0, the fields as typed): unlike a record shown or the
  // fields cleared, what a person typed stays to be worked from.
  int recordsLetGo = 0;
  // What the last load could not show (records beyond the capacity).
  int droppedOnLoad = 0;
};

}  // namespace vemtra
