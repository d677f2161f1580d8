#include "programs/field-groundwater/Shprm/shprm_view.h"

#include <cstdio>
#include <cstdlib>

#include "framework/app/program_table.h"
#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_file_lines.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/xml_text.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/export/export_file.h"
#include "framework/graph/graph_info_dlg.h"
#include "framework/readings/readings_text.h"
#include "framework/text/text_helpers.h"
#include "framework/view/typed_fields.h"
#include "platform/text/cp932.h"
#include "platform/ui/messages.h"
#include "programs/field-groundwater/Shprm/shprm_export.h"
#include "programs/field-groundwater/Shprm/shprm_tables.h"
#include "programs/field-groundwater/Shprm/test_record_dlg.h"

namespace vemtra {

using namespace shprm;

namespace {

constexpr size_t kGraphSummaryBytes = 2;

const ComboLists& WordLists() {
  static const ComboLists lists{0, {{kWeather, "天候"}}, {}};
  return lists;
}

}  // namespace

CShprmView::CShprmView() : graphs_(kGraphScratchFile) { DeclareComputedValues(); }

// L = upper - lower depth ("%.2f"; GL.m, so GL-5.0 to GL-6.0 gives 1.00),
// empty when either is no number. The readings in the records text: s
// follows ho, and in kind 1 the ratio follows Sp and the kind chosen.
void CShprmView::DeclareComputedValues() {
  using computed::Control;
  computed_.Declare(
      ComputedValue::OfField(kLength, {Control(kUpperDepth), Control(kLowerDepth)}, [](const ComputedRecord& r) {
        const std::string upper = r.Text(kUpperDepth), lower = r.Text(kLowerDepth);
        if (!StartsLikeNumber(upper) || !StartsLikeNumber(lower)) return std::string();
        char text[64];
        std::snprintf(text, sizeof text, "%.2f", std::atof(upper.c_str()) - std::atof(lower.c_str()));
        return std::string(text);
      }));
  computed_.Declare(ComputedValue::OfField(kRecords, {Control(kEquilibriumLevel)}, [this](const ComputedRecord& r) {
    return ReadingsFollowingHo(r.Text(kRecords), r.Text(kEquilibriumLevel), r.Text(kStartDifference),
                               NormalKind(m_nTestKind));
  }));
  computed_.Declare(ComputedValue::OfField(
      kRecords, {Control(kStartDifference), Control(kRadioLinear), Control(kRadioCurve), Control(kRadioSteady)},
      [this](const ComputedRecord& r) {
        return ReadingsFollowingSp(r.Text(kRecords), r.Text(kStartDifference), NormalKind(m_nTestKind));
      }));
}

int CShprmView::OkButtonId() const { return kOk; }
int CShprmView::CancelButtonId() const { return kCancel; }

void CShprmView::CreateForm() {
  createControls(FormLayout());
  for (const char* item : {"1  試験前", "2  試験後", ""}) addString(kLevelTiming, item);
  using plat::Notify;
  bind(kRadioLinear, Notify::Click, [this] { OnRadioKind(0); });
  bind(kRadioCurve, Notify::Click, [this] { OnRadioKind(1); });
  bind(kRadioSteady, Notify::Click, [this] { OnRadioKind(2); });
  bind(kTestMethod, Notify::KillFocus, [this] { OnKillFocusTestMethod(); });
  BindCodeNumberCombo(*this, kLevelTiming);
  bind(kRecordButton, Notify::Click, [this] { OnButtonTestRecord(); });
  bind(kGraphButton, Notify::Click, [this] { OnButtonGraphInfo(); });
}

// ---- the kind ---------------------------------------------------------------------------

void CShprmView::ShowKind(bool startUp) {
  const TestKind& k = KindOf(m_nTestKind);
  setText(kSketchCode, k.sketchCode);
  // A sketch name read from the sheet stays, an empty one too; a new sheet
  // (or one without the name) takes the kind's.
  if (!startUp || !sketchRead_) setText(kSketchName, k.sketchName);
  for (int kind = 0; kind < 3; ++kind) setCheck(KindOf(kind).radio, kind == NormalKind(m_nTestKind) ? 1 : 0);
  // The methods of the kind; the text typed stays.
  const std::string method = getText(kTestMethod);
  resetContent(kTestMethod);
  for (const std::string& item : k.methods) addString(kTestMethod, item);
  setTextSilently(kTestMethod, method);
  for (int id : k.enabled) enable(id, true);
  for (int id : k.disabled) enable(id, false);
}

// A click on the kind already chosen changes nothing: a sketch name of the
// sheet stays, as at start-up.
void CShprmView::OnRadioKind(int kind) {
  if (NormalKind(kind) == NormalKind(m_nTestKind)) return;
  m_nTestKind = NormalKind(kind);
  ShowKind(false);
}

void CShprmView::OnKillFocusTestMethod() {
  const int code = KeepComboCodeNumber(*this, kTestMethod);
  // Kind 0 with method 2 (投入) chooses s = |ho - h|; the test record is
  // handed the choice and opens on s = |ho - h| whatever it is.
  setCheck(kAbsoluteRule, NormalKind(m_nTestKind) == 0 && code == 2 ? 1 : 0);
}

// ---- the dialogs ----------------------------------------------------------------------

void CShprmView::OnButtonTestRecord() {
  OnKillFocusTestMethod();
  CTestRecordDlg dlg(m_nTestKind);
  dlg.m_strRecords = getText(kRecords);
  dlg.m_strEquilibriumLevel = getText(kEquilibriumLevel);
  dlg.m_strStartDifference = getText(kStartDifference);
  dlg.m_nDifferenceRule = getCheck(kAbsoluteRule) == 1 ? 1 : 0;
  if (dlg.doModal() != plat::IDOK) return;
  if (TakeDialogText(*this, kRecords, dlg.m_strRecords)) m_bChanged = 1;
}

void CShprmView::OnButtonGraphInfo() {
  GraphInfoDlgProfile profile = FrameworkGraphInfoProfile();
  profile.resourceId = programInfo().graphDialog;
  profile.caption = GraphInfoDlgProfile::CaptionOf(programInfo().id);
  profile.scratchFile = kGraphScratchFile;
  profile.format.dtdVersion = "03";
  if (RunGraphInfoDialog(*this, graphs_, kGraphSummary, profile, GraphTitles()))
    m_bChanged = 1;
}

// ---- start-up -------------------------------------------------------------------------

bool CShprmView::ImportExportFile(const std::vector<std::string>& lines) {
  const auto in = ReadShprmExport(lines);
  if (!in) return false;
  m_nTestKind = in->kind;
  if (!in->levelTiming.empty()) setText(kLevelTiming, in->levelTiming);
  for (const auto& [id, text] : in->fields) setText(id, text);
  setText(kRecords, in->records);
  importedMethod_ = in->method;
  ReportDroppedExportRows(in->droppedRows, CTestRecordDlg::kRows, 'A');
  return true;
}

// The sheet's section lines decide what the element reader searches: the
// form's fields of the kind (after "<試験情報>", where the kind's line may
// change the kind, after the results' line and after "</試験情報>"), a
// reading's values (from the record block's line to its close; nothing
// after it until the next section), and the graph section as it stands
// (up to "<試験情報>", the kind's results' line or "</試験情報>").
void CShprmView::ReadSheet(const std::vector<std::string>& lines) {
  enum Stage { kBefore, kConditions, kReading, kAfterReading, kResults, kGraph, kAfterTest };
  ElementNameReader reader;
  std::vector<std::string> reading(4);
  bool readingLines = false;  // a value line read in the record block
  int formState[3], readingState[3];
  for (int kind = 0; kind < 3; ++kind) {
    const TestKind& k = KindOf(kind);
    formState[kind] = reader.AddState(k.formFields, [this, &k, sink = ControlSink(*this, k.formFields)](
                                                        int field, const std::string& value, bool append) {
      if (k.formFields.controlOfField(field) == kSketchName) sketchRead_ = true;
      sink(field, value, append);
    });
    readingState[kind] = reader.AddState(k.readingFields, [&](int field, const std::string& value, bool) {
      readingLines = true;
      const ReadingValue v = k.readingOf(field);
      if (v != ReadingValue::None) reading[static_cast<size_t>(v) - 1] = value;
    });
  }
  Stage stage = kBefore;
  std::string records, graphText, summary;
  auto kind = [this] { return NormalKind(m_nTestKind); };
  // Each section line below switches the state; the line itself holds no
  // value of it.
  reader.AddLineAction("試験情報", [&] {
    stage = kConditions;
    reader.SetState(formState[kind()], 0);
  });
  for (int j = 0; j < 3; ++j) {
    const std::string& name = KindOf(j).name;
    reader.AddLineAction(name, [&, j] {
      if (stage != kConditions) return;
      m_nTestKind = j;
      reader.SetState(formState[j], reader.matchPosition());
    });
    reader.AddLineAction(name + "_試験記録", [&, j] {
      if (kind() != j || (stage != kConditions && stage != kAfterReading)) return;
      stage = kReading;
      reading.assign(4, std::string());
      readingLines = false;
      reader.SetState(readingState[j], reader.matchPosition());
    });
    // A reading whose closing line is missing is kept all the same.
    reader.AddBlock(name + "_試験記録", "/" + name + "_試験記録", [&, j] {
      if (kind() != j || stage != kReading) return;
      // A bare block (what an empty records text writes) is no reading.
      if (readingLines)
        for (const std::string& v : reading) records += PackCommaField(v) + ",";
      stage = kAfterReading;
      reader.SetState(0, 0);
    });
    reader.AddLineAction(name + "_試験結果", [&, j] {
      if (kind() != j) return;
      stage = kResults;
      reader.SetState(formState[j], 0);
    });
  }
  reader.AddLineAction("/試験情報", [&] {
    stage = kAfterTest;
    reader.SetState(formState[kind()], 0);
  });
  bool sawGraph = false;
  reader.AddLineCapture(
      {.startContaining = "グラフ DTD_version",
       .onLine =
           [&](const std::string& raw) {
             graphText += raw;
             if (plat::cp932Length(summary) <= kGraphSummaryBytes) summary += LineValue(WithoutLineEnd(raw));
           },
       .endsAt = [&](const std::string& name) {
         return name == "試験情報" || name == "/試験情報" || name == KindOf(kind()).name + "_試験結果";
       },
       .onStartLine =
           [&] {
             sawGraph = true, stage = kGraph;
             reader.SetState(0, reader.matchPosition());
           }});
  for (const std::string& line : lines) reader.FeedLine(line);
  setText(kRecords, records);
  if (sawGraph) graphs_.StoreText(graphText);  // reported; held for OK when not written
  setText(kGraphSummary, summary);
}

void CShprmView::OnLoadDataSheet() {
  m_nTestKind = 0;
  sketchRead_ = false;
  importedMethod_.clear();
  graphs_.Clear();
  if (const auto lines = ReadSheetLines(CurrentRun().g_strDataSheetPath); lines && !lines->empty()) {
    if (!ImportExportFile(*lines)) ReadSheet(*lines);
  }
  ShowKind(true);
  if (!importedMethod_.empty()) setText(kTestMethod, importedMethod_);
  setCheck(kAbsoluteRule, 0);
  resetContent(kWeather);
  FillComboLists(*this, WordLists());
}

// ---- OK: the writer -------------------------------------------------------------------

bool CShprmView::WriteDataSheet() {
  const TestKind& k = KindOf(m_nTestKind);
  const DataSheetTemplateTable& sheet = k.sheet;
  const FieldValues controls = ControlValues(*this, sheet);
  DataSheetWriter writer;
  writer.AddTemplates(sheet, 0, k.sketchLine, controls);
  // Every group of the records text; kind 0 leaves out a group whose time
  // and level are both not numbers. Without a group written, the block's
  // opening and closing lines alone, as for an empty text (so that the
  // sheet reloads as it was saved).
  const std::vector<Reading> groups = ReadingGroups(getText(kRecords), 4);
  bool written = false;
  for (const Reading& g : groups) {
    if (NormalKind(m_nTestKind) == 0 && !StartsLikeNumber(g[0]) && !StartsLikeNumber(g[1])) continue;
    writer.AddTemplates(sheet, k.blockOpen, k.blockClose, [&](int field) {
      const ReadingValue v = k.readingOf(field);
      return v == ReadingValue::None ? controls(field) : g[static_cast<size_t>(v) - 1];
    });
    written = true;
  }
  if (!written) {
    writer.AddTemplates(sheet, k.blockOpen, k.blockOpen, controls);
    writer.AddTemplates(sheet, k.blockClose, k.blockClose, controls);
  }
  writer.AddTemplates(sheet, k.blockClose + 1, k.kindClose, controls);
  graphs_.AddTo(writer);
  writer.AddTemplates(sheet, k.testClose, sheet.lastIndex(), controls);
  return WriteSheet(writer);
}

bool CShprmView::SaveProgramLists() { return SaveComboLists(*this, WordLists()); }

}  // namespace vemtra
