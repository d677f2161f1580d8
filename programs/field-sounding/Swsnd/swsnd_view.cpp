/*
 * Runs Swsnd's form view around a grid of measurement rows. The constructor wires the grid's hooks
 * and declares L and Nsw as values computed from other cells. OnLoadDataSheet fills the grid
 * either from an instrument export file or from the data sheet, and splits the graph section into
 * its scratch file. WriteDataSheet writes the header, one measurement block per grid row with L
 * and Nsw brought into line with the depths, then the graph section and the trailer. Check boxes
 * 1026, 1034 and 1013 control the depth step, the repeated load and the Nsw calculation; their
 * states are kept in the run's settings text as three comma fields.
 */
#include "programs/field-sounding/Swsnd/swsnd_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "framework/app/program_table.h"
#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/template_places.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/graph/graph_info_dlg.h"
#include "framework/grid/computed_text.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "platform/ui/messages.h"
#include "programs/field-sounding/Swsnd/swsnd_tables.h"
#include "programs/field-sounding/shared/measurement_sheet.h"
#include "programs/field-sounding/shared/next_value.h"

namespace vemtra {

using namespace swsnd;

namespace {

// The add button passes this threshold to ExtrapolateNextValue; the default text of a grid cell
// uses the finer one below.
constexpr double kAddStepThreshold = 0.0001;
constexpr double kCellStepThreshold = 0.000001;

// The weather combo's word list, filled on load and saved by SaveProgramLists.
const ComboLists& WordLists() {
  static const ComboLists lists{0, {{kWeather, "天候"}}, {}};
  return lists;
}

// snprintf cuts the result to the 64-byte buffer.
std::string format(const char* f, double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, f, v);
  return buffer;
}

// atof gives 0 for text that does not start with a number, so an empty field reads as 0.
double number(const std::string& text) { return std::atof(text.c_str()); }

// L of a depth from the nearest smaller depth above 0 of the used rows'
// depths ("%.1f" cm); "" when the depth is not a number.
std::string PenetrationOf(const std::string& depth, const std::vector<double>& depths) {
  if (!StartsLikeNumber(depth)) return {};
  const double d = number(depth);
  // p ends as the largest used depth that is above 0 and below d, or 0 if there is none. Example:
  // with depths 1.00, 1.25 and 1.50, d = 1.50 gives p = 1.25 and "25.0", while d = 1.00 gives p =
  // 0 and "100.0".
  double p = 0;
  for (double v : depths)
    if (v < d && v > 0 && v > p) p = v;
  return FixedText((d - p) * 100, 1);
}

}  // namespace

CSwsndView::CSwsndView()
    : grid_(*this, MeasurementGrid()),
      graphs_({{kGraphScratchFile, {"グラフ DTD_version", "/試験情報", true, false}, {0, 2, ""}}}) {
  // The grid is set on the form before its hooks and computed values are attached.
  SetFormGrid(&grid_);
  grid_.hooks.validate = [this](int count, int report) { return ValidateFields(count, report); };
  // With 1034 on, rows from 2 onward default to the load of the row above. With 1026 on, rows from
  // 3 onward default to a depth extrapolated from the two rows above. Otherwise the cell is empty.
  grid_.hooks.defaultCellText = [this](int row, int column) -> std::string {
    if (column == kLoadColumn && IsCheckBoxOn(*this, kSameLoad) && row > 1) return grid_.Field(row - 1, kLoadColumn);
    if (column == kDepthColumn && IsCheckBoxOn(*this, kAutoStep) && row >= 3)
      return ExtrapolateNextValue(grid_.Field(row - 2, kDepthColumn), grid_.Field(row - 1, kDepthColumn),
                                  kCellStepThreshold);
    return {};
  };
  // L from the depths, in the entry and in every row (a depth changed
  // moves the L of the row above which it now stands too); Nsw from Na and
  // L while 1013 is on. What cannot be worked out leaves the value.
  using computed::Column;
  using computed::Field;
  // Its inputs are the row's depth and the whole depth column, so editing any depth brings L up to
  // date.
  computed_.Declare(ComputedValue::OfRecords(grid_, kPenetrationColumn, {Field(kDepthColumn), Column(kDepthColumn)},
                                             [](const ComputedRecord& r) {
                                               return PenetrationOf(r.Field(kDepthColumn), r.Numbers(kDepthColumn));
                                             })
                        .KeepsWhenEmpty());
  // Nsw takes Na and L as inputs, so it follows L when a depth changes. While gates it on 1013,
  // and ComputeNsw checks the same box again.
  computed_.Declare(ComputedValue::OfRecords(grid_, kNswColumn, {Field(kHalfTurnsColumn), Field(kPenetrationColumn)},
                                             [this](const ComputedRecord& r) {
                                               return ComputeNsw(r.Field(kHalfTurnsColumn),
                                                                 r.Field(kPenetrationColumn));
                                             })
                        .While([this] { return IsCheckBoxOn(*this, kAutoCalc) == 1; })
                        .KeepsWhenEmpty());
}

