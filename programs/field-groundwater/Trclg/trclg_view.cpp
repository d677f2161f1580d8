/*
 * Reads and writes the tracer logging sheet. At start-up one pass over the sheet sends the
 * conditions of the method the sheet names into controls, sends the first trailer comment line
 * into its control, and lets records_ take each method's record section. The record buttons reopen
 * a method's section in the record dialog. OK writes the chosen method's conditions, that method's
 * records and the trailer. m_nMethod is the shared state: the sheet's section lines and the radios
 * set it, and it decides which fields are enabled and what OK writes.
 */
#include "programs/field-groundwater/Trclg/trclg_view.h"

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "platform/ui/messages.h"
#include "programs/field-groundwater/Trclg/tracer_record_dlg.h"
#include "programs/field-groundwater/Trclg/trclg_tables.h"

namespace vemtra {

using namespace trclg;

namespace {

// Upper bound in bytes given to each record section's summary spec.
constexpr int kSummaryBytes = 12;

// Built once on first call and used both to fill the weather combo at start-up and to save its
// words.
const ComboLists& WordLists() {
  static const ComboLists lists{0, {{kWeather, "天候"}}, {}};
  return lists;
}

// The records of each method: from its first "<..._測定記録>" up to the
// line before "</試験情報>" (its closing "</温度測定>" included); the
// summary takes values while it is at most 12 bytes long.
std::vector<SectionFileSpec> RecordSections() {
  std::vector<SectionFileSpec> specs;
  // Order fixes the index: 0 is temperature and 1 is resistivity, the same numbers used by
  // records_[method], Summary(i) and AddTo.
  for (const TracerDialogSpec* d : {&TemperatureRecordSpec(), &ResistivityRecordSpec()}) {
    SectionFileSpec spec{d->scratchFile, {d->prefix + "_測定記録", "/試験情報"}};
    // The "/試験情報" line that ends the section stays out of it, so the reader's trailer state still
    // meets it.
    spec.bounds.endLineIncluded = false;
    spec.summary = {0, kSummaryBytes, ",", true};
    spec.replacementLine = CloseTag(d->prefix);
    specs.push_back(spec);
  }
  return specs;
}

}  // namespace

CTrclgView::CTrclgView() : records_(RecordSections()) {}

int CTrclgView::OkButtonId() const { return kOk; }
int CTrclgView::CancelButtonId() const { return kCancel; }

void CTrclgView::CreateForm() {
  createControls(FormLayout());
  using plat::Notify;
  bind(kRadioTemperature, Notify::Click, [this] { OnRadioMethod(0); });
  bind(kRadioResistivity, Notify::Click, [this] { OnRadioMethod(1); });
  bind(kTemperatureButton, Notify::Click, [this] { OnButtonRecords(0); });
  bind(kResistivityButton, Notify::Click, [this] { OnButtonRecords(1); });
}

void CTrclgView::OnSettingsLoaded() { loadedSettingsText_ = CurrentRun().g_strSettingsText; }
void CTrclgView::UpdateSettingsText() { CurrentRun().g_strSettingsText = loadedSettingsText_; }

void CTrclgView::OnRadioMethod(int method) {
  // Any value other than 1 becomes 0, so m_nMethod is always 0 or 1, which records_ indexing and
  // ConditionsTable rely on.
  m_nMethod = method == 1 ? 1 : 0;
  setText(kTemperatureMark, m_nMethod == 0 ? "レ" : "");
  setText(kResistivityMark, m_nMethod == 1 ? "レ" : "");
  for (int id : kTemperatureFields) enable(id, m_nMethod == 0);
  for (int id : kResistivityFields) enable(id, m_nMethod == 1);
}

bool CTrclgView::ChangesWouldBeLost() const {
  // Switching the method alone counts as a change, even when no field was edited.
  return m_nMethod != loadedMethod_ || CDataSheetView::ChangesWouldBeLost();
}

void CTrclgView::OnButtonRecords(int method) {
  if (method != m_nMethod) return;  // only the chosen method's records open
  ScratchSection& section = records_[static_cast<size_t>(method)];
  section.StoreAgain();
  CTracerRecordDlg dlg(method == 0 ? TemperatureRecordSpec() : ResistivityRecordSpec());
  // A cancelled dialog leaves the summary and the changed flag as they were.
  if (dlg.doModal() != plat::IDOK) return;
  setText(method == 0 ? kTemperatureSummary : kResistivitySummary, dlg.m_strSummary);
  if (section.FileRewritten()) m_bChanged = 1;  // else OKed as it was: nothing changed
}

// ---- start-up: the reader -------------------------------------------------------------

void CTrclgView::OnLoadDataSheet() {
  // The default when the sheet has no method section line.
  m_nMethod = 0;
  // The conditions of the method its section line names (from the start,
  // of the temperature method), then after "</試験情報>" the first comment
  // line only.
  ElementNameReader reader;
  const int temperature = reader.AddState(ConditionsTable(0), ControlSink(*this, ConditionsTable(0)));
  const int resistivity = reader.AddState(ConditionsTable(1), ControlSink(*this, ConditionsTable(1)));
  bool commentTaken = false;
  const FieldSink comment = ControlSink(*this, TrailerTable());
  // Only the first value that reaches the trailer state goes to its control; every later one is
  // dropped.
  const int trailer = reader.AddState(TrailerTable(), [&](int field, const std::string& value, bool) {
    if (!commentTaken) comment(field, value, true);
    commentTaken = true;
  });
  // The reader starts in the temperature state, so condition lines before any section line fill
  // the temperature fields.
  reader.SetState(temperature, 0, Recognition::NotCounted);
  reader.AddSectionLine("試験情報", temperature);
  reader.AddSectionLine("温度測定", temperature);
  reader.AddSectionLine("電気抵抗測定", resistivity);
  reader.AddSectionLine("/試験情報", trailer);
  // Each method section line sets m_nMethod when it is met, so the last one seen decides the
  // method.
  reader.AddLineAction("温度測定", [this] { m_nMethod = 0; });
  reader.AddLineAction("電気抵抗測定", [this] { m_nMethod = 1; });
  records_.SplitSheet(CurrentRun().g_strDataSheetPath, reader);
  setText(kTemperatureSummary, records_.Summary(0));
  setText(kResistivitySummary, records_.Summary(1));
  // Both radios are set from the method read, then OnRadioMethod sets the marks and the enabled
  // fields.
  setCheck(kRadioTemperature, m_nMethod == 0 ? 1 : 0);
  setCheck(kRadioResistivity, m_nMethod == 1 ? 1 : 0);
  OnRadioMethod(m_nMethod);
  // Taken after the read so that ChangesWouldBeLost compares against the sheet's own method.
  loadedMethod_ = m_nMethod;
  // The combo is emptied first, so filling it does not add to earlier items.
  resetContent(kWeather);
  FillComboLists(*this, WordLists());
}

// ---- OK: the writer -------------------------------------------------------------------

bool CTrclgView::WriteDataSheet() {
  DataSheetWriter writer;
  // Only the chosen method's conditions and records are written; the other method's records are
  // left out of the sheet.
  const DataSheetTemplateTable& conditions = ConditionsTable(m_nMethod);
  writer.AddTable(conditions, ControlValues(*this, conditions));
  records_.AddTo(writer, static_cast<size_t>(m_nMethod));
  writer.AddTable(TrailerTable(), ControlValues(*this, TrailerTable()));
  return WriteSheet(writer);
}

bool CTrclgView::SaveProgramLists() { return SaveComboLists(*this, WordLists()); }

}  // namespace vemtra
