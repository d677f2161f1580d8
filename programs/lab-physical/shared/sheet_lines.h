#pragma once
// Sheet lines that also say what the form shows for them, and the controls
// and captions of a template table's blocks (found by BlockSpan).
//
// A column-entry grid's items are value lines of one block of the sheet
// ("<サンプル>" to "</サンプル>", repeated once per grid column). An
// ItemLine declares such a field once: its element and entry control, its
// row label in the grid's label list and, where the form shows one beside
// the entry, the caption control and its text (the line's caption).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/datasheet/template_places.h"
#include "framework/datasheet/template_table.h"
#include "framework/grid/grid_profile.h"
#include "framework/view/table_form_view.h"

namespace vemtra {

struct ItemLine {
  ItemLine(SheetLine line) : line(std::move(line)) {}
  SheetLine line;
  std::string label;  // empty: not an item of a grid
  int captionId = 0;  // the caption control beside the entry (0: none)
};
// An item: a value line filled from `entry` (0: none, the grid's cell only).
ItemLine Item(std::string_view element, int entry, std::string_view label, int captionId = 0,
              std::string_view caption = {});

// The sheet lines of a table of item lines.
std::vector<SheetLine> SheetLinesOf(const std::vector<ItemLine>& lines);

// The items of the first block `block`, in order: each one's entry, label
// and kind (1, the last item 2), and its caption control with its text.
std::vector<GridColumnDef> ItemColumns(const std::vector<ItemLine>& lines, std::string_view block);
std::vector<GridCaption> ItemCaptions(const std::vector<ItemLine>& lines, std::string_view block);

// An item of a block: its element and the row label the form shows for it.
struct BlockItem {
  const char* element;
  const char* caption;
};
// Adds "<block>", the items filled from firstControl, firstControl + 1,
// ... in order (each with its caption when `captions`), and "</block>".
void AddBlock(std::vector<SheetLine>& lines, std::string_view block, const std::vector<BlockItem>& items,
              int firstControl, bool captions);

// The controls of the value lines of the n-th block `name`, in order (0
// for a line without one).
std::vector<int> BlockControls(const DataSheetTemplateTable& table, std::string_view name, int n = 0);
// The control of the last value line of every block `name`, in order
// (the w of each water-content block, say).
std::vector<int> LastControlOfEachBlock(const DataSheetTemplateTable& table, std::string_view name);
// The same as cells of a form matrix (an edit each), and the captions
// declared for them (the row labels of the matrix).
std::vector<FormCell> BlockCells(const DataSheetTemplateTable& table, std::string_view name, int n = 0);
std::vector<std::string> BlockCaptions(const DataSheetTemplateTable& table, std::string_view name, int n = 0);
// The fields of the n-th block `name` that declare a caption: each one's
// caption and control, in order.
std::vector<std::pair<std::string, int>> CaptionedFields(const DataSheetTemplateTable& table, std::string_view name,
                                                         int n = 0);

}  // namespace vemtra
