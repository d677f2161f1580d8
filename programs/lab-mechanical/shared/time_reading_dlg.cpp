#include "programs/lab-mechanical/shared/time_reading_dlg.h"

#include <algorithm>

#include "framework/text/text_helpers.h"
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

std::vector<TimeReadingColumn> DialGaugeReadingColumns() {
  return {
      {CTimeReadingDlg::kDate, 74, "年月日", "測定年月日", "年月日 yyyy-mm-dd"},
      {CTimeReadingDlg::kClockTime, 70, "時刻", "測定時刻", "時刻 hh.mm"},
      {CTimeReadingDlg::kElapsed, 70, "経過時間", "経過時間 t", "↑ min"},
      {CTimeReadingDlg::kReading, 70, "読み", "変位計の読み", "mm"},
  };
}

ReadingsLayout TimeReadingsLayout(const TimeReadingDlgProfile& profile) {
  ReadingsLayout layout;
  layout.fieldsPerGroup = static_cast<int>(profile.columns.size());
  layout.keyField = 3;
  layout.keyNumber = KeyNumber::Real;
  // A reading without an elapsed time is kept (it sorts as 0): nothing the
  // user typed is dropped on the way out.
  layout.unkeyed = UnkeyedReadings::SortAsZero;
  layout.colonFieldsOnLoad = {2, 3};
  layout.colonFieldsOnStore = {2};
  layout.loadBlankGroups = profile.blankReadingsAreRows;
  layout.maxReadings = 0;  // the grid reports what it cannot show
  return layout;
}

CTimeReadingDlg::CTimeReadingDlg(TimeReadingDlgProfile profile)
    : plat::Dialog(profile.resourceId), profile_(std::move(profile)) {
  gridProfile_ = gridProfile();
  grid_ = std::make_unique<CListGrid>(*this, gridProfile_);
  grid_->hooks.defaultCellText = [this](int row, int column) { return PrepareNextReading(row, column); };
  grid_->hooks.validate = [this](int count, int report) {
    // A comma, double quote or "$" would shift the fields of the text.
    for (int f = 1; f <= gridProfile_.fields; ++f)
      if (!valueAllowed(grid_->state().staged[f], f)) {
        if (report > 0) plat::messageBoxText(kReadingValueMessage);
        return 0;
      }
    return grid_->StandardValidateFields(count, report);
  };
  grid_->hooks.setCellText = [this](int row, int column, const std::string& text) {
    // An in-place edit that would break the readings text keeps the cell.
    if (!loading_ && !validateReadingValue(text) && text != grid_->CellText(row, column)) {
      plat::messageBoxText(kReadingValueMessage);
      return 0;
    }
    return grid_->SetCellText(row, column, text);
  };
  grid_->hooks.afterCopy = [this](int row, int column) {
    // Only the commit of an in-place edit shows a record with a field given:
    // a new elapsed time brings its clock time along.
    if (column != 3 || row < 1 || !autoCalc()) return;
    if (ComputeClockTime(false) == kClockTimeComputed) grid_->SetField(row, 2, getText(kClockTime));
  };
  bindFieldHandlers();
}

CTimeReadingDlg::~CTimeReadingDlg() = default;

GridProfile CTimeReadingDlg::gridProfile() const {
  GridProfile g;
  g.shape = GridShape::RowRecords;
  g.records = profile_.rows;
  g.fields = static_cast<int>(profile_.columns.size());
  for (const TimeReadingColumn& c : profile_.columns) g.columns.push_back({1, c.controlId, c.width, c.heading});
  g.keyKind = KeyKind::Real;
  g.keyField = 3;
  g.keyRules = {{3, true, true, -2}};
  g.keyRangeMessage = 4012;
  g.keyLabel = profile_.keyLabel;
  g.addButton = kAdd;
  g.overwriteButton = kOverwrite;
  g.deleteButton = kDelete;
  g.firstField = kElapsed;
  g.keepOnClear = {kDate};
  g.defaultTextFields = {1, 2, 3};
  g.addToggleField = kElapsed;
  // The fields' kill-focus handlers are the dialog's own (they call the
  // grid's field sync themselves).
  g.bindFieldSync = false;
  return g;
}

