/*
 * CConeView is a grid-based data-sheet view whose fields, captions, machine list, graph titles and
 * Qrd behaviour all come from a ConeProgram. The constructor derives the grid profile and the
 * header, measurement and trailer tables from that description. It also installs the grid's
 * default depth hook and the Qrd = K × D computation. OnLoadDataSheet reads the header into
 * controls, each "<測定>" block into one grid record, the graph entry into graph_ and the comment
 * into its edit. WriteDataSheet writes the header, then one measurement record per used row in
 * ascending depth, then the trailer. The settings text carries the 自動増分 and 自動計算 check states.
 */
#include "programs/field-sounding/shared/cone_view.h"

#include <cstdio>
#include <cstdlib>

#include "framework/app/program_table.h"
#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_layout.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/template_places.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/graph/graph_one_dlg.h"
#include "framework/grid/computed_text.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "framework/view/form_builder.h"
#include "platform/text/cp932.h"
#include "programs/field-sounding/shared/next_value.h"
#include "programs/field-sounding/shared/sounding_form.h"

namespace vemtra {

using namespace cone;

namespace {

constexpr double kNextDepthThreshold = 0.0001;
// The summary is checked before each append, so it may end up one value past 128 bytes.
constexpr size_t kGraphSummaryBytes = 128;

GridProfile coneGrid(const ConeProgram& program) {
  GridProfile p;
  p.shape = GridShape::RowRecords;
  p.records = kRows;
  p.fields = kColumns;
  // The reader adds a row per measurement block, however many there are.
  p.keepExtraRecords = true;
  for (int k = 0; k < kColumns; ++k) {
    // program.measurement needs at least kColumns lines, or at() throws std::out_of_range.
    const SheetLine& field = program.measurement.at(k);
    const bool last = k + 1 == kColumns;
    // The last field, the remark column, gets a 200-pixel column; the others get 60.
    p.columns.push_back({last ? 2 : 1, field.control, last ? 200 : 60, field.caption});
  }
  p.keyKind = KeyKind::Real;
  p.keyField = 1;
  p.keyTolerance = 0.000001;
  p.fieldSyncTolerance = 0.0001;
  p.keyRules = {{1, true, true, 0, 10000}};
  p.keyRangeMessage = 4012;
  p.keyLabel = program.keyLabel;
  p.addButton = kAdd;
  p.overwriteButton = kOverwrite;
  p.deleteButton = kDelete;
  p.firstField = kDepth;
  p.defaultTextFields = {1};
  p.syncFields = {kDepth, kRods, kReading, kQrd, kQc, kRemark};
  p.addToggleField = kDepth;
  return p;
}

// Leaves "試験情報" open; makeTrailerTable closes it after the measurement records.
DataSheetTemplateTable makeHeaderTable(const ConeProgram& program) {
  std::vector<SheetLine> lines = {Open("試験情報")};
  lines.insert(lines.end(), program.header.begin(), program.header.end());
  return DataSheetTemplateTable(lines);
}

DataSheetTemplateTable makeMeasurementTable(const ConeProgram& program) {
  std::vector<SheetLine> lines = {Open("測定")};
  lines.insert(lines.end(), program.measurement.begin(), program.measurement.end());
  lines.push_back(Close("測定"));
  return DataSheetTemplateTable(lines);
}

// The graph entry has no controls.
DataSheetTemplateTable makeTrailerTable(const ConeProgram& program) {
  // Trailer fields are numbered graph fields first, then the comment. The reader and writer below
  // rely on this by treating k ≤ GraphEntry::kFieldCount as graph and anything higher as the
  // comment.
  return DataSheetTemplateTable(
      SheetLines({GraphEntryLines(), {Close("試験情報"), Field("コメント", kComment), Close(program.rootElement)}}));
}

const ComboLists& WordLists() {
  static const ComboLists lists{0, {{kRemark, "貫入試験記事"}, {kWeather, "天候"}}, {}};
  return lists;
}

}  // namespace

std::vector<std::string> cone::SheetLayoutLines(const ConeProgram& program) {
  const DataSheetTemplateTable header = makeHeaderTable(program), measurement = makeMeasurementTable(program),
                               trailer = makeTrailerTable(program);
  return LayoutLines({&header, &measurement, &trailer});
}

// Example: K "1.5" and D "20" give "30". %g keeps six significant digits, so 1234567 becomes
// "1.23457e+06". Either value not starting like a number gives "".
std::string cone::ComputeQrd(const std::string& k, const std::string& d) {
  if (!StartsLikeNumber(k) || !StartsLikeNumber(d)) return {};
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%g", std::atof(k.c_str()) * std::atof(d.c_str()));
  return buffer;
}

CConeView::CConeView(const ConeProgram& program)
    : program_(program),
      profile_(coneGrid(program)),
      header_(makeHeaderTable(program)),
      measurement_(makeMeasurementTable(program)),
      trailer_(makeTrailerTable(program)),
      grid_(*this, profile_) {
  SetFormGrid(&grid_);
  grid_.hooks.defaultCellText = [this](int row, int column) -> std::string {
    // Only the depth column gets a default, only with 自動増分 on, and only from row 3, using the
    // depths of the two rows above.
    if (column != 1 || !IsCheckBoxOn(*this, kAutoStep) || row < 3) return {};
    return ExtrapolateNextValue(grid_.Field(row - 2, 1), grid_.Field(row - 1, 1), kNextDepthThreshold);
  };
  // Qrd = K x D while 自動計算 is on, in the entry and in every row: after
  // a change of K, of a row's D, or of a Qrd typed over it.
  computed_.Declare(
      ComputedValue::OfRecords(grid_, 4, {computed::Field(3), computed::Field(4), computed::Control(kFactorK)},
                               [](const ComputedRecord& r) { return ComputeQrd(r.Text(kFactorK), r.Field(3)); })
          .While([this] { return autoCalc(); }));
}

// Compares with 1, since IsCheckBoxOn yields an int state.
bool CConeView::autoCalc() const { return IsCheckBoxOn(*this, kAutoCalc) == 1; }

void CConeView::CreateForm() {
  createControls(FormLayout());
  for (const std::string& item : program_.machineItems) addString(kMachine, item);
  BindCodeNumberCombo(*this, kMachine);
  bind(kAdd, plat::Notify::Click, [this] { OnButtonAdd(); });
  bind(kGraphButton, plat::Notify::Click, [this] { OnButtonGraphOne(); });
  // Qrd's edit is tied to 自動計算 only for programs that set autoCalcDisablesQrd.
  if (program_.autoCalcDisablesQrd) bind(kAutoCalc, plat::Notify::Click, [this] { OnClickedAutoCalc(); });
}

plat::Layout CConeView::FormLayout() const {
  FormBuilder f;
  namespace st = plat::style;
  f.launcherFields(8, 8);
  // The apparatus and the weather.
  const int top = 38;
  f.group("", 8, top, 250, 22 + 9 * FormBuilder::kRowStep + 6);
  int y = top + 20;
  for (const SheetLine& field : program_.header)
    y = f.labelled(field.caption, field.control, 16, y, 100, 134, field.control == kMachine || field.control == kWeather);
  // The measurement grid with its entry row, buttons and check boxes.
  const int gx = 276;
  const int gw = layout_parts::gridWidth(profile_);
  const int entryY = f.gridWithEntries(profile_, gx, top + 6, 14, {kRemark}, program_.entryLabels);
  // "↓クリック編集" stands above the buttons.
  f.out.push_back({plat::ControlKind::Static, -1, "↓クリック編集", gx, entryY, 100, 17});
  const int by = entryY + 20;
  f.button(kAdd, "↑追加", gx, by, 70);
  f.button(kOverwrite, "↑上書き", gx + 76, by, 70);
  f.button(kDelete, "削除", gx + 152, by, 70);
  f.check(kAutoStep, "自動増分", gx + 240, by + 2, 86);
  f.check(kAutoCalc, "自動計算", gx + 330, by + 2, 86);
  // The graph, the comment and the buttons.
  y = std::max(y + 12, by + 36);
  f.button(kGraphButton, "グラフ情報", 8, y, 100);
  f.edit(kGraphSummary, 114, y + 2, gx + gw - 114, st::ReadOnly | st::NoTabStop);
  y += 34;
  f.label("コメント", 8, y, 60);
  f.edit(kComment, 70, y, gx + gw - 70);
  y += 34;
  // OK and Cancel are right-aligned to the grid's right edge, gx + gw.
  f.button(kOk, "OK", gx + gw - 184, y, 88, st::DefaultButton);
  f.button(kCancel, "ｷｬﾝｾﾙ", gx + gw - 88, y, 88);
  return f.out;
}

// ---- start-up -----------------------------------------------------------------------

void CConeView::OnSettingsLoaded() {
  std::string field;
  // Field 1 is the 自動増分 check and field 2 the 自動計算 check, as UpdateSettingsText writes them.
  GetCommaField(field, CurrentRun().g_strSettingsText, 1);
  SetButtonCheck(*this, std::atoi(field.c_str()), kAutoStep);
  GetCommaField(field, CurrentRun().g_strSettingsText, 2);
  SetButtonCheck(*this, std::atoi(field.c_str()), kAutoCalc);
}

void CConeView::BuildTemplateMaps() {
  header_.BuildIndexMap();
  measurement_.BuildIndexMap();
  trailer_.BuildIndexMap();
}

void CConeView::OnLoadDataSheet() {
  graph_ = GraphEntry{};
  GridRecords records;
  // Slot 0 is unused, because the reader numbers measurement fields from 1.
  std::vector<std::string> row(kColumns + 1);
  std::string summary;

  ElementNameReader reader;
  const int header = reader.AddState(header_, ControlSink(*this, header_));
  const int measurement = reader.AddState(measurement_, [&row](int k, const std::string& v, bool) {
    if (k >= 1 && k <= kColumns) row[k] = v;
  });
  const int graph = reader.AddState(trailer_, [this, &summary](int k, const std::string& v, bool) {
    if (k < 1 || k > GraphEntry::kFieldCount) return;
    graph_.setField(k, v);
    if (plat::cp932Length(summary) <= kGraphSummaryBytes) summary += v + ",";
  });
  const int trailer = reader.AddState(
      trailer_,
      [this](int k, const std::string& v, bool) {
        if (trailer_.controlOfField(k) == kComment) setText(kComment, getText(kComment) + v);
      },
      true);
  reader.AddSectionLine("試験情報", header);
  reader.AddSectionLine("測定", measurement);

  // A block whose closing line is missing is kept all the same.
  reader.AddBlock("測定", "/測定", [&] {
    // Even an all-empty block becomes a record. The row is then reset and the reader returns to
    // state 0 until the next section line.
    records.push_back(row);  // every block, whatever its values
    row.assign(kColumns + 1, std::string());
    reader.SetState(0);
  });
  // Starting a graph section clears the summary, so only the last graph section's values show.
  reader.AddSectionLineContaining("グラフ DTD_version", graph, 0, [&summary] { summary.clear(); });
  // The summary is shown once the record's "</試験情報>" is reached.
  reader.AddLineAction("/試験情報", [&] { setText(kGraphSummary, summary); });
  // The comment's search starts after the trailer's "</試験情報>".
  reader.AddSectionLine("/試験情報", trailer, TemplateIndex(trailer_, CloseTag("試験情報")));
  reader.ReadFile(CurrentRun().g_strDataSheetPath);
  grid_.StartUp(records);
  // Sets the Qrd edit's enabled state from the 自動計算 check as it stands after loading.
  if (program_.autoCalcDisablesQrd) OnClickedAutoCalc();
  resetContent(kWeather);
  resetContent(kRemark);
  FillComboLists(*this, WordLists());
}

// ---- handlers ---------------------------------------------------------------------------

void CConeView::OnClickedAutoCalc() { enable(kQrd, !autoCalc()); }

void CConeView::OnButtonAdd() {
  grid_.state().editing = 0;
  bool stepUp = false;
  // The depth proposal below is made only when the add succeeds.
  if (grid_.AddRecord(1) == 1) {
    const int n = grid_.state().currentRow;
    grid_.ClearFields();
    if (IsCheckBoxOn(*this, kAutoStep) && n >= 2) {
      const std::string above = grid_.Field(n - 1, 1), added = grid_.Field(n, 1);
      const std::string next = ExtrapolateNextValue(above, added, kNextDepthThreshold);
      if (!next.empty()) ProposeText(*this, kDepth, next);
      // Example: above "1.0" and added "1.5" give a rise, so focus skips the proposed depth and
      // goes to the rods count.
      stepUp = std::atof(added.c_str()) - std::atof(above.c_str()) > 0;
    }
  }
  // The entry row is cleared whether or not the record was added.
  grid_.ClearCurrentRow();
  setFocus(stepUp ? kRods : kDepth);
}

void CConeView::OnButtonGraphOne() {
  const GraphOneDlgProfile profile = sounding::GraphOneProfile(programInfo().graphDialog, programInfo().id);
  if (RunGraphOneDialog(profile, program_.graphTitles, graph_)) {
    setText(kGraphSummary, GraphEntryCommaText(graph_));
    m_bChanged = 1;
  }
}

// ---- OK ---------------------------------------------------------------------------------

bool CConeView::WriteDataSheet() {
  DataSheetWriter writer;
  writer.AddTable(header_, ControlValues(*this, header_));
  // The rows in ascending order of depth; the grid keeps its rows.
  const std::vector<Reading> rows = grid_.UsedRows();
  std::string deepestRemark;
  for (size_t i : OrderRecordIndices(rows, sounding::WriterRowOrder(1, BlankRecords::Keyed))) {
    const Reading& row = rows[i];
    // Reading is indexed from 0 while template fields start at 1.
    writer.AddTable(measurement_, [&row](int k) { return row[k - 1]; });
    // Rows come in ascending depth, so the last non-empty remark is that of the deepest row that
    // has one.
    if (!row[kColumns - 1].empty()) deepestRemark = row[kColumns - 1];
  }
  writer.AddTable(trailer_, [this](int k) {
    return k <= GraphEntry::kFieldCount ? graph_.field(k) : getText(kComment);
  });
  // The remark control is set only after a successful write.
  if (!WriteSheet(writer)) return false;
  // The remark of the deepest row that has one goes into the dictionary.
  setText(kRemark, deepestRemark);
  return true;
}

bool CConeView::SaveProgramLists() { return SaveComboLists(*this, WordLists()); }

void CConeView::UpdateSettingsText() {
  char text[32];
  // The third field is always 0. Two small ints and the 0 fit easily in 32 bytes.
  std::snprintf(text, sizeof text, "%d,%d,%d", IsCheckBoxOn(*this, kAutoStep), IsCheckBoxOn(*this, kAutoCalc), 0);
  CurrentRun().g_strSettingsText = text;
}

}  // namespace vemtra
