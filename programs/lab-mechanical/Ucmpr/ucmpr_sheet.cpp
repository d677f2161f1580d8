#include "programs/lab-mechanical/Ucmpr/ucmpr_sheet.h"

#include <algorithm>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/template_places.h"
#include "framework/readings/readings_text.h"
#include "programs/lab-mechanical/Ucmpr/ucmpr_tables.h"

namespace vemtra::ucmpr {

SheetRead ReadSheet(plat::Window& form, const std::string& path) {
  SheetRead out;
  std::vector<std::string> row;
  std::vector<std::string> step;
  std::string readings;
  std::string preview;
  int steps = 0;
  auto clearSpecimen = [&] {
    row.assign(kSpecimenFields + 1, std::string());
    readings.clear();
    preview.clear();
    steps = 0;
  };
  clearSpecimen();

  ElementNameReader reader;
  const int head = reader.AddState(HeadTable(), ControlSink(form, HeadTable()));
  const int specimen = reader.AddState(SpecimenTable(), [&row](int k, const std::string& value, bool) {
    if (const int f = GridFieldOfTableField(k); f >= 1) row[f] = value;
  });
  // A step's values are searched among the step templates, wherever the
  // block stands in the specimen.
  const int stepState = reader.AddState(
      SpecimenTable(), [&step](int k, const std::string& value, bool) { step[k - FirstStepTableField()] = value; },
      StateSearch{-1, [](int k) { return k >= FirstStepTableField() && k < FirstStepTableField() + kStepValues; }});
  const int tail = reader.AddState(
      TailTable(),
      [&out, &form](int k, const std::string& value, bool) {
        if (k <= GraphEntry::kFieldCount)
          out.graph.setField(k, value);
        else
          form.setText(kComment, value);
      },
      StateSearch{TemplateNamed(TailTable(), "コメント"), {}});

  reader.AddSectionLine("試験情報", head);
  // Nothing of the head follows: a sheet without specimens goes on with its
  // graph entry and comment.
  reader.AddLineAction("/試料情報", [&reader, head, tail] {
    if (reader.state() == head) reader.SetState(tail);
  });
  // Each block starts from nothing, whatever the one before left.
  reader.AddLineAction("供試体", clearSpecimen);
  reader.AddSectionLine("供試体", specimen);
  reader.AddLineAction("軸圧縮過程", [&step] { step.assign(kStepValues, std::string()); });
  reader.AddSectionLine("軸圧縮過程", stepState, StepSpan().first);
  // A step with at least one value joins the readings text (an empty pair
  // stands for no step); the first three also show in the grid.
  reader.AddBlock("軸圧縮過程", "/軸圧縮過程", [&] {
    if (std::any_of(step.begin(), step.end(), [](const std::string& v) { return !v.empty(); })) {
      std::string text;
      for (const std::string& v : step) text += PackCommaField(v) + ",";
      readings += text;
      if (++steps <= 3) preview += text;
    }
    reader.SetState(specimen);
  });
  reader.AddLineAction("試験結果", [&reader, specimen] {
    if (reader.state() == specimen) reader.SetState(specimen);
  });
  // A specimen (or a step) whose closing line is missing is kept all the
  // same.
  reader.AddBlock("供試体", "/供試体", [&] {
    row[kReadingsField] = preview;
    out.specimens.push_back(row);
    out.readings.push_back(readings);
    clearSpecimen();
    reader.SetState(tail);
  });
  reader.ReadFile(path);
  return out;
}

DataSheetWriter BuildSheet(const plat::Window& form, const CListGrid& grid, const GraphEntry& graph) {
  DataSheetWriter w;
  w.AddTable(HeadTable(), ControlValues(form, HeadTable()));
  const DataSheetTemplateTable& spec = SpecimenTable();
  const int last = grid.GetLastUsedRow();
  for (int r = 1; r <= last; ++r) {
    const FieldValues cells = [&grid, r](int k) {
      const int f = GridFieldOfTableField(k);
      return f >= 1 ? grid.Field(r, f) : std::string();
    };
    const TemplateSpan steps = StepSpan();
    w.AddTemplates(spec, 0, steps.first - 1, cells);
    w.AddReadingBlocks(spec, steps.first, steps.last, ReadingGroups(grid.ItemData(r - 1), kStepValues));
    w.AddTemplates(spec, steps.last + 1, spec.lastIndex(), cells);
  }
  const DataSheetTemplateTable& tail = TailTable();
  w.AddTable(tail, [&form, &graph](int k) {
    return k <= GraphEntry::kFieldCount ? graph.field(k) : form.getText(kComment);
  });
  return w;
}

}  // namespace vemtra::ucmpr
