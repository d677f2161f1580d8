/*
 * Converts between Trxun's data sheet and the form. ReadSheet walks the sheet with an element
 * reader whose state switches at section lines: header and trailer values go straight into the
 * form's controls, and each specimen block becomes one 36-field grid record. BuildSheet writes the
 * header, one block per used grid row and the trailer back out. The loading stages cross both
 * directions as one stage text in grid column 30: the reader joins each stage's twelve fields into
 * it, and the writer cuts it back into twelve-field groups, one stage block each.
 */
#include "programs/lab-mechanical/Trxun/trxun_sheet.h"

#include "framework/datasheet/element_reader.h"
#include "framework/readings/readings_text.h"
#include "programs/lab-mechanical/Trxun/trxun_tables.h"

namespace vemtra::trxun {

// The stage text is the plain comma joining of the fields; appending two stages gives 24
// comma-ended fields.
std::string JoinStageFields(const std::vector<std::string>& fields) { return JoinCommaFields(fields); }

namespace {

// True for the twelve table fields of the stage block, counted from FirstStageTableField(); the
// specimen state's search skips them and the stage state's search takes only them.
bool isStageField(int k) { return k >= FirstStageTableField() && k < FirstStageTableField() + kStageFields; }

}  // namespace

GridRecords ReadSheet(plat::Window& form, SectionFiles& sections, const std::string& path) {
  GridRecords specimens;
  std::vector<std::string> row(kSpecimenFields);
  std::string stageText;
  std::vector<std::string> stage;
  bool stageRead = false;

  ElementNameReader reader;
  const int header = reader.AddState(HeaderTable(), ControlSink(form, HeaderTable()));
  // The stage elements belong to a "<圧密過程>" block only.
  const int specimen = reader.AddState(
      SpecimenTable(),
      [&row](int k, const std::string& value, bool) {
        // Field k of the specimen table names its grid column, 1 to 36; a value for any other
        // column is dropped and never written outside the row.
        const int column = SpecimenTable().controlOfField(k);
        if (column >= 1 && column <= kSpecimenFields) row[column - 1] = value;
      },
      StateSearch{-1, [](int k) { return !isStageField(k); }});
  const int stageState = reader.AddState(
      SpecimenTable(),
      [&stage, &stageRead](int k, const std::string& value, bool) {
        // The index runs 0 to 11 within one stage; the vector was sized to twelve when the "圧密過程"
        // line was met.
        stage[k - FirstStageTableField()] = value;
        stageRead = true;
      },
      StateSearch{-1, isStageField});
  // Repeated elements (a comment on several lines) collect their values.
  const FieldSink trailerControls = ControlSink(form, TrailerTable());
  const int trailer = reader.AddState(
      TrailerTable(),
      [trailerControls](int k, const std::string& value, bool append) {
        // Empty values never reach the control, so an empty element leaves a value already set
        // untouched.
        if (!value.empty()) trailerControls(k, value, append);
      },
      true);

  reader.AddSectionLine("試験情報", header);
  // Every specimen starts with an empty stage text, so stages never carry over from the specimen
  // before.
  reader.AddLineAction("供試体", [&stageText] { stageText.clear(); });
  reader.AddSectionLine("供試体", specimen);
  // Each stage starts with twelve empty fields and no element read, so a field missing from the
  // sheet stays empty in the stage text.
  reader.AddLineAction("圧密過程", [&stage, &stageRead] {
    stage.assign(kStageFields, std::string());
    stageRead = false;
  });
  reader.AddSectionLine("圧密過程", stageState, StageBlock().first);
  // A block without any element is an empty block: no stage. A stage, or
  // a specimen, whose closing line is missing is kept all the same.
  reader.AddBlock("圧密過程", "/圧密過程", [&] {
    // Only a block that set at least one field adds a stage; the state then returns to 0 until the
    // next section line.
    if (stageRead) stageText += JoinStageFields(stage);
    reader.SetState(0);
  });
  // The search of the specimen goes on where it stands.
  reader.AddLineAction("主応力差最大時", [&reader, specimen] { reader.SetState(specimen, reader.matchPosition()); });
  reader.AddBlock("供試体", "/供試体", [&] {
    // Column 30 gets all of the specimen's stages joined, for example 24 fields after two stage
    // blocks; the row is then emptied for the next specimen.
    row[kStageField - 1] = stageText;
    specimens.push_back(row);
    row.assign(kSpecimenFields, std::string());
  });
  reader.AddSectionLine("/供試体", 0);
  reader.AddSectionLine("強度定数", trailer);
  // Section 0's summary goes into the graph summary control at the root's closing line.
  reader.AddLineAction("/試験情報", [&form, &sections] { form.setText(kGraphSummary, sections.Summary(0)); });
  reader.AddSectionLine("/試験情報", trailer);

  // Nothing is read before this call: the split drives the reader over the file, and the actions
  // registered above fill the controls and the specimens.
  sections.SplitSheet(path, reader);
  return specimens;
}

DataSheetWriter BuildSheet(const plat::Window& form, const CListGrid& grid, const ScratchSection& graphs) {
  DataSheetWriter w;
  w.AddTable(HeaderTable(), ControlValues(form, HeaderTable()));

  const DataSheetTemplateTable& spec = SpecimenTable();
  const int last = grid.GetLastUsedRow();
  for (int r = 1; r <= last; ++r) {
    if (!grid.IsRecordUsed(r)) continue;  // a row with no value is no specimen
    // Field k reads the row's column controlOfField(k), so every stage field would read column 30;
    // the stage block is therefore written separately from the rest.
    const FieldValues rowValues = [&grid, &spec, r](int k) { return grid.Field(r, spec.controlOfField(k)); };
    const TemplateSpan stages = StageBlock();
    w.AddTemplates(spec, 0, stages.first - 1, rowValues);
    // The stage text is cut into groups of kStageFields, and each group becomes one "圧密過程" block.
    w.AddReadingBlocks(spec, stages.first, stages.last, ReadingGroups(grid.Field(r, kStageField), kStageFields));
    w.AddTemplates(spec, stages.last + 1, spec.lastIndex(), rowValues);
  }

  const DataSheetTemplateTable& trailer = TrailerTable();
  const FieldValues controls = ControlValues(form, trailer);
  const TemplateSpan graph = GraphEntrySpan(trailer);
  // The trailer up to the graph entry, then the graph section in its place, then the rest up to
  // the root's closing tag.
  w.AddTemplates(trailer, 0, graph.first - 1, controls);
  graphs.AddTo(w);
  w.AddTemplates(trailer, graph.last + 1, trailer.lastIndex(), controls);
  return w;
}

}  // namespace vemtra::trxun
