#pragma once
// The reader of the single-graph record sheets (Pzmtr, Cgprm): a header, one
// element block per grid record, the graph element with its five values
// (and the summary shown beside the graph button), then the trailer, whose
// comment lines are joined.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/template_table.h"
#include "framework/graph/graph_section.h"
#include "framework/grid/list_grid.h"
#include "platform/ui/window.h"

namespace vemtra::groundwater {

struct RecordSheetFormat {
  const DataSheetTemplateTable* header = nullptr;
  const DataSheetTemplateTable* record = nullptr;
  const DataSheetTemplateTable* trailer = nullptr;
  std::string recordName;   // the record block's element ("測定")
  int columns = 0;          // fields of a record
  int trailerMatch = 0;     // the match position "/試験情報" sets
  int graphFields = 5;      // the trailer's first fields: the graph entry
  size_t summaryBytes = 128;  // values are added while the summary is no longer
  // Each record as its block closes, before it is stored (fields 1-based;
  // element 0 unused).
  std::function<void(std::vector<std::string>& record)> onRecord;
};

struct RecordSheet {
  GridRecords records;
  GraphEntry graph;
  std::string summary;  // empty unless the sheet reached "</試験情報>"
};

// The staging of a record block (fields firstField..lastField, ended by
// template closeTemplate, its closing tag): each record goes to `onRecord`
// as a grid record (fields in their places, 1-based; element 0 unused).
RecordBlock GridRecordBlock(int closeTemplate, int firstField, int lastField,
                            std::function<void(std::vector<std::string>& record)> onRecord);

// The graph section kept as it stands: a passage of the sheet from the
// graph element's line up to a line named one of `ends`; its lines gather
// in `text` (`seen` once one is read), and each goes to `summarise` too.
struct GraphPassage {
  std::string text;
  bool seen = false;
};
LineCapture GraphSectionCapture(std::vector<std::string> ends, bool copyBlockClose, GraphPassage& graph,
                                std::function<void(const std::string& line)> summarise);

// Reads `path` (nothing when it does not open): header and trailer fields
// into the form's controls, the records and the graph entry into the result.
RecordSheet ReadRecordSheet(plat::Window& form, const RecordSheetFormat& format, const std::string& path);

}  // namespace vemtra::groundwater
