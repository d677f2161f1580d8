#include "framework/datasheet/sheet_start_mend.h"

#include "framework/datasheet/sheet_layout.h"

namespace vemtra::sheet_lines {

namespace {

void Note(SheetStructure& sheet) {
  if (!sheet.damage) sheet.damage = SheetDamage::FirstLineMissing;
}

bool IsValue(const LineTag& tag) { return tag.kind == LineTag::Kind::Value || tag.kind == LineTag::Kind::Empty; }

// The first line from `start` on that is no stray in front of a sheet whose
// first line was lost: `start` where the lines from there are not value
// lines that the head block does not hold, right before a line it holds.
size_t AfterStrays(const std::vector<std::string_view>& lines, size_t start, const SheetLayout& layout) {
  const auto* holds = layout.HoldingsOf(HeadElement());
  if (!holds) return start;
  for (size_t k = start; k < lines.size(); ++k) {
    const LineTag tag = LineTagOf(lines[k]);
    if (tag.kind == LineTag::Kind::None && Trimmed(WithoutLineEnd(lines[k])).empty()) continue;
    if (IsValue(tag) && !holds->contains(tag.element)) continue;
    const bool held = (IsValue(tag) || tag.kind == LineTag::Kind::Opening) && holds->contains(tag.element);
    return held ? k : start;
  }
  return start;
}

}  // namespace

void StartAtFirstLine(SheetStructure& sheet, std::vector<std::string_view>& lines, const SheetLayout* layout) {
  size_t start = FirstLineIndex(lines);
  // The launcher writes the root's opening tag after the declaration.
  bool declared = false, rooted = false;
  for (size_t i = 0; i < start; ++i) {
    const std::string_view text = Trimmed(WithoutLineEnd(lines[i]));
    if (LauncherLine(text)) (text.starts_with("<?") ? declared : rooted) = true;
  }
  if (declared && !rooted) Note(sheet);
  if (start < lines.size() && layout) {
    const LineTag first = LineTagOf(lines[start]);
    if (first.kind != LineTag::Kind::Opening || first.element != HeadElement()) {
      const size_t after = AfterStrays(lines, start, *layout);
      if (after != start) Note(sheet);
      start = after;
    }
  }
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(start));
}

}  // namespace vemtra::sheet_lines
