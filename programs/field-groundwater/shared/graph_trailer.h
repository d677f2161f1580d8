#pragma once
// The trailer of a sheet with one graph section: the section's lines (its
// fields without controls), "</試験情報>", the comment and the root close.
#include <string>

#include "framework/datasheet/template_table.h"

namespace vemtra::groundwater {

// `root`: the root element's name ("...データシート情報").
DataSheetTemplateTable GraphTrailerTable(const std::string& root, int comment);

}  // namespace vemtra::groundwater
