#include "programs/field-groundwater/Trclg/tracer_record_dlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/folders/folders.h"
#include "framework/grid/grid_key_rules.h"
#include "framework/readings/record_order.h"
#include "framework/text/text_helpers.h"
#include "framework/view/grid_layout.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "platform/ui/messages.h"

namespace vemtra::trclg {

namespace {

// The controls of reading t (1 to 13): elapsed time, observed value, third value.
constexpr int kElapsedIds[] = {1006, 1008, 1011, 1014, 1017, 1025, 1030, 1027, 1034, 1037, 1040, 1043, 1046};
constexpr int kObservedIds[] = {1007, 1009, 1012, 1015, 1018, 1026, 1028, 1032, 1035, 1038, 1041, 1044, 1047};
constexpr int kThirdIds[] = {1001, 1010, 1013, 1016, 1024, 1029, 1031, 1033, 1036, 1039, 1042, 1045, 1048};

constexpr int kSummaryValues = 7;
constexpr int kRepeatLines = 6;
constexpr size_t kNoticeLimit = 200;
constexpr double kLowestNumber = -10;

double number(const std::string& text) { return std::atof(text.c_str()); }

// The number as stored and compared: without blanks before and after it.
std::string withoutBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

DataSheetTemplateTable MakeRecordTable(const TracerDialogSpec& s) {
  // No field has a control of its own here: the dialog maps fields itself.
  const std::string& p = s.prefix;
  std::vector<SheetLine> lines = {Open(p + "_測定記録"), Field(p + "_測定番号", 0), Field(p + "_深度", 0),
                                  Field(p + "_投入前測定値", 0), Field(p + "_投入直後測定値", 0)};
  for (int r = 1; r <= s.readings; ++r) {
    lines.push_back(Open(p + "_測定"));
    lines.push_back(Field(p + "_測定_経過時間", 0));
    lines.push_back(Field(p + "_測定_観測値", 0));
    lines.push_back(Field(p + "_測定_" + s.thirdName, 0));
    lines.push_back(Close(p + "_測定"));
  }
  lines.push_back(Close(p + "_測定記録"));
  return DataSheetTemplateTable(lines);
}

const TracerDialogSpec& TemperatureRecordSpec() {
  static const TracerDialogSpec spec = [] {
    TracerDialogSpec s;
    s.resourceId = 131;
    s.caption = "Trclg > 温度測定";
    s.scratchFile = "\\B0001.tmp";
    s.prefix = "温度測定";
    s.thirdName = "温度復元率";
    s.readings = 13;
    s.headings = {"番号", " GL", "θo", "θn"};
    s.widths = {36, 40, 40, 40};
    s.readingWidth = 44;
    s.unitWidth = 34;
    s.units = {"分", " ℃", " %"};
    s.thirdLabel = "温度復元率";
    s.beforeLabel = "θo";
    s.afterLabel = "θn";
    s.presets = {"1", "2", "3", "4", "5", "6", "7", "10", "15", "20", "25", "30", "60"};
    return s;
  }();
  return spec;
}

const TracerDialogSpec& ResistivityRecordSpec() {
  static const TracerDialogSpec spec = [] {
    TracerDialogSpec s;
    s.resourceId = 132;
    s.caption = "Trclg > 電気抵抗測定";
    s.scratchFile = "\\B0002.tmp";
    s.prefix = "電気抵抗測定";
    s.thirdName = "変化量";
    s.readings = 9;
    s.headings = {"番号", " GL", "投入前", "直後"};
    s.widths = {44, 48, 48, 48};
    s.readingWidth = 46;
    s.unitWidth = 46;
    s.units = {" 分", " Ω･m", " Ω･m"};
    s.thirdLabel = "変化量";
    s.beforeLabel = "投入前";
    s.afterLabel = "投入直後";
    s.presets = {"5", "10", "15", "30", "60", "90", "120", "150", "180"};
    return s;
  }();
  return spec;
}

CTracerRecordDlg::CTracerRecordDlg(const TracerDialogSpec& spec)
    : plat::Dialog(spec.resourceId), spec_(spec), table_(MakeRecordTable(spec)) {
  gridProfile_ = gridProfile();
  grid_ = std::make_unique<CListGrid>(*this, gridProfile_);
  staged_.assign(static_cast<size_t>(spec_.fields()), std::string());
  for (int f = 1; f <= spec_.fields(); ++f) fieldIds_.push_back(ControlOfField(f));
  GridHooks& h = grid_->hooks;
  h.cellHasPlace = [](int row, int column) { return CellHasPlace(row, column); };
  // The grid's record operations work on blocks of three rows.
  h.addRecord = [this](int report) { return AddBlock(report); };
  h.overwriteRecord = [this](int row, int, int report) { return OverwriteBlock(row, report); };
  h.updateSelectedFromFields = [this] { UpdateBlockFromFields(); };
  h.clearFields = [this] { ClearBlockFields(); };
  h.afterCopy = [this](int row, int) { CopyBlockToFields(row); };
  // A stored number typed while no block is current shows its record too.
  bind(kNumber, plat::Notify::KillFocus, [this] {
    const int row = grid_->state().currentRow;
    if (row < 1 || row > kRows) {
      StageBlock();
      if (ShowBlockOfStagedKey()) return;
    }
    grid_->OnKillFocusField(kNumber);
  });
  bind(kDelete, plat::Notify::Click, [this] {
    if (DeleteBlock()) {
      ClearBlockFields();
      grid_->state().changed = 1;
    }
    setFocus(kNumber);
  });
  // The presets go into the block shown, as times typed there do when
  // their field is left.
  bind(kPresets, plat::Notify::Click, [this] {
    SetPresetTimes();
    grid_->OnKillFocusField(kElapsedIds[0]);
  });
}

CTracerRecordDlg::~CTracerRecordDlg() = default;

// Fields 1 to 4 are the record's own values; then reading t has its
// elapsed time in field 3t + 2, its observed value in 3t + 3 and its third
// value in 3t + 4.
int CTracerRecordDlg::ControlOfField(int f) const {
  if (f >= 1 && f <= 4) return kNumber + f - 1;
  if (f < 5 || f > spec_.fields()) return 0;
  const int r = (f - 2) % 3, t = (f - 2 - r) / 3;
  return r == 0 ? kElapsedIds[t - 1] : r == 1 ? kObservedIds[t - 1] : kThirdIds[t - 1];
}

int CTracerRecordDlg::BlockRowOfField(int f) const { return f <= 4 ? 1 : (f - 2) % 3 + 1; }

int CTracerRecordDlg::ColumnOfField(int f) const { return f <= 4 ? f : 4 + (f - 2 - (f - 2) % 3) / 3; }

int CTracerRecordDlg::GetBlockStartRow(int row) { return row <= 0 ? 0 : row - ((row - 1) % kBlockRows); }

bool CTracerRecordDlg::CellHasPlace(int row, int column) { return (row - 1) % kBlockRows == 0 || column > 4; }

GridProfile CTracerRecordDlg::gridProfile() const {
  GridProfile g;
  g.shape = GridShape::RowRecords;
  g.records = kRows;
  g.fields = spec_.dataColumns() + 1;
  // The reader adds three rows per record block, however many there are.
  g.keepExtraRecords = true;
  g.unboundColumns = true;
  g.wrapShowsRow = false;  // past a row's last reading the block fields are emptied
  for (int c = 1; c <= 4; ++c) g.columns.push_back({1, kNumber + c - 1, spec_.widths[c - 1], spec_.headings[c - 1]});
  for (int t = 1; t <= spec_.readings; ++t) {
    char heading[16];
    std::snprintf(heading, sizeof heading, " %02d", t);
    g.columns.push_back({t == spec_.readings ? 2 : 1, kElapsedIds[t - 1], spec_.readingWidth, heading});
  }
  g.columns.push_back({0, 0, spec_.unitWidth, " "});  // the unit texts
  // A record is named by its number (in the first row of its block); the
  // record operations on blocks are the dialog's own.
  g.keyKind = KeyKind::Real;
  g.keyField = 1;
  g.keyLabel = "測定記録番号";
  g.dblClickNeedsEditKind = true;
  g.addButton = kAdd;
  g.overwriteButton = kOverwrite;
  g.firstField = kNumber;
  g.addToggleField = kNumber;
  for (int f = 1; f <= spec_.fields(); ++f) g.syncFields.push_back(ControlOfField(f));
  return g;
}

void CTracerRecordDlg::create() {
  using plat::ControlKind;
  namespace st = plat::style;
  caption = spec_.caption;
  int gridWidth = 24;  // with the vertical scroll bar
  for (const auto& c : gridProfile_.columns) gridWidth += c.width;
  const int width = std::max(gridWidth + 24, 640);
  rect = {0, 0, width, 560};
  plat::Layout out = {
      {ControlKind::Static, -1, "↓クリックで編集", 12, 8, 160, 18},
  };
  layout_parts::rowGridFrameLast(out, gridProfile_, 12, 28, gridWidth, 300, 40, 4, 6);
  // The entry block under the grid's columns: row 1 number, depth, the two
  // values and the elapsed times; row 2 the observed values; row 3 the third values.
  int x = 12;
  std::vector<int> left;
  for (const auto& c : gridProfile_.columns) {
    left.push_back(x);
    x += c.width;
  }
  // Captions over the entry block in two staggered lines (the columns are
  // narrower than the captions).
  const int y0 = 380;
  out.push_back({ControlKind::Static, -1, "測定番号", left[0], y0 - 38, 64, 18});
  out.push_back({ControlKind::Static, -1, "深度GL", left[1], y0 - 20, 48, 18});
  out.push_back({ControlKind::Static, -1, spec_.beforeLabel, left[2], y0 - 38, 48, 18});
  out.push_back({ControlKind::Static, -1, spec_.afterLabel, left[3], y0 - 20, 64, 18});
  out.push_back({ControlKind::Static, -1, "経過時間", left[4], y0 - 38, 64, 18});
  const int labelWidth = left[4] - left[2] - 4;
  out.push_back({ControlKind::Static, -1, "観測値", left[2], y0 + 30, labelWidth, 18});
  out.push_back({ControlKind::Static, -1, spec_.thirdLabel, left[2], y0 + 57, labelWidth, 18});
  for (int f = 1; f <= spec_.fields(); ++f) {
    const int col = ColumnOfField(f) - 1;
    const int row = BlockRowOfField(f) - 1;
    out.push_back({ControlKind::Edit, ControlOfField(f), "", left[static_cast<size_t>(col)], y0 + row * 27,
                   gridProfile_.columns[static_cast<size_t>(col)].width - 2, 21});
  }
  if (spec_.readings < 13)  // the other dialog's reading 10 controls, unused here
    for (int id : {1037, 1038, 1039}) out.push_back({ControlKind::Edit, id, "", 12, 540, 4, 4, st::Hidden | st::Disabled});
  const int by = y0 + 3 * 27 + 12;
  out.push_back({ControlKind::Button, kAdd, "↑ 追加", 12, by, 76, 24});
  out.push_back({ControlKind::Button, kOverwrite, "↑上書き", 94, by, 76, 24});
  out.push_back({ControlKind::Button, kDelete, "3行 削除", 176, by, 76, 24});
  out.push_back({ControlKind::Button, kPresets, "セット", 280, by, 70, 24});
  out.push_back({ControlKind::Edit, kSummary, "", 360, by, 10, 10, st::Hidden | st::ReadOnly});
  out.push_back({ControlKind::Button, plat::IDOK, "OK", width - 188, by + 40, 80, 26, st::DefaultButton});
  out.push_back({ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", width - 100, by + 40, 80, 26});
  rect.bottom = by + 80;
  createControls(out);
}

// ---- start-up ---------------------------------------------------------------------

void CTracerRecordDlg::ReadSection(GridRecords& rows) {
  // Each record block read becomes its three grid rows; lines outside the
  // blocks are passed over, and the reading ends at the method's close.
  RecordBlock block;
  block.firstField = 1;
  block.lastField = spec_.fields();
  block.closeTemplate = table_.lastIndex();
  block.leaveAfterBlock = true;
  block.skipUnreadBlock = true;
  block.onRecord = [&](const std::vector<std::string>& record) {
    for (int r = 1; r <= kBlockRows; ++r) {
      std::vector<std::string> row(static_cast<size_t>(spec_.dataColumns()) + 1);
      for (int f = 1; f <= spec_.fields(); ++f)
        if (BlockRowOfField(f) == r) row[static_cast<size_t>(ColumnOfField(f) - 1)] = record[static_cast<size_t>(f - 1)];
      row.back() = spec_.units[static_cast<size_t>(r - 1)];
      rows.push_back(std::move(row));
    }
  };
  // A record's readings beyond its columns: OK writes those the columns hold.
  int readings = 0, most = 0;
  ElementNameReader reader;
  reader.AddSectionLine(spec_.prefix + "_測定記録",
                        reader.AddRecordBlockState(table_, [](int, const std::string&, bool) {}, block));
  reader.AddLineAction(spec_.prefix + "_測定記録", [&] { readings = 0; });
  reader.AddLineAction(spec_.prefix + "_測定", [&] { most = std::max(most, ++readings); });
  reader.AddEndLine("/" + spec_.prefix);
  reader.ReadFile(CurrentRun().g_strWorkFolder + spec_.scratchFile);
  if (most > spec_.readings) ReportRecordsNotShown(most, spec_.readings);
}

bool CTracerRecordDlg::onInitDialog() {
  GridRecords rows;
  ReadSection(rows);
  grid_->StartUp(rows);  // every block read, also beyond the grid's 100 rows
  ClearBlockFields();
  SetPresetTimes();
  GridState& s = grid_->state();
  s.currentColumn = 1;
  const int used = std::min(grid_->GetLastUsedRow(), kRows);
  const int next = used == 0 ? 1 : GetBlockStartRow(used) + kBlockRows;
  if (next <= kRows - kBlockRows + 1 && used < kRows) {
    s.currentRow = next;
    grid_->list().selectRow(next - 1, true);
    backend().controlChanged(*this, grid_->list());
  } else {
    s.currentRow = 0;
  }
  std::string summary, notice;
  shown_.Note(SectionWriter(Blocks(), summary, notice), CurrentRun().g_strWorkFolder + spec_.scratchFile);
  return true;
}

// ---- the block ------------------------------------------------------------------------

std::vector<std::string> CTracerRecordDlg::BlockAt(int start) const {
  std::vector<std::string> fields(static_cast<size_t>(spec_.fields()));
  for (int f = 1; f <= spec_.fields(); ++f)
    fields[static_cast<size_t>(f - 1)] = grid_->Field(start + BlockRowOfField(f) - 1, ColumnOfField(f));
  return fields;
}

bool CTracerRecordDlg::BlockHasData(int start) const {
  for (int r = start; r < start + kBlockRows; ++r)
    for (int c = 1; c <= spec_.dataColumns(); ++c)
      if (!grid_->Field(r, c).empty()) return true;
  return false;
}

void CTracerRecordDlg::WriteBlock(int start, const std::vector<std::string>& fields) {
  for (int f = 1; f <= spec_.fields(); ++f)
    grid_->SetCellText(start + BlockRowOfField(f) - 2, ColumnOfField(f) - 1, fields[static_cast<size_t>(f - 1)]);
  for (int r = 0; r < kBlockRows; ++r)
    grid_->SetCellText(start - 1 + r, spec_.dataColumns(), spec_.units[static_cast<size_t>(r)]);
  grid_->RefreshUsedCount();
  plat::Control& l = grid_->list();
  l.ensureVisible(std::min(start + kBlockRows - 2, l.rowCount() - 1));
  backend().controlChanged(*this, l);
}

void CTracerRecordDlg::StageBlock() {
  for (int f = 1; f <= spec_.fields(); ++f) staged_[static_cast<size_t>(f - 1)] = getText(ControlOfField(f));
  // The number shows as it is compared and stored.
  if (const std::string bare = withoutBlanks(staged_[0]); bare != staged_[0]) {
    staged_[0] = bare;
    setTextSilently(kNumber, bare);
  }
}

void CTracerRecordDlg::CopyBlockToFields(int row) {
  const int start = GetBlockStartRow(row);
  if (start < 1 || start > kRows) return;
  const std::vector<std::string> fields = BlockAt(start);
  for (int f = 1; f <= spec_.fields(); ++f) setTextSilently(ControlOfField(f), fields[static_cast<size_t>(f - 1)]);
  staged_ = fields;
  plat::Control& l = grid_->list();
  l.selectRow(start - 1, true);
  backend().controlChanged(*this, l);
  grid_->NoteFieldsShown();
  shownFields_.NoteOnly(*this, fieldIds_);
  shownBlock_ = start;
  typedBlock_ = 0;
  shownBlockWas_ = BlockHasData(start) ? BlockCells(start) : std::vector<std::string>{};
}

void CTracerRecordDlg::ClearBlockFields() {
  for (int f = 1; f <= spec_.fields(); ++f) setTextSilently(ControlOfField(f), "");
  grid_->state().fieldsCleared = 1;
  grid_->NoteFieldsShown();
  shownFields_.NoteOnly(*this, fieldIds_);
  shownBlock_ = 0;
  typedBlock_ = 0;
  shownBlockWas_.clear();
}

void CTracerRecordDlg::SetPresetTimes() {
  for (size_t t = 0; t < spec_.presets.size() && t < static_cast<size_t>(spec_.readings); ++t)
    setText(kElapsedIds[t], spec_.presets[t]);
}

int CTracerRecordDlg::ValidateBlock(int warn) {
  const bool any = std::any_of(staged_.begin(), staged_.end(), [](const std::string& v) { return !v.empty(); });
  if (!any || !StartsLikeNumber(staged_[0])) {
    if (warn >= 1) plat::messageBox(903);
    return 0;
  }
  if (number(staged_[0]) < kLowestNumber && warn >= 1) plat::messageBox(4012);
  return 1;
}

int CTracerRecordDlg::TypedBlockOfEntry() {
  const int start = typedBlock_;
  if (start == 0 || start != shownBlock_) return 0;
  const std::vector<std::string> block = BlockAt(start);
  bool holdsMore = false;
  for (int f = 2; f <= spec_.fields() && !holdsMore; ++f) {
    const std::string& cell = block[static_cast<size_t>(f - 1)];
    const size_t t = static_cast<size_t>((f - 2) / 3);  // the reading of a field from 5 on
    const bool preset =
        f >= 5 && (f - 2) % 3 == 0 && t >= 1 && t <= spec_.presets.size() && cell == spec_.presets[t - 1];
    holdsMore = !cell.empty() && !preset;
  }
  if (!holdsMore) return start;
  StageBlock();
  const std::string& cell = block[0];
  const bool other = StartsLikeNumber(cell) && StartsLikeNumber(staged_[0]) &&
                     std::fabs(number(cell) - number(staged_[0])) >= kSyncTolerance;
  if (!other) return start;
  // A record of its own now: no longer current, and a stored number typed
  // shows its record over the fields as over this record shown.
  typedBlock_ = 0;
  if (GetBlockStartRow(grid_->state().currentRow) == start) grid_->ClearCurrentRow();
  return 0;
}

std::vector<std::string> CTracerRecordDlg::BlockCells(int start) const {
  std::vector<std::string> cells;
  for (int r = start; r < start + kBlockRows; ++r)
    for (int c = 0; c <= spec_.dataColumns(); ++c) cells.push_back(grid_->CellText(r - 1, c));
  return cells;
}

void CTracerRecordDlg::PutBlockCells(int start, const std::vector<std::string>& cells) {
  size_t i = 0;
  for (int r = start; r < start + kBlockRows; ++r)
    for (int c = 0; c <= spec_.dataColumns() && i < cells.size(); ++c) grid_->SetCellText(r - 1, c, cells[i++]);
  grid_->RefreshUsedCount();
}

void CTracerRecordDlg::TakeBackTypedBlock() {
  if (TypedBlockOfEntry() != 0) {
    PutBlockCells(typedBlock_, typedBlockWas_);
    shownBlock_ = 0;
  }
  typedBlock_ = 0;
}

void CTracerRecordDlg::LetGoOfShownBlockLeft() {
  const int start = shownBlock_;
  if (start < 1 || start == typedBlock_ || shownBlockWas_.empty()) return;
  const std::string cell = grid_->Field(start, 1);
  const bool other = StartsLikeNumber(cell) && StartsLikeNumber(staged_[0]) &&
                     std::fabs(number(cell) - number(staged_[0])) >= kSyncTolerance;
  if (!other) return;
  PutBlockCells(start, shownBlockWas_);
  shownBlockWas_.clear();
  shownBlock_ = 0;
  GridState& s = grid_->state();
  if (GetBlockStartRow(s.currentRow) == start) grid_->ClearCurrentRow();
  s.shownRecord = 0;
  enable(kAdd, true);
  backend().controlChanged(*this, grid_->list());
}

int CTracerRecordDlg::AddBlock(int warn) {
  TakeBackTypedBlock();
  StageBlock();
  if (!ValidateBlock(warn)) return 0;
  const int n = grid_->GetLastUsedRow();
  if (n >= kRows - kBlockRows) {
    if (warn >= 1) plat::messageBox(902);
    return 0;
  }
  for (int r = 1; r <= n && StartsLikeNumber(grid_->Field(r, 1)); r += kBlockRows) {
    if (std::fabs(number(grid_->Field(r, 1)) - number(staged_[0])) >= kKeyTolerance) continue;
    if (warn < 1) return 0;
    if (plat::messageBox(4002, "測定記録番号", plat::MsgButtons::YesNo) == plat::IDYES) return 0;
    break;
  }
  const int blocks = (n + kBlockRows - 1) / kBlockRows;
  WriteBlock(blocks * kBlockRows + 1, staged_);
  grid_->state().changed = 1;
  return 1;
}

int CTracerRecordDlg::OverwriteBlock(int row, int mode) {
  grid_->state().editing = 0;
  StageBlock();
  if (!ValidateBlock(mode)) return 0;
  if (row > kRows || row < 0 || (row == 0 && mode != 2)) {
    if (mode >= 1) plat::messageBox(905);
    return 0;
  }
  const int n = grid_->GetLastUsedRow();
  if (n <= 0) {
    if (mode == 2) plat::messageBox(904);
    return 0;
  }
  for (int r = 1; r <= n && StartsLikeNumber(grid_->Field(r, 1)); r += kBlockRows)
    if (std::fabs(number(grid_->Field(r, 1)) - number(staged_[0])) < kKeyTolerance) {
      WriteBlock(r, staged_);
      grid_->state().changed = 1;
      return 1;
    }
  if (mode >= 1) plat::messageBox(907, "測定記録番号");
  return 0;
}

int CTracerRecordDlg::DeleteBlock() {
  grid_->state().currentRow = 0;
  const int sel = grid_->GetSelectedRow();
  if (sel < 0) return 0;
  const int start = GetBlockStartRow(sel + 1);
  plat::Control& l = grid_->list();
  for (int i = 0; i < kBlockRows; ++i) {
    l.selectRow(start - 1, true);
    grid_->DeleteSelectedRow();  // an empty row goes to the end: 100 rows stay
  }
  grid_->state().currentRow = 0;
  return 1;
}

void CTracerRecordDlg::UpdateBlockFromFields() {
  StageBlock();
  TypedBlockOfEntry();  // a started block the entry left is no longer current
  LetGoOfShownBlockLeft();
  if (ShowBlockOfStagedKey()) return;
  GridState& s = grid_->state();
  const int start = GetBlockStartRow(s.currentRow);
  if (start < 1) return;
  s.currentRow = start;
  if (!ValidateBlock(0) || grid_->GetLastUsedRow() > kRows - kBlockRows - 1) return;
  const std::string cell = grid_->Field(start, 1);
  // A block whose number differs is left alone, but the one the typing
  // started while it is the entry's.
  if (StartsLikeNumber(cell) && std::fabs(number(cell) - number(staged_[0])) >= kSyncTolerance &&
      TypedBlockOfEntry() != start)
    return;
  if (BlockAt(start) == staged_ && grid_->Field(start, spec_.dataColumns() + 1) == spec_.units[0]) return;
  // An empty block the typing writes into holds the typed record: it is
  // emptied again when the number typed turns out to name a stored one.
  const bool starts = !BlockHasData(start);
  if (starts && typedBlock_ != start) typedBlockWas_ = BlockCells(start);
  WriteBlock(start, staged_);
  shownBlock_ = start;
  if (starts) typedBlock_ = start;
  s.changed = 1;
}

bool CTracerRecordDlg::ShowBlockOfStagedKey() {
  const std::string& key = staged_[0];
  if (!StartsLikeNumber(key)) return false;
  const bool started = TypedBlockOfEntry() != 0;
  const bool fresh = shownBlock_ == 0 || started;
  const int was = fresh ? 0 : shownBlock_;
  auto names = [&](int start) {
    const std::string cell = grid_->Field(start, 1);
    return BlockHasData(start) && StartsLikeNumber(cell) && std::fabs(number(cell) - number(key)) < kKeyTolerance;
  };
  if (was >= 1 && names(was)) return false;  // the fields' own record
  int found = 0;
  for (int r = 1, n = std::min(grid_->GetLastUsedRow(), kRows); r <= n && !found; r += kBlockRows)
    if (r != was && !(started && r == typedBlock_) && names(r)) found = r;
  if (!found) return false;

  // What stays as typed: over no record, every typed field not empty; over
  // a shown record, the number and every typed text that record lacks.
  const std::vector<int> typed = shownFields_.TypedIds(*this, fieldIds_);
  const std::vector<std::string> wasFields = was >= 1 ? BlockAt(was) : std::vector<std::string>{};
  auto keepsOwn = [&](int f) {
    const int id = ControlOfField(f);
    const bool isTyped = std::find(typed.begin(), typed.end(), id) != typed.end();
    if (fresh) return isTyped && !getText(id).empty();
    return f == 1 || (isTyped && getText(id) != wasFields[static_cast<size_t>(f - 1)]);
  };
  TakeBackTypedBlock();  // the block the typing started is empty again
  const std::vector<std::string> record = BlockAt(found);
  std::vector<int> shownIds;
  for (int f = 1; f <= spec_.fields(); ++f) {
    const int id = ControlOfField(f);
    if (keepsOwn(f)) {
      // The number as the record holds it (blanks around it aside) names it.
      if (f == 1 && KeyText(getText(id)) == record[0]) shownIds.push_back(id);
      continue;
    }
    setTextSilently(id, record[static_cast<size_t>(f - 1)]);
    shownIds.push_back(id);
  }
  StageBlock();
  shownBlock_ = found;
  shownBlockWas_ = BlockCells(found);
  GridState& s = grid_->state();
  s.currentRow = found;
  s.shownRecord = found;  // the fields show a stored record: add stays off
  if (s.currentColumn < 1) s.currentColumn = 1;  // none was current
  enable(kAdd, false);
  plat::Control& l = grid_->list();
  l.selectRow(found - 1, true);
  l.ensureVisible(std::min(found + kBlockRows - 2, l.rowCount() - 1));
  backend().controlChanged(*this, l);
  // What the fields show of the named record is no typing; the other texts
  // kept still count as typed.
  shownFields_.NoteAgain(*this, shownIds);
  grid_->NoteFieldsShown(shownIds);
  return true;
}

// ---- OK ----------------------------------------------------------------------------------

bool CTracerRecordDlg::WriteRecordSection() {
  const int n = grid_->GetLastUsedRow();
  for (int start = 1; start <= n; start += kBlockRows) {
    // Units only: nothing to keep.
    if (!BlockHasData(start) || StartsLikeNumber(grid_->Field(start, 1))) continue;
    // A record without a number would be lost: say so and keep it.
    plat::messageBox(903);
    grid_->state().currentRow = start;
    CopyBlockToFields(start);
    return false;
  }
  std::string summary, notice;
  if (!shown_.Write(SectionWriter(Blocks(), summary, notice), CurrentRun().g_strWorkFolder + spec_.scratchFile))
    return false;
  if (!notice.empty()) plat::messageBoxText(notice);
  m_strSummary = summary;
  setTextSilently(kSummary, summary);
  return true;
}

std::vector<Reading> CTracerRecordDlg::Blocks() const {
  std::vector<Reading> blocks;
  for (int start = 1, n = grid_->GetLastUsedRow(); start <= n; start += kBlockRows)
    if (BlockHasData(start)) blocks.push_back(BlockAt(start));
  return blocks;
}

DataSheetWriter CTracerRecordDlg::SectionWriter(const std::vector<Reading>& blocks, std::string& summary,
                                                std::string& notice) const {
  RecordOrder order;
  order.blank = BlankRecords::Keyed;
  const std::vector<size_t> sorted = OrderRecordIndices(blocks, order);

  DataSheetWriter writer;
  summary.clear();
  notice = "同じ番号のデータがあります\r\n";
  int values = 0, repeats = 0;
  std::vector<bool> written(blocks.size(), false);
  for (size_t i : sorted) {
    const Reading& b = blocks[i];
    writer.AddTable(table_, [&](int field) {
      const std::string& v = b[static_cast<size_t>(field - 1)];
      if (!v.empty() && values < kSummaryValues) {
        summary += v + ",";
        ++values;
      }
      return v;
    });
    written[i] = true;
    const double key = number(b[0]);
    if (key > 0 && repeats <= kRepeatLines)
      for (size_t j = i + 1; j < blocks.size(); ++j) {
        if (written[j] || std::fabs(number(blocks[j][0]) - key) >= kKeyTolerance) continue;
        if (plat::cp932Length(notice) >= kNoticeLimit) break;
        ++repeats;
        if (repeats <= kRepeatLines) notice += "番号 " + b[0] + " \r\n";
      }
  }
  writer.AddLine(CloseTag(spec_.prefix));
  if (repeats == 0) notice.clear();
  return writer;
}

void CTracerRecordDlg::onOK() {
  if (!grid_->OnOK()) return;  // a cell was being edited: only the editing ends
  if (!WriteRecordSection()) return;
  grid_->state().changed = 0;
  endDialog(plat::IDOK);
}

void CTracerRecordDlg::onCancel() {
  if (grid_->OnCancel()) endDialog(plat::IDCANCEL);
}

bool CTracerRecordDlg::preTranslateKey(const plat::KeyEvent& key) { return grid_->PreTranslateKey(key); }

}  // namespace vemtra::trclg
