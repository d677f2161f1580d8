#include "framework/datasheet/sheet_opening_attributes.h"

#include "framework/datasheet/sheet_layout.h"
#include "framework/datasheet/sheet_lines.h"

namespace vemtra::sheet_lines {

std::optional<std::string> OwnOpeningLine(std::string_view text, const SheetLayout& layout) {
  const size_t at = text.find_first_not_of(" \t");
  const std::string_view tag = Trimmed(text);
  if (tag.size() < 3 || tag.front() != '<' || tag.back() != '>' || tag.find('<', 1) != std::string_view::npos)
    return std::nullopt;
  const std::string_view name = tag.substr(1, tag.size() - 2);
  if (name.starts_with('/') || name.starts_with('?') || name.starts_with('!') || name.ends_with('/'))
    return std::nullopt;
  const size_t blank = name.find_first_of(" \t");
  const std::string_view element = name.substr(0, blank);
  // (Most opening lines carry none, as the program writes them.)
  if (blank == std::string_view::npos && !layout.OpensWithAttributes(element)) return std::nullopt;
  const std::string_view own = layout.OpeningLineOf(element);
  if (own.empty() || own == tag) return std::nullopt;
  return std::string(text.substr(0, at)) + std::string(own);
}

}  // namespace vemtra::sheet_lines
