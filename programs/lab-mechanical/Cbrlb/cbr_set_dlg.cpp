#include "programs/lab-mechanical/Cbrlb/cbr_set_dlg.h"

#include <algorithm>
#include <cstdio>

#include "framework/datasheet/sheet_file_lines.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/folders/folders.h"
#include "framework/grid/list_grid.h"
#include "framework/keys/enter_key.h"
#include "framework/readings/readings_text.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "framework/times/calendar.h"
#include "framework/times/number_text.h"
#include "framework/view/grid_layout.h"
#include "platform/ui/messages.h"
#include "programs/lab-mechanical/Cbrlb/cbr_set_section.h"
#include "programs/lab-mechanical/shared/penetration_readings.h"

namespace vemtra {

using namespace cbrlb;

namespace {

using plat::ControlKind;
namespace st = plat::style;

const char* const kSoakingHours[kSwellingRows] = {"0", "1", "2", "4", "8", "24", "48", "72", "96"};
const char* const kPendingWord = "貫入試験";
constexpr int kSwellingField = kSwellingColumn + 1;  // 1-based fields of the grid
constexpr int kPenetrationField = kPenetrationColumn + 1;

// Two swelling texts hold the same values: packed from the fields (joined)
// and read from the sheet (each value followed by ",") are the same text.
bool SameSwellingValues(const std::string& a, const std::string& b) {
  for (int n = 1; n <= kSwellingRows * kSwellingValues; ++n) {
    if (CommaFieldAt(a, n) != CommaFieldAt(b, n)) return false;
  }
  return true;
}

// Whether a penetration text holds a reading: the dialog hands back its
// 読み1 column, the fixed penetration steps, however little was entered, so
// only the other values of each row are readings.
bool HoldsPenetrationReading(const std::string& text) {
  const std::vector<std::string> values = SplitCommaFields(text);
  for (size_t n = 0; n < values.size(); ++n)
    if (n % kPenetrationColumns != 0 && !values[n].empty()) return true;
  return false;
}

}  // namespace

const EditMatrix& CCbrSetDlg::SwellingTable() {
  static const EditMatrix table(kSwellingRows, kSwellingValues,
                                EditMatrix::StridedIds(kSwellingRows, kSwellingValues, 1018, kSwellingValues));
  return table;
}

std::string CCbrSetDlg::ScratchFileName(int setNo) {
  if (setNo == 2) return "\\A0002.tmp";
  if (setNo == 3) return "\\A0003.tmp";
  return "\\A0001.tmp";
}

CCbrSetDlg::CCbrSetDlg() : plat::Dialog(kResourceId) {
  gridProfile_ = gridProfile();
  grid_ = std::make_unique<CListGrid>(*this, gridProfile_);
  GridHooks& h = grid_->hooks;
  // The swelling table travels packed in its grid column; its hidden field
  // holds what the specimen shown holds, and a typed entry none of its own.
  h.afterGetFieldTexts = [this] {
    grid_->state().staged[kSwellingField] = SwellingTable().Pack(*this, CommaPacking::Joined);
  };
  h.afterCopy = [this](int, int) { SwellingTable().Unpack(*this, getText(kSwellingText)); };
  h.validate = [this](int, int report) {
    if (!StagedEmpty()) return 1;
    if (report) plat::messageBox(903);
    return 0;
  };
  h.updateSelectedFromFields = [this] { UpdateSelectedRow(); };
  h.afterRecordStored = [this] { m_nEntriesChanged = 0; };
  // A click on the grid asks first about penetration readings (and typed
  // entries) no row took; No lets it show its row, and they are dropped.
  h.pendingEntryWord = [] { return std::string(kPendingWord); };
  h.holderEntryPending = [this] { return m_nEntriesChanged != 0; };
  h.holderEntryDropped = [this] { m_nEntriesChanged = 0; };

  using plat::Notify;
  bind(kDelete, Notify::Click, [this] {
    grid_->OnButtonDelete();
    m_nEntriesChanged = 0;
  });
  bind(kPenetrationButton, Notify::Click, [this] { OnButtonPenetration(); });
  bind(kCopySoakingButton, Notify::Click, [this] { OnButtonCopySoakingTimes(); });
  bind(kComputeTimesButton, Notify::Click, [this] { OnButtonComputeSwellingTimes(); });
  const EditMatrix& t = SwellingTable();
  for (int r = 1; r <= t.rows(); ++r)
    for (int c = 1; c <= t.columns(); ++c) {
      const int id = t.id(r, c);
      if (c == 3) bind(id, Notify::KillFocus, [this, id] { OnKillFocusSwellingTime(id); });
      else bind(id, Notify::KillFocus, [this] { UpdateIfCurrent(); });
    }
}

CCbrSetDlg::~CCbrSetDlg() = default;

GridProfile CCbrSetDlg::gridProfile() const {
  GridProfile g;
  g.shape = GridShape::RowRecords;
  g.records = kRows;
  g.fields = kSetColumns;
  // The reader adds a row per specimen block, however many there are.
  g.keepExtraRecords = true;
  g.columns = {
      {1, 1002, 48, "供試体No"}, {1, 1003, 34, "No"},   {1, 1004, 34, "ma"},   {1, 1005, 34, "mb"},
      {1, 1006, 34, "mc"},       {1, 1007, 34, "w"},    {1, 1008, 34, "No"},   {1, 1009, 34, "ma"},
      {1, 1010, 34, "mb"},       {1, 1011, 34, "mc"},   {1, 1012, 34, "w"},    {1, 1013, 40, "平均"},
      {1, 1014, 40, "m2"},       {1, 1015, 34, "m"},    {1, 1016, 34, "ρt"},   {1, 1017, 34, "ρd"},
      {0, kSwellingText, 68, "吸水膨張試験"},           {1, 1063, 40, "m3"},   {1, 1069, 34, "re"},
      {1, 1070, 34, "ρ't"},      {1, 1071, 34, "ρ'd"},  {1, 1072, 34, "w'"},
      {0, kPenetrationText, 68, "貫入試験"},            {1, 1073, 34, "No"},   {1, 1074, 34, "ma"},
      {1, 1075, 34, "mb"},       {1, 1079, 34, "mc"},   {1, 1076, 34, "w2"},   {1, 1077, 34, "No"},
      {1, 1080, 34, "ma"},       {1, 1081, 34, "mb"},   {1, 1082, 34, "mc"},   {1, 1083, 34, "w2"},
      {1, 1084, 40, "平均w2"},   {1, 1085, 48, "2.5mm"}, {1, 1086, 48, "5.0mm"}, {2, 1088, 40, "CBR"},
  };
  g.keyKind = KeyKind::Text;
  g.keyField = 1;
  g.keyLabel = "供試体No";
  g.addButton = kAdd;
  g.overwriteButton = kOverwrite;
  g.deleteButton = kDelete;
  g.movePrevButton = kMoveUp;
  g.moveNextButton = kMoveDown;
  g.firstField = kSpecimenNo;
  g.addToggleField = kSpecimenNo;
  g.dblClickNeedsEditKind = true;
  g.messageField = kSwellingField;
  g.moreMessageFields = {kPenetrationColumn + 1};
  g.messageFieldNumber = 134;
  g.alsoClear = SwellingTable().ids();
  return g;
}

// ---- the layout -----------------------------------------------------------------------

void CCbrSetDlg::create() {
  caption = "Cbrlb > CBR試験";
  plat::Layout out;
  auto label = [&](const std::string& text, int x, int y, int w) {
    out.push_back({ControlKind::Static, -1, text, x, y + 3, w, 17});
  };
  auto edit = [&](int id, int x, int y, int w, unsigned flags = 0) {
    out.push_back({ControlKind::Edit, id, "", x, y, w, 21, flags});
  };
  // The set.
  label("CBR No.", 12, 10, 50);
  edit(kSetNoBox, 64, 10, 28, st::ReadOnly | st::NoTabStop);
  const char* headerLabels[5] = {"突き固め回数", "突き固め層数", "荷重計No", "荷重板質量", "荷重計容量"};
  for (int i = 0; i < 5; ++i) {
    const int x = 104 + i * 170;
    label(headerLabels[i], x, 10, 90);
    edit(kHeaderIds[i], x + 92, 10, 70);
  }
  // The specimens.
  const int gridWidth = 940;
  layout_parts::rowGridFrameLast(out, gridProfile_, 12, 40, gridWidth, 150, 60, 4, 6);
  int y = 198;
  out.push_back({ControlKind::Button, kAdd, "追加", 12, y, 70, 25});
  out.push_back({ControlKind::Button, kOverwrite, "上書き", 88, y, 70, 25});
  out.push_back({ControlKind::Button, kDelete, "行削除", 164, y, 70, 25});
  out.push_back({ControlKind::Button, kMoveUp, "↑", 250, y, 36, 25});
  out.push_back({ControlKind::Button, kMoveDown, "↓", 290, y, 36, 25});
  y += 34;

  // One specimen: its number, the initial state.
  const int top = y;
  out.push_back({ControlKind::GroupBox, -1, "供試体", 8, top, gridWidth + 8, 420});
  y = top + 20;
  label("供試体No", 16, y, 60);
  edit(kSpecimenNo, 80, y, 80);
  y += 30;
  out.push_back({ControlKind::GroupBox, -1, "初期状態", 14, y, 250, 300});
  label("含水比", 22, y + 18, 60);
  // The controls are made in the order of the entry-field list, which is
  // the tab order: each container from top to bottom, then the next.
  const char* rowLabels[5] = {"No", "ma", "mb", "mc", "w1"};
  for (int r = 0; r < 5; ++r) label(rowLabels[r], 22, y + 40 + r * 24, 40);
  for (int c = 0; c < 2; ++c)
    for (int r = 0; r < 5; ++r) edit((c == 0 ? 1003 : 1008) + r, c == 0 ? 64 : 150, y + 40 + r * 24, 80);
  label("平均値w1", 22, y + 162, 60);
  edit(1013, 150, y + 162, 80);
  label("密度", 22, y + 190, 60);
  const std::pair<int, const char*> density[4] = {{1014, "m2"}, {1015, "m1"}, {1016, "ρt"}, {1017, "ρd"}};
  for (int i = 0; i < 4; ++i) {
    label(density[i].second, 22 + (i % 2) * 116, y + 212 + (i / 2) * 26, 28);
    edit(density[i].first, 52 + (i % 2) * 116, y + 212 + (i / 2) * 26, 78);
  }

  // The swelling test.
  const int sx = 272;
  out.push_back({ControlKind::GroupBox, -1, "吸水膨張試験", sx, top + 20, 372, 370});
  const char* heads[5] = {"水侵時間h", "yyyy-mm-dd", "hh:mn", "読み", "膨張量"};
  const int widths[5] = {60, 80, 56, 60, 60};
  const int xs[5] = {sx + 34, sx + 98, sx + 182, sx + 242, sx + 306};
  for (int c = 0; c < 5; ++c) label(heads[c], xs[c], top + 40, widths[c]);
  const EditMatrix& swelling = SwellingTable();
  for (int r = 1; r <= kSwellingRows; ++r) {
    const int ry = top + 62 + (r - 1) * 26;
    label(kSoakingHours[r - 1], sx + 8, ry, 26);
    for (int c = 1; c <= kSwellingValues; ++c) edit(swelling.id(r, c), xs[c - 1], ry, widths[c - 1]);
  }
  const int by = top + 62 + kSwellingRows * 26 + 4;
  out.push_back({ControlKind::Button, kCopySoakingButton, "→ コピー", xs[0] - 4, by, 64, 25});
  out.push_back({ControlKind::Button, kComputeTimesButton, "計算 （2行目以下）", xs[1], by, 150, 25});

  // After swelling, penetration, water content after penetration, CBR.
  const int ax = 652;
  int ay = top + 20;
  out.push_back({ControlKind::GroupBox, -1, "吸水膨張後", ax, ay, 140, 150});
  const std::pair<int, const char*> after[5] = {{1063, "m3"}, {1069, "re"}, {1070, "ρ't"}, {1071, "ρ'd"}, {1072, "w'"}};
  for (int i = 0; i < 5; ++i) {
    label(after[i].second, ax + 8, ay + 20 + i * 25, 40);
    edit(after[i].first, ax + 50, ay + 20 + i * 25, 80);
  }
  const int cbrY = ay;
  ay += 158;
  out.push_back({ControlKind::GroupBox, -1, "貫入試験", ax, ay, 296, 50});
  out.push_back({ControlKind::Button, kPenetrationButton, "データ", ax + 8, ay + 18, 64, 24});
  edit(kPenetrationText, ax + 80, ay + 19, 206, st::ReadOnly | st::NoTabStop | st::Preview);
  ay += 58;
  out.push_back({ControlKind::GroupBox, -1, "貫入試験後の含水比", ax, ay, 296, 176});
  const int after2[2][5] = {{1073, 1074, 1075, 1079, 1076}, {1077, 1080, 1081, 1082, 1083}};
  const char* after2Labels[5] = {"No", "ma", "mb", "mc", "w2"};
  for (int r = 0; r < 5; ++r) label(after2Labels[r], ax + 8, ay + 20 + r * 24, 40);
  for (int c = 0; c < 2; ++c)
    for (int r = 0; r < 5; ++r) edit(after2[c][r], ax + 50 + c * 86, ay + 20 + r * 24, 80);
  label("平均値w2", ax + 8, ay + 142, 60);
  edit(1084, ax + 136, ay + 142, 80);
  // CBR, beside the state after swelling, last in the list.
  out.push_back({ControlKind::GroupBox, -1, "CBR", ax + 146, cbrY, 150, 104});
  const std::pair<int, const char*> cbr[3] = {{1085, "貫入量2.5㎜"}, {1086, "貫入量5.0㎜"}, {1088, "CBR"}};
  for (int i = 0; i < 3; ++i) {
    label(cbr[i].second, ax + 154, cbrY + 20 + i * 26, 76);
    edit(cbr[i].first, ax + 230, cbrY + 20 + i * 26, 60);
  }

  // The averages, hidden helpers, OK and Cancel.
  y = top + 428;
  label("CBR平均値", 16, y, 70);
  label("貫入量2.5mm", 90, y, 80);
  edit(kAverageIds[0], 172, y, 70);
  label("貫入量5.0mm", 256, y, 80);
  edit(kAverageIds[1], 338, y, 70);
  label("平均CBR", 424, y, 60);
  edit(kAverageIds[2], 486, y, 70);
  edit(kDryDensity, 570, y, 10, st::Hidden | st::Disabled | st::NoTabStop);
  edit(kSummary, 584, y, 10, st::Hidden | st::NoTabStop);
  edit(kSwellingText, 598, y, 10, st::Hidden | st::NoTabStop);
  out.push_back({ControlKind::Button, plat::IDOK, "OK", gridWidth - 168, y, 84, 26, st::DefaultButton});
  out.push_back({ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", gridWidth - 76, y, 84, 26});
  rect = {0, 0, gridWidth + 24, y + 40};
  createControls(out);
}

// ---- opening ------------------------------------------------------------------------------

bool CCbrSetDlg::onInitDialog() {
  if (m_nSetNo < 1 || m_nSetNo > 3) plat::messageBoxText("error");
  path_ = CurrentRun().g_strWorkFolder + ScratchFileName(m_nSetNo);
  m_nEntriesChanged = 0;
  SetSection section;
  if (const auto lines = ReadSheetLines(path_)) section = ReadSetSection(*lines);
  for (int i = 0; i < 5 && i < static_cast<int>(section.header.size()); ++i)
    setTextSilently(kHeaderIds[i], section.header[static_cast<size_t>(i)]);
  if (section.averages.size() == 4) {
    setTextSilently(kDryDensity, section.averages[0]);
    for (int i = 0; i < 3; ++i) setTextSilently(kAverageIds[i], section.averages[static_cast<size_t>(i) + 1]);
  }
  // Specimens beyond the 16 rows are kept, shown and written back.
  grid_->StartUp(section.specimens);
  // Swelling readings beyond the table's nine rows: a specimen shown in
  // the table and changed keeps the nine.
  int mostSwellingRows = 0;
  for (const auto& specimen : section.specimens)
    mostSwellingRows =
        std::max(mostSwellingRows, static_cast<int>(ReadingGroups(specimen[kSwellingColumn], kSwellingValues).size()));
  if (mostSwellingRows > kSwellingRows) ReportRecordsNotShown(mostSwellingRows, kSwellingRows);
  setTextSilently(kSetNoBox, std::to_string(m_nSetNo));
  shown_.Note(SectionWriter(ShownSet()), path_);
  return true;
}

// ---- the entries and the grid ------------------------------------------------------------------

bool CCbrSetDlg::StagedEmpty() const {
  const auto& staged = grid_->state().staged;
  for (size_t k = 1; k < staged.size(); ++k) {
    if (k == static_cast<size_t>(kSwellingField)) {
      if (staged[k].find_first_not_of(',') != std::string::npos) return false;
    } else if (k == static_cast<size_t>(kPenetrationField)) {
      if (HoldsPenetrationReading(staged[k])) return false;
    } else if (!staged[k].empty()) {
      return false;
    }
  }
  return true;
}

// The current row takes the entries when they are not all empty and the
// row has no specimen number yet or the same one; a row that took a new
// text is a change Cancel asks about.
void CCbrSetDlg::UpdateSelectedRow() {
  grid_->GetFieldTexts();
  if (StagedEmpty()) return;
  const int row = grid_->state().currentRow;
  if (row < 1 || row > kRows) return;
  // A stored specimen's number shows that specimen; no row takes it again.
  if (grid_->ShowRecordOfStagedKey()) return;
  const auto staged = grid_->state().staged;
  const std::string key = grid_->Field(row, 1);
  if (!key.empty() && key != staged[1] && !grid_->TypedRecordIsEntry(row)) return;
  bool differs = false;
  for (int f = 1; f <= kSetColumns; ++f) {
    const std::string cell = grid_->Field(row, f);
    const std::string& text = staged[static_cast<size_t>(f)];
    differs = differs || (f == kSwellingField ? !SameSwellingValues(cell, text) : cell != text);
  }
  // The row's texts are left as they are when the fields hold nothing new.
  if (differs) {
    // A row the typing starts goes again on a No to 132.
    const bool typed = grid_->StartTypedRecord(row);
    const std::vector<std::string> cells = grid_->Record(row);
    for (int f = 1; f <= kSetColumns; ++f) grid_->SetField(row, f, staged[static_cast<size_t>(f)]);
    grid_->TypedRecordWritten(row, typed, cells);
    grid_->state().changed = 1;
  }
  m_nEntriesChanged = 0;
}

void CCbrSetDlg::UpdateIfCurrent() {
  const GridState& s = grid_->state();
  if (s.currentRow >= 1 && s.currentRow <= kRows && s.currentColumn >= 1 && s.currentColumn <= kSetColumns)
    UpdateSelectedRow();
}

// ---- buttons -----------------------------------------------------------------------------------

void CCbrSetDlg::OnButtonPenetration() {
  CPenetrationDlg dlg;
  const std::string given = getText(kPenetrationText);
  dlg.m_strReadings = given;
  // The table only looked at hands its text back as it came, a stored
  // specimen's or a new one's (empty): nothing changed.
  if (dlg.doModal() != plat::IDOK || dlg.m_strReadings == given) return;
  setText(kPenetrationText, dlg.m_strReadings);
  // Entries that hold nothing (no reading, the steps alone) are no
  // specimen: no row takes them, nothing changed and nothing is pending.
  grid_->GetFieldTexts();
  if (StagedEmpty()) return;
  grid_->state().changed = 1;
  m_nEntriesChanged = 1;
  UpdateIfCurrent();
}

void CCbrSetDlg::OnButtonCopySoakingTimes() {
  const EditMatrix& t = SwellingTable();
  for (int r = 1; r <= t.rows(); ++r) setText(t.id(r, 1), kSoakingHours[r - 1]);
  // The specimen shown takes them, as typed hours it takes on leaving.
  UpdateIfCurrent();
}

void CCbrSetDlg::OnKillFocusSwellingTime(int controlId) {
  setTextSilently(controlId, ReplaceAll(getText(controlId), ".", ":"));
  UpdateIfCurrent();
}

int GetTimeFieldValue(const std::string& text, int part) {
  if (text.empty()) {
    plat::messageBox(4013);
    return 0;
  }
  auto bad = [] {
    plat::messageBox(4010, "時刻 hh:mm");
    return 0;
  };
  if (text.size() == 1 || !StartsLikeNumber(text)) return bad();
  std::string piece;
  if (part == 1) {
    GetTextBeforeOrAll(piece, text, ":");
    const int hour = TextToInt(piece);
    return hour >= 0 && hour <= 24 ? hour : bad();
  }
  GetTextAfter(piece, text, ":");
  int minute = TextToInt(piece);
  if (minute < 0) minute = 0;
  return minute <= 60 ? minute : bad();
}

// Rows 2 to 9 get the date ("yyyy-mm-dd", nothing after it: a sheet gives
// no blank back) and time of row 1 plus their soaking hours, as
// calendar arithmetic (no time zone, no daylight saving).
void CCbrSetDlg::OnButtonComputeSwellingTimes() {
  const EditMatrix& t = SwellingTable();
  const int dateId = t.id(1, 2), timeId = t.id(1, 3);
  const std::string date = getText(dateId);
  const std::string time = ReplaceAll(getText(timeId), ".", ":");
  setText(timeId, time);
  if (date.empty()) {
    plat::messageBox(4013);
    setFocus(dateId);
    return;
  }
  if (date.size() <= 8) {
    plat::messageBox(4011);
    setFocus(dateId);
    return;
  }
  if (time.empty()) {
    plat::messageBox(4013);
    setFocus(timeId);
    return;
  }
  // A date that does not read is told once (by its first part that fails).
  CivilDateTime start;
  start.year = GetDateFieldValue(date, 1);
  if (start.year <= 0) return;
  start.month = GetDateFieldValue(date, 2);
  if (start.month <= 0) return;
  start.day = GetDateFieldValue(date, 3);
  if (start.day <= 0) return;
  start.hour = GetTimeFieldValue(time, 1);
  start.minute = GetTimeFieldValue(time, 2);
  const long long base = CivilToSeconds(start);
  for (int r = 2; r <= t.rows(); ++r) {
    setText(t.id(r, 2), "");
    setText(t.id(r, 3), "");
    const std::string hours = getText(t.id(r, 1));
    if (hours.empty()) continue;
    const CivilDateTime at = SecondsToCivil(base + static_cast<long long>(TextToInt(hours)) * 3600);
    char dateText[32], timeText[32];
    std::snprintf(dateText, sizeof dateText, "%04d-%02d-%02d", at.year, at.month, at.day);
    std::snprintf(timeText, sizeof timeText, "%d:%02d", at.hour, at.minute);
    setText(t.id(r, 2), dateText);
    setText(t.id(r, 3), timeText);
  }
  UpdateIfCurrent();
}

// ---- OK and Cancel -------------------------------------------------------------------------------

SetSection CCbrSetDlg::ShownSet() const {
  SetSection set;
  set.averages.push_back(getText(kDryDensity));
  for (int id : kHeaderIds) set.header.push_back(getText(id));
  for (int id : kAverageIds) set.averages.push_back(getText(id));
  for (int r = 1; r <= grid_->RecordCount(); ++r) {
    std::vector<std::string> row = grid_->Record(r);
    row.erase(row.begin());  // slot 0
    set.specimens.push_back(std::move(row));
  }
  return set;
}

DataSheetWriter CCbrSetDlg::SectionWriter(const SetSection& set) {
  DataSheetWriter writer;
  AddSetSection(writer, set.header, set.specimens, set.averages);
  return writer;
}

bool CCbrSetDlg::WriteSetSection() {
  const SetSection set = ShownSet();
  if (!shown_.Write(SectionWriter(set), path_)) return false;
  m_strSummary = SetSummary(set.header, set.specimens, set.averages);
  setTextSilently(kSummary, m_strSummary);
  return true;
}

void CCbrSetDlg::onOK() {
  // Readings no row took: one question covers them and what was typed
  // beside them (the grid's OK asks only about typing while none are).
  if (m_nEntriesChanged && plat::messageBox(131, kPendingWord, plat::MsgButtons::YesNo) == plat::IDYES) return;
  if (!grid_->OnOK()) return;  // a cell edited (only the editing ends), or an entry kept
  m_nEntriesChanged = 0;
  // A set file that cannot be written is told; the dialog stays open.
  if (!WriteSetSection()) return;
  endDialog(plat::IDOK);
}

void CCbrSetDlg::onCancel() {
  GridState& s = grid_->state();
  const int changed = s.changed;
  if (m_nEntriesChanged) s.changed = 1;
  if (!grid_->OnCancel()) {
    s.changed = changed;
    return;
  }
  s.changed = 0;
  m_nEntriesChanged = 0;
  endDialog(plat::IDCANCEL);
}

bool CCbrSetDlg::preTranslateKey(const plat::KeyEvent& key) { return grid_->PreTranslateKey(key); }

}  // namespace vemtra
