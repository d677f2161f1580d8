#include "programs/field-sounding/Dycon/dycon_view.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "framework/app/program_table.h"
#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/export/export_file.h"
#include "framework/graph/graph_one_dlg.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "programs/field-sounding/Dycon/dycon_tables.h"
#include "programs/field-sounding/shared/sounding_form.h"

namespace vemtra {

using namespace dycon;

namespace {

const ComboLists& WordLists() {
  static const ComboLists lists{0, {{kWeather, "天候"}}, {}};
  return lists;
}

std::string format(const char* f, double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, f, v);
  return buffer;
}

double number(const std::string& text) { return std::atof(text.c_str()); }

// The comment's template "</試験情報>": repeated comment lines are looked
// up again from after it.
constexpr int kCommentSearchFrom = kTestClose;

}  // namespace

CDyconView::CDyconView() : grid_(*this, MeasurementGrid()) {
  SetFormGrid(&grid_);
  grid_.hooks.afterCopy = [this](int row, int column) {
    // A click shows the whole row (column 0); an edit of the length moves
    // the penetration and Nd, an edit of the penetration Nd.
    if (column != 0 && column != 2 && column != 3) return;
    if (column != 3 && on(kAutoPenetration)) {
      const std::string p = ComputePenetration(grid_.Field(row, 2));
      if (!p.empty()) {
        setTextSilently(kPenetration, p);
        grid_.SetField(row, 3, p);
      }
    }
    if (on(kAutoNd)) {
      const std::string nd = ComputeNd(grid_.Field(row, 1), number(grid_.Field(row, 3)));
      if (!nd.empty()) {
        setTextSilently(kNd, nd);
        grid_.SetField(row, 4, nd);
      }
    }
  };
}

int CDyconView::OkButtonId() const { return kOk; }
int CDyconView::CancelButtonId() const { return kCancel; }

bool CDyconView::on(int checkBox) const { return IsCheckBoxOn(*this, checkBox) == 1; }

void CDyconView::CreateForm() {
  createControls(FormLayout());
  for (int id : {kBlows, kLength, kPenetration})
    bind(id, plat::Notify::KillFocus, [this, id] { OnKillFocusEntry(id); });
  bind(kAutoNd, plat::Notify::Click, [this] { OnClickedAutoCalc(); });
  bind(kAutoPenetration, plat::Notify::Click, [this] { OnClickedAutoCalc(); });
  bind(kGraphButton, plat::Notify::Click, [this] { OnButtonGraphOne(); });
}

// ---- calculations ---------------------------------------------------------------------

std::string CDyconView::ComputePenetration(const std::string& length) const {
  if (!StartsLikeNumber(length)) return {};
  const double l = number(length);
  double p = 0;
  const int last = grid_.GetLastUsedRow();
  for (int r = 1; r <= last; ++r) {
    const double v = number(grid_.Field(r, 2));
    if (v < l && v > 0 && v > p) p = v;
  }
  return format("%g", l - p);
}

std::string CDyconView::ComputeNd(const std::string& blows, double penetration) {
  if (!(penetration > 0.0001) || !StartsLikeNumber(blows)) return {};
  // Whole blows, written without an integer conversion that a large N over
  // a small penetration would overflow.
  return format("%.0f", std::floor(number(blows) * 100 / penetration + 0.5));
}

// ---- handlers --------------------------------------------------------------------------

void CDyconView::OnClickedAutoCalc() {
  const bool pen = on(kAutoPenetration), nd = on(kAutoNd);
  enable(kPenetration, !pen);
  enable(kNd, !nd);
  setText(kAutoCalcLabel, pen && nd ? "貫入量 Nd\n自動計算" : pen ? "貫入量自動計算" : nd ? "Nd自動計算" : "");
}

void CDyconView::OnKillFocusEntry(int controlId) {
  if (controlId != kPenetration && on(kAutoPenetration)) {
    const std::string p = ComputePenetration(getText(kLength));
    if (!p.empty()) setText(kPenetration, p);
  }
  if (on(kAutoNd)) {
    const std::string nd = ComputeNd(getText(kBlows), number(getText(kPenetration)));
    if (!nd.empty()) setText(kNd, nd);
  }
  grid_.OnKillFocusField(controlId);
}

void CDyconView::OnButtonGraphOne() {
  const GraphOneDlgProfile profile = sounding::GraphOneProfile(programInfo().graphDialog, programInfo().id);
  if (RunGraphOneDialog(profile, GraphTitles(), graph_)) {
    setText(kGraphSummary, GraphEntryCommaText(graph_));
    grid_.state().changed = 1;
  }
}

// ---- start-up ---------------------------------------------------------------------------

void CDyconView::OnSettingsLoaded() {
  std::string field;
  GetCommaField(field, CurrentRun().g_strSettingsText, 1);
  SetButtonCheck(*this, std::atoi(field.c_str()), kAutoNd);
  GetCommaField(field, CurrentRun().g_strSettingsText, 2);
  SetButtonCheck(*this, std::atoi(field.c_str()), kAutoPenetration);
  OnClickedAutoCalc();
}

void CDyconView::BuildTemplateMaps() { SheetTable().BuildIndexMap(); }

