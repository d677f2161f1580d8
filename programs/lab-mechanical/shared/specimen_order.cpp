/*
 * Collects the grid columns whose field 1 holds a specimen number and, when byNumber is set,
 * reorders them by that number through the record-ordering helper.
 */
#include "programs/lab-mechanical/shared/specimen_order.h"

#include "framework/grid/list_grid.h"
#include "framework/readings/record_order.h"

namespace vemtra {

std::vector<int> SpecimenColumnsToWrite(const CListGrid& grid, bool byNumber) {
  std::vector<int> columns;
  std::vector<Reading> keys;
  for (int c = 1, last = grid.GetLastUsedColumn(); c <= last; ++c)
    if (!grid.Field(c, 1).empty()) {
      columns.push_back(c);
      keys.push_back({grid.Field(c, 1)});
    }
  if (!byNumber) return columns;
  RecordOrder order;
  RecordKey key;
  key.number = KeyNumber::Integer;
  order.keys = {key};
  order.unkeyed = UnkeyedReadings::Last;
  std::vector<int> sorted;
  // The returned indices point into keys, which run parallel to columns, so each maps back to its
  // grid column.
  for (size_t i : OrderRecordIndices(keys, order)) sorted.push_back(columns[i]);
  return sorted;
}

}  // namespace vemtra
