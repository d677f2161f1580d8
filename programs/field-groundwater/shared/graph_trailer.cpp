/*
 * Builds the trailer from literal copies of every graph-section template, followed by the close of
 * 試験情報, the comment field bound to `comment`, and the root close, in that order.
 */
#include "programs/field-groundwater/shared/graph_trailer.h"

#include <vector>

#include "framework/graph/graph_section.h"

namespace vemtra::groundwater {

DataSheetTemplateTable GraphTrailerTable(const std::string& root, int comment) {
  const DataSheetTemplateTable graph = GraphSectionTemplates();
  std::vector<SheetLine> lines;
  for (const std::string& t : graph.templates()) lines.push_back(Literal(t));
  lines.push_back(Close("試験情報"));
  lines.push_back(Field("コメント", comment));
  lines.push_back(Close(root));
  return DataSheetTemplateTable(lines);
}

}  // namespace vemtra::groundwater
