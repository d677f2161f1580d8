#include "programs/field-groundwater/shared/monitoring_view.h"

#include <algorithm>
#include <cstdlib>

#include "framework/app/framework_strings.h"
#include "framework/app/program_registry.h"
#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/template_places.h"
#include "framework/datasheet/xml_text.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/folders/folders.h"
#include "framework/graph/graph_info_dlg.h"
#include "framework/readings/record_order.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "framework/times/calendar.h"
#include "framework/times/number_text.h"
#include "framework/view/blocks_beyond_table.h"
#include "framework/view/list_fill.h"
#include "platform/files/file_io.h"
#include "platform/ui/messages.h"
#include "programs/field-groundwater/shared/date_time_readers.h"
#include "programs/field-groundwater/shared/record_sheet_reader.h"

namespace vemtra::groundwater {

namespace {

constexpr int kSummaryValues = 5;  // the graph summary: the first five values of the section
constexpr double kDepthKeyMax = 9999.99;

}  // namespace

DataSheetTemplateTable MonitoringTrailer(const std::string& testTitle) {
  return DataSheetTemplateTable({
      Close("測定結果"),
      Literal("<グラフ DTD_version=\"04\">"),
      Close("グラフ"),
      Close("試験情報"),
      Field("コメント", kMonitoringComment),
      Close(testTitle + "データシート情報"),
  });
}

GridProfile MonitoringGridProfile(int rows, std::vector<GridColumnDef> columns) {
  GridProfile p;
  p.shape = GridShape::RowRecords;
  p.records = rows;
  p.fields = static_cast<int>(columns.size());
  p.columns = std::move(columns);
  const int date = p.column(1).controlId;
  // The entries go into the row shown; a date that differs asks first.
  p.keyKind = KeyKind::None;
  p.keyField = 1;
  p.keyLabel = kMonitoringKeyLabel;
  p.duplicateKeyNotice = 4018;
  p.overwriteCurrentRecord = true;
  p.overwriteNoSelection = 4009;
  p.overwriteKeyQuestion = 4004;
  p.overwriteKeyAsText = true;
  p.addButton = 1064;
  p.overwriteButton = 1065;
  p.deleteButton = 1068;
  p.movePrevButton = 1104;
  p.moveNextButton = 1105;
  p.firstField = date;
  p.addToggleField = date;
  p.keepExtraRecords = true;
  p.copyOnlyGivenColumn = true;  // an in-place commit shows its one column
  return p;
}

int CheckMeasurementEntry(const std::vector<std::string>& staged, int count, int report) {
  bool any = false;
  for (int k = 1; k <= count && k < static_cast<int>(staged.size()); ++k)
    if (!staged[k].empty()) any = true;
  const std::string date = staged.size() > 1 ? staged[1] : std::string();
  if (!any || !StartsLikeNumber(date)) {
    if (report >= 1) plat::messageBox(903);
    return 0;
  }
  if (GetDatePartValue(date, 1) <= 0 && report >= 1) plat::messageBox(4010, kMonitoringKeyLabel);
  return 1;
}

long long MonitoringDateKey(const std::string& date) {
  CivilDateTime t;
  if (IsValidDateText(date)) {
    t.year = GetDatePartValue(date, 1);
    t.month = GetDatePartValue(date, 2);
    t.day = GetDatePartValue(date, 3);
  } else {
    t.year = 1980;
  }
  return CivilToSeconds(t);
}

double MonitoringDepthKey(const std::string& depth) {
  if (!StartsLikeNumber(depth)) return 0.0;
  const double value = std::atof(depth.c_str());
  return value < kDepthKeyMax ? value : kDepthKeyMax;  // NaN too
}

const plat::StringTable& MonitoringStrings() {
  static const plat::StringTable strings = MergeStrings({&FrameworkStrings(), &ListGridStrings()}, {
      {4004, "[ %1 ] データを変更して上書きします。\nよいですか？"},
      {4009, "データを上書きする位置を指定して下さい"},
      {4010, "入力データが不適当です\n( %1 )"},
      {4018, "同じ %1 データがあります"},
  });
  return strings;
}

plat::Layout MonitoringFormLayout(const MonitoringFormSpec& spec) {
  RecordFormSpec form;
  form.width = spec.width;
  form.headerRows = spec.headerRows;
  form.recordCaption = "測定";
  form.grid = spec.grid;
  // The entry fields are captioned as their columns, the date's as
  // "測定年月日".
  for (const auto& c : spec.grid->columns) form.entryLabels.push_back(c.header);
  form.entryLabels.front() = "測定年月日";
  form.graphCaption = "グラフ";
  form.listRows = 10;
  form.addText = "追 加";
  form.overwriteText = "上書き";
  form.deleteText = "行削除";
  form.graphButton = kMonitoringGraphButton;
  form.graphSummary = kMonitoringGraphSummary;
  form.comment = kMonitoringComment;
  form.ok = kMonitoringOk;
  form.cancel = kMonitoringCancel;
  plat::Layout out = RecordFormLayout(form);
  // The sort check box on the line of OK and Cancel.
  int y = 0;
  for (const plat::ControlSpec& c : out)
    if (c.id == kMonitoringOk) y = c.y;
  const int boxWidth = spec.sortLabel.empty() ? 200 : 70;
  out.push_back({plat::ControlKind::CheckBox, kMonitoringSortByDate, spec.sortText, 8, y + 2, boxWidth, 20});
  if (!spec.sortLabel.empty())
    out.push_back({plat::ControlKind::Static, -1, spec.sortLabel, 8 + boxWidth + 2, y + 5, 130, 17});
  if (spec.dateHintUnder > 0) {
    // The hint goes into the group's empty static in the row under the field.
    int x = 0, fieldY = 0;
    for (const plat::ControlSpec& c : out)
      if (c.id == spec.dateHintUnder) x = c.x, fieldY = c.y;
    for (plat::ControlSpec& c : out)
      if (c.kind == plat::ControlKind::Static && c.id == -1 && c.x == x && c.y > fieldY && c.y <= fieldY + 30)
        c.text = "yyyy-mm-dd";
  }
  return out;
}

// ---- the view ------------------------------------------------------------------------

CMonitoringView::CMonitoringView(const MonitoringSpec& spec)
    : spec_(spec), grid_(*this, *spec.grid), graphs_(kMonitoringScratchFile) {
  SetFormGrid(&grid_);
  grid_.hooks.validate = [this](int count, int report) {
    return CheckMeasurementEntry(grid_.state().staged, count, report);
  };
  grid_.hooks.updateSelectedFromFields = [this] { UpdateRowOfSameDate(); };
}

void CMonitoringView::CreateForm() {
  plat::Layout form = spec_.form();
  // The grid takes the rows the window has room for.
  layout_parts::GrowListToHeight(form, spec_.grid->listId, layout_parts::FormClientHeight(rect.height()),
                                 spec_.grid->records);
  createControls(form);
  for (const auto& [id, items] : spec_.comboItems)
    for (const std::string& item : items) addString(id, item);
  bind(kMonitoringGraphButton, plat::Notify::Click, [this] { OnButtonGraphInfo(); });
}

void CMonitoringView::OnSettingsLoaded() {
  std::string field;
  GetCommaField(field, CurrentRun().g_strSettingsText, 1);
  SetButtonCheck(*this, TextToInt(field), kMonitoringSortByDate);
}

void CMonitoringView::BuildTemplateMaps() {
  spec_.header->BuildIndexMap();
  spec_.row->BuildIndexMap();
  spec_.trailer->BuildIndexMap();
}

// States: "試験情報" the header, "測定" a reading ("/測定" puts it into the
// next row and ignores what follows until the next section; with depth
// blocks each "/測定値" does so and the row keeps the reading's date for
// the next depth block), "/測定結果" the trailer, the graph element's line the graph section (copied line by
// line into the scratch file), "/試験情報" the comment, whose lines are
// joined.
void CMonitoringView::OnLoadDataSheet() {
  graphs_.Clear();
  const int columns = spec_.grid->fields;
  const bool depths = !spec_.depthBlock.empty();
  GridRecords records;
  std::string date;  // with depth blocks: the reading's, for each of its rows
  ElementNameReader reader;
  const int header = reader.AddState(*spec_.header, ControlSink(*this, *spec_.header));
  const std::string rowEnd = "/" + (depths ? spec_.depthBlock : std::string("測定"));
  RecordBlock block = GridRecordBlock(TemplateNamed(*spec_.row, rowEnd), depths ? 2 : 1, columns,
                                      [&records, &date, depths](std::vector<std::string>& record) {
                                        if (depths) record[1] = date;
                                        records.push_back(std::move(record));
                                      });
  block.restartPosition = spec_.row->lastIndex();
  const int row = reader.AddRecordBlockState(*spec_.row, [&date, depths](int field, const std::string& value, bool) {
    if (depths && field == 1) date = value;
  }, block);
  const int trailer = reader.AddState(*spec_.trailer, ControlSink(*this, *spec_.trailer), true);
  reader.AddSectionLine("試験情報", header, 0);
  reader.AddSectionLine("測定", row, 0);
  if (depths) {
    reader.AddSectionLine("/測定", row, spec_.row->lastIndex());
    reader.AddSectionLine(spec_.depthBlock, row, 0);
    // A reading without its own date does not take the one before. A depth
    // block whose closing line is missing is kept, with its reading's date.
    reader.AddLineAction("測定", [&reader, &date, row] {
      reader.EndStagedRecord(row);
      date.clear();
    });
  }
  reader.AddSectionLine("/測定結果", trailer, TemplateNamed(*spec_.trailer, "/測定結果"));
  reader.AddSectionLine("/試験情報", trailer, TemplateNamed(*spec_.trailer, "/試験情報"));

  std::string summary;
  int summaryValues = 0;
  GraphPassage graph;
  reader.AddLineCapture(GraphSectionCapture({"/試験情報", "試験情報", "測定", "/測定結果"}, true, graph,
                                            [&summary, &summaryValues](const std::string& line) {
                                              const std::string value = LineValue(line);
                                              if (!value.empty() && summaryValues < kSummaryValues) {
                                                summary += value + ",";
                                                ++summaryValues;
                                              }
                                            }));
  reader.AddLineAction("/試験情報", [&] { setText(kMonitoringGraphSummary, summary); });
  reader.ReadFile(CurrentRun().g_strDataSheetPath);
  if (graph.seen) graphs_.StoreText(graph.text);
  // Every reading of the sheet, then empty rows up to the grid's rows.
  grid_.StartUp(records);
  TellBlocksBeyondTables({spec_.header, spec_.row, spec_.trailer});
  for (int combo : spec_.soilCombos) FillSoilNameCombo(*this, CurrentRun().g_strSoilMasterPath, combo);
  for (const HistoryCombo& h : spec_.histories) LoadComboHistory(*this, CurrentRun().g_strWorkFolder + h.fileName, h.comboId);
}

// The live update of the row shown: it takes the entries only while its date
// cell is empty, does not start like a number, or holds the entered date
// text. A changed date goes in only by "上書き", which asks first.
void CMonitoringView::UpdateRowOfSameDate() {
  const GridState& s = grid_.state();
  const int row = s.currentRow;
  if (row < 1 || row > spec_.grid->records) return;
  grid_.GetFieldTexts();
  const std::string cell = grid_.Field(row, 1);
  if (!cell.empty() && StartsLikeNumber(cell) && cell != grid_.state().staged[1] && !grid_.TypedRecordIsEntry(row))
    return;
  grid_.StandardUpdateSelectedFromFields();
}

void CMonitoringView::OnButtonGraphInfo() {
  GraphInfoDlgProfile profile = FrameworkGraphInfoProfile();
  profile.resourceId = programInfo().graphDialog;
  profile.caption = GraphInfoDlgProfile::CaptionOf(programInfo().id);
  profile.scratchFile = kMonitoringScratchFile;
  profile.titleListId = 1082;
  profile.graphNoId = 1002;
  profile.summaryId = 1002;  // the graph-number field carries the summary back
  profile.repetitionNoId = 1003;
  profile.titleId = 1006;
  profile.orientationId = 1041;
  profile.imageFileId = 1005;
  profile.tifId = 1061;
  profile.jpgId = 1062;
  profile.addId = 1064;
  profile.overwriteId = 1065;
  profile.deleteId = 1068;
  if (RunGraphInfoDialog(*this, graphs_, kMonitoringGraphSummary, profile, *spec_.graphTitles)) m_bChanged = 1;
}

// ---- OK: the writer ------------------------------------------------------------------

bool CMonitoringView::WriteDataSheet() {
  DataSheetWriter writer;
  writer.AddTable(*spec_.header, ControlValues(*this, *spec_.header));
  // Rows 1 to n; with the sort box ticked by date, then by depth where the
  // program has one (equal keys in grid order). The grid stays as it is.
  std::vector<Reading> rows = grid_.UsedRows();
  if (IsCheckBoxOn(*this, kMonitoringSortByDate) == 1) {
    RecordOrder order;
    order.blank = BlankRecords::Keyed;
    order.keys = {RecordKey{1, KeyNumber::Real, [](const Reading& r) {
                              return static_cast<double>(MonitoringDateKey(r.empty() ? std::string() : r[0]));
                            }}};
    if (const size_t depth = static_cast<size_t>(spec_.depthColumn); depth >= 1)
      order.keys.push_back(RecordKey{static_cast<int>(depth), KeyNumber::Real, [depth](const Reading& r) {
                                       return MonitoringDepthKey(depth <= r.size() ? r[depth - 1] : std::string());
                                     }});
    rows = OrderRecords(rows, order);
  }
  for (const Reading& row : rows) {
    writer.AddTable(*spec_.row, [&row](int k) -> std::string {
      return k >= 1 && k <= static_cast<int>(row.size()) ? row[static_cast<size_t>(k - 1)] : std::string();
    });
  }
  // The trailer up to "</測定結果>", the graph entries in place of the graph
  // section's lines, then from "</試験情報>" on.
  const FieldValues values = ControlValues(*this, *spec_.trailer);
  writer.AddTemplates(*spec_.trailer, 0, TemplateNamed(*spec_.trailer, "/測定結果"), values);
  graphs_.AddTo(writer);
  writer.AddTemplates(*spec_.trailer, TemplateNamed(*spec_.trailer, "/試験情報"), spec_.trailer->lastIndex(), values);
  return WriteSheet(writer);
}

// The combo histories after the sheet, each in its turn.
bool CMonitoringView::SaveProgramLists() {
  ComboLists lists;
  lists.histories = spec_.histories;
  return SaveComboLists(*this, lists);
}

EmbankmentHeaderGroups EmbankmentHeader(const DataSheetTemplateTable& header) {
  auto f = [&header](int id, plat::ControlKind kind = plat::ControlKind::Edit) { return TableField(header, id, kind); };
  using plat::ControlKind;
  // (Labels as wide as the longest caption, eight characters: the
  // combos of the piles' kinds (仕様) are as wide as their items.)
  return {
      {"", 100, 160, {f(1077, ControlKind::Combo), f(1041, ControlKind::Combo), f(1005)}},
      {"", 100, 160, {f(1006), f(1042, ControlKind::Combo), f(1022, ControlKind::Combo)}},
      {"", 100, 160, {f(1004), f(1023, ControlKind::Combo), f(1024, ControlKind::Combo)}},
      {"試験方法スケッチ", 100, 160, {f(1009), f(1010), f(1011)}},
  };
}

}  // namespace vemtra::groundwater
