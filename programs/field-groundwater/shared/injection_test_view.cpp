#include "programs/field-groundwater/shared/injection_test_view.h"

#include "framework/app/program_table.h"
#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/xml_text.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "programs/field-groundwater/shared/template_places.h"

namespace vemtra::groundwater {

namespace {

constexpr int kSummaryValues = 4;
constexpr size_t kSummaryBytes = 5;

}  // namespace

CInjectionTestView::CInjectionTestView(const InjectionTestProgram& program)
    : program_(program), grid_(*this, program.grid()), graphs_(program.scratchFile) {
  SetFormGrid(&grid_);
}

void CInjectionTestView::CreateForm() {
  createControls(program_.form());
  for (const auto& [combo, items] : program_.fixedItems)
    for (const std::string& item : items) addString(combo, item);
  bind(program_.graphButton, plat::Notify::Click, [this] { OnButtonGraphInfo(); });
}

void CInjectionTestView::BuildTemplateMaps() {
  program_.conditions().BuildIndexMap();
  program_.records().BuildIndexMap();
  program_.results().BuildIndexMap();
}

// States: "試験情報" the conditions, "試験記録" a record (its "/試験記録"
// puts it into the next row), "試験結果" the results, the line of the graph
// element the graph section (copied line by line into the scratch file),
// "/試験情報" the comment after it.
void CInjectionTestView::OnLoadDataSheet() {
  graphs_.Clear();
  setText(program_.graphSummary, "");
  const int fields = program_.grid().fields;
  GridRecords records;
  std::vector<std::string> staged(static_cast<size_t>(fields) + 1);
  DataSheetTemplateTable& results = program_.results();
  ElementNameReader reader;
  const int conditions = reader.AddState(program_.conditions(), ControlSink(*this, program_.conditions()));
  const int record = reader.AddState(program_.records(), [&staged](int field, const std::string& value, bool) {
    if (field >= 1 && field < static_cast<int>(staged.size())) staged[static_cast<size_t>(field)] = value;
  });
  const int result = reader.AddState(results, ControlSink(*this, results));
  const int afterSheet = reader.AddState(results, ControlSink(*this, results), program_.appendComment);
  reader.AddSectionLine("試験情報", conditions, 0);
  reader.AddSectionLine("試験記録", record, 0);
  reader.AddSectionLine("試験結果", result, 0);
  reader.AddSectionLine("/試験情報", afterSheet, TemplateNamed(results, "コメント") - 1);

  std::string summary, graphText;
  int summaryValues = 0;
  bool inGraph = false, sawGraph = false;
  if (const auto lines = plat::readBinaryLines(CurrentRun().g_strDataSheetPath, kMaxSheetLineBytes)) {
    for (const std::string& line : *lines) {
      if (line == "\r\n") continue;
      const std::string name = GetTextBetween(line, "<", ">");
      if (name == "/試験記録") {
        if (reader.state() != record) continue;
        records.push_back(staged);
        staged.assign(static_cast<size_t>(fields) + 1, std::string());
        reader.EnterState(0);  // nothing is read between records
        continue;
      }
      if (name.find("グラフ DTD_version") != std::string::npos) {
        // Each graph entry opens with this line; the summary gathered from
        // the first one stays.
        inGraph = sawGraph = true;
      } else if (name == "/試験情報") {
        inGraph = false;
        setText(program_.graphSummary, summary);
      } else if (name == "試験情報" || name == "試験記録" || name == "試験結果") {
        inGraph = false;
      }
      if (inGraph) {
        graphText += line;
        if (program_.summary == LoadedGraphSummary::BlankWhileFiveBytes) {
          AddToLoadedGraphSummary(summary, line, kSummaryBytes);
        } else if (summaryValues < kSummaryValues) {
          const std::string value = DecodeXmlValue(GetTextBetween(line, ">", "<"));
          if (!value.empty()) {
            summary += value + ",";
            summaryValues++;
          }
        }
        continue;
      }
      reader.FeedLine(line);
    }
  }
  if (sawGraph) graphs_.StoreText(graphText);  // reported; held for OK when not written
  // Every record of the sheet (more than the grid's rows as well), then
  // empty rows; the stage labels.
  grid_.StartUp(records);
  if (getText(program_.sketch).empty()) setText(program_.sketch, program_.sketchPreset);
  for (const DictionaryCombo& c : program_.wordLists().dictionary) resetContent(c.comboId);
  FillComboLists(*this, program_.wordLists());
}

void CInjectionTestView::OnButtonGraphInfo() {
  const GraphInfoDlgProfile profile = program_.graphDialog(programInfo().id, programInfo().graphDialog);
  if (RunGraphInfoDialog(*this, graphs_, program_.graphSummary, profile, program_.graphTitles()))
    grid_.state().changed = 1;
}

// The conditions, every row up to the last used one in grid order (empty
// rows between included), the results with the graph section in place of
// its slot, the comment.
bool CInjectionTestView::WriteDataSheet() {
  DataSheetWriter writer;
  writer.AddTable(program_.conditions(), ControlValues(*this, program_.conditions()));
  for (int r = 1; r <= grid_.GetLastUsedRow(); ++r)
    writer.AddTable(program_.records(), [this, r](int k) { return grid_.Field(r, k); });
  DataSheetTemplateTable& results = program_.results();
  const FieldValues values = ControlValues(*this, results);
  writer.AddTemplates(results, 0, TemplateStarting(results, "グラフ DTD_version") - 1, values);
  graphs_.AddTo(writer);
  writer.AddTemplates(results, TemplateNamed(results, "/グラフ") + 1, results.lastIndex(), values);
  return WriteSheet(writer);
}

bool CInjectionTestView::SaveProgramLists() { return SaveComboLists(*this, program_.wordLists()); }

}  // namespace vemtra::groundwater
