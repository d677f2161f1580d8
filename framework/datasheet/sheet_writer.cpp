/*
 * DataSheetWriter builds a sheet in bytes_ as CP932 lines, each ended with CR LF. AddTemplates
 * fills a table's encoded templates with field values. AddRecordBlocks and AddReadingBlocks repeat
 * a template range once per record or group, and AddLine and AddScratchSection copy text in. Each
 * line longer than kMaxSheetLineBytes, counting its CR LF, is noted in overlong_. Write refuses to
 * write while any line is noted, and otherwise calls ForgetDataSheetAt and then writes the bytes
 * atomically.
 */
#include "framework/datasheet/sheet_writer.h"

#include "framework/datasheet/sheet_file_lines.h"
#include "framework/datasheet/sheet_lines.h"
#include "framework/datasheet/xml_text.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"

namespace vemtra {

FieldValues ControlValues(const plat::Window& window, const DataSheetTemplateTable& table) {
  // The window and table are captured by reference, so both must outlive the returned function; a
  // field whose control id is 0 or less reads as "".
  return [&window, &table](int field) {
    const int id = table.controlOfField(field);
    return id > 0 ? window.getText(id) : std::string();
  };
}

void DataSheetWriter::AddTemplates(const DataSheetTemplateTable& table, int from, int to, const FieldValues& values,
                                   const std::function<bool(int)>& omit) {
  // The range stops at the table's last index even where `to` goes past it.
  for (int i = from; i <= to && i <= table.lastIndex(); ++i) {
    if (omit && omit(i)) continue;
    const int k = table.fieldIndex(i);
    // The template comes encoded; only the value is encoded here, in place.
    // The line's length is measured on the bytes it adds. ("%" is never the
    // second byte of a double-byte character, so "%s" is found as it is.)
    const size_t start = bytes_.size();
    const std::string_view templ = table.encodedAt(i);
    // Field index 0 marks a template written as it stands, with no "%s" looked for and no length
    // measured.
    const size_t at = k == 0 ? std::string_view::npos : templ.find("%s");
    // A template with a field index but no "%s" is still measured below.
    if (at == std::string_view::npos) {
      bytes_ += templ;
      if (k == 0) {
        bytes_ += "\r\n";
        continue;
      }
    } else {
      bytes_ += templ.substr(0, at);
      if (values) plat::appendCp932(bytes_, SheetValueText(values(k)));
      bytes_ += templ.substr(at + 2);
    }
    // The 2 counts the CR LF still to come: a 10-byte template filled with a 5-byte value gives
    // 17.
    const size_t lineBytes = bytes_.size() - start + 2;
    // The excess is what the line has over the limit, so that the report can say how much to cut.
    if (lineBytes > kMaxSheetLineBytes) overlong_.push_back({&table, i, k, lineBytes - kMaxSheetLineBytes, {}});
    bytes_ += "\r\n";
  }
}

void DataSheetWriter::AddRecordBlocks(const DataSheetTemplateTable& table, int from, int to, int records,
                                      const std::function<std::string(int, int)>& values) {
  // Records are numbered from 1; a count of 0 or less writes nothing.
  for (int r = 1; r <= records; ++r)
    AddTemplates(table, from, to, [&values, r](int k) { return values ? values(r, k) : std::string(); });
}

void DataSheetWriter::AddRecordBlocks(const DataSheetTemplateTable& table, int from, int to,
                                      const std::vector<int>& records,
                                      const std::function<std::string(int, int)>& values) {
  for (int r : records)
    AddTemplates(table, from, to, [&values, r](int k) { return values ? values(r, k) : std::string(); });
}

void DataSheetWriter::AddReadingBlocks(const DataSheetTemplateTable& table, int open, int close,
                                       const std::vector<std::vector<std::string>>& groups) {
  // With no groups, only the opening and closing lines are written, as text that AddLine encodes.
  if (groups.empty()) {
    AddLine(table.templateAt(open));
    AddLine(table.templateAt(close));
    return;
  }
  int firstField = 0;
  // The first nonzero field index in the range maps field k to item k - firstField of each group;
  // a missing item gives "".
  for (int i = open; i <= close && firstField == 0; ++i) firstField = table.fieldIndex(i);
  for (const auto& g : groups)
    AddTemplates(table, open, close, [&g, firstField](int k) {
      const int f = k - firstField;
      return f >= 0 && f < static_cast<int>(g.size()) ? g[f] : std::string();
    });
}

std::string DataSheetWriter::OverlongLine::ElementName() const {
  // A copied line has no table, so its element name was stored when it was noted.
  return table ? DataSheetTemplateTable::ElementName(table->templateAt(templateIndex)) : copiedElement;
}

void DataSheetWriter::NoteCopiedLine(size_t start) {
  const size_t lineBytes = bytes_.size() - start + 2;
  if (lineBytes <= kMaxSheetLineBytes) return;
  // The line is decoded only to read its tag's element name.
  const std::string text = plat::decodeCp932(std::string_view(bytes_).substr(start));
  overlong_.push_back({nullptr, -1, 0, lineBytes - kMaxSheetLineBytes, std::string(LineTagOf(text).element)});
}

void DataSheetWriter::AddLine(const std::string& line) {
  const size_t start = bytes_.size();
  plat::appendCp932(bytes_, line);
  NoteCopiedLine(start);
  bytes_ += "\r\n";
}

bool DataSheetWriter::AddScratchSection(const std::string& windowsPath) {
  auto section = plat::readFileBytes(windowsPath);
  if (!section) return false;
  // The writer wrote each line with CR LF; a section file cut short gets it,
  // so that no line of the section runs into the line after it.
  for (const std::string& line : SheetLineBytes(*section)) {
    const size_t start = bytes_.size();
    // A line may arrive with or without its CR LF; it is cut off and added back, so each line ends
    // in exactly one.
    bytes_.append(line, 0, line.ends_with("\r\n") ? line.size() - 2 : line.size());
    NoteCopiedLine(start);
    bytes_ += "\r\n";
  }
  return true;
}

DataSheetWriter::Result DataSheetWriter::Write(const std::string& windowsPath, plat::Durability durability) const {
  if (!overlong_.empty()) return Result::Overlong;
  ForgetDataSheetAt(windowsPath);
  return plat::writeFileBytesAtomic(windowsPath, bytes_, durability) ? Result::Written : Result::NotWritten;
}

void ReportOverlongValue(const std::string& elementName, size_t excessBytes) {
  plat::messageBoxText("「" + elementName + "」の入力が長すぎます。\nデータシートの1行は" +
                       std::to_string(kMaxSheetLineBytes) + "バイトまでです。あと" + std::to_string(excessBytes) +
                       "バイト短くしてください。");
}

bool WriteSectionFile(const DataSheetWriter& writer, const std::string& windowsPath) {
  // Transient durability is used for section files.
  switch (writer.Write(windowsPath, plat::Durability::Transient)) {
    case DataSheetWriter::Result::Written: return true;
    case DataSheetWriter::Result::Overlong: {
      // Only the first overlong line is reported.
      const auto& line = writer.overlongLines().front();
      ReportOverlongValue(line.ElementName(), line.excessBytes);
      return false;
    }
    case DataSheetWriter::Result::NotWritten: break;
  }
  // NotWritten leaves the switch and reaches this report.
  ReportFileNotWritten(windowsPath);
  return false;
}

}  // namespace vemtra
