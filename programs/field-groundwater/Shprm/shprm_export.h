#pragma once
// The two older instrument export formats Shprm reads in place of its data
// sheet ("$$_ZIRIVEZU304", "$$_ZIRIVEZU300"): their tables (section "A"
// 120 rows of 6 fields, section "Z" 90 header lines) mapped into the form's
// controls and the records text. The mappings, scalings and method words
// are data; the form view only applies the result.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vemtra::shprm {

struct ExportImport {
  int format = 0;  // 204 or 200
  int kind = 0;
  // Controls and their texts, in the order they are set.
  std::vector<std::pair<int, std::string>> fields;
  std::string records;      // the records text of the "A" rows
  std::string levelTiming;  // 1037: "1", "2" or "" (format 204 only)
  std::string method;       // 1036 after the kind's items: "1", "2" or ""
  int droppedRows = 0;      // "A" rows beyond the table
};

// The file's lines as read (line ends kept); nullopt when line 1 holds
// neither marker (a data sheet).
std::optional<ExportImport> ReadShprmExport(const std::vector<std::string>& lines);

// A number with an exponent written with three digits after the "E"
// ("%03d"): 1.2E-5 gives 1.2E-05, 3.4E+7 gives 3.4E007. A text that does
// not start like a number, or has no "E" after its first character, comes
// back unchanged; a lower-case "e" is not an exponent here.
std::string FormatExponent3(std::string_view text);

}  // namespace vemtra::shprm
