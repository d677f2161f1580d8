#pragma once
// A form group whose rows are fields of a template table, each labelled
// with the caption its line declares.
#include <string>
#include <vector>

#include "framework/datasheet/template_table.h"
#include "framework/view/table_form_view.h"

namespace vemtra {

inline FormMatrix CaptionedColumn(const DataSheetTemplateTable& table, std::string caption, std::vector<FormCell> cells,
                                  int cellWidth) {
  FormMatrix m{std::move(caption), {}, {}, {}, cellWidth};
  for (const FormCell& c : cells) m.rowLabels.push_back(table.captionOf(c.id));
  m.columns.push_back(std::move(cells));
  return m;
}

}  // namespace vemtra
