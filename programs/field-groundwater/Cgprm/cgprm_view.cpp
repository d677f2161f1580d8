#include "programs/field-groundwater/Cgprm/cgprm_view.h"

#include "framework/app/program_table.h"
#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/graph/graph_one_dlg.h"
#include "framework/readings/record_order.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "framework/view/list_fill.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "programs/field-groundwater/Cgprm/cgprm_tables.h"
#include "programs/field-groundwater/shared/graph_one_profile.h"
#include "programs/field-groundwater/shared/record_sheet_reader.h"

namespace vemtra {

using namespace cgprm;

namespace {

constexpr size_t kLoadedSummaryBytes = 128;

}  // namespace

CCgprmView::CCgprmView() : grid_(*this, RecordGrid()) { SetFormGrid(&grid_); }

int CCgprmView::OkButtonId() const { return kOk; }
int CCgprmView::CancelButtonId() const { return kCancel; }

void CCgprmView::CreateForm() {
  plat::Layout form = FormLayout();
  // The grid takes the rows the window has room for.
  layout_parts::GrowListToHeight(form, RecordGrid().listId, layout_parts::FormClientHeight(rect.height()), RecordGrid().records);
  createControls(form);
  for (const char* item : {"マリオットサイフォン", ""}) addString(kApparatus, item);
  for (const char* item : {"E-09", "E-08", "E-07", "E-06", "E-05", "E-04", "E-03", "E-02", ""})
    addString(kExponent, item);
  bind(kGraphButton, plat::Notify::Click, [this] { OnButtonGraphOne(); });
}

void CCgprmView::OnSettingsLoaded() { loadedSettingsText_ = CurrentRun().g_strSettingsText; }

void CCgprmView::BuildTemplateMaps() {
  HeaderTable().BuildIndexMap();
  RecordTable().BuildIndexMap();
  TrailerTable().BuildIndexMap();
}

// States: "試験情報" the header, "試験記録" a record (its "/試験記録" puts
// it into the next row as read), the line of the graph element the graph
// entry (its five values, and the summary), "/試験情報" the trailer, where
// comment lines are joined.
void CCgprmView::OnLoadDataSheet() {
  groundwater::RecordSheetFormat format;
  format.header = &HeaderTable();
  format.record = &RecordTable();
  format.trailer = &TrailerTable();
  format.recordName = "試験記録";
  format.columns = kColumns;
  format.trailerMatch = 9;
  format.graphFields = kTrailerGraphFields;
  format.summaryBytes = kLoadedSummaryBytes;
  groundwater::RecordSheet sheet = groundwater::ReadRecordSheet(*this, format, CurrentRun().g_strDataSheetPath);
  graph_ = sheet.graph;
  setText(kGraphSummary, sheet.summary);
  grid_.StartUp(sheet.records);
  resetContent(kWeather);
  FillComboLists(*this, WordLists());
}

void CCgprmView::OnButtonGraphOne() {
  if (RunGraphOneDialog(groundwater::GroundwaterGraphOneProfile(programInfo().id, programInfo().graphDialog),
                        GraphTitles(), graph_)) {
    setText(kGraphSummary, GraphEntryCommaText(graph_));
    m_bChanged = 1;
  }
}

// ---- OK: the writer ------------------------------------------------------------------

bool CCgprmView::WriteDataSheet() {
  DataSheetWriter writer;
  writer.AddTable(HeaderTable(), ControlValues(*this, HeaderTable()));
  // The records by the integer value of their elapsed times (so 1.9 and
  // 1.2 keep grid order); the grid stays as it is.
  std::vector<Reading> rows;
  for (int r = 1; r <= grid_.GetLastUsedRow(); ++r) {
    std::vector<std::string> rec = grid_.Record(r);
    rows.emplace_back(rec.begin() + 1, rec.end());
  }
  RecordOrder order;
  order.keys = {RecordKey{1, KeyNumber::Integer, {}}};
  order.blank = BlankRecords::Keyed;
  for (const Reading& row : OrderRecords(rows, order))
    writer.AddTable(RecordTable(), [&row](int k) { return row[static_cast<size_t>(k - 1)]; });
  const FieldValues commentValue = ControlValues(*this, TrailerTable());
  writer.AddTable(TrailerTable(),
                  [&](int k) { return k <= kTrailerGraphFields ? graph_.field(k) : commentValue(k); });
  return WriteSheet(writer);
}

bool CCgprmView::SaveProgramLists() { return SaveComboLists(*this, WordLists()); }

void CCgprmView::UpdateSettingsText() { CurrentRun().g_strSettingsText = loadedSettingsText_; }

}  // namespace vemtra
