/*
 * Turns a program's item lines into sheet lines and into the column and caption definitions of a
 * column-entry grid, and reads the controls and captions of a template table's blocks back.
 * ItemColumns and ItemCaptions both take their items from itemsIn, so the k-th column and the k-th
 * caption belong to the same item. The table-side helpers all go through BlockControls, which uses
 * BlockSpan to find the block.
 */
#include "programs/lab-physical/shared/sheet_lines.h"

namespace vemtra {

namespace {

// The item lines of the first block `block`.
std::vector<const ItemLine*> itemsIn(const std::vector<ItemLine>& lines, std::string_view block) {
  const std::string open = OpenTag(block), close = CloseTag(block);
  std::vector<const ItemLine*> items;
  bool inside = false;
  for (const ItemLine& l : lines) {
    // Collecting starts at the first open tag. A close tag met before it is passed over, and lines
    // without a label are not items.
    if (l.line.templ == open) {
      inside = true;
    } else if (l.line.templ == close) {
      if (inside) break;
    } else if (inside && !l.label.empty()) {
      items.push_back(&l);
    }
  }
  return items;
}

}  // namespace

ItemLine Item(std::string_view element, int entry, std::string_view label, int captionId, std::string_view caption) {
  ItemLine l(Field(element, entry, caption));
  l.label = label;
  l.captionId = captionId;
  return l;
}

std::vector<SheetLine> SheetLinesOf(const std::vector<ItemLine>& lines) {
  std::vector<SheetLine> out;
  out.reserve(lines.size());
  for (const ItemLine& l : lines) out.push_back(l.line);
  return out;
}

std::vector<GridColumnDef> ItemColumns(const std::vector<ItemLine>& lines, std::string_view block) {
  const std::vector<const ItemLine*> items = itemsIn(lines, block);
  std::vector<GridColumnDef> columns;
  for (size_t k = 0; k < items.size(); ++k)
    columns.push_back({k + 1 == items.size() ? 2 : 1, items[k]->line.control, 1, items[k]->label});
  return columns;
}

std::vector<GridCaption> ItemCaptions(const std::vector<ItemLine>& lines, std::string_view block) {
  std::vector<GridCaption> captions;
  for (const ItemLine* l : itemsIn(lines, block)) captions.push_back({l->captionId, l->line.caption});
  return captions;
}

void AddBlock(std::vector<SheetLine>& lines, std::string_view block, const std::vector<BlockItem>& items,
              int firstControl, bool captions) {
  lines.push_back(Open(block));
  int id = firstControl;
  // Controls are numbered in item order: firstControl 1100 with three items fills from 1100, 1101
  // and 1102.
  for (const BlockItem& item : items) lines.push_back(Field(item.element, id++, captions ? item.caption : ""));
  lines.push_back(Close(block));
}

std::vector<int> BlockControls(const DataSheetTemplateTable& table, std::string_view name, int n) {
  const TemplateSpan span = BlockSpan(table, name, n);
  std::vector<int> controls;
  // A negative span.first means the block was not found, so the result is empty. The loop skips
  // the open and close tag lines themselves, and keeps only lines with a field index above 0.
  for (int i = span.first + 1; span.first >= 0 && i < span.last; ++i)
    if (const int field = table.fieldIndex(i); field > 0) controls.push_back(table.controlOfField(field));
  return controls;
}

std::vector<int> LastControlOfEachBlock(const DataSheetTemplateTable& table, std::string_view name) {
  std::vector<int> last;
  // Stops at the first n whose block is missing. Blocks without controls add nothing, so the
  // result can be shorter than the block count.
  for (int n = 0; BlockSpan(table, name, n).first >= 0; ++n)
    if (const std::vector<int> controls = BlockControls(table, name, n); !controls.empty()) last.push_back(controls.back());
  return last;
}

std::vector<FormCell> BlockCells(const DataSheetTemplateTable& table, std::string_view name, int n) {
  std::vector<FormCell> cells;
  for (int id : BlockControls(table, name, n)) cells.emplace_back(id);
  return cells;
}

std::vector<std::string> BlockCaptions(const DataSheetTemplateTable& table, std::string_view name, int n) {
  std::vector<std::string> captions;
  for (int id : BlockControls(table, name, n)) captions.push_back(table.captionOf(id));
  return captions;
}

std::vector<std::pair<std::string, int>> CaptionedFields(const DataSheetTemplateTable& table, std::string_view name,
                                                         int n) {
  std::vector<std::pair<std::string, int>> fields;
  for (int id : BlockControls(table, name, n))
    if (std::string caption = table.captionOf(id); id > 0 && !caption.empty()) fields.emplace_back(caption, id);
  return fields;
}

}  // namespace vemtra
