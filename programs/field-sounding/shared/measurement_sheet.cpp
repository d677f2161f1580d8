/*
 * Builds the measurement-block part of a sounding sheet from a list of columns, where each column
 * is one value line between "<測定>" and "</測定>" and one grid column. MeasurementBlock finds that
 * block in a template table, and its rowValues maps field numbers to a grid row.
 * ReadMeasurementRows fills the grid rows from the data sheet file. AddMeasurementBlocks writes
 * the sheet back with one block per row.
 */
#include "programs/field-sounding/shared/measurement_sheet.h"

#include "framework/app/run_state.h"
#include "framework/datasheet/sheet_file_lines.h"
#include "framework/datasheet/template_places.h"
#include "programs/field-sounding/shared/sounding_form.h"

namespace vemtra::sounding {

namespace {
constexpr const char* kBlock = "測定";
}  // namespace

std::vector<SheetLine> MeasurementBlockLines(std::span<const MeasurementColumn> columns) {
  std::vector<SheetLine> lines = {Open(kBlock)};
  for (const MeasurementColumn& c : columns) lines.push_back(Field(c.element, c.control, c.heading));
  lines.push_back(Close(kBlock));
  return lines;
}

// Only the last column gets kind 2; every earlier column gets kind 1.
std::vector<GridColumnDef> MeasurementGridColumns(std::span<const MeasurementColumn> columns) {
  std::vector<GridColumnDef> defs;
  for (size_t c = 0; c < columns.size(); ++c)
    defs.push_back(
        {c + 1 == columns.size() ? 2 : 1, columns[c].control, columns[c].width, columns[c].heading, columns[c].widest});
  return defs;
}

std::vector<EntryLabels> MeasurementEntryLabels(std::span<const MeasurementColumn> columns) {
  std::vector<EntryLabels> labels;
  for (const MeasurementColumn& c : columns) labels.push_back({c.caption, c.symbol, c.unit});
  return labels;
}

// The initialisers run in the header's declaration order, so open and close are set before
// firstField and columns use them; with open 5 and close 9 the block has 3 value lines.
MeasurementBlock::MeasurementBlock(const DataSheetTemplateTable& table)
    : open(TemplateIndex(table, OpenTag(kBlock))),
      close(TemplateIndex(table, CloseTag(kBlock))),
      firstField(table.fieldIndex(open + 1)),
      columns(close - open - 1) {}

// With firstField 10 and 3 columns, fields 10..12 give columns 1..3 and any other field gives 0.
int MeasurementBlock::columnOf(int field) const {
  return field >= firstField && field < firstField + columns ? field - firstField + 1 : 0;
}

// The returned function keeps a reference to row, so row must outlive it; slot 0 of row is never
// read.
FieldValues MeasurementBlock::rowValues(const std::vector<std::string>& row) const {
  return [this, &row](int k) {
    const int c = columnOf(k);
    return c > 0 ? row[c] : std::string();
  };
}

// read runs only when import returns false.
GridRecords ReadMeasurementRows(const std::function<bool(const std::vector<std::string>&, GridRecords&)>& import,
                                const std::function<void(const std::vector<std::string>&, GridRecords&)>& read) {
  GridRecords records;
  if (const auto lines = ReadSheetLines(CurrentRun().g_strDataSheetPath); lines && !lines->empty()) {
    if (!import(*lines, records)) read(*lines, records);
  }
  return records;
}

void AddMeasurementBlocks(DataSheetWriter& writer, const DataSheetTemplateTable& table, const FieldValues& controls,
                          const CListGrid& grid, int keyField,
                          const std::function<void(std::vector<std::string>&)>& rework) {
  const MeasurementBlock block(table);
  // The templates before "<測定>" are filled from the entry controls, not from the grid.
  writer.AddTemplates(table, 0, block.open - 1, controls);
  // A row without any text between used rows is left out: written, it
  // would give an empty block and a negative penetration after it.
  const std::vector<size_t> order = OrderRecordIndices(grid.UsedRows(), WriterRowOrder(keyField, BlankRecords::LeftOut));
  if (order.empty()) {
    // Writing just the open and close lines still gives the sheet an empty block when no row is
    // written.
    writer.AddTemplates(table, block.open, block.open, controls);
    writer.AddTemplates(table, block.close, block.close, controls);
  }
  for (size_t i : order) {
    // Grid records are 1-based, so index i becomes record i + 1.
    std::vector<std::string> v = grid.Record(static_cast<int>(i) + 1);
    rework(v);
    writer.AddTemplates(table, block.open, block.close, block.rowValues(v));
  }
}

}  // namespace vemtra::sounding
