/*
 * Converts a method's specimen section between scratch-file lines and specimen grid rows.
 * ParseSpecimenSection drives an ElementNameReader through the specimen and stage blocks. It
 * collects fields 1 to 7 for each specimen and packs up to kStagesKept stages into field 8 with
 * MeasurementListOf. AddSpecimenSection reverses this: it splits field 8 with StagesOfList, then
 * writes the specimen templates up to stagesAfter, one stage block per stage that holds a value,
 * and the remaining specimen templates. It gathers a short summary along the way.
 */
#include "programs/lab-physical/Wrtnt/specimen_section.h"

#include <algorithm>

#include "framework/datasheet/element_reader.h"
#include "framework/readings/readings_text.h"
#include "framework/text/text_helpers.h"
#include "platform/text/cp932.h"

namespace vemtra::wrtnt {

namespace {

// The limit is checked in CP932 bytes before each addition, so the last value added can carry the
// summary past it. For example, with 10 bytes so far, a 6-byte value still goes in, giving 17.
constexpr size_t kSummaryBytes = 12;

}  // namespace

std::string MeasurementListOf(const std::vector<Reading>& stages, int stageValues) {
  std::string list;
  // The list always has kStagesKept * stageValues fields, so with 16 values it holds 128 commas
  // even when there are no stages; missing stages and values become empty fields.
  for (int s = 0; s < kStagesKept; ++s)
    for (int k = 0; k < stageValues; ++k) {
      const bool has = s < static_cast<int>(stages.size()) && k < static_cast<int>(stages[s].size());
      list += (has ? PackCommaField(stages[s][k]) : std::string()) + ",";
    }
  return list;
}

std::vector<Reading> StagesOfList(const std::string& list, int stageValues, int count) {
  const std::vector<std::string> fields = SplitCommaFields(list);
  std::vector<Reading> stages(static_cast<size_t>(count), Reading(static_cast<size_t>(stageValues)));
  // i / stageValues picks the stage and i % stageValues picks the value. With 16 values, field
  // index 16 is stage 1, value 0. Fields beyond count * stageValues are dropped, and a short list
  // leaves the trailing values empty.
  for (size_t i = 0; i < fields.size() && i < static_cast<size_t>(count * stageValues); ++i)
    stages[i / stageValues][i % stageValues] = fields[i];
  return stages;
}

bool StageHasValue(const Reading& stage) {
  for (const std::string& v : stage)
    if (!v.empty()) return true;
  return false;
}

SpecimenSectionRead ParseSpecimenSection(const std::vector<std::string>& lines, const SpecimenMethod& method) {
  SpecimenSectionRead out;
  const DataSheetTemplateTable& specimen = method.specimenTable;
  const DataSheetTemplateTable& stage = method.stageTable;
  const int n = method.stageValues();
  std::vector<std::string> row(kSpecimenFields);
  std::vector<Reading> stages;
  Reading staged(static_cast<size_t>(n));
  int stageCount = 0;

  // Outside a specimen block the reader rests; inside, the specimen's own
  // fields are searched in order, a stage's values in any order.
  ElementNameReader reader;
  // Template field k's control is its grid field. The list field and out-of-range controls are
  // ignored, so slot 7 is only ever filled when the specimen closes.
  const int inSpecimen = reader.AddState(specimen, [&](int k, const std::string& value, bool) {
    const int field = specimen.controlOfField(k);
    if (field >= 1 && field < kListField) row[field - 1] = value;
  });
  const int inStage = reader.AddUnorderedState(stage, [&](int k, const std::string& value, bool) {
    if (k >= 1 && k <= n) staged[k - 1] = value;
  });
  // Where the specimen's search stood when its state was left.
  int specimenMatch = 0;
  // The position is recorded only while the specimen state is current, so a stage entered from
  // another stage's state keeps the position saved earlier.
  auto leaveSpecimen = [&] {
    if (reader.state() == inSpecimen) specimenMatch = reader.matchPosition();
  };
  reader.AddLineAction(method.specimenElement, [&] {
    // Each specimen starts with empty fields and no stages, so no values carry over from the
    // previous specimen.
    row.assign(kSpecimenFields, std::string());
    stages.clear();
    stageCount = 0;
    reader.SetState(inSpecimen, 0);
  });
  reader.AddLineAction(method.stageElement, [&] {
    leaveSpecimen();
    ++stageCount;
    staged.assign(static_cast<size_t>(n), std::string());
    reader.SetState(inStage, 0);
  });
  // A stage, or a specimen, whose closing line is missing is kept all the
  // same.
  reader.AddBlock(method.stageElement, "/" + method.stageElement, [&] {
    // stageCount counts every stage seen, but only the first kStagesKept are stored. With 10
    // stages, 8 are kept and mostStages reports 10.
    if (stageCount <= kStagesKept) stages.push_back(staged);
    out.mostStages = std::max(out.mostStages, stageCount);
    // Going back to the saved match position lets the ordered search continue with the specimen
    // fields that follow the stages.
    reader.SetState(inSpecimen, specimenMatch);
  });
  reader.AddLineAction(method.afterStagesElement, [&] {
    // Entering the after-stages block restarts the specimen search at position 0, but only inside
    // a specimen; state 0 is the resting state outside one.
    if (reader.state() != 0) reader.SetState(inSpecimen, 0);
  });
  reader.AddBlock(method.specimenElement, "/" + method.specimenElement, [&] {
    leaveSpecimen();
    // Field 8 is filled only here, from the stages gathered for this specimen.
    row[kListField - 1] = MeasurementListOf(stages, n);
    out.rows.push_back(row);
    reader.SetState(0, 0);
  });
  for (const std::string& line : lines) reader.FeedLine(line);
  reader.EndOfSheet();
  return out;
}

std::string AddSpecimenSection(DataSheetWriter& writer, const std::vector<std::vector<std::string>>& rows,
                               const SpecimenMethod& method) {
  std::string summary;
  auto noted = [&summary](const std::string& value) {
    if (!value.empty() && plat::cp932Length(summary) <= kSummaryBytes) summary += value + ",";
    return value;
  };
  const DataSheetTemplateTable& specimen = method.specimenTable;
  const DataSheetTemplateTable& stageTable = method.stageTable;
  const int n = method.stageValues();
  for (const std::vector<std::string>& row : rows) {
    auto cell = [&row](int field) {
      return field >= 1 && field <= static_cast<int>(row.size()) ? row[field - 1] : std::string();
    };
    const FieldValues rowValues = [&](int k) { return noted(cell(specimen.controlOfField(k))); };
    // rowValues both looks up the grid field for template field k and passes each non-empty value
    // into the summary, in writing order.
    writer.AddTemplates(specimen, 0, method.stagesAfter, rowValues);
    // Every stage that holds a value, also after one without a stage number.
    for (const Reading& stage : StagesOfList(cell(kListField), n, kStagesKept)) {
      if (!StageHasValue(stage)) continue;
      writer.AddTemplates(stageTable, 0, stageTable.lastIndex(), [&](int k) {
        return noted(k >= 1 && k <= n ? stage[k - 1] : std::string());
      });
    }
    // The remaining specimen templates, from the after-stages block to the end, close the specimen
    // block after its stages.
    writer.AddTemplates(specimen, method.stagesAfter + 1, specimen.lastIndex(), rowValues);
  }
  return summary;
}

}  // namespace vemtra::wrtnt
