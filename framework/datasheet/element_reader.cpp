#include "framework/datasheet/element_reader.h"

#include "framework/datasheet/xml_text.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "platform/ui/window.h"

namespace vemtra {

FieldSink ControlSink(plat::Window& window, const DataSheetTemplateTable& table) {
  return [&window, &table](int field, const std::string& value, bool append) {
    const int id = table.controlOfField(field);
    if (id <= 0) return;
    window.setText(id, append ? window.getText(id) + value : value);
  };
}

int ElementNameReader::AddState(const DataSheetTemplateTable& table, FieldSink sink, bool accumulating) {
  states_.push_back({&table, std::move(sink), accumulating});
  return static_cast<int>(states_.size());
}

void ElementNameReader::AddSectionLine(const std::string& name, int state, int matchPosition) {
  sections_[name] = {state, matchPosition};
}

bool ElementNameReader::ReadFile(const std::string& windowsPath) {
  auto lines = plat::readBinaryLines(windowsPath, kMaxSheetLineBytes);
  if (!lines) return false;
  for (const auto& line : *lines) FeedLine(line);
  return true;
}

void ElementNameReader::FeedLine(const std::string& line) {
  if (line == "\r\n") return;
  const std::string name = GetTextBetween(line, "<", ">");
  const std::string emptyName = GetTextBetween(line, "<", "/>");

  if (auto it = sections_.find(name); it != sections_.end()) {
    state_ = it->second.state;
    match_ = it->second.matchPosition;
    return;
  }
  if (state_ < 1 || state_ > static_cast<int>(states_.size())) return;
  const State& st = states_[state_ - 1];
  const DataSheetTemplateTable& table = *st.table;

  for (int i = match_ + 1; i <= table.lastIndex(); ++i) {
    const int k = table.fieldIndex(i);
    if (k <= 0) continue;
    const std::string templName = DataSheetTemplateTable::ElementName(table.templateAt(i));
    if (templName.empty()) continue;
    if (templName == name) {
      const std::string value = DecodeXmlValue(GetTextBetween(line, ">", "<"));
      if (k <= table.fieldCount()) st.sink(k, value, st.accumulating);
      // An accumulating state stays on this template for the next line.
      match_ = st.accumulating ? i - 1 : i;
      return;
    }
    if (templName == emptyName) {
      if (k <= table.fieldCount()) st.sink(k, std::string(), st.accumulating);
      match_ = i;
      return;
    }
  }
}

}  // namespace vemtra
