#include "programs/field-groundwater/Pzmtr/pzmtr_view.h"

#include <cstdio>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/graph/graph_one_dlg.h"
#include "framework/grid/computed_text.h"
#include "framework/readings/record_order.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "framework/times/clock_time.h"
#include "framework/times/number_text.h"
#include "framework/view/list_fill.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "platform/ui/messages.h"
#include "programs/field-groundwater/Pzmtr/pzmtr_rules.h"
#include "programs/field-groundwater/Pzmtr/pzmtr_tables.h"
#include "programs/field-groundwater/shared/date_time_readers.h"
#include "programs/field-groundwater/shared/graph_one_profile.h"
#include "programs/field-groundwater/shared/record_sheet_reader.h"

namespace vemtra {

using namespace pzmtr;

namespace {

constexpr size_t kLoadedSummaryBytes = 128;

}  // namespace

CPzmtrView::CPzmtrView() : grid_(*this, MeasurementGrid()), pwInputs_({kCoefficientA, kReadingD, kReadingD0}) {
  SetFormGrid(&grid_);
  grid_.hooks.readingFlag = [this] { return clockAuto_; };
  grid_.hooks.afterCopy = [this](int row, int column) { ApplyColumnRules(row, column); };
}

int CPzmtrView::OkButtonId() const { return kOk; }
int CPzmtrView::CancelButtonId() const { return kCancel; }

void CPzmtrView::CreateForm() {
  plat::Layout form = FormLayout();
  // The grid takes the rows the window has room for.
  layout_parts::GrowListToHeight(form, MeasurementGrid().listId, layout_parts::FormClientHeight(rect.height()), MeasurementGrid().records);
  createControls(form);
  for (const char* item : {"1  押込み式", "2  埋込み式", ""}) addString(kInstallation, item);
  BindCodeCharCombo(*this, kInstallation);
  bind(kClockAuto, plat::Notify::Click, [this] { OnClickedClockAuto(); });
  bind(kPwAuto, plat::Notify::Click, [this] { OnClickedPwAuto(); });
  bind(kModeAuto, plat::Notify::Click, [this] { decimalsMode_ = 0; });
  bind(kModeOne, plat::Notify::Click, [this] { decimalsMode_ = 1; });
  bind(kModeTwo, plat::Notify::Click, [this] { decimalsMode_ = 2; });
  bind(kStartDate, plat::Notify::KillFocus, [this] { OnKillFocusStartDate(); });
  bind(kDate, plat::Notify::KillFocus, [this] { grid_.OnKillFocusField(kDate); });
  bind(kTime, plat::Notify::KillFocus, [this] { OnKillFocusTime(); });
  bind(kElapsed, plat::Notify::KillFocus, [this] { OnKillFocusElapsed(); });
  bind(kReadingD, plat::Notify::KillFocus, [this] { OnKillFocusReading(); });
  bind(kPw, plat::Notify::KillFocus, [this] { grid_.OnKillFocusField(kPw); });
  bind(kLevel, plat::Notify::KillFocus, [this] { grid_.OnKillFocusField(kLevel); });
  bind(kGraphButton, plat::Notify::Click, [this] { OnButtonGraphOne(); });
}

// ---- start-up -------------------------------------------------------------------

void CPzmtrView::OnSettingsLoaded() {
  std::string field;
  int values[3];
  for (int k = 0; k < 3; ++k) {
    GetCommaField(field, CurrentRun().g_strSettingsText, k + 1);
    values[k] = TextToInt(field);
  }
  SetOptionChecks(values[0], values[1], values[2]);
}

void CPzmtrView::SetOptionChecks(int clockAuto, int pwAuto, int decimalsMode) {
  clockAuto_ = clockAuto;
  pwAuto_ = pwAuto;
  decimalsMode_ = decimalsMode;
  SetButtonCheck(*this, clockAuto, kClockAuto);
  SetButtonCheck(*this, pwAuto, kPwAuto);
  SetButtonCheck(*this, decimalsMode == 1 ? 1 : 0, kModeOne);
  SetButtonCheck(*this, decimalsMode == 2 ? 1 : 0, kModeTwo);
  SetButtonCheck(*this, decimalsMode != 1 && decimalsMode != 2 ? 1 : 0, kModeAuto);
}

void CPzmtrView::BuildTemplateMaps() {
  HeaderTable().BuildIndexMap();
  MeasurementTable().BuildIndexMap();
  TrailerTable().BuildIndexMap();
}

std::vector<NewSheetText> CPzmtrView::NewSheetTexts() const { return {{kSketch, kSketchPreset}}; }

// States as Gwlvl's: "試験情報" the header, "測定" a reading (its "/測定"
// puts it into the next row), the line of the graph element the graph entry
// (its five values, and the summary), "/試験情報" the trailer, where comment
// lines are joined.
void CPzmtrView::OnLoadDataSheet() {
  groundwater::RecordSheetFormat format;
  format.header = &HeaderTable();
  format.record = &MeasurementTable();
  format.trailer = &TrailerTable();
  format.recordName = "測定";
  format.columns = kColumns;
  format.trailerMatch = 8;
  format.graphFields = kTrailerGraphFields;
  format.summaryBytes = kLoadedSummaryBytes;
  format.onRecord = [this](std::vector<std::string>& staged) {
    staged[2] = ReplaceAll(staged[2], ":", ".");
    // The reading at elapsed time 0 gives the start date and time.
    if (StartsLikeNumber(staged[3]) && TextToInt(staged[3]) == 0) {
      setText(kStartDate, staged[1]);
      setText(kStartTime, staged[2]);
    }
  };
  groundwater::RecordSheet sheet = groundwater::ReadRecordSheet(*this, format, CurrentRun().g_strDataSheetPath);
  graph_ = sheet.graph;
  setText(kGraphSummary, sheet.summary);
  grid_.StartUp(sheet.records);
  resetContent(kFilter);
  resetContent(kSealing);
  resetContent(kSealMaterial);
  FillComboLists(*this, WordLists());
  OnClickedClockAuto();
  OnClickedPwAuto();
}

// ---- options and entry fields ------------------------------------------------------

void CPzmtrView::OnClickedClockAuto() {
  clockAuto_ = IsButtonChecked(*this, kClockAuto);
  enable(kStartDate, clockAuto_ == 1);
  enable(kStartTime, clockAuto_ == 1);
  enable(kDate, clockAuto_ != 1);
  enable(kTime, clockAuto_ != 1);
}

void CPzmtrView::OnClickedPwAuto() {
  pwAuto_ = IsButtonChecked(*this, kPwAuto);
  for (int id : {kOnOkLabel, kFormulaLabel, kDecimalsLabel, kPwGroup, kModeAuto, kModeOne, kModeTwo})
    enable(id, pwAuto_ == 1);
}

bool CPzmtrView::RowIsCurrent() const {
  const GridState& s = grid_.state();
  return s.currentRow >= 1 && s.currentRow <= kRows && s.currentColumn >= 1 && s.currentColumn <= kColumns;
}

bool CPzmtrView::StartTimePasses() { return !ReportBadStartTime(*this, kStartTime); }

void CPzmtrView::ComputeReadingClockTime() {
  const ReadingClock clock = ComputeReadingClock(getText(kStartDate), getText(kStartTime), getText(kElapsed));
  switch (clock.result) {
    case ReadingClock::BadStartDate:
      plat::messageBox(4014, kStartDateLabel);
      return;
    case ReadingClock::NoStartTime:
      plat::messageBox(4008);
      return;
    case ReadingClock::NoElapsed:
      return;
    case ReadingClock::Computed:
      setText(kDate, clock.date);
      setText(kTime, clock.time);
      return;
  }
}

void CPzmtrView::OnKillFocusStartDate() {
  if (clockAuto_ == 1 && !groundwater::IsValidDateText(getText(kStartDate)))
    plat::messageBox(4014, kStartDateFieldLabel);
}

void CPzmtrView::OnKillFocusTime() {
  // The current row's own time left as it was shown (held as h.mm since
  // the sheet was read) stays: the focus passing through changes nothing.
  const std::string text = getText(kTime);
  if (!RowIsCurrent() || text != grid_.Field(grid_.state().currentRow, 2))
    setTextSilently(kTime, ReplaceAll(text, ".", ":"));
  if (RowIsCurrent()) grid_.UpdateSelectedFromFields();
}

void CPzmtrView::OnKillFocusElapsed() {
  // A stored elapsed time names its reading: that reading is shown, as a
  // click shows it, and no clock time is worked out of the typed one.
  if (grid_.ShowRecordOfTypedKey()) return;
  // The current row's own elapsed time left as it was shown keeps the
  // row's clock time: the focus passing through changes nothing.
  const bool shownAsStored = RowIsCurrent() && getText(kElapsed) == grid_.Field(grid_.state().currentRow, 3);
  if (!shownAsStored && StartTimePasses() && clockAuto_ == 1) ComputeReadingClockTime();
  if (RowIsCurrent()) grid_.UpdateSelectedFromFields();
  grid_.KeyFieldLeft();
}

void CPzmtrView::OnKillFocusReading() {
  if (pwAuto_ == 1)
    PutComputedText(*this, kPw,
                    ComputePorePressure(getText(kCoefficientA), getText(kReadingD), getText(kReadingD0), decimalsMode_),
                    pwInputs_.Recompute(*this));
  if (RowIsCurrent()) grid_.UpdateSelectedFromFields();
}

// After a row was shown in the fields: the clock time of its elapsed time
// and its Pw, as the options say, into the fields and the row. A click
// only looks: the row keeps its stored clock time (the working-out follows
// an elapsed time edited in its cell) and a Pw that cannot be worked out
// stays; D edited in its cell is a person's change.
void CPzmtrView::ApplyColumnRules(int row, int column) {
  clockAuto_ = IsButtonChecked(*this, kClockAuto);
  pwAuto_ = IsButtonChecked(*this, kPwAuto);
  const bool every = column < 1 || column > kColumns;
  // An elapsed time typed in its cell moves the clock time; the cell left
  // with nothing typed only looks.
  const bool typed = cellTyped_.Recompute(*this) == ComputedCause::PersonChanged;
  if (column == 3 && typed && clockAuto_ == 1) {
    if (StartTimePasses()) ComputeReadingClockTime();
    grid_.SetField(row, 1, getText(kDate));
    grid_.SetField(row, 2, getText(kTime));
  }
  if ((every || column == 4) && pwAuto_ == 1) {
    pwInputs_.Followed(*this);
    PutComputedField(
        grid_, row, 5,
        ComputePorePressure(getText(kCoefficientA), getText(kReadingD), getText(kReadingD0), decimalsMode_),
        every ? ComputedCause::Looking : ComputedCause::PersonChanged);
  }
}

void CPzmtrView::OnButtonGraphOne() {
  if (RunGraphOneDialog(groundwater::GroundwaterGraphOneProfile(programInfo().id), GraphTitles(), graph_)) {
    setText(kGraphSummary, GraphEntryCommaText(graph_));
    m_bChanged = 1;
  }
}

// ---- OK: the writer ------------------------------------------------------------------

bool CPzmtrView::WriteDataSheet() {
  const std::string a = getText(kCoefficientA), d0 = getText(kReadingD0);
  const bool ready = pwAuto_ == 1 && StartsLikeNumber(a) && StartsLikeNumber(d0);
  DataSheetWriter writer;
  writer.AddTable(HeaderTable(), ControlValues(*this, HeaderTable()));
  // The readings by the integer value of their elapsed times (so 59.9 and
  // 59.2 keep grid order); the grid stays as it is.
  const std::vector<Reading> rows = grid_.UsedRows();
  RecordOrder order;
  order.keys = {RecordKey{3, KeyNumber::Integer, {}}};
  order.blank = BlankRecords::Keyed;
  for (const Reading& row : OrderRecords(rows, order)) {
    writer.AddTable(MeasurementTable(), [&](int k) -> std::string {
      if (k == 2) return ReplaceAll(row[1], ".", ":");
      if (k == 5 && ready) {
        std::string pw = row[4];
        TakeComputedText(pw, ComputePorePressure(a, row[3], d0, decimalsMode_));
        return pw;
      }
      return row[static_cast<size_t>(k - 1)];
    });
  }
  const FieldValues comment = ControlValues(*this, TrailerTable());
  writer.AddTable(TrailerTable(), [&](int k) { return k <= kTrailerGraphFields ? graph_.field(k) : comment(k); });
  return WriteSheet(writer);
}

bool CPzmtrView::SaveProgramLists() { return SaveComboLists(*this, WordLists()); }

void CPzmtrView::UpdateSettingsText() {
  clockAuto_ = IsButtonChecked(*this, kClockAuto);
  pwAuto_ = IsButtonChecked(*this, kPwAuto);
  char text[48];
  std::snprintf(text, sizeof text, "%d,%d,%d", clockAuto_, pwAuto_, decimalsMode_);
  CurrentRun().g_strSettingsText = text;
}

}  // namespace vemtra
