#pragma once
// The lines of a data sheet, or of a scratch file that holds a section of
// one, as every reader of the suite takes them: whole, whatever their
// length (a line longer than the writer's limit comes whole, and the writer
// then refuses it: template_table.h), and each ending in CR LF, whatever
// line end the file has (CR LF, LF or a CR alone); a last line without a
// line end gets none.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vemtra {

// The lines of a sheet's bytes, still in code page 932.
std::vector<std::string> SheetLineBytes(std::string_view bytes);

// The lines of the file, decoded; nullopt when it does not open.
std::optional<std::vector<std::string>> ReadSheetLines(const std::string& windowsPath);

}  // namespace vemtra
