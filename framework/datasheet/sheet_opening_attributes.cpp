/*
 * Finds where a tag ends when quoted values may hold ">", and turns a block's opening line with
 * unexpected attributes into the line the layout writes. OwnOpeningLine cuts the tag with TagEnd,
 * then compares it with SheetLayout::OpeningLineOf.
 */
#include "framework/datasheet/sheet_opening_attributes.h"

#include "framework/datasheet/sheet_layout.h"
#include "framework/datasheet/sheet_lines.h"

namespace vemtra::sheet_lines {

size_t TagEnd(std::string_view text, size_t at) {
  const size_t end = text.find('>', at + 1);
  const size_t next = text.find('<', at + 1);
  // Most tags hold no quote before their first ">".
  if (const size_t quote = text.substr(0, end).find_first_of("\"'", at + 1); quote < next) {
    char open = 0;
    for (size_t i = quote; i < text.size(); ++i) {
      const char c = text[i];
      if (open != 0) {
        if (c == open) open = 0;
      } else if (c == '"' || c == '\'') {
        open = c;
      } else if (c == '>') {
        return i;
      } else if (c == '<') {
        return std::string_view::npos;
      }
    }
  }
  // A tag without quotes ends at its first ">", unless a "<" comes first. A quote left open to the
  // end also lands here.
  return next < end ? std::string_view::npos : end;
}

std::optional<std::string> OwnOpeningLine(std::string_view text, size_t at, const SheetLayout& layout) {
  // (In the fewest steps for the lines most sheets hold: closing lines, and
  // opening lines as the program writes them.)
  if (at + 1 >= text.size() || text[at] != '<' || text[at + 1] == '/') return std::nullopt;
  const size_t close = TagEnd(text, at);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view name = text.substr(at + 1, close - at - 1);
  const size_t blank = name.find_first_of(" \t");
  const std::string_view element = name.substr(0, blank);
  // A bare "<name>" is rewritten only where the layout's line carries attributes, so most lines
  // return here early.
  if (blank == std::string_view::npos && !layout.OpensWithAttributes(element)) return std::nullopt;
  if (element.empty() || name.starts_with('?') || name.starts_with('!') || name.ends_with('/') ||
      !Blank(text.substr(close + 1)))
    return std::nullopt;
  const std::string_view own = layout.OpeningLineOf(element);
  // None is returned when the tag already equals the program's line. Blanks before `at` are kept
  // and those after the tag are dropped.
  if (own.empty() || own == text.substr(at, close + 1 - at)) return std::nullopt;
  return std::string(text.substr(0, at)) + std::string(own);
}

}  // namespace vemtra::sheet_lines
