/*
 * Decides whether a graph entry holds its values flat by walking the value lines at its own level.
 * A line whose element the entry's places do not hold counts as flat when no block holds that
 * element, or when it comes bare a second time.
 */
#include "framework/datasheet/sheet_flat_graph_entry.h"

#include <algorithm>

#include "framework/datasheet/sheet_lines.h"

namespace vemtra {

bool GraphEntryHeldFlat(const std::vector<std::string_view>& lines, size_t opening, const RecordPlaces& places) {
  if (!sheet_lines::CarriesAttributes(lines[opening])) return false;
  const BlockPlaces* entry = places.Of(LineTagOf(lines[opening]).element);
  std::vector<std::string_view> bare;  // the entry's value lines it does not hold, so far
  int depth = 0;
  for (size_t i = opening + 1; i < lines.size(); ++i) {
    const LineTag tag = LineTagOf(lines[i]);
    if (tag.kind == LineTag::Kind::Opening) ++depth;
    // The entry's own closing line, met at depth zero, ends the walk; a deeper closing line only
    // steps back out of an inner block.
    if (tag.kind == LineTag::Kind::Closing && depth-- == 0) break;
    if (depth > 0 || (tag.kind != LineTag::Kind::Value && tag.kind != LineTag::Kind::Empty)) continue;
    if (entry && entry->Of(tag.element)) continue;
    if (!places.HeldInABlock(tag.element) || std::find(bare.begin(), bare.end(), tag.element) != bare.end())
      return true;
    bare.push_back(tag.element);
  }
  return false;
}

}  // namespace vemtra
