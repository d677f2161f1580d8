/*
 * Loads the Dycon form, keeps its computed columns and writes its sheet. On load, the rows come
 * either from an instrument export file or from the data sheet. ReadSheet feeds each line to an
 * ElementNameReader whose sink routes every field value to the current measurement row, the graph
 * entry, the comment or a form control, and each closed 測定 block becomes a grid record.
 * WriteDataSheet writes the measurement blocks, recomputing penetration and Nd per row while their
 * boxes are on, then the templates from the graph's opening line to the end. The two auto boxes
 * travel in the settings text, and OnClickedAutoCalc enables the entries to match them.
 */
#include "programs/field-sounding/Dycon/dycon_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "framework/app/program_table.h"
#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/template_places.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/export/export_file.h"
#include "framework/graph/graph_one_dlg.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "programs/field-sounding/Dycon/dycon_tables.h"
#include "programs/field-sounding/shared/measurement_sheet.h"
#include "programs/field-sounding/shared/sounding_form.h"

namespace vemtra {

using namespace dycon;

namespace {

// Pairs the weather combo with the list 天候. OnLoadDataSheet fills the combo from it, and
// SaveProgramLists saves it.
const ComboLists& WordLists() {
  static const ComboLists lists{0, {{kWeather, "天候"}}, {}};
  return lists;
}

// snprintf truncates at 64 bytes rather than overflowing the buffer. With %g, short values stay
// short: 3.5 gives "3.5".
std::string format(const char* f, double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, f, v);
  return buffer;
}

// atof gives 0 for text that does not start like a number, so a blank and a real 0 read alike
// unless StartsLikeNumber is checked first.
double number(const std::string& text) { return std::atof(text.c_str()); }

// Places in the sheet's table beyond the measurement block, found by their
// lines.
struct SheetPlaces {
  // Each index is looked up once per construction. ReadSheet and WriteDataSheet each build the
  // places afresh.
  explicit SheetPlaces(const DataSheetTemplateTable& table)
      : graphOpen(TemplateStarting(table, "グラフ DTD_version")),
        testClose(TemplateIndex(table, CloseTag("試験情報"))),
        firstGraphField(FieldNamed(table, "グラフ番号")),
        commentField(FieldNamed(table, "コメント")) {}
  int graphOpen;
  // "</試験情報>": repeated comment lines are looked up again from after it.
  int testClose;
  int firstGraphField;
  int commentField;
  // The graph fields are the GraphEntry::kFieldCount consecutive indices from グラフ番号 on. k -
  // firstGraphField + 1 gives the 1-based graph field, so グラフ番号 is field 1.
  bool isGraphField(int k) const { return k >= firstGraphField && k < firstGraphField + GraphEntry::kFieldCount; }
};

}  // namespace

CDyconView::CDyconView() : grid_(*this, MeasurementGrid()) {
  // Registers grid_ as the form's grid. The computed values below refer to its columns.
  SetFormGrid(&grid_);
  // The penetration of a set from the cumulative lengths (its own less the
  // largest smaller one above 0 of the other sets), Nd from N and the
  // penetration, each while its box is on, in the entry and in every row.
  // What cannot be worked out leaves the value.
  using computed::Column;
  using computed::Field;
  // For example, with lengths 10, 25 and 40 in the column, a row of 40 takes 25 as p and gets
  // "15", and a row of 10 finds no smaller length and gets "10".
  computed_.Declare(ComputedValue::OfRecords(grid_, kPenetrationColumn, {Field(kLengthColumn), Column(kLengthColumn)},
                                             [](const ComputedRecord& r) -> std::string {
                                               const std::string length = r.Field(kLengthColumn);
                                               // An empty result means nothing could be worked out.
                                               if (!StartsLikeNumber(length)) return {};
                                               const double l = number(length);
                                               double p = 0;
                                               for (double v : r.Numbers(kLengthColumn))
                                                 if (v < l && v > 0 && v > p) p = v;
                                               return format("%g", l - p);
                                             })
                        .While([this] { return on(kAutoPenetration); })
                        .KeepsWhenEmpty());
  // Nd reads the penetration field as it stands in the record. A blank penetration counts as 0,
  // which gives an empty Nd.
  computed_.Declare(
      ComputedValue::OfRecords(
          grid_, kNdColumn, {Field(kBlowsColumn), Field(kPenetrationColumn)},
          [](const ComputedRecord& r) { return ComputeNd(r.Field(kBlowsColumn), number(r.Field(kPenetrationColumn))); })
          .While([this] { return on(kAutoNd); })
          .KeepsWhenEmpty());
}

int CDyconView::OkButtonId() const { return kOk; }
int CDyconView::CancelButtonId() const { return kCancel; }

// IsCheckBoxOn returns an int, and only the value 1 counts as on.
bool CDyconView::on(int checkBox) const { return IsCheckBoxOn(*this, checkBox) == 1; }

