/*
 * Reads a record sheet into a form and a result. ReadRecordSheet registers header, record, graph
 * and trailer states on one ElementNameReader, and section lines switch between them. Header and
 * trailer fields go to the form's controls, each closed record to the sheet's records, and the
 * first trailer fields to the graph entry and summary.
 */
#include "programs/field-groundwater/shared/record_sheet_reader.h"

#include "framework/datasheet/element_reader.h"
#include "platform/text/cp932.h"

namespace vemtra::groundwater {

RecordBlock GridRecordBlock(int closeTemplate, int firstField, int lastField,
                            std::function<void(std::vector<std::string>& record)> onRecord) {
  RecordBlock block;
  block.firstField = firstField;
  block.lastField = lastField;
  block.closeTemplate = closeTemplate;
  block.onRecord = [firstField, lastField, onRecord = std::move(onRecord)](const std::vector<std::string>& values) {
    // Pads the front so field k sits at index k, then cuts or pads to lastField + 1: firstField 1,
    // lastField 4 and three values give {"", v1, v2, v3, ""}.
    std::vector<std::string> record(static_cast<size_t>(firstField));
    record.insert(record.end(), values.begin(), values.end());
    record.resize(static_cast<size_t>(lastField) + 1);
    onRecord(record);
  };
  return block;
}

LineCapture GraphSectionCapture(std::vector<std::string> ends, bool copyBlockClose, GraphPassage& graph,
                                std::function<void(const std::string& line)> summarise) {
  return {.startContaining = "グラフ DTD_version",
          .endNames = std::move(ends),
          .copyBlockClose = copyBlockClose,
          .onLine = [&graph, summarise = std::move(summarise)](const std::string& line) {
            // Each line is appended with no separator added here, so the passage keeps the lines
            // as the reader hands them over.
            graph.seen = true;
            graph.text += line;
            summarise(line);
          }};
}

RecordSheet ReadRecordSheet(plat::Window& form, const RecordSheetFormat& f, const std::string& path) {
  RecordSheet sheet;
  std::string summary;
  ElementNameReader reader;
  const int header = reader.AddState(*f.header, ControlSink(form, *f.header));
  // A record's closing tag puts it into the next row; a closing tag outside
  // a record is passed over.
  const RecordBlock block =
      GridRecordBlock(f.record->lastIndex(), 1, f.columns, [&sheet, &f](std::vector<std::string>& record) {
        if (f.onRecord) f.onRecord(record);
        sheet.records.push_back(std::move(record));
      });
  // The record state's own field callback does nothing; a record reaches the sheet only through
  // the block's onRecord.
  const int record = reader.AddRecordBlockState(*f.record, [](int, const std::string&, bool) {}, block);
  const FieldSink comment = ControlSink(form, *f.trailer);
  const int graph = reader.AddState(*f.trailer, [&](int field, const std::string& value, bool append) {
    // Trailer fields up to graphFields fill the graph entry; the summary keeps growing while its
    // CP932 length is at most summaryBytes, so it can end past that by one value and its comma.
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
  // Every graph element line clears the summary and the graph entry, so only the last graph
  // element read is kept.
  reader.AddSectionLineContaining("グラフ DTD_version", graph, 0, [&] {
    summary.clear();
    sheet.graph = GraphEntry{};
  });
  reader.AddLineAction("/試験情報", [&] { sheet.summary = summary; });
  reader.AddSectionLine("/試験情報", trailer, f.trailerMatch);
  reader.ReadFile(path);
  return sheet;
}

}  // namespace vemtra::groundwater
