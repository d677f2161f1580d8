// The element-name reader at the sheet's first line: a sheet whose
// "<試験情報>" was lost is read as if the line were there.
#include <algorithm>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_recognition.h"
#include "framework/text/text_helpers.h"

namespace vemtra {

namespace {

constexpr std::string_view kFirstSectionName = "試験情報";

// Whether a template after "<試験情報>" in `names` names the line (its
// element, or its empty element "<name/>").
bool OfTheHead(const std::vector<std::string>& names, std::string_view name, std::string_view emptyName) {
  const auto first = std::find(names.begin(), names.end(), kFirstSectionName);
  return first != names.end() && std::any_of(std::next(first), names.end(), [&](const std::string& n) {
           return !n.empty() && (n == name || n == emptyName);
         });
}

}  // namespace

void ElementNameReader::lookAtFirstLine(const std::string& line, std::string_view name) {
  if (line.find_first_not_of(" \t\r\n") == std::string::npos) return;
  firstLineRead_ = true;
  if (name.empty() || name == kFirstSectionName) return;
  const std::string_view emptyName = TextBetween(line, "<", "/>");
  if (std::none_of(states_.begin(), states_.end(),
                   [&](const State& st) { return st.table && OfTheHead(st.names, name, emptyName); }))
    return;
  NoteSheetDamage(SheetDamage::FirstLineMissing);
  // As the line would have been read: its line action, then its section
  // (none: the reading starts in the state of the head).
  if (const auto action = actions_.find(kFirstSectionName); action != actions_.end()) {
    passOver_ = false;
    action->second();
    const bool passedOver = passOver_;
    passOver_ = false;
    if (passedOver) return;
  }
  const auto section = sections_.find(kFirstSectionName);
  if (section == sections_.end()) return;
  if (section->second.action) section->second.action();
  SetState(section->second.state, section->second.matchPosition, Recognition::NotCounted);
}

}  // namespace vemtra