bool CDyconView::ImportExportFile(const std::vector<std::string>& lines, GridRecords& records) {
  const auto file = ReadExportLines(lines, ExportFileFormat());
  if (!file) return false;
  const ExportTables& t = file->tables;
  for (int r = 1; r <= kRows; ++r) {
    if (!StartsLikeNumber(t.C(r, 1)) || !StartsLikeNumber(t.C(r, 2))) break;
    std::vector<std::string> row(kColumns + 1);
    for (int k = 1; k <= 4; ++k) row[k] = t.C(r, k);
    row[2] = format("%g", number(row[2]) * 10);  // cm into mm
    row[3] = format("%g", number(row[3]) * 10);
    records.push_back(row);
  }
  ReportDroppedExportRows(t.droppedCRows(), ExportFileFormat().cRows, 'C');
  return true;
}

void CDyconView::ReadSheet(const std::vector<std::string>& lines, GridRecords& records) {
  DataSheetTemplateTable& table = SheetTable();
  std::vector<std::string> row(kColumns + 1);
  bool blockHasValue = false;
  ElementNameReader reader;
  auto sink = [&](int k, const std::string& v, bool append) {
    if (k >= kFirstRowField && k < kFirstRowField + kColumns) {
      row[k - kFirstRowField + 1] = v;
      blockHasValue = true;
    } else if (k >= kFirstGraphField && k < kFirstGraphField + GraphEntry::kFieldCount) {
      graph_.setField(k - kFirstGraphField + 1, v);
    } else if (k == kCommentField) {
      setText(kComment, append ? getText(kComment) + v : v);
    } else {
      setText(table.controlOfField(k), v);
    }
  };
  const int reading = reader.AddState(table, sink);
  const int comment = reader.AddState(table, sink, true);
  reader.AddSectionLine("試験情報", reading);
  auto newBlock = [&] {
    row.assign(kColumns + 1, std::string());
    blockHasValue = false;
  };
  reader.AddLineAction("測定", newBlock);
  reader.AddSectionLine("測定", reading, kBlockOpen);
  reader.AddLineAction("/測定", [&] {
    // A block whose length is not a number is dropped.
    if (blockHasValue && StartsLikeNumber(row[2])) records.push_back(row);
    newBlock();
  });
  reader.AddSectionLineContaining("グラフ DTD_version", reading, kGraphOpen);
  // The comment collects its lines, from its first one on.
  reader.AddLineAction("コメント", [&] {
    if (reader.state() != comment) reader.SetState(comment, kCommentSearchFrom);
  });
  reader.AddSectionLine(DataSheetTemplateTable::ElementName(table.templateAt(table.lastIndex())), 0);
  for (const std::string& line : lines) reader.FeedLine(line);
}

void CDyconView::OnLoadDataSheet() {
  graph_ = GraphEntry{};
  GridRecords records;
  if (const auto lines = plat::readBinaryLines(CurrentRun().g_strDataSheetPath, kMaxSheetLineBytes); lines && !lines->empty()) {
    if (!ImportExportFile(*lines, records)) ReadSheet(*lines, records);
  }
  grid_.StartUp(records);
  setText(kGraphSummary, GraphEntryCommaText(graph_));
  resetContent(kWeather);
  FillComboLists(*this, WordLists());
}

// ---- OK -------------------------------------------------------------------------------------

bool CDyconView::WriteDataSheet() {
  const DataSheetTemplateTable& table = SheetTable();
  DataSheetWriter writer;
  const FieldValues controls = ControlValues(*this, table);
  writer.AddTemplates(table, 0, kBlockOpen - 1, controls);
  // A row without any text between used rows is left out: written, it
  // would give an empty block and a negative penetration after it.
  const std::vector<size_t> order =
      OrderRecordIndices(grid_.UsedRows(), sounding::WriterRowOrder(2, BlankRecords::LeftOut));
  if (order.empty()) {
    writer.AddTemplates(table, kBlockOpen, kBlockOpen, controls);
    writer.AddTemplates(table, kBlockClose, kBlockClose, controls);
  }
  const bool autoPen = on(kAutoPenetration), autoNd = on(kAutoNd);
  double previous = 0;
  for (size_t i : order) {
    std::vector<std::string> v = grid_.Record(static_cast<int>(i) + 1);
    double d;
    if (autoPen) {
      const double length = number(v[2]);
      d = length - previous;
      if (std::fabs(d - number(v[3])) > 0.00001) v[3] = format("%g", d);
    } else {
      d = number(v[3]);
    }
    previous = number(v[2]);
    if (autoNd) v[4] = ComputeNd(v[1], d);
    writer.AddTemplates(table, kBlockOpen, kBlockClose, [&v](int k) {
      return k >= kFirstRowField && k < kFirstRowField + kColumns ? v[k - kFirstRowField + 1] : std::string();
    });
  }
  writer.AddTemplates(table, kGraphOpen, table.lastIndex(), [this](int k) {
    if (k >= kFirstGraphField && k < kFirstGraphField + GraphEntry::kFieldCount)
      return graph_.field(k - kFirstGraphField + 1);
    return k == kCommentField ? getText(kComment) : std::string();
  });
  return WriteSheet(writer);
}

bool CDyconView::SaveProgramLists() { return SaveComboLists(*this, WordLists()); }

void CDyconView::UpdateSettingsText() {
  char text[32];
  std::snprintf(text, sizeof text, "%d,%d,%d", IsCheckBoxOn(*this, kAutoNd), IsCheckBoxOn(*this, kAutoPenetration), 0);
  CurrentRun().g_strSettingsText = text;
}

}  // namespace vemtra
