#include "framework/datasheet/sheet_file_lines.h"

#include "platform/files/file_io.h"
#include "platform/text/cp932.h"

namespace vemtra {

std::vector<std::string> SheetLineBytes(std::string_view bytes) {
  std::vector<std::string> lines;
  for (std::string_view line : plat::splitLines(bytes, 0)) {
    const bool ended = line.back() == '\n' || line.back() == '\r';
    if (line.ends_with("\r\n"))
      line.remove_suffix(2);
    else if (ended)
      line.remove_suffix(1);
    lines.push_back(std::string(line) + (ended ? "\r\n" : ""));
  }
  return lines;
}

std::optional<std::vector<std::string>> ReadSheetLines(const std::string& windowsPath) {
  const auto bytes = plat::readFileBytes(windowsPath);
  if (!bytes) return std::nullopt;
  std::vector<std::string> lines = SheetLineBytes(*bytes);
  for (std::string& line : lines) line = plat::decodeCp932(line);
  return lines;
}

}  // namespace vemtra
