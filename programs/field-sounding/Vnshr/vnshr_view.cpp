#include "programs/field-sounding/Vnshr/vnshr_view.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/template_places.h"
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

constexpr size_t kMeasurementSummaryLimit = 12;
constexpr size_t kGraphSummaryLimit = 256;

// Measurements 1 to 3: the "<測定>" sections of the sheet in their order.
std::vector<SectionFileSpec> MeasurementSections() {
  std::vector<SectionFileSpec> specs;
  for (int n = 1; n <= 3; ++n) {
    SectionFileSpec spec{CVaneMeasurementDlg::ScratchFileName(n), {"測定", "/測定"}};
    spec.bounds.inTurn = true;
    // A section without its "</測定>" takes the next one's lines too.
    spec.bounds.openThroughStart = true;
    // ... and the last one ends where the results, the graph or the test
    // record's end begin.
    spec.bounds.fallbackEndNames = {"せん断強さの算出", "グラフ", "/試験情報"};
    // Values while the summary is at most 12 characters long.
    spec.summary = {0, static_cast<int>(kMeasurementSummaryLimit), ","};
    specs.push_back(spec);
  }
  return specs;
}

}  // namespace

CVnshrView::CVnshrView() : measurements_(MeasurementSections()) {}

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
  GetCommaField(field, CurrentRun().g_strSettingsText, 1);
  m_nAngleIncrement = TextToInt(field);
  GetCommaField(field, CurrentRun().g_strSettingsText, 2);
  m_nRotationReading = TextToInt(field);
}

void CVnshrView::UpdateSettingsText() {
  char text[48];
  std::snprintf(text, sizeof text, "%d,%d,0", m_nAngleIncrement, m_nRotationReading);
  CurrentRun().g_strSettingsText = text;
}

void CVnshrView::ShowMeasureTypeName(int controlId) { setText(controlId, MeasureTypeName(getText(controlId))); }

// ---- start-up: the reader ---------------------------------------------------------

void CVnshrView::OnLoadDataSheet() {
  m_bChanged = 0;
  m_astrGraphValues = GraphEntry{};
  std::string graphSummary;
  bool dropped = false;
  // The column each block's type chooses, of the first three blocks; a
  // block is read into the column of its place in the sheet and moved to
  // its own column once every block has been read. A block without its
  // type line is read as one with an empty type, in its own place.
  std::vector<int> chosen;
  int blocks = 0;    // the blocks opened so far
  int current = -1;  // the place of the block being read; -1: a fourth or later
  const DataSheetTemplateTable& header = HeaderTable();
  const DataSheetTemplateTable& results = ResultsTable();
  const int typeTemplates[3] = {TypeTemplate(0), TypeTemplate(1), TypeTemplate(2)};
  const int firstGraphField = FirstGraphField();

  ElementNameReader reader;
  const int headerState = reader.AddState(header, [this, &header](int k, const std::string& v, bool) {
    setText(header.controlOfField(k), v);
  });
  // Values are appended; after a value the same element may follow again.
  const int resultsState = reader.AddState(
      results,
      [&](int k, const std::string& v, bool) {
        int target = -1;
        for (int c = 0; c < 3; ++c) {
          if (k != results.fieldIndex(typeTemplates[c])) continue;
          const int column = TypeColumn(v);
          int place = current;
          if (place >= 0) {
            chosen[static_cast<size_t>(place)] = column;
          } else {
            // A fourth block joins the first block of its column.
            const auto first = std::find(chosen.begin(), chosen.end(), column);
            place = first != chosen.end() ? static_cast<int>(first - chosen.begin()) : column;
          }
          target = typeTemplates[place];
        }
        const int id = results.controlOfField(target < 0 ? k : results.fieldIndex(target));
        setText(id, getText(id) + v);
        // The column's other values follow its type line.
        if (target >= 0) reader.SetState(reader.state(), target);
      },
      true);
  const int graphState = reader.AddState(results, [&](int k, const std::string& v, bool) {
    if (int id = results.controlOfField(k); id > 0) setText(id, v);
    if (k >= firstGraphField && k < firstGraphField + GraphEntry::kFieldCount) {
      m_astrGraphValues.setField(k - firstGraphField + 1, v);
      if (plat::cp932Length(graphSummary) <= kGraphSummaryLimit) graphSummary += v + ",";
    }
  });
  reader.AddSectionLine("試験情報", headerState);
  // Each of the first three blocks is read from its own type line on, so
  // that a block without that line keeps its values in its own place.
  reader.AddLineAction("せん断強さの算出", [&] {
    current = blocks < 3 ? blocks : -1;
    ++blocks;
    if (current >= 0) chosen.push_back(TypeColumn(""));
    reader.SetState(resultsState, current >= 0 ? typeTemplates[current] - 1 : 0);
    reader.PassOverLine();
  });
  reader.AddSectionLineContaining("グラフ DTD_version", graphState, 0, [&graphSummary] { graphSummary.clear(); });
  reader.AddSectionLine("/試験情報", resultsState);
  reader.AddLineAction("測定", [&dropped] {
    // A fourth measurement has no scratch file: say so now, not at OK.
    if (!dropped)
      plat::messageBoxText("このデータシートには<測定>が4つ以上あります.\n4つ目以降は読み込めません"
                           "（OK で保存すると失われます）.");
    dropped = true;
  });
  reader.AddSectionLine("測定", 0);

  // The measurement sections go into their scratch files; the other lines
  // come here.
  measurements_.SplitSheet(CurrentRun().g_strDataSheetPath, reader);
  MoveBlocksToTheirColumns(chosen);
  for (size_t m = 0; m < 3; ++m) {
    setText(kSummaries[m], measurements_.Summary(m));
    // The type: the value of the section's type line.
    std::string type;
    const std::string& text = measurements_.Text(m);
    if (size_t at = text.find("測定の種類"); at != std::string::npos) {
      const size_t lineStart = text.rfind('\n', at);
      type = LineValue(text.substr(lineStart == std::string::npos ? 0 : lineStart + 1));
    }
    setText(kTypeNames[m], type);
    ShowMeasureTypeName(kTypeNames[m]);
  }
  setText(kGraphSummary, graphSummary);
}

