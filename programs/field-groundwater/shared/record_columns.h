#pragma once
// A record table whose value lines are the columns of a list grid, declared
// once: each line of the record with, for a value line, how its column is
// edited and how wide it is. The line's caption heads the column; field k
// of the table is grid column k.
#include <vector>

#include "framework/datasheet/template_table.h"
#include "framework/grid/grid_profile.h"

namespace vemtra::groundwater {

struct ColumnLine {
  ColumnLine(SheetLine line, int editKind = 0, int width = 60)
      : line(std::move(line)), editKind(editKind), width(width) {}
  SheetLine line;
  int editKind;  // as GridColumnDef::editKind
  int width;
};

// The record's template table.
DataSheetTemplateTable RecordTableOf(const std::vector<ColumnLine>& lines);
// The grid columns of the record's value lines, in field order.
std::vector<GridColumnDef> GridColumnsOf(const std::vector<ColumnLine>& lines);

}  // namespace vemtra::groundwater
