#include "programs/lab-mechanical/Cnsil/cnsil_sheet.h"

#include <algorithm>
#include <functional>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_file_lines.h"
#include "framework/datasheet/template_places.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "programs/lab-mechanical/Cnsil/cnsil_tables.h"

namespace vemtra::cnsil {

namespace {

// The elements of a section are taken in template order, up to the
// section's last template but one.
StateSearch beforeLast(const DataSheetTemplateTable& table) { return {table.lastIndex() - 1, {}}; }

void buildMaps() {
  HeaderTable().BuildIndexMap();
  StageTable().BuildIndexMap();
  ReadingTable().BuildIndexMap();
  TrailerTable().BuildIndexMap();
}

}  // namespace

SheetContents ParseSheet(const std::string& bytes) { return ParseSheetLines(SheetLineBytes(bytes)); }

SheetContents ParseSheetLines(const std::vector<std::string>& lineBytes) {
  buildMaps();
  SheetContents out;
  std::vector<std::string> staged(kStageFields + 1);
  std::string readings;
  std::string reading[4];
  int readingCount = 0;
  std::string graph;
  bool graphFound = false;

  ElementNameReader reader;
  auto controls = [&out](const DataSheetTemplateTable& table) {
    return [&out, &table](int k, const std::string& v, bool) {
      if (const int id = table.controlOfField(k); id > 0) out.controls.emplace_back(id, v);
    };
  };
  const int header = reader.AddState(HeaderTable(), controls(HeaderTable()), beforeLast(HeaderTable()));
  const int stage = reader.AddState(
      StageTable(),
      [&staged](int k, const std::string& v, bool) {
        if (k <= kStageFields && k != kReadingsField) staged[k] = v;
      },
      beforeLast(StageTable()));
  const int readingState = reader.AddState(
      ReadingTable(),
      [&reading](int k, const std::string& v, bool) {
        if (k <= 4) reading[k - 1] = v;
      },
      beforeLast(ReadingTable()));
  const int trailer = reader.AddState(TrailerTable(), controls(TrailerTable()), beforeLast(TrailerTable()));
  // The graph section is kept as the sheet's bytes: the line being read.
  const std::string* raw = nullptr;
  const int graphState = reader.AddLineState([&graph, &raw](const std::string&) { graph += *raw; });
  // The lines the sheet's structure recognises switch the search without
  // counting as recognised (the graph's line counts); the values taken
  // count. Each is read no further, taken or not.
  auto on = [&reader](const char* name, std::function<void()> action) {
    reader.AddLineAction(name, [&reader, action = std::move(action)] {
      action();
      reader.PassOverLine();
    });
  };
  on("試験情報", [&] { reader.SetState(header, 0, Recognition::NotCounted); });
  // A reading ends at its closing line and, where that line is missing, at
  // the next reading, at a stage's own element, at the stage's end or at
  // the sheet's end; a stage at its closing line, the next stage or the
  // sheet's end. So a block whose closing tag was deleted is kept.
  bool readingOpen = false, stageOpen = false;
  auto endReading = [&] {
    if (!readingOpen) return;
    readingOpen = false;
    // A value holding a comma (a sheet written by hand) stays one field.
    for (const auto& v : reading) {
      readings += PackCommaField(v) + ",";
      if (readingCount < 3) staged[kReadingsField] += PackCommaField(v) + ",";
    }
    readingCount++;
    reader.SetState(stage, 0, Recognition::NotCounted);
  };
  auto endStage = [&] {
    endReading();
    if (!stageOpen) return;
    stageOpen = false;
    // A stage block without readings is a stage all the same.
    out.stages.push_back(staged);
    out.readings.push_back(readings);
    std::fill(staged.begin(), staged.end(), std::string());
    readings.clear();
    reader.SetState(0, 0, Recognition::NotCounted);
  };
  on("載荷", [&] {
    endStage();
    stageOpen = true;
    readingCount = 0;
    std::fill(staged.begin(), staged.end(), std::string());
    readings.clear();
    reader.SetState(stage, 0, Recognition::NotCounted);
  });
  on("圧密量測定", [&] {
    endReading();
    readingOpen = true;
    for (auto& v : reading) v.clear();
    reader.SetState(readingState, 0, Recognition::NotCounted);
  });
  on("/圧密量測定", endReading);
  on("/載荷", endStage);
  const DataSheetTemplateTable& readingTable = ReadingTable();
  for (int i = 0; i <= StageTable().lastIndex(); ++i) {
    const std::string name = DataSheetTemplateTable::ElementName(StageTable().templateAt(i));
    if (StageTable().fieldIndex(i) > 0 && TemplateNamed(readingTable, name) < 0)
      reader.AddElementAction(name, endReading);
  }
  // The results follow the stages, or the header when there are none.
  on("試験結果", [&] { reader.SetState(trailer, 0, Recognition::NotCounted); });
  on("/試験情報",
     [&] { reader.SetState(trailer, TemplateIndex(TrailerTable(), CloseTag("試験情報")), Recognition::NotCounted); });
  reader.AddSectionLineContaining("グラフ DTD_version", graphState, 0, [&] {
    if (!graphFound) out.graphSummary = GetTextBetween(reader.line(), "<", ">");
    graphFound = true;
    graph += *raw;
  });

  for (const std::string& line : lineBytes) {
    raw = &line;
    reader.FeedLine(plat::decodeCp932(line));
  }
  endStage();
  if (graphFound) out.graphSection = graph;
  return out;
}

std::optional<SheetContents> ReadSheet(const std::string& windowsPath) {
  const auto lines = ReadSheetLineBytes(windowsPath);
  if (!lines) return std::nullopt;
  return ParseSheetLines(*lines);
}

std::vector<Reading> StageReadingGroups(const std::string& readingsText) {
  std::vector<Reading> groups;
  for (Reading& r : ReadingGroups(readingsText, 4)) {
    // A group of four empty fields is no reading (the empty pair of a stage
    // without readings reads back as one).
    if (std::all_of(r.begin(), r.end(), [](const std::string& f) { return f.empty(); })) continue;
    groups.push_back(std::move(r));
  }
  return groups;
}

}  // namespace vemtra::cnsil
