#include "framework/datasheet/sheet_writer.h"

#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "platform/ui/window.h"

namespace vemtra {

FieldValues ControlValues(const plat::Window& window, const DataSheetTemplateTable& table) {
  return [&window, &table](int field) {
    const int id = table.controlOfField(field);
    return id > 0 ? window.getText(id) : std::string();
  };
}

void DataSheetWriter::AddTemplates(const DataSheetTemplateTable& table, int from, int to, const FieldValues& values,
                                   const std::function<bool(int)>& omit) {
  for (int i = from; i <= to && i <= table.lastIndex(); ++i) {
    if (omit && omit(i)) continue;
    const int k = table.fieldIndex(i);
    if (k == 0) {
      AddLine(table.templateAt(i));
      continue;
    }
    const std::string value = values ? values(k) : std::string();
    if (size_t excess = ExcessLineBytes(table, i, value)) overlong_.push_back({&table, i, k, excess});
    AddLine(DataSheetTemplateTable::Fill(table.templateAt(i), value));
  }
}

void DataSheetWriter::AddRecordBlocks(const DataSheetTemplateTable& table, int from, int to, int records,
                                      const std::function<std::string(int, int)>& values) {
  for (int r = 1; r <= records; ++r)
    AddTemplates(table, from, to, [&values, r](int k) { return values ? values(r, k) : std::string(); });
}

void DataSheetWriter::AddLine(const std::string& line) {
  bytes_ += plat::encodeCp932(line);
  bytes_ += "\r\n";
}

bool DataSheetWriter::AddScratchSection(const std::string& windowsPath) {
  auto section = plat::readFileBytes(windowsPath);
  if (!section) return false;
  bytes_ += *section;
  return true;
}

DataSheetWriter::Result DataSheetWriter::Write(const std::string& windowsPath) const {
  if (!overlong_.empty()) return Result::Overlong;
  return plat::writeFileBytesAtomic(windowsPath, bytes_) ? Result::Written : Result::NotWritten;
}

}  // namespace vemtra
