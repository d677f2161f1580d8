#pragma once
// Blocks and value lines a sheet holds beyond the places a program's tables
// give them: a form of fixed columns (three samples, six trials), a
// record's fixed sub-blocks (two water-content blocks of a specimen, four
// sand calibrations), fixed value lines (a specimen's three measured
// diameters, a sketch's lines). Where one block of the sheet holds more
// children of a name than any block of the tables holds (two or more of
// them, so that what the program repeats itself, once in its table, does
// not count), the load tells the message of records beyond a grid's room
// (ReportRecordsNotShown), since OK writes only the places the tables have.
#include <string>
#include <vector>

#include "framework/datasheet/template_table.h"

namespace vemtra {

// The sheet's lines (decoded), against the tables the reader fills from.
void TellBlocksBeyondTables(const std::vector<const DataSheetTemplateTable*>& tables,
                            const std::vector<std::string>& sheetLines);

// The same on the run's data sheet.
void TellBlocksBeyondTables(const std::vector<const DataSheetTemplateTable*>& tables);

}  // namespace vemtra
