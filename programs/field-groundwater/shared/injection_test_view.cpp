#include "programs/field-groundwater/shared/injection_test_view.h"

#include "framework/app/program_table.h"
#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/template_places.h"
#include "framework/datasheet/xml_text.h"
#include "framework/text/text_helpers.h"
#include "framework/view/blocks_beyond_table.h"
#include "programs/field-groundwater/shared/record_sheet_reader.h"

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
  DataSheetTemplateTable& results = program_.results();
  ElementNameReader reader;
  const int conditions = reader.AddState(program_.conditions(), ControlSink(*this, program_.conditions()));
  // Nothing is read between records.
  RecordBlock block = GridRecordBlock(program_.records().lastIndex(), 1, fields,
                                      [&records](std::vector<std::string>& record) { records.push_back(std::move(record)); });
  block.leaveAfterBlock = true;
  const int record = reader.AddRecordBlockState(program_.records(), [](int, const std::string&, bool) {}, block);
  const int result = reader.AddState(results, ControlSink(*this, results));
  const int afterSheet = reader.AddState(results, ControlSink(*this, results), program_.appendComment);
  reader.AddSectionLine("試験情報", conditions, 0);
  reader.AddSectionLine("試験記録", record, 0);
  reader.AddSectionLine("試験結果", result, 0);
  reader.AddSectionLine("/試験情報", afterSheet, TemplateNamed(results, "コメント") - 1);

  // Each graph entry opens with its graph line; the summary gathered from
  // the first one stays.
  std::string summary;
  int summaryValues = 0;
  GraphPassage graph;
  reader.AddLineCapture(GraphSectionCapture(
      {"/試験情報", "試験情報", "試験記録", "試験結果"}, false, graph, [&](const std::string& line) {
        if (program_.summary == LoadedGraphSummary::BlankWhileFiveBytes) {
          AddToLoadedGraphSummary(summary, line, kSummaryBytes);
        } else if (summaryValues < kSummaryValues) {
          const std::string value = LineValue(line);
          if (!value.empty()) {
            summary += value + ",";
            summaryValues++;
          }
        }
      }));
  reader.AddLineAction("/試験情報", [&] { setText(program_.graphSummary, summary); });
  reader.ReadFile(CurrentRun().g_strDataSheetPath);
  if (graph.seen) graphs_.StoreText(graph.text);  // reported; held for OK when not written
  // A record's stages beyond its five places are told: OK writes five.
  TellBlocksBeyondTables({&program_.conditions(), &program_.records(), &results});
  // Every record of the sheet (more than the grid's rows as well), then
  // empty rows; the stage labels.
  grid_.StartUp(records);
  for (const DictionaryCombo& c : program_.wordLists().dictionary) resetContent(c.comboId);
  FillComboLists(*this, program_.wordLists());
}

void CInjectionTestView::OnButtonGraphInfo() {
  const GraphInfoDlgProfile profile = program_.graphDialog(programInfo().id, programInfo().graphDialog);
  if (RunGraphInfoDialog(*this, graphs_, program_.graphSummary, profile, program_.graphTitles())) m_bChanged = 1;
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
