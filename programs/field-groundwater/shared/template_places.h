#pragma once
// Places in a template table found by their element, where a view writes
// or reads around a line (the graph section's slot, the comment).
#include <string_view>

#include "framework/datasheet/template_table.h"

namespace vemtra::groundwater {

// The first template whose element name is `name` ("/試験情報", "コメント");
// -1 when there is none.
int TemplateNamed(const DataSheetTemplateTable& table, std::string_view name);
// The first template whose element name starts with `prefix` ("グラフ DTD_version");
// -1 when there is none.
int TemplateStarting(const DataSheetTemplateTable& table, std::string_view prefix);

}  // namespace vemtra::groundwater
