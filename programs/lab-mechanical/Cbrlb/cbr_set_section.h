#pragma once
// The section of one specimen set of the laboratory CBR test ("<CBR試験>"
// .. "</CBR試験>", the scratch files "\A0001.tmp" to "\A0003.tmp"): the
// set's compaction and load-gauge data, one "<供試体>" block per specimen
// (its swelling readings as "<測定>" blocks, its penetration readings as
// "<貫入試験>" blocks) and the averages of the set. In the set dialog a
// specimen is one grid row of 37 columns; its swelling readings are one
// comma text in column 16 (index from 0) and its penetration readings
// another in column 22.
#include <string>
#include <vector>

#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/template_table.h"

namespace vemtra::cbrlb {

constexpr int kSetColumns = 37;
constexpr int kSwellingColumn = 16;     // 0-based grid column of the swelling text
constexpr int kPenetrationColumn = 22;  // 0-based grid column of the penetration text
constexpr int kSwellingRows = 9;
constexpr int kSwellingValues = 5;      // per swelling row
constexpr int kPenetrationValues = 6;   // per penetration row

// The 87 templates (55 fields: 1 to 5 the set's data, 6 to 51 a specimen,
// 52 to 55 the averages).
DataSheetTemplateTable& SetSectionTable();

struct SetSection {
  std::vector<std::string> header;    // fields 1 to 5
  std::vector<std::string> averages;  // fields 52 to 55 (52 the dry density, read only)
  std::vector<std::vector<std::string>> specimens;  // 37 columns each
};

// A set section read line by line (as read, line ends kept): the values
// decoded; two "<初期状態_含水比>" (and "<貫入試験後の_含水比>") groups fill
// their own columns in file order; each "</供試体>" after a value of the
// specimen's first part gives a specimen. A swelling or penetration table
// without any reading element (the bare pair an empty text is written as)
// reads as an empty text.
SetSection ReadSetSection(const std::vector<std::string>& lines);

// The section: the set's data, the specimens up to the last used one (each
// swelling text as its "<測定>" blocks, each penetration text as its
// "<貫入試験>" blocks; an empty text gives the bare pair), the averages
// without the dry density.
void AddSetSection(DataSheetWriter& writer, const std::vector<std::string>& header,
                   const std::vector<std::vector<std::string>>& specimens,
                   const std::vector<std::string>& averages);

// The summary of a written set: up to 5 values of its data, then specimen
// values while fewer than 8 are taken in all, then the averages 53 to 55
// while fewer than 10; each non-empty value followed by ",".
std::string SetSummary(const std::vector<std::string>& header,
                       const std::vector<std::vector<std::string>>& specimens,
                       const std::vector<std::string>& averages);

}  // namespace vemtra::cbrlb
