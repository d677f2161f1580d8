#include "programs/field-groundwater/shared/record_sheet_reader.h"

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"

namespace vemtra::groundwater {

RecordSheet ReadRecordSheet(plat::Window& form, const RecordSheetFormat& f, const std::string& path) {
  RecordSheet sheet;
  std::string summary;
  std::vector<std::string> staged(static_cast<size_t>(f.columns) + 1);
  ElementNameReader reader;
  const int header = reader.AddState(*f.header, ControlSink(form, *f.header));
  const int record = reader.AddState(*f.record, [&staged, &f](int field, const std::string& value, bool) {
    if (field >= 1 && field <= f.columns) staged[static_cast<size_t>(field)] = value;
  });
  const FieldSink comment = ControlSink(form, *f.trailer);
  const int graph = reader.AddState(*f.trailer, [&](int field, const std::string& value, bool append) {
    if (field <= f.graphFields) {
      sheet.graph.setField(field, value);
      if (plat::cp932Length(summary) <= f.summaryBytes) summary += value + ",";
    } else {
      comment(field, value, append);
    }
  });
  const int trailer = reader.AddState(*f.trailer, comment, true);
  reader.AddSectionLine("試験情報", header, 0);
  reader.AddSectionLine(f.recordName, record, 0);
  reader.AddSectionLine("/" + f.recordName, record, 0);
  reader.AddSectionLine("/試験情報", trailer, f.trailerMatch);

  const auto lines = plat::readBinaryLines(path, kMaxSheetLineBytes);
  if (!lines) return sheet;
  for (const std::string& line : *lines) {
    if (line == "\r\n") continue;
    const std::string name = GetTextBetween(line, "<", ">");
    if (name == "/" + f.recordName) {
      if (reader.state() != record) continue;
      if (f.onRecord) f.onRecord(staged);
      sheet.records.push_back(staged);
      staged.assign(static_cast<size_t>(f.columns) + 1, std::string());
    } else if (name.find("グラフ DTD_version") != std::string::npos) {
      summary.clear();
      sheet.graph = GraphEntry{};
      reader.EnterState(graph, 0);
      continue;
    } else if (name == "/試験情報") {
      sheet.summary = summary;
    }
    reader.FeedLine(line);
  }
  return sheet;
}

}  // namespace vemtra::groundwater
