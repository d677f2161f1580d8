/*
 * Finds template indexes and fields in a DataSheetTemplateTable by scanning its lines in order,
 * comparing whole text, element names or name prefixes. BlockSpan and GraphEntrySpan build on
 * these scans to return the index pair of an opening line and the closing line after it.
 */
#include "framework/datasheet/template_places.h"

namespace vemtra {

int TemplateIndex(const DataSheetTemplateTable& table, std::string_view line, int n) {
  return TemplateIndex(table.templates(), line, n);
}

int TemplateIndex(const std::vector<std::string>& templates, std::string_view line, int n) {
  int seen = 0;
  for (size_t i = 0; i < templates.size(); ++i)
    if (templates[i] == line && seen++ == n) return static_cast<int>(i);
  return -1;
}

int TemplateNamed(const DataSheetTemplateTable& table, std::string_view name, int from) {
  for (int i = from < 0 ? 0 : from; i <= table.lastIndex(); ++i)
    if (DataSheetTemplateTable::ElementName(table.templateAt(i)) == name) return i;
  return -1;
}

int TemplateStarting(const DataSheetTemplateTable& table, std::string_view prefix, int from) {
  for (int i = from < 0 ? 0 : from; i <= table.lastIndex(); ++i)
    if (DataSheetTemplateTable::ElementName(table.templateAt(i)).starts_with(prefix)) return i;
  return -1;
}

int FieldNamed(const DataSheetTemplateTable& table, std::string_view name, int from) {
  for (int i = from < 0 ? 0 : from; i <= table.lastIndex(); ++i)
    if (table.fieldIndex(i) > 0 && DataSheetTemplateTable::ElementName(table.templateAt(i)) == name)
      return table.fieldIndex(i);
  return 0;
}

TemplateSpan BlockSpan(const DataSheetTemplateTable& table, std::string_view name, int n) {
  const int first = TemplateIndex(table, OpenTag(name), n);
  if (first < 0) return {};
  const std::string close = CloseTag(name);
  for (int j = first + 1; j <= table.lastIndex(); ++j)
    if (table.templateAt(j) == close) return {first, j};
  // With no closing tag after the opening one, last is lastIndex() + 1, one past the table, so a
  // caller walking first..last must stop below it.
  return {first, table.lastIndex() + 1};
}

TemplateSpan GraphEntrySpan(const DataSheetTemplateTable& table) {
  const int first = TemplateStarting(table, "グラフ DTD_version");
  // The closing tag is searched only from the opening one on; with no opening tag both indexes
  // stay -1.
  const int last = first < 0 ? -1 : TemplateNamed(table, "/グラフ", first);
  if (last < 0) return {};
  return {first, last};
}

}  // namespace vemtra
