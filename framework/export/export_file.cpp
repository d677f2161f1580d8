#include "framework/export/export_file.h"

#include "framework/datasheet/sheet_recognition.h"
#include "framework/text/text_helpers.h"
#include "platform/text/cp932.h"
#include "platform/ui/messages.h"

namespace vemtra {

std::string ExportTables::cell(const std::vector<std::vector<std::string>>& t, int row, int field) {
  if (row < 1 || row > static_cast<int>(t.size())) return {};
  const auto& r = t[row - 1];
  if (field < 1 || field > static_cast<int>(r.size())) return {};
  return r[field - 1];
}

std::string ExportTables::Z(int line) const {
  if (line < 1 || line > static_cast<int>(z_.size())) return {};
  return z_[line - 1];
}

void ExportTables::storeRow(std::vector<std::vector<std::string>>& table, int capacity, int fields, int& dropped,
                            std::string_view line) {
  // row_ stops at capacity + 1, so each further data line of the section adds one to dropped.
  if (row_ > capacity) {
    ++dropped;
    return;
  }
  if (static_cast<int>(table.size()) < row_) table.resize(row_);
  // Every field of the row is set: a shorter row overwrites a row stored
  // before at this place completely.
  std::vector<std::string>& r = table[row_ - 1];
  r.assign(fields, std::string());
  // GetCommaField fills field n from the line; only the first `fields` fields are kept.
  for (int n = 1; n <= fields; ++n) GetCommaField(r[n - 1], line, n);
  field_ = 1;
  ++row_;
}

void ExportTables::ParseExportLine(std::string_view line) {
  if (line.find("$$") != std::string_view::npos) {
    // A section line: its third byte names the section. A line of just
    // "$$" changes nothing; neither is stored.
    const std::string bytes = plat::encodeCp932(line);
    if (bytes.size() > 2) {
      section_ = bytes[2];
      row_ = 1;
      field_ = 1;
    }
    return;
  }
  switch (section_) {
    case 'A':
      storeRow(a_, format_.aRows, format_.aFields, droppedA_, line);
      break;
    case 'C':
      // With cRows 0, C lines are ignored and are not counted as dropped.
      if (format_.cRows > 0) storeRow(c_, format_.cRows, format_.cFields, droppedC_, line);
      break;
    case 'Z':
      // Z lines past zLines are neither stored nor counted as dropped.
      if (row_ <= format_.zLines) {
        if (static_cast<int>(z_.size()) < row_) z_.resize(row_);
        z_[row_ - 1] = std::string(line);
        ++row_;
      }
      break;
    default:
      break;  // another section, or none yet
  }
}

int FindExportMarker(std::string_view firstLine, const ExportFormat& format) {
  int found = -1;
  for (int i = 0; i < static_cast<int>(format.markers.size()); ++i)
    if (firstLine.find(format.markers[i]) != std::string_view::npos) found = i;
  return found;
}

std::optional<ExportFile> ReadExportLines(const std::vector<std::string>& lines, const ExportFormat& format) {
  if (lines.empty()) return std::nullopt;
  const int marker = FindExportMarker(lines.front(), format);
  if (marker < 0) return std::nullopt;
  // Counted once for each recognised file, before its lines are parsed.
  CountRecognisedSheetLine();
  ExportFile file{marker, ExportTables(format)};
  for (const std::string& raw : lines) {
    std::string_view line = raw;
    // Only CR LF is cut: a line ending in a lone line feed keeps it.
    if (line.size() >= 2 && line.substr(line.size() - 2) == "\r\n") line.remove_suffix(2);
    file.tables.ParseExportLine(line);
  }
  return file;
}

void ReportDroppedExportRows(int dropped, int capacity, char section) {
  if (dropped <= 0) return;
  plat::messageBoxText("取込みファイルの " + std::string(1, section) + " 欄のデータ " + std::to_string(dropped) +
                       " 行が表に入りきりません. (最大 " + std::to_string(capacity) +
                       " 行)\n取り込まれなかった行は表示されず、OK で保存すると失われます.");
}

}  // namespace vemtra