int CSwsndView::OkButtonId() const { return kOk; }
int CSwsndView::CancelButtonId() const { return kCancel; }

void CSwsndView::CreateForm() {
  createControls(FormLayout());
  // The loading-device list ends with an empty item, so the field can be cleared from the combo.
  for (const char* item : {"人力", "自動", "おもり", ""}) addString(kLoadingDevice, item);
  for (const char* item : {"人力", "自動", "ハンドル"}) addString(kRotatingDevice, item);
  for (const char* item : {"ストン", "瞬時に貫入", "やや砂音", "砂音", "砂音(ガリガリ)", "砂音なし", "砂混り", "砂利音",
                           "礫音なし", "やや礫音", "礫音あり", "礫にあたる", "石を割って貫入", "〃", "埋土", "盛土",
                           "表土", "アスファルト", "コンクリート", "粘土", "シルト", "砂", "砂礫", "ローム", "岩盤"})
    addString(kRemark, item);
  bind(kAdd, plat::Notify::Click, [this] { OnButtonAdd(); });
  bind(kAutoCalc, plat::Notify::Click, [this] { OnClickedAutoCalc(); });
  bind(kGraphButton, plat::Notify::Click, [this] { OnButtonGraphInfo(); });
}

// ---- calculations ---------------------------------------------------------------------

std::string CSwsndView::ComputeNsw(const std::string& halfTurns, const std::string& penetration) const {
  // Nsw = Na×100/L with L in cm, which gives half turns per metre. Example: Na 12 and L "25.0"
  // give 1200/25 = "48". The result is "" when 1013 is off, when either input is not a number, or
  // when L is 0.0001 or less.
  if (IsCheckBoxOn(*this, kAutoCalc) != 1) return {};
  if (!StartsLikeNumber(halfTurns) || !StartsLikeNumber(penetration)) return {};
  const double l = number(penetration);
  if (!(l > 0.0001)) return {};
  return FixedText(number(halfTurns) * 100 / l, 0);
}

// The entry check: the standard one on the depth, and the notice on a load
// of 1.001 or less on every check, whatever its outcome.
int CSwsndView::ValidateFields(int count, int report) {
  // Staged fields 1 to kColumns are the entry values. When all are empty, message 903 shows only
  // if report > 0, and 0 is returned without the standard check.
  const auto& staged = grid_.state().staged;
  bool any = false;
  for (int f = 1; f <= kColumns; ++f) any = any || !staged[f].empty();
  if (!any) {
    if (report > 0) plat::messageBox(903);
    return 0;
  }
  const int valid = grid_.StandardValidateFields(count, report);
  // The notice comes even when the standard check fails. An empty load reads as 0, so it raises
  // the notice too.
  if (number(staged[kLoadColumn]) <= 1.001) plat::messageBox(4010);
  return valid;
}

// ---- handlers --------------------------------------------------------------------------

void CSwsndView::OnClickedAutoCalc() {
  const bool on = IsCheckBoxOn(*this, kAutoCalc) == 1;
  // With 1013 on, Nsw is worked out, so its entry is disabled and the label says so.
  enable(kNsw, !on);
  setText(kAutoCalcLabel, on ? "Nsw 自動計算" : "");
}

void CSwsndView::OnButtonAdd() {
  grid_.state().editing = 0;
  int added = 0;
  // added stays 0 unless AddRecord reports 1; the new row is then the current row. With added at
  // 0, neither the depth proposal nor the load copy applies.
  if (grid_.AddRecord(1) == 1) {
    added = grid_.state().currentRow;
    grid_.ClearFields();
  }
  const bool step = IsCheckBoxOn(*this, kAutoStep) == 1, sameLoad = IsCheckBoxOn(*this, kSameLoad) == 1;
  if (added >= 2 && step) {
    // Proposes the next depth from the depths of the last two rows, and only when the
    // extrapolation gives text.
    const std::string next = ExtrapolateNextValue(grid_.Field(added - 1, kDepthColumn), grid_.Field(added, kDepthColumn),
                                                  kAddStepThreshold);
    if (!next.empty()) ProposeText(*this, kDepth, next);
  }
  if (added >= 1 && sameLoad) setText(kLoad, grid_.Field(added, kLoadColumn));
  int focus = kDepth;
  // Focus normally goes to the depth. When a depth was proposed it moves on to the load, or to Na
  // when the load was copied too.
  if (added >= 2 && step) focus = sameLoad ? kHalfTurns : kLoad;
  grid_.ClearCurrentRow();
  setFocus(focus);
}

