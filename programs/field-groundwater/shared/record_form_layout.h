#pragma once
// The form of the groundwater programs whose sheet is a header of labelled
// fields, a record grid entered through a row of fields above it, a graph
// button with its summary, a comment and OK / Cancel. The programs give the
// groups of fields and the extra controls of their entry row as data.
#include <string>
#include <vector>

#include "framework/grid/grid_profile.h"
#include "platform/ui/resource.h"

namespace vemtra::groundwater {

struct LabelledField {
  std::string label;
  int id = 0;
  plat::ControlKind kind = plat::ControlKind::Edit;
  unsigned flags = 0;
};

struct FieldGroup {
  std::string caption;
  int labelWidth = 100;
  int fieldWidth = 80;
  std::vector<LabelledField> fields;
};

struct RecordFormSpec {
  int width = 900;
  // Groups side by side in rows of groups.
  std::vector<std::vector<FieldGroup>> headerRows;
  std::string recordCaption = "試験記録";
  const GridProfile* grid = nullptr;
  // Controls on the line below the entry fields, each under the entry
  // field of a record field (a check box, the exponent combo).
  struct UnderField {
    int field = 1;
    plat::ControlSpec control;
  };
  std::vector<UnderField> underFields;
  int listRows = 12;
  std::string addText = "追加", overwriteText = "上書き", deleteText = "削除";
  std::string movePrevText = "↑", moveNextText = "↓";
  // Below the grid: the graph button, its summary and one more field (the
  // sketch's file name).
  int graphButton = 0, graphSummary = 0;
  std::string graphButtonText = "グラフ情報";
  LabelledField graphLineField;
  int comment = 0;
  int ok = 0, cancel = 0;
};

plat::Layout RecordFormLayout(const RecordFormSpec& spec);

// The readings grid of the timed-reading forms (Gwlvl, Pzmtr): its caption,
// the entry row above it (each field under its column's heading), the add,
// overwrite and delete buttons beside the entry row, and the graph button
// with its summary beside the grid.
struct ReadingsGridBlock {
  const GridProfile* grid = nullptr;
  std::string caption = "測定";
  int listRows = 12;
  int buttonWidth = 70;
  std::string addText, overwriteText, deleteText = "削除";
  int add = 0, overwrite = 0, del = 0;
  int graphButton = 0, graphSummary = 0;
  int formWidth = 900;
};

// Adds the block with its caption at `y`; returns the y below it.
int AddReadingsGridBlock(plat::Layout& out, const ReadingsGridBlock& block, int y);

}  // namespace vemtra::groundwater
