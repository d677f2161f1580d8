#pragma once
// Ucmpr's data-sheet reader and writer.
//
// The sheet holds one "<供試体>" block per used row of the specimen grid,
// and inside it one "<軸圧縮過程>" block per compression step (a bare pair
// when the specimen has none). In the form the steps of a specimen are its
// grid row's readings text: five values per step, each followed by ",".
#include <string>
#include <vector>

#include "framework/datasheet/sheet_writer.h"
#include "framework/graph/graph_section.h"
#include "framework/grid/list_grid.h"
#include "platform/ui/window.h"

namespace vemtra::ucmpr {

struct SheetRead {
  // One record per "<供試体>" block: fields 1 to 39 (slot 0 unused); field
  // 34 shows the first three steps, the whole readings text is in `readings`.
  GridRecords specimens;
  std::vector<std::string> readings;
  GraphEntry graph;
};

// Reads the sheet at `path`: the head values and the comment into the
// form's controls, the specimens and the graph entry into the result.
SheetRead ReadSheet(plat::Window& form, const std::string& path);

// The whole sheet: the head from the form, one block per grid row up to the
// last used one, the graph entry and the tail.
DataSheetWriter BuildSheet(const plat::Window& form, const CListGrid& grid, const GraphEntry& graph);

}  // namespace vemtra::ucmpr
