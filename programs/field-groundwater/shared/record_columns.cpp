/*
 * Builds a record's template table and its list-grid columns from one list of lines, so that grid
 * column k is field k.
 */
#include "programs/field-groundwater/shared/record_columns.h"

namespace vemtra::groundwater {

DataSheetTemplateTable RecordTableOf(const std::vector<ColumnLine>& lines) {
  std::vector<SheetLine> sheet;
  for (const ColumnLine& l : lines) sheet.push_back(l.line);
  return DataSheetTemplateTable(sheet);
}

std::vector<GridColumnDef> GridColumnsOf(const std::vector<ColumnLine>& lines) {
  const DataSheetTemplateTable table = RecordTableOf(lines);
  std::vector<GridColumnDef> columns;
  // Only lines the table gives a field index above 0 become columns; the other lines add none, and
  // the columns keep field order.
  for (size_t i = 0; i < lines.size(); ++i)
    if (table.fieldIndex(static_cast<int>(i)) > 0)
      columns.push_back({lines[i].editKind, lines[i].line.control, lines[i].width, lines[i].line.caption});
  return columns;
}

}  // namespace vemtra::groundwater