void CTimeReadingDlg::bindFieldHandlers() {
  using plat::Notify;
  bind(kAdd, Notify::Click, [this] { OnButtonAdd(); });
  for (const TimeReadingColumn& c : profile_.columns) {
    const int id = c.controlId;
    if (id == kElapsed) continue;
    bind(id, Notify::SetFocus, [this, id] { focusOwner_ = id; });
    if (id != kDate) bind(id, Notify::KillFocus, [this, id] { OnKillFocusEntry(id); });
  }
  bind(kStartTime, Notify::SetFocus, [this] { focusOwner_ = kStartTime; });
  bind(kDate, Notify::KillFocus, [this] { OnKillFocusDate(); });
  bind(kElapsed, Notify::SetFocus, [this] { OnSetFocusElapsed(); });
  bind(kElapsed, Notify::KillFocus, [this] { OnKillFocusElapsed(); });
  bind(kStartTime, Notify::KillFocus, [this] { OnKillFocusStartTime(); });
  bind(kAutoCalc, Notify::Click, [this] { OnClickedAutoCalc(); });
  bind(kTimeList, Notify::SelChange, [this] { OnSelChangeTimeList(); });
}

void CTimeReadingDlg::create() {
  using plat::ControlKind;
  namespace st = plat::style;
  caption = profile_.caption;
  // The grid on the left, as wide as its columns; the entry fields, one row
  // each, on the right.
  int gridWidth = 24;
  for (const TimeReadingColumn& c : profile_.columns) gridWidth += c.width;
  gridWidth = std::max(gridWidth, 316);
  const int x = 12 + gridWidth + 16;  // entry column
  const int fx = x + 92;              // its fields
  const int fieldRows = static_cast<int>(profile_.columns.size());
  const int buttonsY = 92 + fieldRows * 28 + 6;
  const int listY = buttonsY + 38;
  const int bottom = std::max(listY + 170, 418);
  plat::Layout out = {
      {ControlKind::Static, -1, profile_.stageLabel, 12, 14, 56, 18},
      {ControlKind::Edit, kStage, "", 70, 12, 80, 21, st::ReadOnly | st::NoTabStop},
      // The stage's start time and the two switches.
      {ControlKind::Static, -1, "開始時刻", x, 14, 88, 18},
      {ControlKind::Edit, kStartTime, "", fx, 12, 70, 21},
      {ControlKind::Static, -1, "( t=0 )", fx + 76, 14, 60, 18},
      {ControlKind::CheckBox, kAutoCalc, "自動計算", x, 40, 90, 20},
      {ControlKind::CheckBox, profile_.autoCopyId, "自動コピー", x + 100, 40, 100, 20},
      {ControlKind::Static, kWarning, "", x, 64, 200, 18},
  };
  // The reading being entered.
  int y = 92;
  for (const TimeReadingColumn& c : profile_.columns) {
    const int w = c.controlId == kDate ? 90 : 70;
    out.push_back({ControlKind::Static, -1, c.label, x, y + 2, 88, 18});
    out.push_back({ControlKind::Edit, c.controlId, "", fx, y, w, 21});
    if (!c.hint.empty()) out.push_back({ControlKind::Static, -1, c.hint, fx + w + 6, y + 2, 110, 18});
    y += 28;
  }
  const int right = fx + 90 + 6 + 110;
  const int width = std::max(right + 12, 720);
  out.insert(out.end(), {
      {ControlKind::Button, kAdd, "追加 →", x, buttonsY, 70, 24},
      {ControlKind::Button, kOverwrite, "上書き→", x + 76, buttonsY, 70, 24},
      {ControlKind::Button, kDelete, "行削除", x + 152, buttonsY, 70, 24},
      {ControlKind::ListBox, kTimeList, "", x, listY, 150, bottom - listY},
      // The readings grid.
      {ControlKind::ListView, gridProfile_.listId, "", 12, 44, gridWidth, bottom - 44},
      {ControlKind::Edit, gridProfile_.editorId, "", 12, 44, 70, 17, st::Hidden},
      {ControlKind::GroupBox, gridProfile_.frameId, "", 8, 38, gridWidth + 8, bottom - 34, st::Hidden},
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
  loading_ = true;
  grid_->CreateGrid();
  grid_->LoadRecords(records);
  loading_ = false;
  grid_->FinishStartUp();

  setTextSilently(kReadingsText, m_strReadings);
  if (profile_.dateFromFirstReading && !loaded.readings.empty() && IsNumberText(loaded.readings.front()[0]) == 1)
    m_strDate = loaded.readings.front()[0];
  setTextSilently(kDate, m_strDate);
  setTextSilently(kStage, m_strStage);
  setCheck(profile_.autoCopyId, m_bAutoCopy ? 1 : 0);
  setCheck(kAutoCalc, m_bAutoCalc ? 1 : 0);
  setTextSilently(kWarning, "");
  FillStandardTimeList(*this, kTimeList, profile_.standardTimes);

  // The start time: the first reading's clock time less its elapsed minutes.
  if (!loaded.readings.empty()) {
    const Reading& first = loaded.readings.front();
    if (IsNumberText(first[2]) == 1)
      if (auto start = StartTimeFromReading(first[1], first[2])) setTextSilently(kStartTime, *start);
  }
  m_bAutoCopy = IsButtonChecked(*this, profile_.autoCopyId);
  m_bAutoCalc = IsButtonChecked(*this, kAutoCalc);
  EnableStartTime(m_bAutoCalc != 0);
  return true;
}

void CTimeReadingDlg::onOK() {
  if (!grid_->OnOK()) return;  // a cell was being edited: only the editing ends
  const std::vector<Reading> rows = grid_->UsedRows();
  m_strReadings = StoreReadings(rows, TimeReadingsLayout(profile_));
  setTextSilently(kReadingsText, m_strReadings);
  m_strDate = getText(kDate);
  m_bAutoCopy = IsButtonChecked(*this, profile_.autoCopyId);
  m_bAutoCalc = IsButtonChecked(*this, kAutoCalc);
  grid_->state().changed = 0;
  endDialog(plat::IDOK);
}

void CTimeReadingDlg::onCancel() {
  if (grid_->OnCancel()) endDialog(plat::IDCANCEL);
}

bool CTimeReadingDlg::preTranslateKey(const plat::KeyEvent& key) { return grid_->PreTranslateKey(key); }

bool CTimeReadingDlg::autoCopy() const { return IsButtonChecked(*this, profile_.autoCopyId) == 1; }
int CTimeReadingDlg::readingFieldId() const {
  return profile_.columns.size() > 3 ? profile_.columns[3].controlId : kElapsed;
}

bool CTimeReadingDlg::autoCalc() const { return IsButtonChecked(*this, kAutoCalc) == 1; }

// ---- the time functions -------------------------------------------------------------

std::string CTimeReadingDlg::GetNextStandardTime(const std::string& elapsed) {
  return vemtra::GetNextStandardTime(*this, kTimeList, elapsed);
}

int CTimeReadingDlg::ComputeClockTime(bool report) {
  return vemtra::ComputeClockTime(*this, kStartTime, kElapsed, kClockTime, kWarning, report);
}

void CTimeReadingDlg::EnableStartTime(bool on) { vemtra::EnableStartTime(*this, on, kStartTime, kClockTime); }

void CTimeReadingDlg::OnSelChangeTimeList() {
  const int sel = getCurSel(kTimeList);
  const plat::Control* list = find(kTimeList);
  if (sel < 0 || !list || sel >= static_cast<int>(list->items.size())) return;
  setText(kElapsed, StandardTimeMinutes(list->items[sel]));
  if (autoCalc()) ComputeClockTime(false);
  setFocus(readingFieldId());
}

void CTimeReadingDlg::OnKillFocusStartTime() {
  if (focusOwner_ != kStartTime) return;
  focusOwner_ = 0;
  // Minutes of 60 or more, negative minutes, hours outside 0 to 23.
  if (autoCalc()) ReportBadStartTime(*this, kStartTime);
}

void CTimeReadingDlg::OnClickedAutoCalc() {
  m_bAutoCalc = IsButtonChecked(*this, kAutoCalc);
  EnableStartTime(m_bAutoCalc != 0);
}

std::string CTimeReadingDlg::PrepareNextReading(int row, int field) {
  switch (field) {
    case 1:
      return row >= 2 ? grid_->Field(row - 1, 1) : std::string();
    case 2: {
      if (!autoCopy()) return {};
      const std::string last = row >= 2 ? grid_->Field(row - 1, 3) : std::string("0.0");
      const std::string next = GetNextStandardTime(last);
      if (next.empty()) return {};
      setText(kElapsed, next);
      if (autoCalc() && ComputeClockTime(false) == kClockTimeComputed) return getText(kClockTime);
      return {};
    }
    case 3: {
      if (!autoCopy()) return {};
      const std::string last = row >= 2 ? grid_->Field(row - 1, 3) : std::string("0.0");
      return GetNextStandardTime(last);
    }
    default:
      return {};
  }
}

// ---- buttons and fields -------------------------------------------------------------

void CTimeReadingDlg::OnButtonAdd() {
  GridState& s = grid_->state();
  s.editing = 0;
  if (grid_->AddRecord(1) == 1) {
    const std::string added = s.staged[3];
    grid_->ClearFields();  // the date stays
    m_bAutoCopy = IsButtonChecked(*this, profile_.autoCopyId);
    m_bAutoCalc = IsButtonChecked(*this, kAutoCalc);
    const std::string next = GetNextStandardTime(added);
    if (m_bAutoCopy && !next.empty()) {
      setText(kElapsed, next);
      if (m_bAutoCalc) ComputeClockTime(false);
      setFocus(readingFieldId());
    } else {
      setFocus(kElapsed);
    }
  }
  if (s.currentRow >= 1) {
    plat::Control& list = grid_->list();
    const int row0 = s.currentRow - 1;
    if (row0 < static_cast<int>(list.selected.size())) list.selected[row0] = false;
    if (list.focusedRow == row0) list.focusedRow = -1;
    backend().controlChanged(*this, list);
  }
  s.currentRow = 0;
}

bool CTimeReadingDlg::valueAllowed(const std::string& text, int field) const {
  if (validateReadingValue(text)) return true;
  // A value read from the sheet that the current reading holds already.
  const int row = grid_->state().currentRow;
  return row >= 1 && row <= profile_.rows && text == grid_->Field(row, field);
}

bool CTimeReadingDlg::CheckTypedValue(int id) {
  int field = 0;
  for (int f = 1; f <= gridProfile_.fields; ++f)
    if (gridProfile_.column(f).controlId == id) field = f;
  if (valueAllowed(getText(id), field)) return true;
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
  if (focusOwner_ != kDate) return;
  focusOwner_ = 0;
  if (!CheckTypedValue(kDate)) return;
  if (autoCalc() && IsNumberText(getText(kStartTime)) != 1) setFocus(kStartTime);
  grid_->OnKillFocusField(kDate);
}

void CTimeReadingDlg::OnSetFocusElapsed() {
  focusOwner_ = kElapsed;
  // The clock time follows the elapsed time shown.
  if (autoCalc()) ComputeClockTime(false);
}

void CTimeReadingDlg::OnKillFocusElapsed() {
  if (focusOwner_ != kElapsed) return;
  focusOwner_ = 0;
  if (!CheckTypedValue(kElapsed)) return;
  if (autoCalc() && ComputeClockTime(true) != kClockTimeComputed) setFocus(kStartTime);
  // The selected row takes the fields; the add button is off while a row is current.
  grid_->OnKillFocusField(kElapsed);
}

}  // namespace vemtra