void CDyconView::CreateForm() {
  createControls(FormLayout());
  // Both boxes share one handler, because the label and the enabling depend on the two together.
  bind(kAutoNd, plat::Notify::Click, [this] { OnClickedAutoCalc(); });
  bind(kAutoPenetration, plat::Notify::Click, [this] { OnClickedAutoCalc(); });
  bind(kGraphButton, plat::Notify::Click, [this] { OnButtonGraphOne(); });
}

// ---- calculations ---------------------------------------------------------------------

std::string CDyconView::ComputeNd(const std::string& blows, double penetration) {
  // The negated comparison also rejects a NaN penetration. For example, N 5 over 20 mm gives
  // floor(25.5) = "25", and N 3 over 8 gives floor(38) = "38".
  if (!(penetration > 0.0001) || !StartsLikeNumber(blows)) return {};
  // Whole blows, written without an integer conversion that a large N over
  // a small penetration would overflow.
  return format("%.0f", std::floor(number(blows) * 100 / penetration + 0.5));
}

// ---- handlers --------------------------------------------------------------------------

void CDyconView::OnClickedAutoCalc() {
  const bool pen = on(kAutoPenetration), nd = on(kAutoNd);
  // A computed value's entry is disabled, so it cannot be typed over while its box is on.
  enable(kPenetration, !pen);
  enable(kNd, !nd);
  setText(kAutoCalcLabel, pen && nd ? "貫入量 Nd\n自動計算" : pen ? "貫入量自動計算" : nd ? "Nd自動計算" : "");
}

void CDyconView::OnButtonGraphOne() {
  // The dialog edits graph_ in place. Only when it returns true is the summary refreshed and the
  // sheet marked changed.
  const GraphOneDlgProfile profile = sounding::GraphOneProfile(programInfo().graphDialog, programInfo().id);
  if (RunGraphOneDialog(profile, GraphTitles(), graph_)) {
    setText(kGraphSummary, GraphEntryCommaText(graph_));
    m_bChanged = 1;
  }
}

// ---- start-up ---------------------------------------------------------------------------

void CDyconView::OnSettingsLoaded() {
  std::string field;
  // The first comma field holds the Nd box and the second the penetration box, the order
  // UpdateSettingsText writes them. atoi gives 0 for a missing field.
  GetCommaField(field, CurrentRun().g_strSettingsText, 1);
  SetButtonCheck(*this, std::atoi(field.c_str()), kAutoNd);
  GetCommaField(field, CurrentRun().g_strSettingsText, 2);
  SetButtonCheck(*this, std::atoi(field.c_str()), kAutoPenetration);
  // Applies the loaded boxes to the entries' enabling and to the label.
  OnClickedAutoCalc();
}

void CDyconView::BuildTemplateMaps() { SheetTable().BuildIndexMap(); }

bool CDyconView::ImportExportFile(const std::vector<std::string>& lines, GridRecords& records) {
  const auto file = ReadExportLines(lines, ExportFileFormat());
  // false: the lines are not read as this export format, and no records are added.
  if (!file) return false;
  const ExportTables& t = file->tables;
  for (int r = 1; r <= kRows; ++r) {
    // Rows are taken until the first whose N or length does not start like a number, and every
    // later row is ignored.
    if (!StartsLikeNumber(t.C(r, kBlowsColumn)) || !StartsLikeNumber(t.C(r, kLengthColumn))) break;
    // Cell 0 is unused because columns are 1-based. Only columns 1 to 4 are copied, so the remark
    // stays empty.
    std::vector<std::string> row(kColumns + 1);
    for (int k = 1; k <= kNdColumn; ++k) row[k] = t.C(r, k);
    // The export gives lengths in cm. For example, 2.5 becomes "25".
    row[kLengthColumn] = format("%g", number(row[kLengthColumn]) * 10);  // cm into mm
    row[kPenetrationColumn] = format("%g", number(row[kPenetrationColumn]) * 10);
    records.push_back(row);
  }
  // Reports the C rows that the format's row count left out.
  ReportDroppedExportRows(t.droppedCRows(), ExportFileFormat().cRows, 'C');
  return true;
}

