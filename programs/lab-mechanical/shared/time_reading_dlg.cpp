/*
 * A dialog for one stage's timed readings (date, clock time, elapsed time and reading in the
 * dial-gauge set) kept in a row grid. A profile chooses the columns, sort keys, standard times and
 * layout. The readings text m_strReadings is loaded into the grid at init and packed back at OK
 * with the layout TimeReadingsLayout derives from the profile. Column control ids map to 1-based
 * grid fields. While automatic calculation is checked, a computed value makes each reading's clock
 * time follow its elapsed time and the start time. Auto-copy offers a new reading the next
 * standard time after the previous one.
 */
#include "programs/lab-mechanical/shared/time_reading_dlg.h"

#include <algorithm>

#include "framework/readings/reading_entry.h"
#include "framework/text/text_helpers.h"
#include "framework/view/grid_layout.h"
#include "framework/times/clock_time.h"
#include "platform/ui/messages.h"

namespace vemtra {

TimeReadingDlgProfile CnsilTimeReadingProfile() {
  TimeReadingDlgProfile p;
  p.resourceId = 131;
  p.caption = "Cnsil > 圧密量測定";
  p.rows = 50;
  p.standardTimes = StandardTimeTable::Consolidation;
  p.keyLabel = "経過時間";
  return p;
}

// Four columns in grid order, so TimeReadingField gives the date field 1, the clock time 2, the
// elapsed time 3 and the reading 4.
std::vector<TimeReadingColumn> DialGaugeReadingColumns() {
  return {
      {CTimeReadingDlg::kDate, 74, "年月日", "測定年月日", "年月日 yyyy-mm-dd"},
      {CTimeReadingDlg::kClockTime, 70, "時刻", "測定時刻", "時刻 hh.mm"},
      {CTimeReadingDlg::kElapsed, 70, "経過時間", "経過時間 t", "↑ min"},
      {CTimeReadingDlg::kReading, 70, "読み", "変位計の読み", "mm"},
  };
}

// Returns the 1-based position of the column with this control id. An id that is 0 or below, or
// that no column has, gives 0, which callers treat as "this dialog has no such field".
int TimeReadingField(const TimeReadingDlgProfile& profile, int controlId) {
  if (controlId <= 0) return 0;
  for (size_t k = 0; k < profile.columns.size(); ++k)
    if (profile.columns[k].controlId == controlId) return static_cast<int>(k) + 1;
  return 0;
}

// The key is the elapsed field unless keyChoice indexes one of the profile's key choices. Any
// other value, such as a negative one, keeps the elapsed field.
ReadingsLayout TimeReadingsLayout(const TimeReadingDlgProfile& profile, int keyChoice) {
  const int clock = TimeReadingField(profile, profile.clockId);
  const int elapsed = TimeReadingField(profile, profile.elapsedId);
  ReadingsLayout layout;
  layout.fieldsPerGroup = static_cast<int>(profile.columns.size());
  layout.keyField = elapsed;
  if (keyChoice >= 0 && keyChoice < static_cast<int>(profile.keyChoices.size()))
    layout.keyField = profile.keyChoices[static_cast<size_t>(keyChoice)].field;
  layout.keyNumber = KeyNumber::Real;
  // A reading without an elapsed time is kept (it sorts as 0): nothing the
  // user typed is dropped on the way out.
  layout.unkeyed = UnkeyedReadings::SortAsZero;
  if (profile.emptyKeyLast) layout.emptyKeyValue = 9999.99;
  // Clock and elapsed are colon fields when loading. On storing, only the clock field is listed,
  // as a colon or a point field as storeColonTimes picks.
  layout.colonFieldsOnLoad = {clock, elapsed};
  if (profile.storeColonTimes) layout.colonFieldsOnStore = {clock};
  else layout.pointFieldsOnStore = {clock};
  layout.loadBlankGroups = profile.blankReadingsAreRows;
  layout.maxReadings = 0;  // the grid reports what it cannot show
  return layout;
}

CTimeReadingDlg::CTimeReadingDlg(TimeReadingDlgProfile profile)
    : plat::Dialog(profile.resourceId), profile_(std::move(profile)) {
  // Field numbers are set before gridProfile() is called, because the key, keepOnClear and
  // default-text fields are built from them.
  dateField_ = TimeReadingField(profile_, profile_.dateId);
  clockField_ = TimeReadingField(profile_, profile_.clockId);
  elapsedField_ = TimeReadingField(profile_, profile_.elapsedId);
  gridProfile_ = gridProfile();
  grid_ = std::make_unique<CListGrid>(*this, gridProfile_);
  // Cells the grid fills by default (date, clock, elapsed) ask PrepareNextReading, which uses the
  // row above.
  grid_->hooks.defaultCellText = [this](int row, int column) { return PrepareNextReading(row, column); };
  // These dialogs refuse a comma, double quote or "$" at entry.
  GuardReadingEntries(*grid_, [this] { return loading_; });
  // A reading's clock time follows its elapsed time: the start time is the
  // stage's, for what is entered (a new one rewrites no reading).
  computed_.Declare(
      ComputedValue::OfRecords(*grid_, clockField_, {computed::Field(elapsedField_)}, [this](const ComputedRecord& r) {
        return vemtra::ComputeClockTime(getText(kStartTime), r.Field(elapsedField_)).time;
      }).While([this] {
          return autoCalc();
        }).KeepsWhenEmpty());
  bindFieldHandlers();
}

CTimeReadingDlg::~CTimeReadingDlg() = default;

// The key comes from currentKey() at construction. onInitDialog resets it through applySortKey
// when the profile has key choices.
GridProfile CTimeReadingDlg::gridProfile() const {
  GridProfile g;
  g.shape = GridShape::RowRecords;
  g.records = profile_.rows;
  g.fields = static_cast<int>(profile_.columns.size());
  for (const TimeReadingColumn& c : profile_.columns) g.columns.push_back({1, c.controlId, c.width, c.heading});
  const TimeReadingKey key = currentKey();
  g.keyKind = KeyKind::Real;
  g.keyField = key.field;
  g.keyRules = {{key.field, true, true, profile_.keyMin}};
  g.keyRangeMessage = 4012;
  g.keyLabel = key.label;
  g.keySearchPassesNonNumbers = profile_.keySearchPassesNonNumbers;
  // A refused add leaves the readings as they were: Cancel asks nothing.
  g.refusedAddSetsChanged = false;
  g.addButton = kAdd;
  g.overwriteButton = kOverwrite;
  g.deleteButton = kDelete;
  g.firstField = profile_.elapsedId;
  // Keeping the date on clear lets consecutive readings share a date without retyping it.
  if (dateField_ > 0) g.keepOnClear = {profile_.dateId};
  for (int f : {dateField_, clockField_, elapsedField_})
    if (f > 0) g.defaultTextFields.push_back(f);
  g.addToggleField = profile_.elapsedId;
  // The fields' kill-focus handlers are the dialog's own (they call the
  // grid's field sync themselves).
  g.bindFieldSync = false;
  return g;
}

void CTimeReadingDlg::bindFieldHandlers() {
  using plat::Notify;
  bind(kAdd, Notify::Click, [this] { OnButtonAdd(); });
  // The elapsed field is skipped here because it gets its own set- and kill-focus handlers below.
  // Every other field records itself as focus owner, so its kill-focus acts only after it really
  // had the focus.
  for (const TimeReadingColumn& c : profile_.columns) {
    const int id = c.controlId;
    if (id == profile_.elapsedId) continue;
    bind(id, Notify::SetFocus, [this, id] { focusOwner_ = id; });
    if (id != profile_.dateId) bind(id, Notify::KillFocus, [this, id] { OnKillFocusEntry(id); });
  }
  bind(kStartTime, Notify::SetFocus, [this] { focusOwner_ = kStartTime; });
  if (dateField_ > 0) bind(profile_.dateId, Notify::KillFocus, [this] { OnKillFocusDate(); });
  bind(profile_.elapsedId, Notify::SetFocus, [this] { OnSetFocusElapsed(); });
  bind(profile_.elapsedId, Notify::KillFocus, [this] { OnKillFocusElapsed(); });
  bind(kStartTime, Notify::KillFocus, [this] { OnKillFocusStartTime(); });
  bind(profile_.autoCalcId, Notify::Click, [this] { OnClickedAutoCalc(); });
  bind(kTimeList, Notify::SelChange, [this] { OnSelChangeTimeList(); });
  for (size_t k = 0; k < profile_.keyChoices.size(); ++k) {
    const int choice = static_cast<int>(k);
    bind(profile_.keyChoices[k].radioId, Notify::Click, [this, choice] { OnClickedSortKey(choice); });
  }
}

void CTimeReadingDlg::create() {
  using plat::ControlKind;
  namespace st = plat::style;
  caption = profile_.caption;
  // The grid on the left, as wide as its columns; the switches, the notes
  // and the entry fields, one row each, on the right.
  int gridWidth = 24;
  // The grid is 24 plus the column widths, at least 316. For the dial-gauge columns, 24+284=308
  // becomes 316, which puts the entry column at x=344 and its fields at fx=436.
  for (const TimeReadingColumn& c : profile_.columns) gridWidth += c.width;
  gridWidth = std::max(gridWidth, 316);
  const int x = 12 + gridWidth + 16;  // entry column
  const int fx = x + 92;              // its fields
  plat::Layout out = {
      {ControlKind::Static, -1, profile_.stageLabel, 12, 14, 56, 18},
      {ControlKind::Edit, kStage, "", 70, 12, 80, 21, st::ReadOnly | st::NoTabStop},
      // The stage's start time and the two switches.
      {ControlKind::Static, -1, "開始時刻", x, 14, 88, 18},
      {ControlKind::Edit, kStartTime, "", fx, 12, 70, 21},
      {ControlKind::Static, -1, "( t=0 )", fx + 76, 14, 60, 18},
      {ControlKind::CheckBox, profile_.autoCalcId, "自動計算", x, 40, 90, 20},
      {ControlKind::CheckBox, profile_.autoCopyId, "自動コピー", x + 100, 40, 100, 20},
  };
  if (!profile_.startTimeHint.empty())
    out.push_back({ControlKind::Static, -1, profile_.startTimeHint, fx + 140, 14, 120, 18});
  int y = 64;
  if (profile_.warningId > 0) {
    out.push_back({ControlKind::Static, profile_.warningId, "", x, y, 200, 18});
    y += 28;
  }
  // The note, three of its labels to a line.
  for (size_t k = 0; k < profile_.helpLines.size(); k += 3) {
    std::string line;
    for (size_t j = k; j < std::min(k + 3, profile_.helpLines.size()); ++j) line += profile_.helpLines[j];
    out.push_back({ControlKind::Static, -1, line, x, y, 320, 18});
    y += 20;
  }
  if (!profile_.keyChoices.empty()) {
    const int n = static_cast<int>(profile_.keyChoices.size());
    y += 4;
    out.push_back({ControlKind::GroupBox, -1, profile_.keyGroupCaption, x, y, 320, 48});
    int rx = x + 10;
    for (int k = 0; k < n; ++k) {
      const TimeReadingKey& key = profile_.keyChoices[static_cast<size_t>(k)];
      // Only the first radio button has the group style, so all the key choices form one group.
      out.push_back({ControlKind::RadioButton, key.radioId, key.label, rx, y + 20, 130, 20, k == 0 ? st::Group : 0u});
      rx += 140;
    }
    y += 54;
    if (profile_.keyNameId > 0) {
      out.push_back({ControlKind::Static, -1, "保存時に", x, y, 60, 18});
      out.push_back({ControlKind::Static, profile_.keyNameId, "", x + 62, y, 100, 18});
      out.push_back({ControlKind::Static, -1, "でソート", x + 166, y, 60, 18});
      y += 26;
    }
  }
  // The reading being entered.
  y = std::max(y, 92);
  for (const TimeReadingColumn& c : profile_.columns) {
    const int w = c.controlId == profile_.dateId ? 90 : 70;
    out.push_back({ControlKind::Static, -1, c.label, x, y + 2, 88, 18});
    out.push_back({ControlKind::Edit, c.controlId, "", fx, y, w, 21});
    if (!c.hint.empty()) out.push_back({ControlKind::Static, -1, c.hint, fx + w + 6, y + 2, 110, 18});
    y += 28;
  }
  const int buttonsY = y + 6;
  const int listY = buttonsY + 38;
  const int bottom = std::max(listY + 170, 418);
  const bool notes = !profile_.helpLines.empty() || !profile_.keyChoices.empty();
  // Without notes, the right edge is fx+206 (642 in the dial-gauge example). The dialog is always
  // at least 720 wide, so that example gets 720.
  const int right = notes ? std::max(fx + 206, x + 330) : fx + 206;
  const int width = std::max(right + 12, 720);
  out.insert(out.end(), {
      {ControlKind::Button, kAdd, profile_.addCaption, x, buttonsY, 70, 24},
      {ControlKind::Button, kOverwrite, profile_.overwriteCaption, x + 76, buttonsY, 70, 24},
      {ControlKind::Button, kDelete, profile_.deleteCaption, x + 152, buttonsY, 70, 24},
      {ControlKind::ListBox, kTimeList, "", x, listY, 150, bottom - listY},
  });
  // The readings grid.
  layout_parts::rowGridFrameLast(out, gridProfile_, 12, 44, gridWidth, bottom - 44, 70, 4, 6);
  // A hidden edit holds the readings text, which is set at init and again at OK.
  out.insert(out.end(), {
      {ControlKind::Edit, kReadingsText, "", 12, bottom + 12, 10, 10, st::Hidden},
      {ControlKind::Button, plat::IDOK, "OK", width - 180, bottom + 10, 76, 26, st::DefaultButton},
      {ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", width - 96, bottom + 10, 76, 26},
  });
  rect = {0, 0, width, bottom + 52};
  createControls(out);
}

bool CTimeReadingDlg::onInitDialog() {
  // The stage's readings: every complete reading of the text (a trailing
  // incomplete one is not a reading); the grid tells the user about any it
  // cannot show.
  const LoadedReadings loaded = LoadReadings(m_strReadings, TimeReadingsLayout(profile_));
  GridRecords records;
  for (const Reading& r : loaded.readings) records.push_back(r);
  // loading_ is true only while records are loaded, which is the predicate GuardReadingEntries was
  // given.
  loading_ = true;
  grid_->CreateGrid();
  grid_->LoadRecords(records);
  loading_ = false;
  grid_->FinishStartUp();

  setTextSilently(kReadingsText, m_strReadings);
  if (dateField_ > 0) {
    // The date is taken from the first reading only when the profile asks and that value starts
    // like a number; otherwise m_strDate is shown as given.
    if (profile_.dateFromFirstReading && !loaded.readings.empty() &&
        StartsLikeNumber(loaded.readings.front()[dateField_ - 1]))
      m_strDate = loaded.readings.front()[dateField_ - 1];
    setTextSilently(profile_.dateId, m_strDate);
  }
  setTextSilently(kStage, m_strStage);
  setCheck(profile_.autoCopyId, m_bAutoCopy ? 1 : 0);
  setCheck(profile_.autoCalcId, m_bAutoCalc ? 1 : 0);
  setTextSilently(profile_.warningId, "");
  FillStandardTimeList(*this, kTimeList, profile_.standardTimes);

  // The start time: the first reading's clock time less its elapsed minutes.
  if (!loaded.readings.empty()) {
    const Reading& first = loaded.readings.front();
    if (StartsLikeNumber(first[elapsedField_ - 1]))
      if (auto start = StartTimeFromReading(first[clockField_ - 1], first[elapsedField_ - 1]))
        setTextSilently(kStartTime, *start);
  }
  m_bAutoCopy = IsButtonChecked(*this, profile_.autoCopyId);
  m_bAutoCalc = IsButtonChecked(*this, profile_.autoCalcId);
  EnableStartTime(m_bAutoCalc != 0);
  if (!profile_.keyChoices.empty()) {
    const int n = static_cast<int>(profile_.keyChoices.size());
    // A stored sort key outside the profile's choices falls back to choice 0.
    applySortKey(m_nSortKey >= 0 && m_nSortKey < n ? m_nSortKey : 0);
  }
  computed_.Start();
  // Notes the text as given, its repacked form and whether every loaded reading fitted in the
  // grid's records. OK passes the new packing through given_.HandBack.
  given_.Note(m_strReadings, PackedReadings(), AllShown(loaded, grid_->profile().records));
  return true;
}

std::string CTimeReadingDlg::PackedReadings() const {
  // Packs the grid's used rows with the current sort key's layout.
  return StoreReadings(grid_->UsedRows(), TimeReadingsLayout(profile_, m_nSortKey));
}

void CTimeReadingDlg::onOK() {
  if (!grid_->OnOK()) return;  // a cell was being edited: only the editing ends
  m_strReadings = given_.HandBack(PackedReadings());
  setTextSilently(kReadingsText, m_strReadings);
  if (dateField_ > 0) m_strDate = getText(profile_.dateId);
  m_bAutoCopy = IsButtonChecked(*this, profile_.autoCopyId);
  m_bAutoCalc = IsButtonChecked(*this, profile_.autoCalcId);
  // The changed flag is cleared before the dialog ends, after the values are copied out.
  grid_->state().changed = 0;
  endDialog(plat::IDOK);
}

void CTimeReadingDlg::onCancel() {
  // The grid decides whether Cancel goes on; when it refuses, the dialog stays open.
  if (grid_->OnCancel()) endDialog(plat::IDCANCEL);
}

bool CTimeReadingDlg::preTranslateKey(const plat::KeyEvent& key) { return grid_->PreTranslateKey(key); }

bool CTimeReadingDlg::autoCopy() const { return IsButtonChecked(*this, profile_.autoCopyId) == 1; }
int CTimeReadingDlg::readingFieldId() const {
  // elapsedField_ is 1-based, so used as a 0-based index it names the column after the elapsed
  // one. With the dial-gauge columns, 3 gives the reading column. An elapsed column in last place
  // falls back to the elapsed id.
  return elapsedField_ < static_cast<int>(profile_.columns.size())
             ? profile_.columns[static_cast<size_t>(elapsedField_)].controlId
             : profile_.elapsedId;
}

// Follows the grid's current key field, which applySortKey may have changed from the profile's.
int CTimeReadingDlg::keyFieldId() const { return gridProfile_.column(grid_->profile().keyField).controlId; }

TimeReadingKey CTimeReadingDlg::currentKey() const {
  const int n = static_cast<int>(profile_.keyChoices.size());
  if (m_nSortKey >= 0 && m_nSortKey < n) return profile_.keyChoices[static_cast<size_t>(m_nSortKey)];
  // An out-of-range choice takes the first key. With no choices, the key is the elapsed field
  // under the profile's key label, with radio id 0.
  if (n > 0) return profile_.keyChoices.front();
  return {0, elapsedField_, profile_.keyLabel};
}

void CTimeReadingDlg::applySortKey(int choice) {
  m_nSortKey = choice;
  const TimeReadingKey key = currentKey();
  // Checks only the chosen radio, shows its label if the profile has a name control, and rekeys
  // the grid.
  for (const TimeReadingKey& k : profile_.keyChoices) setCheck(k.radioId, k.radioId == key.radioId ? 1 : 0);
  if (profile_.keyNameId > 0) setTextSilently(profile_.keyNameId, key.label);
  grid_->SetKey(key.field, key.label);
}

void CTimeReadingDlg::OnClickedSortKey(int choice) { applySortKey(choice); }

bool CTimeReadingDlg::autoCalc() const { return IsButtonChecked(*this, profile_.autoCalcId) == 1; }

// ---- the time functions -------------------------------------------------------------

std::string CTimeReadingDlg::GetNextStandardTime(const std::string& elapsed) {
  return vemtra::GetNextStandardTime(*this, kTimeList, elapsed);
}

int CTimeReadingDlg::ComputeClockTime(bool report) {
  return vemtra::ComputeClockTime(*this, kStartTime, profile_.elapsedId, profile_.clockId, profile_.warningId, report);
}

void CTimeReadingDlg::EnableStartTime(bool on) { vemtra::EnableStartTime(*this, on, kStartTime, profile_.clockId); }

void CTimeReadingDlg::OnSelChangeTimeList() {
  const int sel = getCurSel(kTimeList);
  const plat::Control* list = find(kTimeList);
  // The selection must index one of the list's items; otherwise nothing is filled.
  if (sel < 0 || !list || sel >= static_cast<int>(list->items.size())) return;
  setText(profile_.elapsedId, StandardTimeMinutes(list->items[sel]));
  // The clock time is computed without a report, and focus moves on to the reading field.
  if (autoCalc()) ComputeClockTime(false);
  setFocus(readingFieldId());
}

void CTimeReadingDlg::OnKillFocusStartTime() {
  // The start time is checked only when it had the focus, and bad values are reported only under
  // automatic calculation.
  if (focusOwner_ != kStartTime) return;
  focusOwner_ = 0;
  // Minutes of 60 or more, negative minutes, hours outside 0 to 23.
  if (autoCalc()) ReportBadStartTime(*this, kStartTime);
}

void CTimeReadingDlg::OnClickedAutoCalc() {
  m_bAutoCalc = IsButtonChecked(*this, profile_.autoCalcId);
  EnableStartTime(m_bAutoCalc != 0);
}

std::string CTimeReadingDlg::PrepareNextReading(int row, int field) {
  // Row 1 gets no date; a later row copies the date of the row above.
  if (field == dateField_) return row >= 2 ? grid_->Field(row - 1, dateField_) : std::string();
  if (field != clockField_ && field != elapsedField_) return {};
  if (!autoCopy()) return {};
  // Row 1 counts from elapsed "0.0". A later row takes the next standard time after the previous
  // row's elapsed time.
  const std::string last = row >= 2 ? grid_->Field(row - 1, elapsedField_) : std::string("0.0");
  const std::string next = GetNextStandardTime(last);
  if (field == elapsedField_) return next;
  // The clock time of that next elapsed time.
  if (next.empty()) return {};
  // Writes the next elapsed time into the entry field so that ComputeClockTime works from it. The
  // clock text is returned only when that computation succeeds.
  setText(profile_.elapsedId, next);
  if (autoCalc() && ComputeClockTime(false) == kClockTimeComputed) return getText(profile_.clockId);
  return {};
}

// ---- buttons and fields -------------------------------------------------------------

void CTimeReadingDlg::OnButtonAdd() {
  GridState& s = grid_->state();
  // Editing is cleared before the add.
  s.editing = 0;
  if (grid_->AddRecord(1) == 1) {
    // The next standard time after the key just added goes into the key
    // field (the elapsed time, or whichever field keys the readings).
    const std::string added = s.staged[grid_->profile().keyField];
    grid_->ClearFields();  // the date stays
    m_bAutoCopy = IsButtonChecked(*this, profile_.autoCopyId);
    m_bAutoCalc = IsButtonChecked(*this, profile_.autoCalcId);
    const std::string next = GetNextStandardTime(added);
    // With auto-copy on and a next time found, the key field gets it, the clock follows under
    // automatic calculation, and focus moves to the reading. Otherwise the focus returns to the
    // key field.
    if (m_bAutoCopy && !next.empty()) {
      setText(keyFieldId(), next);
      if (m_bAutoCalc) ComputeClockTime(false);
      setFocus(readingFieldId());
    } else {
      setFocus(keyFieldId());
    }
  }
  // Whether or not the add succeeded, the current row (1-based) is unselected in the list, the
  // focus row is dropped and the backend is told. With currentRow at 0, no row stays current.
  if (s.currentRow >= 1) {
    plat::Control& list = grid_->list();
    const int row0 = s.currentRow - 1;
    if (row0 < static_cast<int>(list.selected.size())) list.selected[row0] = false;
    if (list.focusedRow == row0) list.focusedRow = -1;
    backend().controlChanged(*this, list);
  }
  s.currentRow = 0;
}

bool CTimeReadingDlg::CheckTypedValue(int id) {
  int field = 0;
  // Finds the grid field of this control, the last match if several. An id that no column has
  // gives field 0.
  for (int f = 1; f <= gridProfile_.fields; ++f)
    if (gridProfile_.column(f).controlId == id) field = f;
  if (ReadingValueAllowed(*grid_, getText(id), field)) return true;
  // A refused value shows the message and takes the focus back, and the grid is not synced.
  plat::messageBoxText(kReadingValueMessage);
  setFocus(id);
  return false;
}

void CTimeReadingDlg::OnKillFocusEntry(int id) {
  if (focusOwner_ != id) return;  // it never had the focus
  focusOwner_ = 0;
  if (!CheckTypedValue(id)) return;
  grid_->OnKillFocusField(id);
}

void CTimeReadingDlg::OnKillFocusDate() {
  if (focusOwner_ != profile_.dateId) return;
  focusOwner_ = 0;
  if (!CheckTypedValue(profile_.dateId)) return;
  // Under automatic calculation, a start time that does not start like a number takes the focus
  // next, but the date is still synced to the grid.
  if (autoCalc() && !StartsLikeNumber(getText(kStartTime))) setFocus(kStartTime);
  grid_->OnKillFocusField(profile_.dateId);
}

void CTimeReadingDlg::OnSetFocusElapsed() { focusOwner_ = profile_.elapsedId; }

void CTimeReadingDlg::OnKillFocusElapsed() {
  if (focusOwner_ != profile_.elapsedId) return;
  focusOwner_ = 0;
  if (!CheckTypedValue(profile_.elapsedId)) return;
  // An elapsed time a person changed gives its clock time, or tells why it
  // cannot; one only passed through (a reading looked at) keeps its own.
  if (autoCalc() && computed_.InputChanged(profile_.elapsedId) && ComputeClockTime(true) != kClockTimeComputed)
    setFocus(kStartTime);
  // The selected row takes the fields; the add button is off while a row is current.
  grid_->OnKillFocusField(profile_.elapsedId);
}

}  // namespace vemtra
