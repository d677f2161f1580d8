#include "framework/view/blocks_beyond_table.h"

#include <algorithm>
#include <map>

#include "framework/app/run_state.h"
#include "framework/datasheet/sheet_file_lines.h"
#include "framework/datasheet/sheet_lines.h"
#include "framework/grid/list_grid.h"

namespace vemtra {

namespace {

// A child's name (a block's or a value line's) -> the most children of
// that name one block holds directly (the lines outside every block count as one block: a table may
// start inside the sheet's head block).
using ChildCounts = std::map<std::string, int>;

template <typename Lines>
void CountChildren(const Lines& lines, ChildCounts& most) {
  struct Open {
    std::string name;
    std::map<std::string, int> children;
  };
  std::vector<Open> open(1);
  auto close = [&most](const Open& block) {
    for (const auto& [child, count] : block.children) most[child] = std::max(most[child], count);
  };
  for (const auto& line : lines) {
    const LineTag tag = LineTagOf(line);
    if (tag.kind == LineTag::Kind::Value || tag.kind == LineTag::Kind::Empty) {
      open.back().children[std::string(tag.element)]++;
    } else if (tag.kind == LineTag::Kind::Opening) {
      open.back().children[std::string(tag.element)]++;
      open.push_back({std::string(tag.element), {}});
    } else if (tag.kind == LineTag::Kind::Closing && open.size() > 1 && open.back().name == tag.element) {
      close(open.back());
      open.pop_back();
    }
  }
  for (const Open& block : open) close(block);  // blocks a table leaves open
}

}  // namespace

void TellBlocksBeyondTables(const std::vector<const DataSheetTemplateTable*>& tables,
                            const std::vector<std::string>& sheetLines) {
  ChildCounts room;
  for (const DataSheetTemplateTable* t : tables) {
    std::vector<std::string> templates;
    for (int i = 0; i <= t->lastIndex(); ++i) templates.push_back(t->templateAt(i));
    CountChildren(templates, room);
  }
  std::erase_if(room, [](const auto& r) { return r.second < 2; });
  if (room.empty()) return;
  ChildCounts held;
  CountChildren(sheetLines, held);
  for (const auto& [name, places] : room)
    if (const auto h = held.find(name); h != held.end() && h->second > places) ReportRecordsNotShown(h->second, places);
}

void TellBlocksBeyondTables(const std::vector<const DataSheetTemplateTable*>& tables) {
  if (const SheetFileLines lines = ReadSheetLines(CurrentRun().g_strDataSheetPath))
    TellBlocksBeyondTables(tables, *lines);
}

}  // namespace vemtra
