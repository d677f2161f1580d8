#pragma once
// A measuring point's section of the field CBR sheet ("<測定>" ..
// "</測定>") as values: the fields outside the penetration rows (測点No, the
// CBR values, the water content) and each row's six values, read by their
// elements' names. The measurement dialog reads its scratch file into them
// and writes them back; the form's start-up reads each point it split off.
//
// A row that lacks the line of one of its values (a hand edit) gets no
// value there: its place stays empty, nothing is filled in, and the section
// is damaged.
//
//   CbrPointSection point = ReadCbrPointSection(lines);
//   if (point.RowLacksLine()) NoteSheetDamage(SheetDamage::LineMissing);
//   AddCbrPointSection(writer, point);  // every row read, each whole
#include <array>
#include <map>
#include <string>
#include <vector>

#include "framework/datasheet/sheet_writer.h"
#include "programs/lab-mechanical/shared/penetration_readings.h"

namespace vemtra {

struct CbrPenetrationRow {
  std::array<std::string, kPenetrationColumns> values;
  std::array<bool, kPenetrationColumns> read{};  // the row held the value's line
};

struct CbrPointSection {
  std::map<int, std::string> fields;  // by the section table's field number
  std::vector<CbrPenetrationRow> rows;
  bool RowLacksLine() const;
};

// The section's lines (decoded, with or without their line ends).
CbrPointSection ReadCbrPointSection(const std::vector<std::string>& lines);

// The section's lines into the writer: the fields, then every row of
// `point` (none: no row), each with all six lines.
void AddCbrPointSection(DataSheetWriter& writer, const CbrPointSection& point);

}  // namespace vemtra
