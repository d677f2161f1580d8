#pragma once
// The form of the groundwater programs whose sheet is a header of labelled
// fields, a record grid entered through a row of fields above it, a graph
// button with its summary, a comment and OK / Cancel. The programs give the
// groups of fields and the extra controls of their entry row as data.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/datasheet/template_table.h"
#include "framework/grid/grid_profile.h"
#include "platform/ui/resource.h"

namespace vemtra::groundwater {

// The height of an edit field on the group's forms.
constexpr int kEditHeight = 21;

struct LabelledField {
  std::string label;
  int id = 0;
  plat::ControlKind kind = plat::ControlKind::Edit;
  unsigned flags = 0;
  std::string unit{};  // a unit label right of the field
  std::string widest{};  // the widest text it holds (plat::Control::widestText)
};

// A field with its unit label: WithUnit("孔径", 1009, "mm").
inline LabelledField WithUnit(std::string label, int id, std::string unit) {
  return {std::move(label), id, plat::ControlKind::Edit, 0, std::move(unit)};
}

// A field captioned as its line of `table` declares.
LabelledField TableField(const DataSheetTemplateTable& table, int id, plat::ControlKind kind = plat::ControlKind::Edit);

struct FieldGroup {
  std::string caption;
  int labelWidth = 100;
  int fieldWidth = 80;
  std::vector<LabelledField> fields;
  int unitWidth = 0;  // the column of unit labels right of the fields
};

struct RecordFormSpec {
  int width = 900;
  // Groups side by side in rows of groups.
  std::vector<std::vector<FieldGroup>> headerRows;
  // The frame around the record buttons, entry row and grid.
  std::string recordCaption = "試験記録";
  const GridProfile* grid = nullptr;
  // The captions of the entry fields, one per grid column (empty: the
  // column headings).
  std::vector<std::string> entryLabels;
  // Controls on the line below the entry fields, each under the entry
  // field of a record field (a check box, the exponent combo), or beside it
  // on the entry line.
  struct UnderField {
    int field = 1;
    plat::ControlSpec control;
    bool beside = false;
  };
  std::vector<UnderField> underFields;
  // The entry fields laid out by the program in place of the row under the
  // columns (at x, y; returns the y below them). It creates them in column
  // order, then the controls that go with them.
  std::function<int(plat::Layout& out, int x, int y)> entryBlock;
  int listRows = 12;
  std::string addText = "追加", overwriteText = "上書き", deleteText = "削除";
  std::string movePrevText = "↑", moveNextText = "↓";
  // Beside the record frame (or under it when there is no room): the graph
  // button, its summary and one more field (the sketch's file name); with a
  // caption, the button and summary stand in a frame of that title.
  int graphButton = 0, graphSummary = 0;
  std::string graphButtonText = "グラフ情報";
  std::string graphCaption;
  LabelledField graphLineField;
  int comment = 0;
  int ok = 0, cancel = 0;
};

plat::Layout RecordFormLayout(const RecordFormSpec& spec);

// The entry fields of the injection tests' record (a RecordFormSpec's
// entryBlock): the fields before the five stages, each under its caption
// (and symbol); the stages, their numbers on an upper row over their flows,
// under a heading, with a label before each row and a unit after the flows;
// the fields after the stages. The fields are created in column order.
struct StageEntryBlock {
  struct Field {
    int id = 0;
    std::string caption{}, symbol{};
    int width = 64;
  };
  std::vector<Field> before;
  std::string heading, stageLabel, flowLabel, flowUnit;
  std::vector<std::pair<int, int>> stages;  // (stage number, flow) ids
  std::vector<Field> after;
};
// Lays the block out at (x, y); returns the y below it. `fieldX` gets the x
// of each field by id, for the controls the program sets beside them.
int AddStageEntryBlock(plat::Layout& out, const StageEntryBlock& block, int x, int y,
                       std::vector<std::pair<int, int>>* fieldX = nullptr);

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
