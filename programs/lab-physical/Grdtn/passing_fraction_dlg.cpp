/*
 * Edits the fraction-passing-2 mm section of the sheet in dialog 135. PassingFractionTable is
 * built once from passingLines and names every element and control of the section. Shape picks out
 * the reading block, which repeats once per grid row, and the block written from the rows text.
 * onInitDialog reads the scratch file into the controls and the list grid. onOK orders the
 * readings by elapsed time and writes the section back through SectionWriter before the dialog
 * ends. While automatic calculation is on, a ComputedValues entry and the entry handlers keep each
 * reading's clock time in step with its elapsed time and the start time.
 */
#include "programs/lab-physical/Grdtn/passing_fraction_dlg.h"

#include <algorithm>
#include <vector>

#include "framework/datasheet/sheet_writer.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/grid/computed_text.h"
#include "framework/readings/record_order.h"
#include "framework/text/text_helpers.h"
#include "framework/times/clock_time.h"
#include "framework/times/standard_times.h"
#include "framework/view/grid_layout.h"
#include "framework/view/typed_fields.h"
#include "platform/ui/messages.h"
#include "programs/lab-physical/Grdtn/section_parts.h"
#include "programs/lab-physical/Grdtn/sieve_rows_dlg.h"
#include "programs/lab-physical/shared/sheet_lines.h"

