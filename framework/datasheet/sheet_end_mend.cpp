#include "framework/datasheet/sheet_end_mend.h"

#include <algorithm>

namespace vemtra::sheet_lines {

namespace {

// Whether `line` is a root's closing line ("</...データシート情報>").
bool RootClosingLine(std::string_view line) {
  const std::string_view text = Trimmed(WithoutLineEnd(line));
  return text.starts_with("</") && text.ends_with('>') && text.substr(0, text.size() - 1).ends_with(RootElementEnd()) &&
         text.find('<', 1) == std::string_view::npos;
}

bool AnyWritten(const std::vector<std::string_view>& lines, size_t from) {
  return std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(),
                     [](std::string_view line) { return !Blank(WithoutLineEnd(line)); });
}

}  // namespace

void EndAtRootClosingLine(SheetStructure& sheet, std::vector<std::string_view>& lines) {
  // Most sheets hold one root's closing line, their last: nothing follows it.
  size_t at = 0;
  while (at < lines.size() && !RootClosingLine(lines[at])) ++at;
  if (at == lines.size() || !AnyWritten(lines, at + 1)) return;
  // The blocks open at each root's closing line, the first with none ending
  // the sheet (a closing line of a block not open is passed over).
  std::vector<std::string_view> open;
  for (size_t i = 0; i < lines.size(); ++i) {
    const LineTag tag = LineTagOf(lines[i]);
    if (tag.element.ends_with(RootElementEnd())) {
      if (tag.kind != LineTag::Kind::Closing || !open.empty()) continue;
      if (AnyWritten(lines, i + 1) && !sheet.damage) sheet.damage = SheetDamage::AfterTheEnd;
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i + 1), lines.end());
      return;
    }
    if (tag.kind == LineTag::Kind::Opening) open.push_back(tag.element);
    if (tag.kind != LineTag::Kind::Closing) continue;
    if (const auto block = std::find(open.rbegin(), open.rend(), tag.element); block != open.rend())
      open.erase(block.base() - 1, open.end());
  }
}

}  // namespace vemtra::sheet_lines
