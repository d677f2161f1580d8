#pragma once
// The sheet of a sounding program whose grid rows are its measurement
// blocks ("<測定>" to "</測定>", one a row): the block's columns declared
// on their lines, the block's place in the table, and the skeleton that
// loads the rows and writes the blocks (Dycon, Swsnd).
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/template_table.h"
#include "framework/grid/grid_profile.h"
#include "framework/grid/list_grid.h"
#include "framework/readings/record_order.h"
#include "framework/view/form_builder.h"

namespace vemtra::sounding {

// A grid column, a value line of the measurement block: its element, its
// entry control, its heading and width in the grid, and the labels of its
// entry field (caption, symbol, unit).
struct MeasurementColumn {
  const char* element;
  int control;
  const char* heading;
  int width;
  const char* caption;
  const char* symbol;
  const char* unit;
  // The widest value the column holds (its field's limits), so that the
  // column is as wide as that and no wider.
  const char* widest = "";
};

// "<測定>", a value line per column (its heading as the line's caption) and
// "</測定>".
std::vector<SheetLine> MeasurementBlockLines(std::span<const MeasurementColumn> columns);
// The grid's columns (the last one kind 2) and the entry fields' labels.
std::vector<GridColumnDef> MeasurementGridColumns(std::span<const MeasurementColumn> columns);
std::vector<EntryLabels> MeasurementEntryLabels(std::span<const MeasurementColumn> columns);

// The measurement block's place in a table, found by its lines.
struct MeasurementBlock {
  explicit MeasurementBlock(const DataSheetTemplateTable& table);
  int open;        // "<測定>"
  int close;       // "</測定>"
  int firstField;  // the field of its first value line (grid column 1)
  int columns;     // its value lines
  // The grid column (1-based) of field k; 0 outside the block.
  int columnOf(int field) const;
  // The fields of a grid row (slot k = column k) by field number.
  FieldValues rowValues(const std::vector<std::string>& row) const;
};

// The rows of the data sheet: read by `import` when the file is an
// instrument export file it takes, by `read` otherwise; none when there is
// no file or it is empty.
GridRecords ReadMeasurementRows(const std::function<bool(const std::vector<std::string>&, GridRecords&)>& import,
                                const std::function<void(const std::vector<std::string>&, GridRecords&)>& read);

// The sheet up to and with its measurement blocks: the templates before
// "<測定>", then one block per used row of the grid in the writers' order by
// `keyField` (rows without any text left out), each row reworked by
// `rework` first, in that order; an empty block when there is no row.
void AddMeasurementBlocks(DataSheetWriter& writer, const DataSheetTemplateTable& table, const FieldValues& controls,
                          const CListGrid& grid, int keyField,
                          const std::function<void(std::vector<std::string>&)>& rework);

}  // namespace vemtra::sounding
