#include "framework/datasheet/sheet_structure.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/datasheet/template_table.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"

namespace vemtra {

namespace {

std::string_view WithoutLineEnd(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

}  // namespace

std::optional<SheetDamage> SheetStructureDamage(std::string_view bytes) {
  std::vector<std::string_view> open;  // the blocks open, innermost last
  std::optional<SheetDamage> damage;
  const auto note = [&damage](SheetDamage d) {
    if (!damage) damage = d;
  };
  const std::vector<std::string_view> lines = plat::splitLines(bytes, 0);
  for (const std::string_view line : lines) {
    const std::string_view text = WithoutLineEnd(line);
    if (text.size() + 2 > kMaxSheetLineBytes) note(SheetDamage::LongLine);
    // Code page 932 trail bytes are never "<", ">" or "/": the tags are
    // found in the bytes as in the decoded text.
    const std::string_view name = TextBetween(text, "<", ">");
    const std::string_view element = name.substr(0, name.find(' '));
    if (element.empty() || name.back() == '/') continue;  // no tag, or an empty element
    if (element.front() == '/') {
      const auto at = std::find(open.rbegin(), open.rend(), element.substr(1));
      if (at == open.rend()) continue;                            // the root, or a block not open
      if (at != open.rbegin()) note(SheetDamage::BlockReopened);  // an inner block never closed
      open.erase(std::prev(at.base()), open.end());
      continue;
    }
    if (text.find("</") != std::string_view::npos) continue;  // a value line
    if (std::find(open.begin(), open.end(), element) != open.end()) {
      note(SheetDamage::BlockReopened);
      open.erase(std::find(open.begin(), open.end(), element), open.end());
    }
    open.push_back(element);
  }
  // A file cut inside its last line: that line has neither its line end nor
  // the ">" its tag ends with.
  if (!lines.empty()) {
    const std::string_view last = lines.back();
    const bool ended = last.back() == '\n' || last.back() == '\r';
    const std::string_view text = WithoutLineEnd(last);
    const size_t end = text.find_last_not_of(" \t");
    if (!ended && end != std::string_view::npos && text[end] != '>') note(SheetDamage::CutShort);
  }
  if (!open.empty()) note(SheetDamage::CutShort);
  return damage;
}

}  // namespace vemtra