namespace vemtra {

namespace grdtn {

namespace {

// This block is written once per grid row, and Shape uses it as the row block.
constexpr const char* kRowBlock = "通過分分析_沈降分析";
constexpr const char* kGroupBlock = "通過分分析_ふるい分析";
constexpr const char* kInfoBlock = "通過分分析_一般情報";

// These are the control ids of the three water content trials. Each row gives the container
// number, ma, mb, mc and w, in the order passingLines names them and AddWaterContentBlock lays
// them out.
const int kWater[3][5] = {{1002, 1003, 1004, 1006, 1007}, {1010, 1011, 1012, 1013, 1014},
                          {1015, 1000, 1001, 1005, 1008}};
// The widths of the grid's columns (a reading's fields).
const int kRowWidths[CPassingFractionDlg::kFields] = {72, 67, 65, 65, 65, 65, 65, 65, 65, 64, 64};

// The agent name combo's list is filled at start-up by FillComboLists and saved again by
// WriteSection.
const ComboLists& comboLists() {
  static const ComboLists lists{0, {{CPassingFractionDlg::kAgentCombo, "分散剤"}}, {}};
  return lists;
}

// The rows text's fields are dialog 139's entries (the rows text is
// written as blocks, not from them).
std::vector<SheetLine> passingLines() {
  const std::string p = "通過分分析";
  std::vector<SheetLine> l = {Open("ふるい通過分分析"), Open(p + "_試料")};
  for (const auto& sample : kWater) {
    l.push_back(Open(p + "試料_含水比"));
    // k walks the trial's five ids in step with the five element names, so each trial gets an
    // open, five fields and a close.
    int k = 0;
    for (const char* e : {"容器No", "ma", "mb", "mc", "w"}) l.push_back(Field(p + "試料含水比_" + e, sample[k++]));
    l.push_back(Close(p + "試料_含水比"));
  }
  for (const SheetLine& line : {
           Field(p + "試料含水比_平均値w", 1009),
           Field(p + "試料_容器含む沈降分析試料質量", 1016, "試料+容器"),
           Field(p + "試料_容器No", 1017, "容器No"),
           Field(p + "試料_容器質量", 1018, "容器"),
           Field(p + "試料_沈降分析試料質量", 1019, "m1"),
           Field(p + "試料_沈降分析試料の炉乾燥質量", 1020, "m1s"),
           Close(p + "_試料"),
           Open(kInfoBlock),
           Field("土粒子密度", 1021, "ρs"),
           Field("塑性指数", 1022, "Ⅰp"),
           Field("分散装置容器No", 1023, "No.（容）"),
           Field("メスシリンダーNo", 1024, "No.（メ.）"),
           Field("浮ひょうNo", 1025, "No.（浮）"),
           Field("メニスカス補正値", 1026, "Cm"),
           Field("分散剤名", CPassingFractionDlg::kAgentCombo),
           Field("溶液濃度", CPassingFractionDlg::kConcentrationCombo),
           Field("溶液添加量", CPassingFractionDlg::kAmount),
           Field("全試料炉乾燥質量対ふるい通過試料炉乾燥質量比", 1030, "比"),
           Field("M", 1031, "M"),
           Close(kInfoBlock),
           Open(kRowBlock),
           Field("測定時間", CPassingFractionDlg::kClockTime, "測定時間"),
           Field("経過時間", 1033, "経過 t"),
           Field("浮ひょう小数読", 1034, "r"),
           Field("浮ひょう読", 1035, "r+Cm"),
           Field("測定時水温", 1036, "水温"),
           Field("有効深", 1037, "L"),
           Field("計算過程式", 1038, "計算過程"),
           Field("粒径", 1039, "粒径d"),
           Field("補正係数", 1040, "F"),
           Field("加積通過率", 1041, "P"),
           Field("通過質量百分率", 1042, "P(d)"),
           Close(kRowBlock),
           Open(kGroupBlock),
       })
    l.push_back(line);
  int id = 1043;  // to 1051, dialog 139's entries
  for (const char* e : {"ふるい", "容器No", "残留試料_容器質量", "容器質量", "残留試料質量", "加積残留試料質量",
                        "加積残留率", "加積通過率", "通過質量百分率"})
    l.push_back(Field(p + "_" + e, id++));
  l.push_back(Close(kGroupBlock));
  l.push_back(Close("ふるい通過分分析"));
  return l;
}

// The section's shape: the reading block (a grid row) and the blocks of
// the rows text.
const GridSectionShape& Shape() {
  // The shape's template indexes, taken from the table, tell SectionWriter where the head ends,
  // where the row block lies and where the rows-text block lies.
  static const GridSectionShape shape =
      GridSectionShapeOf(PassingFractionTable(), {"ふるい通過分分析"}, kRowBlock, kGroupBlock, "/ふるい通過分分析");
  return shape;
}

}  // namespace

// The table is built on first use and kept, so the dialog, Shape and the layout code all read the
// same templates.
DataSheetTemplateTable& PassingFractionTable() {
  static DataSheetTemplateTable table(passingLines());
  return table;
}

}  // namespace grdtn

using namespace grdtn;

CPassingFractionDlg::CPassingFractionDlg(std::string sectionPath)
    : plat::Dialog(135), path_(std::move(sectionPath)) {
  // The profile is stored in a member before the grid is made from it, because create later lays
  // out the grid frame from the same gridProfile_.
  gridProfile_ = gridProfile();
  grid_ = std::make_unique<CListGrid>(*this, gridProfile_);
  GridHooks& h = grid_->hooks;
  h.defaultCellText = [this](int row, int field) { return GetDefaultCellText(row, field); };
  // Validation checks that the staged key, the elapsed time, is a usable positive value before a
  // row is added or overwritten.
  h.validate = [this](int count, int report) { return ValidatePositiveKey(*grid_, count, report); };
  // A reading's clock time follows its elapsed time: the start time is the
  // section's, for what is entered (a new one rewrites no reading).
  computed_.Declare(ComputedValue::OfRecords(*grid_, 1, {computed::Field(2)}, [this](const ComputedRecord& r) {
                      // Field 1 of each record, its clock time, is derived from field 2, its
                      // elapsed time, using the start time currently shown.
                      return vemtra::ComputeClockTime(getText(kStartTime), r.Field(2)).time;
                    }).While([this] {
                        // The derived value follows only while the auto calculation box is
                        // checked. Otherwise the clock time is left as entered.
                        return IsButtonChecked(*this, kAutoCalc) == 1;
                      }).KeepsWhenEmpty());
  using plat::Notify;
  bind(kAdd, Notify::Click, [this] { OnButtonAdd(); });
  bind(kDataInput, Notify::Click, [this] { OnButtonDataInput(); });
  bind(kMlButton, Notify::Click, [this] { OnButtonMl(); });
  bind(kAutoCalc, Notify::Click, [this] { OnClickedAutoCalc(); });
  bind(kTimeList, Notify::SelChange, [this] { OnSelChangeTimeList(); });
  // The set-focus and kill-focus handlers pair up through elapsedHasFocus_, so only a real leave
  // of the field counts.
  bind(kElapsed, Notify::SetFocus, [this] { OnSetFocusElapsed(); });
  bind(kElapsed, Notify::KillFocus, [this] { OnKillFocusElapsed(); });
}

CPassingFractionDlg::~CPassingFractionDlg() = default;

GridProfile CPassingFractionDlg::gridProfile() const {
  GridProfile g;
  g.shape = GridShape::RowRecords;
  g.records = kRows;
  g.fields = kFields;
  // The reader adds a row per block of the section, however many there are.
  g.keepExtraRecords = true;
  const auto fields = CaptionedFields(PassingFractionTable(), kRowBlock);
  for (int f = 0; f < kFields; ++f) g.columns.push_back({1, fields[f].second, kRowWidths[f], fields[f].first});
  // The elapsed time is the key. Two elapsed times closer than 0.000001 count as the same key and
  // trigger question 4000, which offers overwrite or a forced add.
  g.keyKind = KeyKind::Real;
  g.keyField = 2;
  g.keyTolerance = 0.000001;
  // This rule gives field 2 the bounds -10 and 90000, and 4012 is named as the key's range
  // message.
  g.keyRules = {{2, true, true, -10, 90000}};
  g.keyRangeMessage = 4012;
  g.keyLabel = "経過時間 t ";
  g.duplicateQuestion = 4000;
  g.addButton = kAdd;
  g.overwriteButton = kOverwrite;
  g.deleteButton = kDelete;
  g.firstField = kClockTime;
  // Only the clock time and the elapsed time get default cell text, which GetDefaultCellText
  // supplies.
  g.defaultTextFields = {1, 2};
  g.addToggleField = kElapsed;
  return g;
}

void CPassingFractionDlg::create() {
  using plat::ControlKind;
  namespace st = plat::style;
  caption = "Grdtn > 2mmふるい通過分分析";
  const int width = 960;
  rect = {0, 0, width, 680};
  plat::Layout out = {
      {ControlKind::Static, -1, "試料番号", 12, 11, 56, 17},
      {ControlKind::Edit, kSampleNo, "", 70, 8, 200, 21, st::ReadOnly | st::NoTabStop},
  };
  // The sample, on the left.
  const int ax = 8, aw = 300;
  int y = 36;
  out.push_back({ControlKind::Static, -1, "含水比", ax + 12, y + 20, 60, 17});
  // AddWaterContentBlock returns the y below the three trials. The mass edits continue from there.
  y = AddWaterContentBlock(out, ax + 12, y + 38, kWater, 1009, "平均値w1", "w1");
  out.push_back({ControlKind::Static, -1, "質量", ax + 12, y + 2, 60, 17});
  const DataSheetTemplateTable& table = PassingFractionTable();
  y = AddLabelledEdits(out, ax + 12, y + 20, CaptionedFields(table, "通過分分析_試料"), 2, 140, 64);
  // The group box's height runs from its top at 36 down to the last edit plus a margin of 6.
  out.push_back({ControlKind::GroupBox, -1, "2mmふるい通過試料", ax, 36, aw, y - 36 + 6});
  int bottom = y + 6;

  // The general information and the sieve analysis after the sedimentation.
  const int bx = ax + aw + 8, bw = 300;
  // The general information's labelled edits: those before the agent's
  // combo, then (below the combos) those after it.
  std::vector<std::pair<std::string, int>> infoBefore, infoAfter;
  bool afterAgent = false;
  for (int id : BlockControls(table, kInfoBlock)) {
    // Once the agent's combo is reached, every later captioned control goes below the combos.
    // Controls with an empty caption are skipped here, because the combos and the amount edit are
    // placed by hand.
    afterAgent = afterAgent || id == kAgentCombo;
    if (const std::string label = table.captionOf(id); !label.empty())
      (afterAgent ? infoAfter : infoBefore).emplace_back(label, id);
  }
  y = AddLabelledEdits(out, bx + 12, 56, infoBefore, 2, 140, 64);
  const plat::Layout info = {
      {ControlKind::Static, -1, "分散剤名", bx + 12, y + 3, 64, 17},
      {ControlKind::Combo, kAgentCombo, "", bx + 76, y, 210, 160},
      {ControlKind::Static, -1, "溶液濃度", bx + 12, y + 27, 64, 17},
      {ControlKind::Combo, kConcentrationCombo, "", bx + 76, y + 24, 100, 80},
      {ControlKind::Static, -1, "添加量", bx + 12, y + 51, 64, 17},
      {ControlKind::Edit, kAmount, "", bx + 76, y + 48, 100, 21},
      {ControlKind::Button, kMlButton, "ml", bx + 180, y + 47, 36, 23},
  };
  out.insert(out.end(), info.begin(), info.end());
  // The combo rows sit at y, y + 24 and y + 48, the last ending at y + 69, so the edits after the
  // agent start at y + 72.
  y = AddLabelledEdits(out, bx + 12, y + 72, infoAfter, 2, 140, 64);
  out.push_back({ControlKind::GroupBox, -1, "一般情報", bx, 36, bw, y - 36 + 6});
  y += 12;
  const plat::Layout sieve = {
      {ControlKind::GroupBox, -1, "ふるい分析 沈降分析を行う場合", bx, y, bw, 82},
      {ControlKind::Button, kDataInput, "データ入力", bx + 12, y + 22, 90, 25},
      {ControlKind::Edit, kRowsText, "", bx + 12, y + 52, bw - 24, 21, st::ReadOnly | st::NoTabStop | st::Preview},
  };
  out.insert(out.end(), sieve.begin(), sieve.end());
  // bottom becomes the lower of the left column and the sieve group. The grid goes below whichever
  // ends lower.
  bottom = std::max(bottom, y + 82);

  // The reading being entered, on the right; the readings grid below.
  const int cx = bx + bw + 8, cw = width - cx - 8;
  const plat::Layout start = {
      {ControlKind::Static, -1, "開始時刻", cx + 12, 59, 60, 17},
      {ControlKind::Edit, kStartTime, "", cx + 76, 56, 70, 21},
  };
  out.insert(out.end(), start.begin(), start.end());
  std::vector<GridEntry> rows[3];
  const auto fields = CaptionedFields(table, kRowBlock);
  // The 11 reading fields are split four per entry row: fields 0 to 3, then 4 to 7, then 8 to 10.
  for (int f = 0; f < kFields; ++f) rows[f / 4].push_back({fields[f].first, fields[f].second, 76});
  y = 84;
  for (const auto& r : rows) y = AddGridEntryRow(out, cx + 12, y, r);
  const plat::Layout buttons = {
      {ControlKind::Button, kAdd, "追加", cx + 12, y, 70, 25},
      {ControlKind::Button, kOverwrite, "上書き", cx + 88, y, 70, 25},
      {ControlKind::Button, kDelete, "行削除", cx + 164, y, 70, 25},
  };
  out.insert(out.end(), buttons.begin(), buttons.end());
  out.push_back({ControlKind::GroupBox, -1, "沈降分析", cx, 36, cw, y + 25 - 36 + 10});
  bottom = std::max(bottom, y + 35);
  const int gy = bottom + 12;
  int listWidth = 4;
  // The columns' widths sum to 722, so listWidth is 726. The list is 20 + 16 × 17 + 4 = 296 high,
  // and the check boxes start at x = 8 + 726 + 12 = 746.
  for (int w : kRowWidths) listWidth += w;
  const int listHeight = 20 + kRows * 17 + 4;
  const int sx = 8 + listWidth + 12;
  layout_parts::rowGridFrameLast(out, gridProfile_, 8, gy, listWidth, listHeight, 60);
  const plat::Layout beside = {
      {ControlKind::CheckBox, kAutoCalc, "自動計算", sx, gy, 110, 21},
      {ControlKind::CheckBox, kAutoCopy, "自動コピー", sx, gy + 26, 110, 21},
      {ControlKind::Static, -1, "経過時間 t", sx, gy + 58, 90, 17},
      {ControlKind::ListBox, kTimeList, "", sx, gy + 76, 80, 130},
      {ControlKind::Static, -1, "・自動計算用の開始時刻は小数点形式 hh.mmで入力してください.", 12, gy + listHeight + 14,
       540, 17},
      {ControlKind::Button, plat::IDOK, "OK", width - 8 - 2 * 88 - 8, gy + listHeight + 10, 88, 26,
       st::DefaultButton},
      {ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", width - 8 - 88, gy + listHeight + 10, 88, 26},
  };
  out.insert(out.end(), beside.begin(), beside.end());
  // The dialog ends 46 below the grid, which leaves room for the note and the OK and Cancel
  // buttons 10 below the list.
  rect.bottom = gy + listHeight + 46;
  createControls(out);
}

bool CPassingFractionDlg::onInitDialog() {
  setTextSilently(kSampleNo, m_strSampleNo);
  setCheck(kAutoCopy, m_nAutoCopy ? 1 : 0);
  setCheck(kAutoCalc, m_nAutoCalc ? 1 : 0);
  lastAutoCopy_ = m_nAutoCopy ? 1 : 0;
  // The concentration combo offers a saturated solution or an empty choice.
  addString(kConcentrationCombo, "飽和溶液");
  addString(kConcentrationCombo, "");
  // The section is loaded before the time list, the auto calculation shading and the combo lists
  // are set. The grid's start-up and the computed values come only after it.
  LoadSection();
  FillStandardTimeList(*this, kTimeList, StandardTimeTable::Sedimentation);
  ApplyAutoCalc();
  FillComboLists(*this, comboLists());
  grid_->FinishStartUp();
  computed_.Start();
  std::string summary;
  // The section as it would be written straight after loading is noted here, so WriteSection can
  // skip a section that was not changed. The summary made here is discarded.
  shown_.Note(SectionWriter(summary), path_);
  return true;
}

int CPassingFractionDlg::LoadSection() {
  grid_->CreateGrid();
  GridSectionContents section = ReadGridSection(*this, path_, PassingFractionTable(), Shape());
  for (auto& row : section.rows) row[0] = ReplaceAll(row[0], ":", ".");  // the clock time, shown "hh.mm"
  setTextSilently(kRowsText, section.rowsText);
  const GridRecords& records = section.rows;
  grid_->LoadRecords(records);  // every row, also beyond the grid's 16
  // The start time worked back from the first reading; a reading that
  // gives none leaves the field as it is.
  if (!records.empty() && StartsLikeNumber(records[0][0]))
    if (auto start = StartTimeFromReading(records[0][0], records[0][1])) setTextSilently(kStartTime, *start);
  return static_cast<int>(records.size());
}

DataSheetWriter CPassingFractionDlg::SectionWriter(std::string& summary) const {
  const DataSheetTemplateTable& table = PassingFractionTable();
  const GridSectionShape& shape = Shape();
  DataSheetWriter writer;
  // The head runs up to the template just before the row block, and its summary becomes the
  // dialog's summary.
  summary = AddHeadWithSummary(writer, *this, table, shape.rowFirstTemplate - 1);
  // The readings by elapsed time, in a copy: the grid stays whole when the
  // file cannot be written. A reading with a clock time but no elapsed time
  // counts as 0; a row without either, but with other values, follows the
  // readings in grid order; a row without any value is left out.
  const std::vector<Reading> rows = grid_->UsedRows();
  RecordOrder order;
  order.keys = {RecordKey{2, KeyNumber::Real, {}}};
  order.unkeyed = UnkeyedReadings::Last;
  order.hasKey = [](const Reading& r) { return r.size() >= 2 && (!r[0].empty() || !r[1].empty()); };
  order.blank = BlankRecords::LeftOut;
  for (const Reading& row : OrderRecords(rows, order))
    writer.AddTemplates(table, shape.rowFirstTemplate, shape.rowLastTemplate, [&](int field) {
      // k maps the template's field to the reading's index. A field outside the reading is written
      // empty.
      const int k = field - shape.firstRowField;
      if (k < 0 || k >= static_cast<int>(row.size())) return std::string();
      return k == 0 ? ReplaceAll(row[0], ".", ":") : row[k];  // the clock time, stored "hh:mm"
    });
  // The block after the readings is built from the rows text that dialog 139 handed back, not from
  // controls.
  AddSieveRowBlocks(writer, table, shape.groupFirstTemplate, shape.groupLastTemplate, getText(kRowsText));
  // Only the section's last template, its closing tag, is added after the blocks.
  writer.AddTemplates(table, table.lastIndex(), table.lastIndex(), {});
  return writer;
}

bool CPassingFractionDlg::WriteSection() {
  std::string summary;
  // A section that cannot be written is reported; the dialog stays open.
  if (!shown_.Write(SectionWriter(summary), path_)) return false;
  // After a successful write, the summary replaces the sample number, so the view receives the
  // section's summary.
  m_strSampleNo = summary;
  // OK also fails when the combo lists cannot be saved, even though the section itself was already
  // written.
  return SaveComboLists(*this, comboLists());
}

void CPassingFractionDlg::onOK() {
  if (!grid_->OnOK()) return;  // a cell was being edited: only the editing ends
  if (!WriteSection()) return;
  // The check states are read only after a successful write, so a failed write leaves the caller's
  // values unchanged.
  m_nAutoCopy = IsButtonChecked(*this, kAutoCopy);
  m_nAutoCalc = IsButtonChecked(*this, kAutoCalc);
  grid_->state().changed = 0;
  endDialog(plat::IDOK);
}

void CPassingFractionDlg::onCancel() {
  // The grid decides whether Cancel may end the dialog, and it is told whether the rows dialog
  // changed the rows text.
  if (grid_->OnCancel(rowsChanged_)) endDialog(plat::IDCANCEL);
}

// Keys go to the grid first, which handles its own editing keys.
bool CPassingFractionDlg::preTranslateKey(const plat::KeyEvent& key) { return grid_->PreTranslateKey(key); }

// ---- clock times ---------------------------------------------------------------------

bool CPassingFractionDlg::StartTimeUsable() const { return !IsBadStartTime(getText(kStartTime)); }

int CPassingFractionDlg::ComputeClockTime() {
  std::string start = getText(kStartTime);
  // For example, an empty start time gives message 4010 and is replaced by "0.00" before
  // computing.
  if (!StartsLikeNumber(start)) {
    plat::messageBox(4010);
    start = "0.00";
    setText(kStartTime, start);
  }
  const ClockTime clock = vemtra::ComputeClockTime(start, getText(kElapsed));
  // Only a computed result overwrites the clock time. Any other result leaves the field as it was
  // and is returned to the caller.
  if (clock.result == kClockTimeComputed) setText(kClockTime, clock.time);
  return clock.result;
}

void CPassingFractionDlg::ComputeOrReport() {
  // A start time rejected by IsBadStartTime gives message 4009 and no clock time.
  if (StartTimeUsable())
    ComputeClockTime();
  else
    plat::messageBox(4009);
}

std::string CPassingFractionDlg::NextStandardTime(const std::string& elapsed) {
  // The next standard time after the given one comes from the time list filled with the
  // sedimentation times.
  return GetNextStandardTime(*this, kTimeList, elapsed);
}

void CPassingFractionDlg::ApplyAutoCalc() {
  m_nAutoCalc = IsButtonChecked(*this, kAutoCalc);
  // The start time can be edited only with auto calculation on. The clock time field is shaded
  // then to show that it is derived.
  enable(kStartTime, m_nAutoCalc == 1);
  if (plat::Control* clock = find(kClockTime)) {
    clock->background = m_nAutoCalc == 1 ? kShade : kWhite;
    // The backend is told about the new background, because setting the field alone does not
    // redraw it.
    backend().controlChanged(*this, *clock);
  }
}

void CPassingFractionDlg::OnClickedAutoCalc() { ApplyAutoCalc(); }

// ---- entry ---------------------------------------------------------------------------

void CPassingFractionDlg::OnSetFocusElapsed() { elapsedHasFocus_ = true; }

void CPassingFractionDlg::OnKillFocusElapsed() {
  // Only a field the user leaves: a message box shown meanwhile takes the
  // focus too.
  if (!elapsedHasFocus_) return;
  elapsedHasFocus_ = false;
  ElapsedLeft();
}

void CPassingFractionDlg::ElapsedLeft() {
  // An elapsed time a person changed (typed, or picked from the list) gives
  // its clock time; one only passed through keeps the reading's own.
  if (IsButtonChecked(*this, kAutoCalc) == 1 && computed_.InputChanged(kElapsed)) ComputeOrReport();
  grid_->OnKillFocusField(kElapsed);  // the selected row takes the fields; add is off while one is
}

void CPassingFractionDlg::OnSelChangeTimeList() {
  const int sel = getCurSel(kTimeList);
  const plat::Control* list = find(kTimeList);
  // A selection outside the list's items does nothing.
  if (!list || sel < 0 || sel >= static_cast<int>(list->items.size())) return;
  // The picked standard time is proposed as the elapsed time and handled as if the user had left
  // that field, so the clock time is computed. Focus then moves to the reading.
  ProposeText(*this, kElapsed, StandardTimeMinutes(list->items[sel]));
  ElapsedLeft();
  setFocus(kReading);
}

// The unit is appended to whatever is typed: "10" becomes "10ml".
void CPassingFractionDlg::OnButtonMl() { setText(kAmount, getText(kAmount) + "ml"); }

void CPassingFractionDlg::OnButtonAdd() {
  GridState& s = grid_->state();
  // Any cell edit is ended before the staged fields are added as a record.
  s.editing = 0;
  if (grid_->AddRecord(1) == 1) {
    // The elapsed time is taken before ClearFields empties the staged fields, because the next
    // standard time is counted from it.
    const std::string elapsed = s.staged[2];
    grid_->ClearFields();
    // lastAutoCopy_ is refreshed only when a record was added at row 1 or later. Otherwise the
    // state from the last such add decides the focus below.
    if (s.currentRow >= 1) {
      lastAutoCopy_ = IsButtonChecked(*this, kAutoCopy);
      const std::string next = NextStandardTime(elapsed);
      if (lastAutoCopy_ == 1) {
        // With auto copy on, the next standard time is proposed. When the list has none after it,
        // the clock and elapsed fields are cleared instead.
        if (!next.empty()) {
          setText(kElapsed, next);
        } else {
          setText(kClockTime, "");
          setText(kElapsed, "");
        }
      }
    }
  }
  // Without auto copy, the user types the next elapsed time. With it, the proposed time is already
  // in place, so the clock time is computed if auto calculation is on, and entry moves to the
  // reading.
  if (lastAutoCopy_ != 1) {
    setFocus(kElapsed);
  } else {
    if (m_nAutoCalc == 1) ComputeOrReport();
    setFocus(kReading);
  }
  grid_->ClearCurrentRow();
}

std::string CPassingFractionDlg::GetDefaultCellText(int row, int field) {
  const bool autoCopy = IsButtonChecked(*this, kAutoCopy) == 1;
  const bool autoCalc = IsButtonChecked(*this, kAutoCalc) == 1;
  // Rows 0 and 1 get no default text, because a default needs an earlier row to count from.
  if (row < 2) return {};
  if (field == 1 && autoCalc) {
    // For the clock time, the elapsed field is first set to the next standard time after the
    // previous row's, or emptied without auto copy. The clock time is then computed from it, and
    // the field's text is returned.
    setText(kElapsed, autoCopy ? NextStandardTime(grid_->Field(row - 1, 2)) : std::string());
    if (StartTimeUsable()) ComputeClockTime();
    return getText(kClockTime);
  }
  // The elapsed time's default is the next standard time after the previous row's elapsed time.
  if (field == 2 && autoCopy) return NextStandardTime(grid_->Field(row - 1, 2));
  return {};
}

void CPassingFractionDlg::OnButtonDataInput() {
  CSieveRowsDlg dlg(SedimentSieveDlgProfile());
  dlg.m_strRows = getText(kRowsText);
  dlg.m_nAutoCopy = IsButtonChecked(*this, kAutoCopy);
  dlg.m_strSampleNo = getText(kSampleNo);
  if (dlg.doModal() != plat::IDOK) return;
  // rowsChanged_ is set only when the returned rows text differs from the shown one, and it is
  // then handed to the grid on Cancel.
  if (TakeDialogText(*this, kRowsText, dlg.m_strRows)) rowsChanged_ = true;
}

}  // namespace vemtra