// The blocks read into the columns of their places in the sheet go to the
// columns their types choose (BlockColumns).
void CVnshrView::MoveBlocksToTheirColumns(const std::vector<int>& chosen) {
  const DataSheetTemplateTable& results = ResultsTable();
  std::array<std::array<int, kBlockFields>, 3> ids{};
  std::array<std::array<std::string, kBlockFields>, 3> texts{};
  for (int c = 0; c < 3; ++c)
    for (int j = 0; j < kBlockFields; ++j) {
      ids[c][j] = results.controlOfField(results.fieldIndex(TypeTemplate(c) + j));
      texts[c][j] = getText(ids[c][j]);
    }
  const std::array<int, 3> blocks = BlockColumns(chosen);
  for (int c = 0; c < 3; ++c)
    for (int j = 0; j < kBlockFields; ++j) setText(ids[c][j], blocks[c] < 0 ? std::string() : texts[blocks[c]][j]);
}

// ---- the dialogs ----------------------------------------------------------------------

void CVnshrView::OnButtonMeasurement(int n) {
  ScratchSection& section = measurements_[static_cast<size_t>(n - 1)];
  section.StoreAgain();
  CVaneMeasurementDlg dlg;
  dlg.m_nMeasurementNo = n;
  dlg.m_nAngleIncrement = m_nAngleIncrement;
  dlg.m_nRotationReading = m_nRotationReading;
  if (dlg.doModal() != plat::IDOK) return;
  m_nAngleIncrement = dlg.m_nAngleIncrement;
  m_nRotationReading = dlg.m_nRotationReading;
  const bool changed = section.FileRewritten();  // false: OKed as it was, nothing changed
  setText(kSummaries[n - 1], dlg.m_strSummary);
  setText(kTypeNames[n - 1], dlg.m_strMeasureType);
  ShowMeasureTypeName(kTypeNames[n - 1]);
  if (changed) m_bChanged = 1;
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
  measurements_.AddAllTo(writer);
  const DataSheetTemplateTable& results = ResultsTable();
  const FieldValues controls = ControlValues(*this, results);
  const int firstGraphField = FirstGraphField();
  writer.AddTable(results, [&](int field) {
    if (field >= firstGraphField && field < firstGraphField + GraphEntry::kFieldCount)
      return m_astrGraphValues.field(field - firstGraphField + 1);
    return controls(field);
  });
  return WriteSheet(writer);
}

}  // namespace vemtra