void CSwsndView::OnButtonGraphInfo() {
  // Starts from the framework's graph-info profile and sets this program's dialog and control ids.
  // m_bChanged is set only when RunGraphInfoDialog returns true.
  GraphInfoDlgProfile profile = FrameworkGraphInfoProfile();
  profile.resourceId = programInfo().graphDialog;
  profile.caption = std::string(programInfo().id) + " > グラフ";
  profile.scratchFile = kGraphScratchFile;
  profile.titleListId = 1082;
  profile.graphNoId = 1007;
  profile.repetitionNoId = 1005;
  profile.titleId = 1010;
  profile.orientationId = 1003;
  profile.imageFileId = 1006;
  profile.addId = 1024;
  profile.overwriteId = 1045;
  profile.deleteId = 1025;
  profile.tifId = 1000;
  profile.jpgId = 1001;
  profile.summaryId = 1007;
  if (RunGraphInfoDialog(*this, graphs_[0], kGraphSummary, profile, GraphTitles())) m_bChanged = 1;
}

// ---- start-up ---------------------------------------------------------------------------

void CSwsndView::OnSettingsLoaded() {
  // Fields 1 to 3 of the settings text go to 1026, 1034 and 1013, the order UpdateSettingsText
  // writes them in. A missing field reads as 0 through atoi.
  const int boxes[] = {kAutoStep, kSameLoad, kAutoCalc};
  for (int i = 0; i < 3; ++i) {
    std::string field;
    GetCommaField(field, CurrentRun().g_strSettingsText, i + 1);
    SetButtonCheck(*this, std::atoi(field.c_str()), boxes[i]);
  }
}

void CSwsndView::BuildTemplateMaps() { SheetTable().BuildIndexMap(); }

bool CSwsndView::ImportExportFile(const std::vector<std::string>& lines, GridRecords& records) {
  const auto file = ReadExportLines(lines, ExportFileFormat());
  // False means the lines are not an export file, so the caller can read them as a sheet instead.
  if (!file) return false;
  const ExportTables& t = file->tables;
  setText(kLoadingDevice, t.Z(16));
  setText(kRotatingDevice, t.Z(17));
  setText(kWeather, t.Z(18));
  // Rows are read until the first one whose load or depth is not a number; later rows are not
  // looked at.
  for (int r = 1; r <= kRows; ++r) {
    if (!StartsLikeNumber(t.A(r, kLoadColumn)) || !StartsLikeNumber(t.A(r, kDepthColumn))) break;
    std::vector<std::string> row(kColumns + 1);
    for (int k = 1; k <= kColumns; ++k) row[k] = t.A(r, k);
    // Example: a load of "0.75" kN becomes "750", and a penetration of "0.25" m becomes "25.0" cm.
    row[kLoadColumn] = format("%g", number(row[kLoadColumn]) * 1000);               // kN into N
    row[kPenetrationColumn] = FixedText(number(row[kPenetrationColumn]) * 100, 1);  // m into cm
    records.push_back(row);
  }
  ReportDroppedExportRows(t.droppedARows(), ExportFileFormat().aRows, 'A');
  return true;
}

