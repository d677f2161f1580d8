#include "programs/field-sounding/Pltld/pltld_view.h"

#include <algorithm>
#include <cstdio>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/template_places.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/graph/graph_info_dlg.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "framework/times/clock_time.h"
#include "framework/times/number_text.h"
#include "framework/view/blocks_beyond_table.h"
#include "platform/ui/messages.h"
#include "programs/field-sounding/Pltld/pltld_cycles.h"
#include "programs/field-sounding/Pltld/pltld_tables.h"

namespace vemtra {

namespace {

using namespace pltld;

bool isNumber(const std::string& s) { return StartsLikeNumber(s); }

const ComboLists& WordLists() {
  static const ComboLists lists{
      0, {{kPlateShape, "形状"}, {kJackKind, "ジャッキの種類"}, {kReaction, "反力装置"}, {kWeather, "天候"}}, {}};
  return lists;
}

}  // namespace

CPltldView::CPltldView()
    : grid_(*this, ReadingGrid()),
      cellTyped_({grid_.profile().editorId}),
      elapsedTyped_({kElapsed}),
      graphs_({{kGraphScratchFile, {"グラフ DTD_version", "/試験情報", true, false}}}) {
  SetFormGrid(&grid_);
  // The cycle's start time belongs to the entry row: a row shown sets it.
  grid_.AddEntryFields({kStartTime});
  GridHooks& h = grid_.hooks;
  h.afterGetFieldTexts = [this] {
    auto& staged = grid_.state().staged;
    staged[kCycleNumberColumn] = GetCycleNumber(staged[kCycleColumn]);
  };
  h.validate = [this](int count, int report) { return ValidateFields(count, report); };
  h.addRecord = [this](int report) { return AddRecord(report); };
  h.overwriteRecord = [this](int row, int column, int report) { return OverwriteRecord(row, column, report); };
  h.updateSelectedFromFields = [this] { UpdateSelectedFromFields(); };
  h.afterCopy = [this](int row, int) { AfterCopyRecord(row); };
  h.readingFlag = [this] { return m_bAutoTime; };
  h.defaultCellText = [this](int row, int column) {
    // Load reading and pressure: the cell above.
    return row >= 2 ? grid_.Field(row - 1, column) : std::string();
  };
}

int CPltldView::OkButtonId() const { return kOk; }
int CPltldView::CancelButtonId() const { return kCancel; }

void CPltldView::CreateForm() {
  createControls(FormLayout());
  for (const char* item : {"予備載荷", "第1サイクル", "第2サイクル", "第3サイクル", "第4サイクル", "第5サイクル",
                           "第6サイクル", ""})
    addString(kCycle, item);
  for (const char* item : {"段階式載荷", "段階式繰返し載荷", "1サイクル方式", "多サイクル方式", ""})
    addString(kLoadingMethod, item);
  using plat::Notify;
  bind(kLoadUpdate, Notify::Click, [this] { OnButtonLoadUpdate(); });
  bind(kAutoTime, Notify::Click, [this] { OnClickedAutoTime(); });
  bind(kSort, Notify::Click, [this] { m_bSort = IsButtonChecked(*this, kSort); });
  bind(kGraphButton, Notify::Click, [this] { OnButtonGraphInfo(); });
  bind(kReadingTime, Notify::KillFocus, [this] { OnKillFocusReadingTime(); });
  bind(kElapsed, Notify::KillFocus, [this] { OnKillFocusElapsedTime(); });
  // Overwrite and delete number the gauges again after the grid's step.
  bind(kOverwrite, Notify::Click, [this] { OnButtonOverwrite(); });
  bind(kDelete, Notify::Click, [this] { OnButtonDelete(); });
}

// ---- settings --------------------------------------------------------------------

void CPltldView::OnSettingsLoaded() {
  std::string field;
  GetCommaField(field, CurrentRun().g_strSettingsText, 1);
  m_bAutoTime = TextToInt(field) != 0 ? 1 : 0;
  GetCommaField(field, CurrentRun().g_strSettingsText, 2);
  m_bSort = TextToInt(field) != 0 ? 1 : 0;
  SetButtonCheck(*this, m_bAutoTime, kAutoTime);
  SetButtonCheck(*this, m_bSort, kSort);
}

void CPltldView::UpdateSettingsText() {
  char text[48];
  std::snprintf(text, sizeof text, "%d,%d,%d", m_bAutoTime, m_bSort, 0);
  CurrentRun().g_strSettingsText = text;
}

// ---- start-up: the reader ---------------------------------------------------------

void CPltldView::OnLoadDataSheet() {
  GridRecords records;
  std::vector<std::string> staged(kColumns + 1);
  const auto stage = [&staged](int k, const std::string& v, bool) { staged.at(k) = v; };
  ElementNameReader reader;
  const int general = reader.AddState(GeneralTable(), ControlSink(*this, GeneralTable()));
  const int cycle = reader.AddState(CycleTable(), stage);
  const int reading = reader.AddState(CycleTable(), stage);
  // Values are appended; after a value the same element may follow again.
  const int results = reader.AddState(ResultsTable(), ControlSink(*this, ResultsTable()), true);
  reader.AddSectionLine("試験情報", general);
  // A cycle's readings take its own cycle text, none of another cycle's.
  reader.AddLineAction("サイクル", [&staged] { staged.assign(kColumns + 1, std::string()); });
  reader.AddSectionLine("サイクル", cycle);
  reader.AddSectionLine("測定", reading);
  // A reading whose closing line is missing is kept all the same.
  reader.AddBlock("測定", "/測定", [&] {
    staged[kTimeColumn] = ReplaceAll(staged[kTimeColumn], ":", ".");
    staged[kCycleNumberColumn] = GetCycleNumber(staged[kCycleColumn]);
    records.push_back(staged);
    // The cycle text carries over to the cycle's next reading (written once
    // a cycle); every reading has its own load reading, so that one lost
    // stays empty and takes no other reading's.
    for (int k = kCycleColumn + 1; k <= kColumns; ++k) staged[k].clear();
  });
  reader.AddSectionLine("/測定", 0);
  // A cycle without readings passes nothing on.
  reader.AddLineAction("/サイクル", [&] {
    if (reader.state() == cycle) staged.assign(kColumns + 1, std::string());
  });
  reader.AddSectionLine("/サイクル", 0);
  reader.AddSectionLine("測定結果", results);
  reader.AddSectionLine("/試験情報", results);
  // The graph section goes to its scratch file (reported; held for OK when
  // not written).
  graphs_.SplitSheet(CurrentRun().g_strDataSheetPath, reader);
  setText(kGraphSummary, graphs_.Summary(0));
  // A reading's gauges beyond its four places are told: OK writes four.
  TellBlocksBeyondTables({&GeneralTable(), &CycleTable(), &ResultsTable()});
  // Every reading of the sheet is loaded, more than 200 included.
  grid_.StartUp(records);
  NumberGaugeFields();
  OnClickedAutoTime();
  m_bSort = IsButtonChecked(*this, kSort);
  for (int id : {kPlateShape, kJackKind, kReaction, kWeather}) resetContent(id);
  FillComboLists(*this, WordLists());
}

// ---- the grid's operations ------------------------------------------------------------

bool CPltldView::RowKeyEquals(int row) const {
  const auto& staged = grid_.state().staged;
  return TextToInt(grid_.Field(row, kCycleNumberColumn)) == TextToInt(staged[kCycleNumberColumn]) &&
         grid_.Field(row, kLoadColumn) == staged[kLoadColumn] && grid_.Field(row, kTimeColumn) == staged[kTimeColumn];
}

bool CPltldView::RowIsBlank(int row) const { return !grid_.IsRecordUsed(row); }

int CPltldView::ValidateFields(int count, int report) {
  const auto& staged = grid_.state().staged;
  // The gauge numbers and the cycle number alone are no reading.
  if (!grid_.StagedHoldsEntry(count) || !isNumber(staged[kCycleNumberColumn])) {
    if (report > 0) plat::messageBox(903);
    return 0;
  }
  if (TextToInt(staged[kCycleNumberColumn]) < -10) {
    if (report > 0) plat::messageBox(4008, kCycleLabel);
    return 0;
  }
  return 1;
}

int CPltldView::AddRecord(int report) {
  GridState& st = grid_.state();
  grid_.GetFieldTexts();
  if (!ValidateFields(kColumns, report)) {
    st.changed = 1;
    return 0;
  }
  const int n = grid_.GetLastUsedRow();
  if (n >= kRows) {
    if (report > 0) plat::messageBox(902);
    st.changed = 1;
    return 0;
  }
  // The key is looked up only with both the load reading and the time.
  if (!st.staged[kLoadColumn].empty() && !st.staged[kTimeColumn].empty()) {
    for (int r = 1; r <= n; ++r) {
      if (!RowKeyEquals(r)) continue;
      bool refuse = true;
      if (report > 0) {
        if (grid_.Field(r, kCycleColumn).find("予備") != std::string::npos)
          plat::messageBox(4003, kRecordKeyLabel);
        else
          refuse = plat::messageBox(4002, kRecordKeyLabel, plat::MsgButtons::YesNo) == plat::IDYES;
      }
      if (refuse) {
        st.changed = 1;
        return 0;
      }
      break;
    }
  }
  // The grid's own add (its key search is off) writes below the last used row.
  return grid_.StandardAddRecord(report);
}

int CPltldView::OverwriteRecord(int row, int column, int report) {
  GridState& st = grid_.state();
  st.editing = 0;
  grid_.GetFieldTexts();
  if (!ValidateFields(kColumns, report)) return 0;
  const int rows = std::max(kRows, grid_.list().rowCount());
  if (row != 0 && (row < 1 || row > rows)) {
    if (report > 0) plat::messageBox(905);
    return 0;
  }
  const int n = grid_.GetLastUsedRow();
  if (n == 0) {
    if (report > 0) plat::messageBox(904);
    return 0;
  }
  int target = 0;
  if (!st.staged[kLoadColumn].empty() && !st.staged[kTimeColumn].empty())
    for (int r = 1; r <= n && target == 0; ++r)
      if (RowKeyEquals(r)) target = r;
  if (target == 0) {
    if (report > 0) plat::messageBox(4017, kRecordKeyLabel);
    return 0;
  }
  // The row with the key is written, whichever row is selected.
  return grid_.StandardOverwriteRecord(target, column, 0);
}

bool CPltldView::OnlyShownGaugeNumbersDiffer(int row) {
  const auto& staged = grid_.state().staged;
  for (int k = 1; k <= kColumns; ++k) {
    const std::string cell = grid_.Field(row, k);
    if (staged[k] == cell) continue;
    bool shownNumber = false;
    for (int g = 0; g < 4; ++g)
      if (k == kGaugeColumns[g] && cell.empty() && staged[k] == std::to_string(g + 1)) shownNumber = true;
    if (!shownNumber) return false;
  }
  return true;
}

void CPltldView::UpdateSelectedFromFields() {
  grid_.GetFieldTexts();
  if (!ValidateFields(kColumns, 0)) return;
  const int row = grid_.state().currentRow;
  if (row < 1) return;
  const bool keyed = isNumber(grid_.Field(row, kCycleNumberColumn)) && isNumber(grid_.Field(row, kLoadColumn)) &&
                     isNumber(grid_.Field(row, kTimeColumn));
  // A row whose key differs is left alone (but the one the typing started,
  // while the entry's).
  if (keyed && !RowKeyEquals(row) && !grid_.TypedRecordIsEntry(row)) return;
  // A stored reading's gauge without a number shows one; the shown number
  // alone is no change of the reading, and a focus pass leaves it so.
  if (!RowIsBlank(row) && OnlyShownGaugeNumbersDiffer(row)) return;
  grid_.StandardUpdateSelectedFromFields();
}

// A row shown (a click, the arrow keys, a cell left with nothing typed) only
// looks: the fields show its cycle number and the numbers of its gauges, and
// the row keeps its own. A cell typed in moves the row's number and numbers
// its gauges.
void CPltldView::AfterCopyRecord(int row) {
  auto& staged = grid_.state().staged;
  const bool typed = cellTyped_.Recompute(*this) == ComputedCause::PersonChanged;
  // A blank row shows the defaults but stays blank: it must not become a
  // reading of cycle 999 by being looked at.
  const bool blank = RowIsBlank(row);
  const std::string cycleNumber = GetCycleNumber(grid_.Field(row, kCycleColumn));
  setText(kCycleNumber, cycleNumber);
  staged[kCycleNumberColumn] = cycleNumber;
  if (!blank && typed) grid_.SetField(row, kCycleNumberColumn, cycleNumber);
  for (int g = 0; g < 4; ++g) {
    const int gauge = kGaugeColumns[g];
    if (!grid_.Field(row, gauge).empty()) continue;
    const std::string number = std::to_string(g + 1);
    setText(kGaugeFields[g], number);
    staged[gauge] = number;
    if (!blank && typed) grid_.SetField(row, gauge, number);
  }
  setText(kStartTime, ComputeStartTime(grid_.Field(row, kTimeColumn), grid_.Field(row, kElapsedColumn)));
}

void CPltldView::NumberGaugeFields() {
  for (int g = 0; g < 4; ++g) setText(kGaugeFields[g], std::to_string(g + 1));
}

void CPltldView::FocusNextReading() { setFocus(m_bAutoTime ? kElapsed : kReadingTime); }

void CPltldView::OnButtonOverwrite() {
  GridState& st = grid_.state();
  st.fieldsCleared = 0;
  grid_.OnButtonOverwrite();
  if (st.fieldsCleared) NumberGaugeFields();
  FocusNextReading();
}

void CPltldView::OnButtonDelete() {
  GridState& st = grid_.state();
  st.fieldsCleared = 0;
  grid_.OnButtonDelete();
  if (st.fieldsCleared) NumberGaugeFields();
  enable(kAdd, true);
  setFocus(kCycle);
}

// ---- times -------------------------------------------------------------------------------

void CPltldView::OnButtonLoadUpdate() {
  setText(kLoadReading, "");
  setText(kPressure, "");
}

void CPltldView::OnClickedAutoTime() {
  m_bAutoTime = IsButtonChecked(*this, kAutoTime);
  EnableStartTime(*this, m_bAutoTime != 0, kStartTime, kReadingTime);
}

void CPltldView::OnKillFocusReadingTime() {
  // Hours are not limited; minutes of 60 or more are told (the text stays,
  // and no reading takes it).
  if (IsBadStartTime(getText(kReadingTime), HourRange::Unlimited)) {
    plat::messageBox(4009);
    grid_.RefuseFieldText(kReadingTime);
  }
  grid_.OnKillFocusField(kReadingTime);
}

void CPltldView::OnKillFocusElapsedTime() {
  // An elapsed time a person changed gives the reading time, or tells why
  // it cannot; one only passed through (a reading looked at) keeps its own.
  const bool changed = elapsedTyped_.Recompute(*this) == ComputedCause::PersonChanged;
  if (getText(kElapsed).empty()) return;
  if (changed) {
    if (IsBadStartTime(getText(kStartTime), HourRange::Unlimited))
      plat::messageBox(4009);
    else if (m_bAutoTime)
      ComputeReadingTime();
  }
  grid_.OnKillFocusField(kElapsed);
}

void CPltldView::ComputeReadingTime() {
  const ClockTime ct = ComputeClockTime(getText(kStartTime), getText(kElapsed), HourRange::Unlimited);
  if (ct.result == kClockTimeNoStart) {
    plat::messageBox(4010);
    return;
  }
  if (ct.result == kClockTimeBadStart) {
    plat::messageBox(4009);
    return;
  }
  setText(kReadingTime, ct.time);
}

// ---- graphs ------------------------------------------------------------------------

void CPltldView::OnButtonGraphInfo() {
  GraphInfoDlgProfile profile = FrameworkGraphInfoProfile();
  profile.resourceId = programInfo().graphDialog;
  profile.caption = GraphInfoDlgProfile::CaptionOf(programInfo().id);
  profile.scratchFile = kGraphScratchFile;
  if (RunGraphInfoDialog(*this, graphs_[0], kGraphSummary, profile, GraphTitles())) m_bChanged = 1;
}

// ---- OK: the writer ------------------------------------------------------------------

bool CPltldView::WriteDataSheet() {
  m_bSort = IsButtonChecked(*this, kSort);
  DataSheetWriter writer;
  writer.AddTable(GeneralTable(), ControlValues(*this, GeneralTable()));
  // Rows with nothing typed in them are no readings: they are passed over.
  std::vector<ReadingRow> rows;
  const int n = grid_.GetLastUsedRow();
  for (int r = 1; r <= n; ++r)
    if (!RowIsBlank(r)) rows.push_back({r, grid_.Field(r, kCycleNumberColumn), grid_.Field(r, kTimeColumn)});
  const DataSheetTemplateTable& cycle = CycleTable();
  const TemplateSpan cycleBlock = BlockSpan(cycle, "サイクル"), reading = BlockSpan(cycle, "測定");
  for (const ReadingStep& step : ReadingWriteSteps(rows, m_bSort != 0)) {
    const int row = step.row;
    const FieldValues values = [this, row](int k) {
      const std::string cell = grid_.Field(row, k);
      return k == kTimeColumn ? ReplaceAll(cell, ".", ":") : cell;
    };
    writer.AddTemplates(cycle, step.opensBlock ? cycleBlock.first : reading.first, reading.last, values);
    if (step.closesBlock) writer.AddTemplates(cycle, cycleBlock.last, cycleBlock.last, values);
  }
  const DataSheetTemplateTable& results = ResultsTable();
  const FieldValues resultValues = ControlValues(*this, results);
  // The graph section follows "</測定結果>".
  const int graphAfter = TemplateIndex(results, CloseTag("測定結果"));
  writer.AddTemplates(results, 0, graphAfter, resultValues);
  graphs_.AddTo(writer, 0);
  writer.AddTemplates(results, graphAfter + 1, results.lastIndex(), resultValues);
  return WriteSheet(writer);
}

bool CPltldView::SaveProgramLists() { return SaveComboLists(*this, WordLists()); }

}  // namespace vemtra
