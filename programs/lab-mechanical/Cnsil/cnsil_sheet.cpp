#include "programs/lab-mechanical/Cnsil/cnsil_sheet.h"

#include <algorithm>

#include "framework/datasheet/sheet_recognition.h"
#include "framework/datasheet/xml_text.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "programs/lab-mechanical/Cnsil/cnsil_tables.h"

namespace vemtra::cnsil {

namespace {

// The raw lines of a file, each with its line end, as a reader with a
// buffer of 800 bytes gets them.
std::vector<std::string> rawLines(const std::string& bytes) {
  constexpr size_t kMax = kMaxSheetLineBytes;
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < bytes.size()) {
    size_t end = bytes.find('\n', at);
    end = end == std::string::npos ? bytes.size() : end + 1;
    while (end - at > kMax) {
      lines.push_back(bytes.substr(at, kMax));
      at += kMax;
    }
    lines.push_back(bytes.substr(at, end - at));
    at = end;
  }
  return lines;
}

enum class State { None, Header, Stage, Reading, AfterReading, BetweenStages, Results, Graph, After };

// The elements of a section are taken in template order: the first value
// template after the cursor whose element name is the line's name (or its
// empty-element name) takes the line, and the cursor moves to it.
struct Match {
  int field = 0;  // 0: no template took the line
  std::string value;
};

Match findTemplate(const DataSheetTemplateTable& table, int& cursor, const std::string& line) {
  const std::string name = GetTextBetween(line, "<", ">");
  const std::string emptyName = GetTextBetween(line, "<", "/>");
  for (int i = cursor + 1; i < table.lastIndex(); ++i) {
    const int k = table.fieldIndex(i);
    if (k <= 0) continue;
    const std::string templName = DataSheetTemplateTable::ElementName(table.templateAt(i));
    if (templName.empty()) continue;
    if (templName == name || templName == emptyName) {
      CountRecognisedSheetLine();
      cursor = i;
      return {k, templName == name ? DecodeXmlValue(GetTextBetween(line, ">", "<")) : std::string()};
    }
  }
  return {};
}

void buildMaps() {
  HeaderTable().BuildIndexMap();
  StageTable().BuildIndexMap();
  ReadingTable().BuildIndexMap();
  TrailerTable().BuildIndexMap();
}

}  // namespace

SheetContents ParseSheet(const std::string& bytes) {
  buildMaps();
  SheetContents out;
  State state = State::None;
  int cursor = 0;
  std::vector<std::string> staged(kStageFields + 1);
  std::string readings;
  std::string reading[4];
  int readingCount = 0;
  std::string graph;
  bool graphFound = false;

  for (const std::string& raw : rawLines(bytes)) {
    if (raw == "\r\n") continue;
    const std::string line = plat::decodeCp932(raw);
    const std::string name = GetTextBetween(line, "<", ">");

    if (name == "試験情報") {
      state = State::Header;
      cursor = 0;
    } else if (name == "載荷") {
      state = State::Stage;
      readingCount = 0;
      std::fill(staged.begin(), staged.end(), std::string());
      readings.clear();
      cursor = 0;
    } else if (name == "圧密量測定") {
      state = State::Reading;
      for (auto& v : reading) v.clear();
      cursor = 0;
    } else if (name == "/圧密量測定") {
      if (state != State::Reading) continue;
      // A value holding a comma (a sheet written by hand) stays one field.
      for (const auto& v : reading) {
        readings += CarryCommaField(v) + ",";
        if (readingCount < 3) staged[kReadingsField] += CarryCommaField(v) + ",";
      }
      readingCount++;
      state = State::AfterReading;
      cursor = 0;
    } else if (name == "/載荷") {
      // A stage block without readings is a stage all the same.
      if (state != State::AfterReading && state != State::Stage) continue;
      out.stages.push_back(staged);
      out.readings.push_back(readings);
      std::fill(staged.begin(), staged.end(), std::string());
      readings.clear();
      state = State::BetweenStages;
      cursor = 0;
    } else if (name == "試験結果") {
      // The results follow the stages, or the header when there are none.
      state = State::Results;
      cursor = 0;
    } else if (name.find("グラフ DTD_version") != std::string::npos) {
      CountRecognisedSheetLine();
      if (!graphFound) out.graphSummary = name;
      graphFound = true;
      state = State::Graph;
      graph += raw;
    } else if (name == "/試験情報") {
      state = State::After;
      cursor = kTrailerSheetEnd;
    } else {
      switch (state) {
        case State::Header: {
          const Match m = findTemplate(HeaderTable(), cursor, line);
          if (int id = HeaderTable().controlOfField(m.field); m.field > 0 && id > 0)
            out.controls.emplace_back(id, m.value);
          break;
        }
        case State::Reading: {
          const Match m = findTemplate(ReadingTable(), cursor, line);
          if (m.field >= 1 && m.field <= 4) reading[m.field - 1] = m.value;
          break;
        }
        case State::Stage:
        case State::AfterReading: {
          const Match m = findTemplate(StageTable(), cursor, line);
          if (m.field >= 1 && m.field <= kStageFields && m.field != kReadingsField) staged[m.field] = m.value;
          break;
        }
        case State::Results:
        case State::After: {
          const Match m = findTemplate(TrailerTable(), cursor, line);
          if (int id = TrailerTable().controlOfField(m.field); m.field > 0 && id > 0)
            out.controls.emplace_back(id, m.value);
          break;
        }
        case State::Graph:
          graph += raw;
          break;
        default:
          break;
      }
    }
  }
  if (graphFound) out.graphSection = graph;
  return out;
}

std::optional<SheetContents> ReadSheet(const std::string& windowsPath) {
  auto bytes = plat::readFileBytes(windowsPath);
  if (!bytes) return std::nullopt;
  return ParseSheet(*bytes);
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