void CSwsndView::ReadSheet(const std::vector<std::string>& lines, GridRecords& records) {
  DataSheetTemplateTable& table = SheetTable();
  const sounding::MeasurementBlock measurement(table);
  std::vector<std::string> row(kColumns + 1);
  // Writes only fields outside the measurement block (columnOf 0) to their controls. Both the
  // header state and the trailer state use it.
  auto headerSink = [this, &table, &measurement](int k, const std::string& v, bool) {
    if (measurement.columnOf(k) == 0) setText(table.controlOfField(k), v);
  };
  ElementNameReader reader;
  const int header = reader.AddState(table, headerSink);
  const int block = reader.AddState(table, [&row, &measurement](int k, const std::string& v, bool) {
    if (const int c = measurement.columnOf(k); c > 0) row[c] = v;
  });
  const int trailer = reader.AddState(table, headerSink);
  reader.AddSectionLine("試験情報", header);
  // Each "測定" line clears the row before the block's fields fill it.
  reader.AddLineAction("測定", [&row] { row.assign(kColumns + 1, std::string()); });
  reader.AddSectionLine("測定", block);
  // A block whose closing line is missing is kept all the same.
  int dropped = 0;
  reader.AddBlock("測定", "/測定", [&] {
    // A block whose depth is not a number is dropped; one that holds a
    // value is told.
    if (StartsLikeNumber(row[kDepthColumn]))
      records.push_back(row);
    else if (std::any_of(row.begin(), row.end(), [](const std::string& v) { return !v.empty(); }))
      ++dropped;
    // The row is cleared and the reader goes back to the block state, so the next "測定" starts from
    // empty values until "/試験情報" switches to the trailer.
    row.assign(kColumns + 1, std::string());
    reader.SetState(block);
  });
  reader.AddSectionLine("/試験情報", trailer);
  // The graph section goes to its scratch file (reported; held for OK when
  // not written).
  graphs_.BeginSplit();
  for (const std::string& line : lines)
    if (!graphs_.FeedLine(line)) reader.FeedLine(line);
  reader.EndOfSheet();
  graphs_.EndSplit();
  setText(kGraphSummary, graphs_.Summary(0));
  // Dropped blocks are reported with the grid's key label, "貫入深さ".
  if (dropped > 0) ReportRecordsWithoutNumberKey(dropped, grid_.profile().keyLabel);
}

void CSwsndView::OnLoadDataSheet() {
  graphs_.BeginSplit();
  // ReadMeasurementRows chooses between the export reader and the sheet reader.
  grid_.StartUp(sounding::ReadMeasurementRows(
      [this](const std::vector<std::string>& lines, GridRecords& records) { return ImportExportFile(lines, records); },
      [this](const std::vector<std::string>& lines, GridRecords& records) { ReadSheet(lines, records); }));
  // Brings the Nsw entry and its label into line with 1013 as loaded from the settings.
  OnClickedAutoCalc();
  resetContent(kWeather);
  FillComboLists(*this, WordLists());
}

// ---- OK -------------------------------------------------------------------------------------

bool CSwsndView::WriteDataSheet() {
  const DataSheetTemplateTable& table = SheetTable();
  DataSheetWriter writer;
  const FieldValues controls = ControlValues(*this, table);
  const bool autoCalc = IsCheckBoxOn(*this, kAutoCalc) == 1;
  // previous starts at 0, so the first row's L is its full depth.
  double previous = 0;
  sounding::AddMeasurementBlocks(writer, table, controls, grid_, kDepthColumn, [&](std::vector<std::string>& v) {
    const double depth = number(v[kDepthColumn]);
    // d is the depth step in metres. L = d×100 cm replaces the stored L only when they differ by
    // more than 0.00001. Nsw = Na/d, the same as Na×100/L. Example: depth 0.75 after 0.50 gives d
    // = 0.25 and L "25.0", and Na 12 gives Nsw "48". When Na is not a number, Nsw is cleared; when
    // d is 0.0001 or less, Nsw is left as it was.
    const double d = depth - previous;
    previous = depth;
    const double l = d * 100;
    if (std::fabs(l - number(v[kPenetrationColumn])) > 0.00001) v[kPenetrationColumn] = FixedText(l, 1);
    if (autoCalc) {
      if (!StartsLikeNumber(v[kHalfTurnsColumn])) {
        v[kNswColumn].clear();
      } else if (d > 0.0001) {
        const double nsw = number(v[kHalfTurnsColumn]) / d;
        if (std::fabs(nsw - number(v[kNswColumn])) > 0.00001) v[kNswColumn] = FixedText(nsw, 0);
      }
    }
  });
  // The graph section goes between the last measurement block and the trailer, which runs from
  // "</試験情報>" to the table's last template.
  graphs_.AddTo(writer, 0);
  writer.AddTemplates(table, TemplateIndex(table, CloseTag("試験情報")), table.lastIndex(), controls);
  return WriteSheet(writer);
}

bool CSwsndView::SaveProgramLists() { return SaveComboLists(*this, WordLists()); }

void CSwsndView::UpdateSettingsText() {
  // Writes the three box states in the order OnSettingsLoaded reads them: 1026, 1034, 1013.
  char text[32];
  std::snprintf(text, sizeof text, "%d,%d,%d", IsCheckBoxOn(*this, kAutoStep), IsCheckBoxOn(*this, kSameLoad),
                IsCheckBoxOn(*this, kAutoCalc));
  CurrentRun().g_strSettingsText = text;
}

}  // namespace vemtra
