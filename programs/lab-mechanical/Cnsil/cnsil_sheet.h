#pragma once
// Cnsil's data sheet read back: the form's values, one grid record per
// loading stage with the stage's readings text, and the graph section.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/readings/readings_text.h"

namespace vemtra::cnsil {

struct SheetContents {
  // (control id, value) in the order the sheet gives them.
  std::vector<std::pair<int, std::string>> controls;
  // One record per "<載荷>" block: slot k holds grid field k (slot 0 unused).
  // Field 4 shows the first three readings; the whole readings text is in
  // `readings`.
  std::vector<std::vector<std::string>> stages;
  std::vector<std::string> readings;
  // The graph section's lines, byte for byte as the sheet has them, when
  // the sheet has one.
  std::optional<std::string> graphSection;
  // The text for the graph summary field (the section's first element name).
  std::string graphSummary;
};

// Parses a sheet's bytes (code page 932, lines of up to 799 bytes).
SheetContents ParseSheet(const std::string& bytes);
// The same from the sheet's lines in code page 932 (sheet_file_lines.h).
SheetContents ParseSheetLines(const std::vector<std::string>& lineBytes);
// Reads the data-sheet file; nothing when it does not open.
std::optional<SheetContents> ReadSheet(const std::string& windowsPath);

// The reading groups a stage block gets from its readings text: groups with
// at least one non-empty field, each padded to four fields.
std::vector<Reading> StageReadingGroups(const std::string& readingsText);

}  // namespace vemtra::cnsil
