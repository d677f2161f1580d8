#pragma once
// CMonitoringView: the form of the monitoring programs (settlement plates,
// cross-arm gauges, extensometers, borehole strain gauges). The installation's
// header fields, one grid row per reading date entered through the fields
// above the grid, the graph list with its summary, the comment and the check
// box that puts the readings out in date order. Each program is its tables,
// its form and its constants (MonitoringSpec).
#include <string>
#include <utility>
#include <vector>

#include "framework/datasheet/scratch_section.h"
#include "framework/datasheet/template_table.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/graph/graph_section.h"
#include "framework/grid/list_grid.h"
#include "framework/view/data_sheet_view.h"
#include "platform/ui/resource.h"
#include "programs/field-groundwater/shared/record_form_layout.h"

namespace vemtra::groundwater {

// Control ids shared by every monitoring form.
constexpr int kMonitoringOk = 1061;
constexpr int kMonitoringCancel = 1062;
constexpr int kMonitoringGraphButton = 1063;
constexpr int kMonitoringGraphSummary = 1039;
constexpr int kMonitoringComment = 1040;
constexpr int kMonitoringSortByDate = 1079;
inline constexpr const char* kMonitoringKeyLabel = "測定日(年月日)";
inline constexpr const char* kMonitoringScratchFile = "\\B0000.tmp";

struct MonitoringSpec {
  // The header from "<試験情報>" to the start date, one reading block from
  // "<測定>" to "</測定>" (field k = grid column k), and the trailer:
  // "</測定結果>", the graph section's first and last lines, "</試験情報>",
  // the comment and the root close.
  DataSheetTemplateTable* header = nullptr;
  DataSheetTemplateTable* row = nullptr;
  DataSheetTemplateTable* trailer = nullptr;
  const GridProfile* grid = nullptr;
  const GraphTitleTable* graphTitles = nullptr;
  // Sketch fields and the names a new sheet shows there.
  std::vector<NewSheetText> defaultSketches;
  std::vector<int> soilCombos;  // filled from the soil-name list
  // The items the other combos of the form offer.
  std::vector<std::pair<int, std::vector<std::string>>> comboItems;
  // Combos filled from their history file at start-up and written back in
  // this order on OK, after the sheet (one shared file: the last one
  // written decides its content).
  std::vector<HistoryCombo> histories;
  // Borehole strain gauges: a reading block holds depth blocks (this
  // element, "測定値"), each one grid row that keeps the reading's date; the
  // row table then runs from "<測定>" through both closing tags. Empty: one
  // row per reading.
  std::string depthBlock;
  // The column whose depth orders the readings of one date in a sorted save
  // (0: equal dates keep grid order).
  int depthColumn = 0;
  plat::Layout (*form)() = nullptr;
};

// The trailer every monitoring program writes (the root close from the
// test's title).
DataSheetTemplateTable MonitoringTrailer(const std::string& testTitle);

// The reading grid of a monitoring program: rows, columns (column 1 the
// reading date), its add, overwrite and date rules.
GridProfile MonitoringGridProfile(int rows, std::vector<GridColumnDef> columns);

// The reading's entry check: 903 (with report 1) and refused when nothing is
// entered or the date does not start like a number; 4010 with the date label
// when its year is not valid, and accepted all the same.
int CheckMeasurementEntry(const std::vector<std::string>& staged, int count, int report);

// The sort key of a reading date: seconds of its midnight, a date that is
// not valid as 1 January 1980; a day past its month's end carries into the
// next month.
long long MonitoringDateKey(const std::string& date);

// The depth that orders the readings of one date: the text as a decimal
// number, 0 when it is empty or does not start like a number, at most
// 9999.99.
double MonitoringDepthKey(const std::string& depth);

// The messages of the monitoring programs.
const plat::StringTable& MonitoringStrings();

// The form: header field groups, the reading grid with its entry row and
// buttons, the graph button and summary, comment, OK, Cancel and the sort
// check box.
struct MonitoringFormSpec {
  int width = 900;
  std::vector<std::vector<FieldGroup>> headerRows;
  const GridProfile* grid = nullptr;
  // The sort box's text and the label after it.
  std::string sortText = "保存時 測定日順にソート";
  std::string sortLabel;
  // The header field under which the placeholder static of its group
  // shows the hint "yyyy-mm-dd" (0: none).
  int dateHintUnder = 0;
};
plat::Layout MonitoringFormLayout(const MonitoringFormSpec& spec);

// The header groups of the embankment monitoring forms, captioned from
// their header table: the measured soil, the plate and the pile in one row,
// then the sketches, before the group of the measuring point.
struct EmbankmentHeaderGroups {
  FieldGroup ground, plate, pile, sketch;
};
EmbankmentHeaderGroups EmbankmentHeader(const DataSheetTemplateTable& header);

class CMonitoringView : public CDataSheetView {
public:
  explicit CMonitoringView(const MonitoringSpec& spec);

  void CreateForm() override;
  CListGrid& grid() { return grid_; }
  void OnButtonGraphInfo();

protected:
  std::vector<NewSheetText> NewSheetTexts() const override { return spec_.defaultSketches; }
  int OkButtonId() const override { return kMonitoringOk; }
  int CancelButtonId() const override { return kMonitoringCancel; }
  void OnSettingsLoaded() override;
  void BuildTemplateMaps() override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;
  bool SaveProgramLists() override;

private:
  void UpdateRowOfSameDate();

  const MonitoringSpec& spec_;
  CListGrid grid_;
  ScratchSection graphs_;
};

}  // namespace vemtra::groundwater