void CDyconView::ReadSheet(const std::vector<std::string>& lines, GridRecords& records) {
  DataSheetTemplateTable& table = SheetTable();
  const sounding::MeasurementBlock measurement(table);
  const SheetPlaces places(table);
  std::vector<std::string> row(kColumns + 1);
  bool blockHasValue = false;
  ElementNameReader reader;
  // The append flag comes from the reader: when it is set, a comment line is added to the edit's
  // current text instead of replacing it.
  auto sink = [&](int k, const std::string& v, bool append) {
    if (const int c = measurement.columnOf(k); c > 0) {
      row[c] = v;
      blockHasValue = true;
    } else if (places.isGraphField(k)) {
      graph_.setField(k - places.firstGraphField + 1, v);
    } else if (k == places.commentField) {
      setText(kComment, append ? getText(kComment) + v : v);
    } else {
      setText(table.controlOfField(k), v);
    }
  };
  const int reading = reader.AddState(table, sink);
  // The second state, made with true, is the one the comment lines are read in.
  const int comment = reader.AddState(table, sink, true);
  reader.AddSectionLine("試験情報", reading);
  auto newBlock = [&] {
    // Empties the row's kColumns + 1 cells and clears the flag, both at each 測定 line and after
    // each block closes, so no value carries into the next block.
    row.assign(kColumns + 1, std::string());
    blockHasValue = false;
  };
  reader.AddLineAction("測定", newBlock);
  reader.AddSectionLine("測定", reading, measurement.open);
  // A block whose closing line is missing is kept all the same.
  int dropped = 0;
  reader.AddBlock("測定", "/測定", [&] {
    // A block whose length is not a number is dropped; one that holds a
    // value is told.
    if (blockHasValue && StartsLikeNumber(row[kLengthColumn]))
      records.push_back(row);
    else if (std::any_of(row.begin(), row.end(), [](const std::string& v) { return !v.empty(); }))
      ++dropped;
    // Resets for the next block whether or not this one was kept.
    newBlock();
  });
  // The graph section is recognised by a line that contains its version tag, and reading continues
  // from the graph's opening template.
  reader.AddSectionLineContaining("グラフ DTD_version", reading, places.graphOpen);
  // The comment collects its lines, from its first one on.
  reader.AddLineAction("コメント", [&] {
    // Only the first comment line switches state. Later lines find the state already set, so the
    // comment is not restarted between them.
    if (reader.state() != comment) reader.SetState(comment, places.testClose);
  });
  // The line of the sheet's last element sets state 0.
  reader.AddSectionLine(DataSheetTemplateTable::ElementName(table.templateAt(table.lastIndex())), 0);
  for (const std::string& line : lines) reader.FeedLine(line);
  reader.EndOfSheet();
  // Dropped blocks are told once, with their count, after the whole sheet is read.
  if (dropped > 0) ReportRecordsWithoutNumberKey(dropped, grid_.profile().keyLabel);
}

void CDyconView::OnLoadDataSheet() {
  // graph_ is cleared first, so a sheet without a graph section does not keep the graph shown
  // before.
  graph_ = GraphEntry{};
  grid_.StartUp(sounding::ReadMeasurementRows(
      [this](const std::vector<std::string>& lines, GridRecords& records) { return ImportExportFile(lines, records); },
      [this](const std::vector<std::string>& lines, GridRecords& records) { ReadSheet(lines, records); }));
  setText(kGraphSummary, GraphEntryCommaText(graph_));
  // The weather combo is emptied before the lists fill it again.
  resetContent(kWeather);
  FillComboLists(*this, WordLists());
}

// ---- OK -------------------------------------------------------------------------------------

bool CDyconView::WriteDataSheet() {
  const DataSheetTemplateTable& table = SheetTable();
  DataSheetWriter writer;
  const FieldValues controls = ControlValues(*this, table);
  const bool autoPen = on(kAutoPenetration), autoNd = on(kAutoNd);
  // previous holds the length of the row written before. The first row's penetration is its own
  // length, so lengths 10, 25 and 40 give 10, 15 and 15.
  double previous = 0;
  sounding::AddMeasurementBlocks(writer, table, controls, grid_, kLengthColumn, [&](std::vector<std::string>& v) {
    double d;
    if (autoPen) {
      const double length = number(v[kLengthColumn]);
      d = length - previous;
      // The stored text is replaced only when it differs by more than 0.00001, so a value that
      // already agrees keeps its own text.
      if (std::fabs(d - number(v[kPenetrationColumn])) > 0.00001) v[kPenetrationColumn] = format("%g", d);
    } else {
      // With the box off, the row's own penetration feeds Nd.
      d = number(v[kPenetrationColumn]);
    }
    previous = number(v[kLengthColumn]);
    // Nd uses d, so with both boxes on it sees the freshly computed penetration.
    if (autoNd) v[kNdColumn] = ComputeNd(v[kBlowsColumn], d);
  });
  const SheetPlaces places(table);
  // Covers the graph's opening template through the last one. Graph fields come from graph_ and
  // the comment from its edit, and every other template gets an empty value.
  writer.AddTemplates(table, places.graphOpen, table.lastIndex(), [this, &places](int k) {
    if (places.isGraphField(k)) return graph_.field(k - places.firstGraphField + 1);
    return k == places.commentField ? getText(kComment) : std::string();
  });
  return WriteSheet(writer);
}

bool CDyconView::SaveProgramLists() { return SaveComboLists(*this, WordLists()); }

void CDyconView::UpdateSettingsText() {
  char text[32];
  // The third field is always 0, and the order of the first two matches OnSettingsLoaded.
  std::snprintf(text, sizeof text, "%d,%d,%d", IsCheckBoxOn(*this, kAutoNd), IsCheckBoxOn(*this, kAutoPenetration), 0);
  CurrentRun().g_strSettingsText = text;
}

}  // namespace vemtra
