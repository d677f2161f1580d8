/*
 * Builds a DataSheetTemplateTable from declared SheetLines, keeping each template as text, in code
 * page 932 and with its caption, and numbering value templates as fields. controls_ holds one
 * control per field after an unused slot 0; lookups from a control back to its templates scan
 * fieldIndex_. Free helpers declare lines, fill a template with an escaped value, measure a filled
 * line against the reader's byte limit and find value templates by element name.
 */
#include "framework/datasheet/template_table.h"

#include "framework/datasheet/xml_text.h"
#include "framework/text/text_helpers.h"
#include "platform/text/cp932.h"

namespace vemtra {

namespace {

// Whether the template's value (as a line's is read) holds "%s".
bool holdsValue(std::string_view templ) { return LineValueText(templ).find("%s") != std::string_view::npos; }

}  // namespace

DataSheetTemplateTable::DataSheetTemplateTable(const std::vector<SheetLine>& lines) {
  for (const SheetLine& l : lines) {
    templates_.push_back(l.templ);
    encoded_.push_back(plat::encodeCp932(l.templ));
    captions_.push_back(l.caption);
  }
  // The map must exist before controls_ is filled, since only templates given a field push a
  // control, keeping controls_[k] the control of field k.
  BuildIndexMap();
  for (size_t i = 0; i < lines.size(); ++i)
    if (fieldIndex_[i] > 0) controls_.push_back(lines[i].control);
}

std::string DataSheetTemplateTable::captionOf(int controlId) const {
  for (int i : templatesOfControl(controlId))
    if (static_cast<size_t>(i) < captions_.size() && !captions_[i].empty()) return captions_[i];
  return {};
}

int DataSheetTemplateTable::controlOfField(int k) const {
  if (k < 1 || k > fieldCount()) return 0;
  return controls_[k];
}

std::vector<int> DataSheetTemplateTable::templatesOfControl(int controlId) const {
  std::vector<int> found;
  // Fields without a control hold 0 in controls_, so ids of 0 and below return nothing instead of
  // matching all of them.
  if (controlId <= 0) return found;
  for (int i = 0; i <= lastIndex(); ++i)
    if (fieldIndex_[i] > 0 && controlOfField(fieldIndex_[i]) == controlId) found.push_back(i);
  return found;
}

int DataSheetTemplateTable::valueTemplateCount() const {
  int n = 0;
  for (int k : fieldIndex_) n += k > 0;
  return n;
}

void DataSheetTemplateTable::BuildIndexMap() {
  fieldIndex_.assign(templates_.size(), 0);
  int k = 0;
  for (size_t i = 0; i < templates_.size(); ++i)
    if (holdsValue(templates_[i])) fieldIndex_[i] = ++k;
}

std::string DataSheetTemplateTable::ElementName(std::string_view line) { return GetTextBetween(line, "<", ">"); }

std::string DataSheetTemplateTable::Fill(std::string_view templ, std::string_view value) {
  std::string line(templ);
  // Only the first "%s" is replaced, and by the escaped, trailing-blank-trimmed value.
  const size_t at = line.find("%s");
  if (at != std::string::npos) line.replace(at, 2, SheetValueText(value));
  return line;
}

std::string ValueTemplate(std::string_view name) {
  std::string n(name);
  return "<" + n + ">%s</" + n + ">";
}

std::string OpenTag(std::string_view name) { return "<" + std::string(name) + ">"; }
std::string CloseTag(std::string_view name) { return "</" + std::string(name) + ">"; }

SheetLine Field(std::string_view name, int control, std::string_view caption) {
  return {ValueTemplate(name), control, std::string(caption)};
}
SheetLine Open(std::string_view name) { return {OpenTag(name), 0, {}}; }
SheetLine Close(std::string_view name) { return {CloseTag(name), 0, {}}; }
SheetLine Literal(std::string_view line) { return {std::string(line), 0, {}}; }

std::vector<SheetLine> SheetLines(std::initializer_list<std::vector<SheetLine>> parts) {
  std::vector<SheetLine> lines;
  for (const std::vector<SheetLine>& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

std::vector<SheetLine> GraphEntryLines(std::string_view dtdVersion) {
  return {Literal("<グラフ DTD_version=\"" + std::string(dtdVersion) + "\">"),
          Open("グラフ基本情報"),
          Field("グラフ番号", 0),
          Field("繰返し番号", 0),
          Field("グラフタイトル", 0),
          Field("グラフの向き", 0),
          Close("グラフ基本情報"),
          Field("イメージファイル名", 0),
          Close("グラフ")};
}

const std::vector<GraphFlatElement>& GraphFlatEntryElements() {
  // Fields 2, 4 and 5 each have two accepted names, so either spelling maps to the same field.
  static const std::vector<GraphFlatElement> elements = {
      {"グラフ番号", 1}, {"繰り返し番号", 2}, {"繰返し番号", 2},   {"グラフタイトル", 3},
      {"向き", 4},       {"グラフの向き", 4}, {"図ファイル名", 5}, {"イメージファイル名", 5},
  };
  return elements;
}

size_t ExcessLineBytes(const DataSheetTemplateTable& table, int index, std::string_view value) {
  // The + 2 is the CR LF; a filled line of 798 bytes gives 800, one byte over kMaxSheetLineBytes.
  const size_t bytes = plat::cp932Length(DataSheetTemplateTable::Fill(table.templateAt(index), value)) + 2;
  return bytes > kMaxSheetLineBytes ? bytes - kMaxSheetLineBytes : 0;
}

int FindValueTemplate(const DataSheetTemplateTable& table, int from, int to, const std::string& name,
                      const std::string& emptyName, bool& empty) {
  // The range is clamped to the table; literal templates and empty element names are skipped, and
  // empty is left unchanged when nothing matches.
  for (int i = from; i <= to && i <= table.lastIndex(); ++i) {
    if (table.fieldIndex(i) <= 0) continue;
    const std::string templName = DataSheetTemplateTable::ElementName(table.templateAt(i));
    if (templName.empty()) continue;
    if (templName == name) {
      empty = false;
      return i;
    }
    if (templName == emptyName) {
      empty = true;
      return i;
    }
  }
  return -1;
}

}  // namespace vemtra
