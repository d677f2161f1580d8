#include "programs/field-groundwater/Gwlvl/gwlvl_view.h"

#include <cstdio>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/template_places.h"
#include "framework/folders/folders.h"
#include "framework/graph/graph_info_dlg.h"
#include "framework/grid/computed_text.h"
#include "framework/grid/grid_key_rules.h"
#include "framework/readings/record_order.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "framework/times/number_text.h"
#include "framework/view/list_fill.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "platform/ui/messages.h"
#include "programs/field-groundwater/Gwlvl/gwlvl_rules.h"
#include "programs/field-groundwater/Gwlvl/gwlvl_tables.h"
#include "programs/field-groundwater/shared/date_time_readers.h"
#include "programs/field-groundwater/shared/record_sheet_reader.h"

namespace vemtra {

using namespace gwlvl;

namespace {

constexpr int kWaterColumn = 2;  // the water level's list column (0-based)
constexpr size_t kLoadedSummaryBytes = 6;
constexpr size_t kDateLength = 10;  // yyyy/mm/dd

}  // namespace

CGwlvlView::CGwlvlView()
    : grid_(*this, MeasurementGrid()), levelInputs_({kWater, kRiser, kGround}), graphs_(kGraphScratchFile) {
  SetFormGrid(&grid_);
  // With automatic calculation, the groundwater level of a reading's water
  // level, the riser and the ground elevation, in the entry and in every
  // reading (a new riser or ground is for what is entered: the writer
  // works every reading's level out again); one that cannot be worked out
  // stays.
  computed_.Declare(
      ComputedValue::OfRecords(
          grid_, 4, {computed::Field(3), computed::Setting(kRiser), computed::Setting(kGround)},
          [](const ComputedRecord& r) { return ComputeGroundwaterLevel(r.Text(kRiser), r.Text(kGround), r.Field(3)); })
          .While([this] { return IsButtonChecked(*this, kAutoCalc) == 1; })
          .KeepsWhenEmpty());
  grid_.hooks.setCellText = [this](int row, int column, const std::string& text) {
    return SetMeasurementCell(row, column, text);
  };
  grid_.hooks.validate = [this](int count, int report) { return ValidateMeasurementFields(count, report); };
  // An add or overwrite that stored the entries keeps the date for the next
  // reading; every other clear empties all five fields.
  grid_.hooks.addRecord = [this](int report) {
    const int added = grid_.StandardAddRecord(report);
    keepDateOnClear_ = added == 1;
    return added;
  };
  grid_.hooks.overwriteRecord = [this](int row, int column, int report) {
    const int written = grid_.StandardOverwriteRecord(row, column, report);
    keepDateOnClear_ = written == 1;
    return written;
  };
  grid_.hooks.clearFields = [this] {
    ClearMeasurementFields(keepDateOnClear_);
    keepDateOnClear_ = false;
  };
  grid_.hooks.afterCopy = [this](int row, int column) {
    minusFlag_ = IsButtonChecked(*this, kMinus);
    autoFlag_ = IsButtonChecked(*this, kAutoCalc);
    // A row shown only looks: no message about the level's inputs is due.
    levelInputs_.Followed(*this);
  };
}

int CGwlvlView::OkButtonId() const { return kOk; }
int CGwlvlView::CancelButtonId() const { return kCancel; }

void CGwlvlView::CreateForm() {
  plat::Layout form = FormLayout();
  // The grid takes the rows the window has room for.
  layout_parts::GrowListToHeight(form, MeasurementGrid().listId, layout_parts::FormClientHeight(rect.height()), MeasurementGrid().records);
  createControls(form);
  bind(kMinus, plat::Notify::Click, [this] { minusFlag_ = IsButtonChecked(*this, kMinus); });
  bind(kAutoCalc, plat::Notify::Click, [this] { OnClickedAutoCalc(); });
  bind(kDate, plat::Notify::KillFocus, [this] { OnKillFocusDate(); });
  bind(kTime, plat::Notify::KillFocus, [this] { OnKillFocusTime(); });
  bind(kWater, plat::Notify::KillFocus, [this] { OnKillFocusWaterLevel(); });
  bind(kLevel, plat::Notify::KillFocus, [this] { grid_.OnKillFocusField(kLevel); });
  bind(kNote, plat::Notify::KillFocus, [this] { grid_.OnKillFocusField(kNote); });
  bind(kGraphButton, plat::Notify::Click, [this] { OnButtonGraphInfo(); });
}

// ---- start-up -------------------------------------------------------------------

void CGwlvlView::OnSettingsLoaded() {
  std::string field;
  GetCommaField(field, CurrentRun().g_strSettingsText, 1);
  minusFlag_ = TextToInt(field);
  GetCommaField(field, CurrentRun().g_strSettingsText, 2);
  autoFlag_ = TextToInt(field);
  SetButtonCheck(*this, minusFlag_, kMinus);
  SetButtonCheck(*this, autoFlag_, kAutoCalc);
}

void CGwlvlView::BuildTemplateMaps() {
  HeaderTable().BuildIndexMap();
  MeasurementTable().BuildIndexMap();
  TrailerTable().BuildIndexMap();
}

// States: "試験情報" the well's data, "測定" a reading (its "/測定" puts it
// into the next row), the line of the graph element the graph section
// (copied line by line into the scratch file), "/試験情報" the trailer,
// where comment lines are joined.
void CGwlvlView::OnLoadDataSheet() {
  graphs_.Clear();
  GridRecords records;
  ElementNameReader reader;
  const int header = reader.AddState(HeaderTable(), ControlSink(*this, HeaderTable()));
  const RecordBlock block = groundwater::GridRecordBlock(
      MeasurementTable().lastIndex(), 1, kColumns,
      [&records](std::vector<std::string>& record) { records.push_back(std::move(record)); });
  const int measurement = reader.AddRecordBlockState(MeasurementTable(), [](int, const std::string&, bool) {}, block);
  const int trailer = reader.AddState(TrailerTable(), ControlSink(*this, TrailerTable()), true);
  reader.AddSectionLine("試験情報", header, 0);
  reader.AddSectionLine("測定", measurement, 0);
  reader.AddSectionLine("/試験情報", trailer, TemplateNamed(TrailerTable(), "/試験情報") - 1);

  std::string summary;
  groundwater::GraphPassage graph;
  reader.AddLineCapture(groundwater::GraphSectionCapture(
      {"/試験情報", "試験情報", "測定"}, true, graph,
      [&summary](const std::string& line) { AddToLoadedGraphSummary(summary, line, kLoadedSummaryBytes); }));
  reader.AddLineAction("/試験情報", [&] { setText(kGraphSummary, summary); });
  reader.ReadFile(CurrentRun().g_strDataSheetPath);
  if (graph.seen) graphs_.StoreText(graph.text);  // reported; held for OK when not written
  // Every reading of the sheet, then empty rows up to 100.
  grid_.StartUp(records);
  resetContent(kSoilLayer);
  resetContent(kSealing);
  resetContent(kInstrument);
  FillComboLists(*this, WordLists());
  OnClickedAutoCalc();
}

// ---- the grid's rules ---------------------------------------------------------------

int CGwlvlView::SetMeasurementCell(int row, int column, const std::string& text) {
  if (column == kWaterColumn && !text.empty() && minusFlag_ == 1)
    return grid_.SetCellText(row, column, PrefixMinusSign(text));
  return grid_.SetCellText(row, column, text);
}

int CGwlvlView::ValidateMeasurementFields(int count, int report) {
  const std::vector<std::string>& staged = grid_.state().staged;
  bool any = false;
  for (int k = 1; k <= count && k < static_cast<int>(staged.size()); ++k)
    if (!staged[k].empty()) any = true;
  const std::string& date = staged[1];
  const std::string& time = staged[2];
  // Add (1) and overwrite (2) alike tell why they refuse.
  if (!any || !StartsLikeNumber(date) || !StartsLikeNumber(time)) {
    if (report >= 1) plat::messageBox(903);
    return 0;
  }
  const int leading = TextToInt(date);
  if (leading < 0 || leading > 3000 || !groundwater::IsValidDateText(date)) {
    if (report >= 1) plat::messageBox(4010, kDateLabel);
    return 0;
  }
  return 1;
}

void CGwlvlView::ClearMeasurementFields(bool keepDate) {
  for (int id : {kDate, kTime, kWater, kLevel, kNote})
    if (id != kDate || !keepDate) setText(id, "");
  grid_.state().fieldsCleared = 1;
}

bool CGwlvlView::RowIsCurrent() const {
  const GridState& s = grid_.state();
  return s.currentRow >= 1 && s.currentRow <= kRows && s.currentColumn >= 1 && s.currentColumn <= kColumns;
}

// ---- the entry fields --------------------------------------------------------------

void CGwlvlView::OnClickedAutoCalc() {
  autoFlag_ = IsButtonChecked(*this, kAutoCalc);
  enable(kGround, autoFlag_ == 1);
  setText(kLevelLabel, autoFlag_ == 1 ? kLevelLabelText : "");
  setText(kRuleLabel, autoFlag_ == 1 ? kRuleLabelText : "");
}

// The date takes ten characters (yyyy/mm/dd), blanks around it not
// counted: they are no part of the reading's key.
void CGwlvlView::OnKillFocusDate() {
  const std::string typed = getText(kDate);
  const std::string date = plat::cp932Prefix(KeyText(typed), kDateLength);
  if (date != typed) setTextSilently(kDate, date);
  grid_.OnKillFocusField(kDate);
}

void CGwlvlView::OnKillFocusTime() {
  // The time is a part of the reading's key: compared and stored without
  // blanks around it.
  const std::string time = KeyText(ReplaceAll(getText(kTime), ".", ":"));
  setTextSilently(kTime, time);
  groundwater::GetTimeFieldValue(time, 2, 1);
  // A time told (4010) goes into no reading.
  if (groundwater::IsBadTimeText(time, 2)) grid_.RefuseFieldText(kTime);
  grid_.OnKillFocusField(kTime);
}

void CGwlvlView::OnKillFocusWaterLevel() {
  std::string water = getText(kWater);
  if (minusFlag_ == 1) {
    water = PrefixMinusSign(water);
    setTextSilently(kWater, water);
  }
  // A water level, a riser or a ground a person changed: the level cannot
  // be worked out without the riser and the ground (the level follows them,
  // computed_). A focus pass through a shown reading says nothing.
  if (autoFlag_ == 1 && levelInputs_.Recompute(*this) == ComputedCause::PersonChanged) {
    if (!StartsLikeNumber(getText(kGround))) {
      plat::messageBox(4015, "地盤高");
      setFocus(kGround);
    } else if (!StartsLikeNumber(getText(kRiser))) {
      plat::messageBox(4015, "立上がり");
      setFocus(kRiser);
    }
  }
  if (RowIsCurrent()) grid_.UpdateSelectedFromFields();
}

void CGwlvlView::OnButtonGraphInfo() {
  GraphInfoDlgProfile profile = FrameworkGraphInfoProfile();
  profile.resourceId = programInfo().graphDialog;
  profile.caption = GraphInfoDlgProfile::CaptionOf(programInfo().id);
  profile.scratchFile = kGraphScratchFile;
  profile.titleListId = 1082;
  profile.graphNoId = 1002;
  profile.repetitionNoId = 1003;
  profile.imageFileId = 1004;
  profile.titleId = 1005;
  profile.orientationId = 1029;
  profile.tifId = 1000;
  profile.jpgId = 1001;
  profile.addId = 1064;
  profile.overwriteId = 1065;
  profile.deleteId = 1068;
  profile.summaryId = 1002;
  if (RunGraphInfoDialog(*this, graphs_, kGraphSummary, profile, GraphTitles())) m_bChanged = 1;
}

// ---- OK: the writer ------------------------------------------------------------------

bool CGwlvlView::WriteDataSheet() {
  const std::string riser = getText(kRiser), ground = getText(kGround);
  const bool ready = autoFlag_ == 1 && StartsLikeNumber(riser) && StartsLikeNumber(ground);
  DataSheetWriter writer;
  writer.AddTable(HeaderTable(), ControlValues(*this, HeaderTable()));
  // The readings by date-time (rows with an invalid date carry the 1980
  // key); equal keys keep grid order. The grid stays as it is.
  const std::vector<Reading> rows = grid_.UsedRows();
  RecordOrder order;
  order.keys = {RecordKey{1, KeyNumber::Real, [](const Reading& r) { return static_cast<double>(ReadingKey(r[0], r[1])); }}};
  order.blank = BlankRecords::Keyed;
  for (const Reading& row : OrderRecords(rows, order)) {
    writer.AddTable(MeasurementTable(), [&](int k) -> std::string {
      if (k == 2) return ReplaceAll(row[1], ".", ":");
      if (k == 4 && ready) {
        // A level that cannot be worked out never replaces the stored one.
        const std::string level = ComputeGroundwaterLevel(riser, ground, row[2]);
        return level.empty() ? row[3] : level;
      }
      return row[static_cast<size_t>(k - 1)];
    });
  }
  graphs_.AddTo(writer);
  writer.AddTemplates(TrailerTable(), TemplateNamed(TrailerTable(), "/試験情報"),
                      TrailerTable().lastIndex(), ControlValues(*this, TrailerTable()));
  return WriteSheet(writer);
}

bool CGwlvlView::SaveProgramLists() { return SaveComboLists(*this, WordLists()); }

void CGwlvlView::UpdateSettingsText() {
  minusFlag_ = IsButtonChecked(*this, kMinus);
  autoFlag_ = IsButtonChecked(*this, kAutoCalc);
  char text[32];
  std::snprintf(text, sizeof text, "%d,%d,%s", minusFlag_, autoFlag_, "");
  CurrentRun().g_strSettingsText = text;
}

}  // namespace vemtra
