/*
 * Both functions scan the templates from 0 through lastIndex() in order, and the first whose
 * element name equals the text (or, for TemplateStarting, begins with it) wins. Each returns -1
 * when none matches.
 */
#include "programs/field-groundwater/shared/template_places.h"

namespace vemtra::groundwater {

int TemplateNamed(const DataSheetTemplateTable& table, std::string_view name) {
  for (int i = 0; i <= table.lastIndex(); ++i)
    if (DataSheetTemplateTable::ElementName(table.templateAt(i)) == name) return i;
  return -1;
}

int TemplateStarting(const DataSheetTemplateTable& table, std::string_view prefix) {
  for (int i = 0; i <= table.lastIndex(); ++i)
    if (DataSheetTemplateTable::ElementName(table.templateAt(i)).starts_with(prefix)) return i;
  return -1;
}

}  // namespace vemtra::groundwater
