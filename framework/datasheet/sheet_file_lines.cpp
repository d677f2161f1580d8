#include "framework/datasheet/sheet_file_lines.h"

#include <algorithm>

#include "framework/app/run_state.h"
#include "framework/datasheet/sheet_layout.h"
#include "framework/datasheet/sheet_lines.h"
#include "framework/datasheet/sheet_mend.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"

namespace vemtra {

// The data sheet as it was read from its file.
struct DataSheetRead {
  std::string path;
  std::optional<std::string> bytes;
  SheetStructure structure;  // its lines view `bytes`
  // The lines, in code page 932 and decoded, once asked for.
  std::shared_ptr<std::vector<std::string>> lineBytes, decoded;
};

namespace {

// A UTF-8 byte-order mark that an editor wrote in front of the first line
// (of the file, or of the sheet after the launcher's lines) is no part of it.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutByteOrderMark(std::string_view line) {
  return line.starts_with(kByteOrderMark) ? line.substr(kByteOrderMark.size()) : line;
}

// The layout of the sheet the run's program writes, where it declares one.
const SheetLayout* RunLayout() { return SheetLayoutOf(CurrentRun().g_strProgramId); }

// The run's data sheet, read when it was not, or when the run's path changed.
DataSheetRead& DataSheet() {
  std::shared_ptr<DataSheetRead>& held = CurrentRun().dataSheetRead;
  const std::string& path = CurrentRun().g_strDataSheetPath;
  if (held && held->path == path) return *held;
  held = std::make_shared<DataSheetRead>(DataSheetRead{path, plat::readFileBytes(path), {}, {}, {}});
  // A sheet in another encoding is one the start-up tells it cannot read,
  // and that OK replaces: no reader takes a line of it, so that the form,
  // its grids, sections and dialogs show an empty sheet, as told (a reader
  // whose element names are partly ASCII, "<ma>", would take those).
  if (held->bytes && !SheetInAnotherEncoding(*held->bytes)) {
    held->structure = ReadSheetStructure(*held->bytes, RunLayout);
    if (auto& lines = held->structure.lines; !lines.empty()) lines.front() = WithoutByteOrderMark(lines.front());
  }
  return *held;
}

bool IsDataSheet(const std::string& windowsPath) {
  return !windowsPath.empty() && windowsPath == CurrentRun().g_strDataSheetPath;
}

}  // namespace

std::vector<std::string> SheetLineBytes(std::string_view bytes) {
  std::vector<std::string> lines;
  for (std::string_view line : plat::splitLines(WithoutByteOrderMark(bytes), 0)) {
    const bool ended = line.back() == '\n' || line.back() == '\r';
    if (line.ends_with("\r\n"))
      line.remove_suffix(2);
    else if (ended)
      line.remove_suffix(1);
    std::string& out = lines.emplace_back();
    out.reserve(line.size() + 2);
    out.append(line);
    if (ended) out += "\r\n";
  }
  return lines;
}

SheetFileLines ReadSheetLineBytes(const std::string& windowsPath) {
  if (IsDataSheet(windowsPath)) {
    DataSheetRead& sheet = DataSheet();
    if (!sheet.bytes || sheet.lineBytes) return sheet.lineBytes;
    const auto& lines = sheet.structure.lines;
    return sheet.lineBytes = std::make_shared<std::vector<std::string>>(lines.begin(), lines.end());
  }
  const auto bytes = plat::readFileBytes(windowsPath);
  if (!bytes) return nullptr;
  return std::make_shared<const std::vector<std::string>>(SheetLineBytes(*bytes));
}

SheetFileLines ReadSheetLines(const std::string& windowsPath) {
  if (IsDataSheet(windowsPath)) {
    DataSheetRead& sheet = DataSheet();
    if (!sheet.bytes || sheet.decoded) return sheet.decoded;
    sheet.decoded = std::make_shared<std::vector<std::string>>();
    sheet.decoded->reserve(sheet.structure.lines.size());
    for (const std::string_view line : sheet.structure.lines) sheet.decoded->push_back(plat::decodeCp932(line));
    return sheet.decoded;
  }
  const auto bytes = plat::readFileBytes(windowsPath);
  if (!bytes) return nullptr;
  auto lines = std::make_shared<std::vector<std::string>>(SheetLineBytes(*bytes));
  for (std::string& line : *lines) line = plat::decodeCp932(line);
  return lines;
}

const std::optional<std::string>& DataSheetBytes() { return DataSheet().bytes; }

std::optional<SheetDamage> DataSheetDamage() { return DataSheet().structure.damage; }

bool DataSheetIsNew() {
  const std::vector<std::string_view>& lines = DataSheet().structure.lines;
  return std::all_of(lines.begin(), lines.end(), [](std::string_view line) {
    return LineTagOf(line).kind == LineTag::Kind::None || sheet_lines::LauncherLine(sheet_lines::WithoutLineEnd(line));
  });
}

void ForgetDataSheet() { CurrentRun().dataSheetRead.reset(); }

void ForgetDataSheetAt(const std::string& windowsPath) {
  const auto& held = CurrentRun().dataSheetRead;
  if (held && held->path == windowsPath) ForgetDataSheet();
}

}  // namespace vemtra
