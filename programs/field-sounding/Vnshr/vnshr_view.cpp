#include "programs/field-sounding/Vnshr/vnshr_view.h"

#include <cstdio>

#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/xml_text.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/grid/list_grid.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "framework/times/number_text.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "platform/ui/messages.h"
#include "programs/field-sounding/Vnshr/vane_measurement_dlg.h"
#include "programs/field-sounding/Vnshr/vnshr_tables.h"

namespace vemtra {

namespace {

using namespace vnshr;

constexpr size_t kSheetLineBytes = 799;
constexpr size_t kMeasurementSummaryLimit = 12;
constexpr size_t kGraphSummaryLimit = 256;

}  // namespace

CVnshrView::CVnshrView()
    : measurements_{ScratchSection(CVaneMeasurementDlg::ScratchFileName(1)),
                    ScratchSection(CVaneMeasurementDlg::ScratchFileName(2)),
                    ScratchSection(CVaneMeasurementDlg::ScratchFileName(3))} {}

int CVnshrView::OkButtonId() const { return kOk; }
int CVnshrView::CancelButtonId() const { return kCancel; }

void CVnshrView::CreateForm() {
  createControls(FormLayout());
  for (int c = 0; c < 3; ++c) {
    for (const char* item : {"1 摩擦試験", "2 乱さない試験", "3 乱した試験", ""}) addString(kTypeCombos[c], item);
    // A picked type moves on to the column's maximum load; leaving the
    // combo keeps only the code.
    BindSelChangeFocusNext(*this, kTypeCombos[c], kMaxLoads[c]);
    BindCodeNumberCombo(*this, kTypeCombos[c]);
    bind(kMeasureButtons[c], plat::Notify::Click, [this, c] { OnButtonMeasurement(c + 1); });
  }
  bind(kGraphButton, plat::Notify::Click, [this] { OnButtonGraph(); });
}

void CVnshrView::OnSettingsLoaded() {
  std::string field;
  GetCommaField(field, g_strSettingsText, 1);
  m_nAngleIncrement = TextToInt(field);
  GetCommaField(field, g_strSettingsText, 2);
  m_nRotationReading = TextToInt(field);
}

void CVnshrView::UpdateSettingsText() {
  char text[48];
  std::snprintf(text, sizeof text, "%d,%d,0", m_nAngleIncrement, m_nRotationReading);
  g_strSettingsText = text;
}

void CVnshrView::ShowMeasureTypeName(int controlId) { setText(controlId, MeasureTypeName(getText(controlId))); }

// ---- start-up: the reader ---------------------------------------------------------

namespace {

// The first template in [from, to] with a field whose element name is the
// line's (value between ">" and "<") or its empty-element name (value "").
int FindTemplate(const DataSheetTemplateTable& t, int from, int to, const std::string& line, std::string& value,
                 bool& empty) {
  const std::string name = GetTextBetween(line, "<", ">");
  const std::string emptyName = GetTextBetween(line, "<", "/>");
  for (int i = from; i <= to && i <= t.lastIndex(); ++i) {
    if (t.fieldIndex(i) <= 0) continue;
    const std::string templName = DataSheetTemplateTable::ElementName(t.templateAt(i));
    if (templName == name) {
      value = DecodeXmlValue(GetTextBetween(line, ">", "<"));
      empty = false;
      return i;
    }
    if (templName == emptyName) {
      value.clear();
      empty = true;
      return i;
    }
  }
  return -1;
}

}  // namespace

void CVnshrView::OnLoadDataSheet() {
  m_bChanged = 0;
  m_astrGraphValues = GraphEntry{};
  for (auto& m : measurements_) m.Clear();
  std::array<std::string, 3> sections, summaries;
  std::array<bool, 3> created{};
  std::string graphSummary;
  enum State { kNone, kHeader, kResults, kGraph, kTrailer, kMeasurement, kMeasurementEnd };
  State s = kNone;
  int start = 0;       // 0-based template index where the next search starts
  int counter = 1;     // the measurement the next section goes to
  int open = 0;        // the measurement whose file is open, 0 none
  bool dropped = false;
  std::array<bool, 3> columnTaken{};
  const DataSheetTemplateTable& header = HeaderTable();
  const DataSheetTemplateTable& results = ResultsTable();
  const int lastResults = results.lastIndex() - 1;  // up to the comment

  const auto lines = plat::readBinaryLines(g_strDataSheetPath, kSheetLineBytes);
  if (lines) {
    for (const std::string& line : *lines) {
      const std::string name = GetTextBetween(line, "<", ">");
      if (name == "試験情報") {
        s = kHeader, start = 1;
        continue;
      }
      if (name == "せん断強さの算出") {
        s = kResults, start = 1;
        continue;
      }
      if (name.find("グラフ DTD_version") != std::string::npos) {
        s = kGraph, start = 1;
        graphSummary.clear();
        continue;
      }
      if (name == "/試験情報") {
        s = kTrailer, start = 1;
        continue;
      }
      if (name == "測定") {
        if (open == 0) {
          if (counter <= 3) {
            open = counter;
            created[open - 1] = true;
          } else if (!dropped) {
            // A fourth section has no scratch file: say so now, not at OK.
            dropped = true;
            plat::messageBoxText("このデータシートには<測定>が4つ以上あります.\n4つ目以降は読み込めません"
                                 "（OK で保存すると失われます）.");
          }
        }
        s = kMeasurement;
      } else if (name == "/測定") {
        s = kMeasurementEnd;
      }
      std::string value;
      bool empty = false;
      switch (s) {
        case kHeader: {
          const int i = FindTemplate(header, start, header.lastIndex(), line, value, empty);
          if (i < 0) break;
          setText(header.controlOfField(header.fieldIndex(i)), value);
          start = i + 1;
          break;
        }
        case kMeasurement: {
          if (open == 0) break;
          sections[open - 1] += line;
          std::string& summary = summaries[open - 1];
          if (plat::cp932Length(summary) > kMeasurementSummaryLimit) break;
          const std::string v = DecodeXmlValue(GetTextBetween(line, ">", "<"));
          if (!v.empty()) summary += v + ",";
          if (line.find("測定の種類") != std::string::npos) setText(kTypeNames[open - 1], v);
          break;
        }
        case kMeasurementEnd: {
          if (open == 0) break;
          sections[open - 1] += line;
          counter = open + 1;
          open = 0;
          break;
        }
        case kResults:
        case kTrailer: {
          const int i = FindTemplate(results, start, lastResults, line, value, empty);
          if (i < 0) break;
          int target = i;
          for (int c = 0; c < 3; ++c) {
            if (i != kTypeTemplates[c]) continue;
            // The type chooses the column; a column takes one block: a
            // second block of a type goes to the first column still free.
            const int number = TextToInt(value);
            int column = number == 1 ? 0 : number == 2 ? 1 : 2;
            if (columnTaken[column])
              for (int k = 0; k < 3; ++k)
                if (!columnTaken[k]) {
                  column = k;
                  break;
                }
            columnTaken[column] = true;
            target = kTypeTemplates[column];
          }
          const int id = results.controlOfField(results.fieldIndex(target));
          setText(id, getText(id) + value);
          const bool typeLine = target == kTypeTemplates[0] || target == kTypeTemplates[1] ||
                                target == kTypeTemplates[2];
          start = typeLine || empty ? target + 1 : target;
          break;
        }
        case kGraph: {
          const int i = FindTemplate(results, start, lastResults, line, value, empty);
          if (i < 0) break;
          const int field = results.fieldIndex(i);
          if (int id = results.controlOfField(field); id > 0) setText(id, value);
          if (field >= kFirstGraphField && field < kFirstGraphField + GraphEntry::kFieldCount) {
            m_astrGraphValues.setField(field - kFirstGraphField + 1, value);
            if (plat::cp932Length(graphSummary) <= kGraphSummaryLimit) graphSummary += value + ",";
          }
          start = i + 1;
          break;
        }
        default:
          break;
      }
    }
  }
  // Each section found goes into its scratch file (held for OK when the
  // file cannot be written).
  for (int m = 0; m < 3; ++m)
    if (created[m]) measurements_[m].StoreText(sections[m]);
  for (int m = 0; m < 3; ++m) {
    setText(kSummaries[m], summaries[m]);
    ShowMeasureTypeName(kTypeNames[m]);
  }
  setText(kGraphSummary, graphSummary);
}

// ---- the dialogs ----------------------------------------------------------------------

void CVnshrView::OnButtonMeasurement(int n) {
  ScratchSection& section = measurements_[n - 1];
  section.StoreAgain();
  CVaneMeasurementDlg dlg;
  dlg.m_nMeasurementNo = n;
  dlg.m_nAngleIncrement = m_nAngleIncrement;
  dlg.m_nRotationReading = m_nRotationReading;
  if (dlg.doModal() != plat::IDOK) return;
  section.FileRewritten();
  m_nAngleIncrement = dlg.m_nAngleIncrement;
  m_nRotationReading = dlg.m_nRotationReading;
  setText(kSummaries[n - 1], dlg.m_strSummary);
  setText(kTypeNames[n - 1], dlg.m_strMeasureType);
  ShowMeasureTypeName(kTypeNames[n - 1]);
  m_bChanged = 1;
}

void CVnshrView::OnButtonGraph() {
  if (!RunGraphOneDialog(GraphDialogProfile(), GraphTitles(), m_astrGraphValues)) return;
  setText(kGraphSummary, GraphEntryCommaText(m_astrGraphValues));
  m_bChanged = 1;
}

// ---- OK: the writer ------------------------------------------------------------------

bool CVnshrView::WriteDataSheet() {
  for (int id : kTypeCombos) KeepComboCodeNumber(*this, id);
  DataSheetWriter writer;
  writer.AddTable(HeaderTable(), ControlValues(*this, HeaderTable()));
  for (const ScratchSection& m : measurements_) m.AddTo(writer);
  const DataSheetTemplateTable& results = ResultsTable();
  const FieldValues controls = ControlValues(*this, results);
  writer.AddTable(results, [&](int field) {
    if (field >= kFirstGraphField && field < kFirstGraphField + GraphEntry::kFieldCount)
      return m_astrGraphValues.field(field - kFirstGraphField + 1);
    return controls(field);
  });
  return WriteSheet(writer);
}

}  // namespace vemtra

VEMTRA_REGISTER_PROGRAM(Vnshr, vemtra::vnshr::Strings(), [] { return std::make_unique<vemtra::CVnshrView>(); });
