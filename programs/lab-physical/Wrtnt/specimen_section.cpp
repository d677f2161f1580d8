#include "programs/lab-physical/Wrtnt/specimen_section.h"

#include "framework/datasheet/xml_text.h"
#include "framework/readings/readings_text.h"
#include "framework/text/text_helpers.h"
#include "platform/text/cp932.h"

namespace vemtra::wrtnt {

namespace {

constexpr size_t kSummaryBytes = 12;

}  // namespace

std::string MeasurementListOf(const std::vector<Reading>& stages, int stageValues) {
  std::string list;
  for (int s = 0; s < kStagesKept; ++s)
    for (int k = 0; k < stageValues; ++k) {
      const bool has = s < static_cast<int>(stages.size()) && k < static_cast<int>(stages[s].size());
      list += (has ? CarryCommaField(stages[s][k]) : std::string()) + ",";
    }
  return list;
}

std::vector<Reading> StagesOfList(const std::string& list, int stageValues, int count) {
  const std::vector<std::string> fields = SplitCommaFields(list);
  std::vector<Reading> stages(static_cast<size_t>(count), Reading(static_cast<size_t>(stageValues)));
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
  const std::string stageClose = "/" + method.stageElement;
  const std::string specimenClose = "/" + method.specimenElement;

  enum class Where { Outside, Specimen, Stage } where = Where::Outside;
  int match = 0;
  std::vector<std::string> row(kSpecimenFields);
  std::vector<Reading> stages;
  Reading staged(static_cast<size_t>(n));
  int stageCount = 0;

  for (const std::string& line : lines) {
    if (line == "\r\n") continue;
    const std::string name = GetTextBetween(line, "<", ">");
    const std::string emptyName = GetTextBetween(line, "<", "/>");
    if (name == method.specimenElement) {
      where = Where::Specimen;
      match = 0;
      row.assign(kSpecimenFields, std::string());
      stages.clear();
      stageCount = 0;
    } else if (name == method.stageElement) {
      where = Where::Stage;
      ++stageCount;
      staged.assign(static_cast<size_t>(n), std::string());
    } else if (name == stageClose && where == Where::Stage) {
      if (stageCount <= kStagesKept) stages.push_back(staged);
      if (stageCount > out.mostStages) out.mostStages = stageCount;
      where = Where::Specimen;
    } else if (name == method.afterStagesElement && where != Where::Outside) {
      where = Where::Specimen;
      match = 0;
    } else if (name == specimenClose && where != Where::Outside) {
      row[kListField - 1] = MeasurementListOf(stages, n);
      out.rows.push_back(row);
      where = Where::Outside;
    } else if (where == Where::Specimen) {
      bool empty = false;
      const int i = FindValueTemplate(specimen, match + 1, specimen.lastIndex(), name, emptyName, empty);
      if (i < 0) continue;
      match = i;
      const int field = specimen.controlOfField(specimen.fieldIndex(i));
      if (field >= 1 && field < kListField)
        row[field - 1] = empty ? std::string() : DecodeXmlValue(GetTextBetween(line, ">", "<"));
    } else if (where == Where::Stage) {
      bool empty = false;
      const int i = FindValueTemplate(stage, 1, stage.lastIndex(), name, emptyName, empty);
      if (i < 0) continue;
      const int k = stage.fieldIndex(i);
      if (k >= 1 && k <= n) staged[k - 1] = empty ? std::string() : DecodeXmlValue(GetTextBetween(line, ">", "<"));
    }
  }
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
    writer.AddTemplates(specimen, 0, method.stagesAfter, rowValues);
    // Every stage that holds a value, also after one without a stage number.
    for (const Reading& stage : StagesOfList(cell(kListField), n, kStagesKept)) {
      if (!StageHasValue(stage)) continue;
      writer.AddTemplates(stageTable, 0, stageTable.lastIndex(), [&](int k) {
        return noted(k >= 1 && k <= n ? stage[k - 1] : std::string());
      });
    }
    writer.AddTemplates(specimen, method.stagesAfter + 1, specimen.lastIndex(), rowValues);
  }
  return summary;
}

}  // namespace vemtra::wrtnt
