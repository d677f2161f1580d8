/*
 * Form view for the soil water-characteristic data sheet. At start-up it builds the point grid,
 * then reads the sheet in one pass. The header fields go into controls, each point record into a
 * grid row, and the closing fields into controls, while SectionFiles keeps the suction, centrifuge
 * and graph sections in scratch files. Each button runs a dialog on its section's scratch file and
 * shows the dialog's summary. Writing joins everything back in sheet order. The
 * automatic-increment value travels through the first comma field of the settings text.
 */
#include "programs/lab-physical/Wrtnt/wrtnt_view.h"

#include <cstdio>
#include <cstdlib>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/template_places.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "platform/ui/messages.h"
#include "programs/lab-physical/Wrtnt/specimen_dlg.h"
#include "programs/lab-physical/Wrtnt/specimen_method.h"
#include "programs/lab-physical/Wrtnt/wrtnt_graph_dlg.h"
#include "programs/lab-physical/Wrtnt/wrtnt_tables.h"

namespace vemtra {

using namespace wrtnt;

namespace {

// Built once. The same lists fill the combos after loading (FillComboLists) and are saved by
// SaveProgramLists, so both use one definition.
const ComboLists& comboLists() {
  static const ComboLists lists = {
      kSoilName,
      {{kSampleState, "試料の状態"}, {kPreparation, "供試体の作成方法"}, {0, ""}, {0, ""}},
      {},
  };
  return lists;
}

}  // namespace

// The grid is built with a reference to this view, then registered as the form's grid before any
// form or sheet work.
CWrtntView::CWrtntView() : grid_(*this, PointGridProfile()), sections_(SectionSpecs()) { SetFormGrid(&grid_); }

int CWrtntView::OkButtonId() const { return kOk; }

void CWrtntView::CreateForm() {
  createControls(FormLayout());
  // Each list gets an empty item as its last entry.
  for (const char* item : {"1  飽和", "2  不飽和", ""}) addString(kSpecimenState, item);
  for (const char* item : {"1  排水過程", "2  吸水過程", ""}) addString(kTestProcess, item);
  for (const char* item : {"1  水頭法", "2  減圧法", "3  加圧板法", "4  加圧膜法", ""}) addString(kSuctionMethod, item);
  for (const char* item : {"吸引法(水頭法)", "減圧法", "加圧板法", "加圧膜法", "遠心法", "蒸気圧法", ""})
    addString(kPointMethod, item);
  // These are the same three coded lists the header sink writes through SetCodedListText when the
  // sheet is read.
  BindCodeCharCombo(*this, kSpecimenState);
  BindCodeCharCombo(*this, kTestProcess);
  BindCodeCharCombo(*this, kSuctionMethod);
  bind(kSuctionButton, plat::Notify::Click, [this] { OnButtonSuctionPressure(); });
  bind(kCentrifugeButton, plat::Notify::Click, [this] { OnButtonCentrifuge(); });
  bind(kGraphButton, plat::Notify::Click, [this] { OnButtonGraph(); });
  bind(kCancel, plat::Notify::Click, [this] { OnButtonCancel(); });
}

// ---- start-up -------------------------------------------------------------------

void CWrtntView::OnSettingsLoaded() {
  std::string field;
  // Field 1 is the first comma field, the one UpdateSettingsText fills. For example, "3,0,0" sets
  // 3; atoi gives 0 for an empty or non-numeric field.
  GetCommaField(field, CurrentRun().g_strSettingsText, 1);
  g_nAutoIncrement = std::atoi(field.c_str());
}

void CWrtntView::UpdateSettingsText() {
  char text[48];
  // Only the first value is live; the other two are always written as 0. For example,
  // g_nAutoIncrement 1 gives "1,0,0".
  std::snprintf(text, sizeof text, "%d,%d,%d", g_nAutoIncrement, 0, 0);
  CurrentRun().g_strSettingsText = text;
}

void CWrtntView::BuildTemplateMaps() {
  HeaderTable().BuildIndexMap();
  PointTable().BuildIndexMap();
  TailTable().BuildIndexMap();
}

// The start-up has deleted the scratch files of an earlier run: a section
// the sheet lacks has no file.
void CWrtntView::OnLoadDataSheet() {
  // The grid must exist before ReadSheet loads records into it. The summaries are read only after
  // ReadSheet, because SplitSheet is what fills the sections.
  grid_.CreateGrid();
  ReadSheet();
  grid_.FinishStartUp();
  setText(kSuctionSummary, sections_.Summary(kSuctionSection));
  setText(kCentrifugeSummary, sections_.Summary(kCentrifugeSection));
  setText(kGraphSummary, sections_.Summary(kGraphSection));
  FillComboLists(*this, comboLists());
}

void CWrtntView::ReadSheet() {
  // Header values: a coded list keeps its code and shows the item it begins.
  const FieldSink header = [this](int field, const std::string& value, bool) {
    // A field with no control (id 0 or below) is dropped.
    const int id = HeaderTable().controlOfField(field);
    if (id == kSpecimenState || id == kTestProcess || id == kSuctionMethod)
      SetCodedListText(*this, id, value);
    else if (id > 0)
      setText(id, value);
  };
  GridRecords points;
  RecordBlock block;
  // A record spans every field of the point table and ends at its last template.
  block.firstField = 1;
  block.lastField = PointTable().fieldCount();
  block.closeTemplate = PointTable().lastIndex();
  // Each point is numbered by its place in the sheet.
  block.onRecord = [&points](const std::vector<std::string>& values) {
    // The point's number comes first, then its values. For example, the third record read becomes
    // {"3", v1, v2, ...}.
    std::vector<std::string> record = {std::to_string(points.size() + 1)};
    record.insert(record.end(), values.begin(), values.end());
    points.push_back(std::move(record));
  };
  ElementNameReader reader;
  const int headerState = reader.AddState(HeaderTable(), header);
  // Single-field values here are discarded; points reach the grid only through onRecord.
  const int pointState = reader.AddRecordBlockState(PointTable(), [](int, const std::string&, bool) {}, block);
  // Repeated comment lines are joined.
  const int tailState = reader.AddState(TailTable(), ControlSink(*this, TailTable()), true);
  reader.AddSectionLine("試験情報", headerState);
  // "試験結果" opens no table; reading resumes only at "水分特性".
  reader.AddSectionLine("試験結果", 0);
  reader.AddSectionLine("水分特性", pointState);
  reader.AddSectionLine("/試験結果", tailState);
  // (Also where "</試験結果>" is missing: the comment follows "</試験情報>".)
  reader.AddSectionLine("/試験情報", tailState, TemplateIndex(TailTable(), CloseTag("試験情報")));
  // Reads the sheet at the run's path with this reader; the parts outside the form go to the
  // sections' scratch files.
  sections_.SplitSheet(CurrentRun().g_strDataSheetPath, reader);
  grid_.LoadRecords(points);
}

// ---- the section dialogs ----------------------------------------------------------

bool CWrtntView::RunSpecimenDialog(size_t section, int summaryId) {
  ScratchSection& scratch = sections_[section];
  // The dialog works on the scratch file: a section still held here goes
  // there first.
  scratch.StoreAgain();
  CSpecimenDlg dlg(section == kSuctionSection ? SuctionMethod() : CentrifugeMethod(), scratch.Path(), g_nAutoIncrement);
  // On Cancel, the summary, the change flag and the settings are left as they were.
  if (dlg.doModal() != plat::IDOK) return false;
  setText(summaryId, dlg.m_strSummary);
  // m_bChanged is set only when the dialog actually rewrote the scratch file; OK alone does not
  // set it.
  if (scratch.FileRewritten()) m_bChanged = 1;  // a section dialog's OK that changed it: Cancel asks
  return true;
}

void CWrtntView::OnButtonSuctionPressure() {
  if (!RunSpecimenDialog(kSuctionSection, kSuctionSummary)) return;
  // The automatic-increment check of the measurement dialogs is kept.
  UpdateSettingsText();
  if (!SaveSettings(CurrentRun().g_strSettingsPath, SettingsKey())) ReportFileNotWritten(CurrentRun().g_strSettingsPath);
}

// Unlike the suction button, no settings are saved after this dialog.
void CWrtntView::OnButtonCentrifuge() { RunSpecimenDialog(kCentrifugeSection, kCentrifugeSummary); }

void CWrtntView::OnButtonGraph() {
  ScratchSection& scratch = sections_[kGraphSection];
  scratch.StoreAgain();
  wrtnt::CWrtntGraphDlg dlg(scratch.Path());
  if (dlg.doModal() != plat::IDOK) return;
  setText(kGraphSummary, dlg.m_strSummary);
  if (scratch.FileRewritten()) m_bChanged = 1;  // a section dialog's OK that changed it: Cancel asks
}

// ---- OK, Cancel -----------------------------------------------------------------------

bool CWrtntView::WriteDataSheet() {
  // The order of these calls is the order of the written sheet: header, suction section,
  // centrifuge section, "<試験結果>", point records, graph section, closing table.
  DataSheetWriter writer;
  writer.AddTable(HeaderTable(), ControlValues(*this, HeaderTable()));
  sections_.AddTo(writer, kSuctionSection);
  sections_.AddTo(writer, kCentrifugeSection);
  writer.AddLine("<試験結果>");
  const DataSheetTemplateTable& point = PointTable();
  // Only rows up to the last used one are written. Template field k reads the grid cell of the
  // control that field maps to.
  writer.AddRecordBlocks(point, 0, point.lastIndex(), grid_.GetLastUsedRow(),
                         [this, &point](int row, int k) { return grid_.Field(row, point.controlOfField(k)); });
  sections_.AddTo(writer, kGraphSection);
  writer.AddTable(TailTable(), ControlValues(*this, TailTable()));
  // A failed write returns false.
  return WriteSheet(writer);
}

bool CWrtntView::SaveProgramLists() { return SaveComboLists(*this, comboLists()); }

}  // namespace vemtra
