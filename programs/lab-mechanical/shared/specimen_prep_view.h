#pragma once
// CSpecimenPrepView: the form view of the specimen-preparation programs
// (hollow and solid triaxial specimens): the test-standard pick, the sample
// information, and a column-entry grid with one column per specimen and its
// entry fields under the grid. Nothing is computed. The sheet is the head,
// one "<供試体>" block per grid column that holds any text (in grid order),
// and the tail; OK also saves the dictionary words. Each program gives its
// tables as a SpecimenPrepSpec.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/datasheet/template_table.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/grid/list_grid.h"
#include "framework/view/data_sheet_view.h"
#include "programs/lab-mechanical/shared/standard_code_list.h"

namespace vemtra {

// A control of the sample information above the grid, with its caption (a
// button's or check box's own text).
struct PrepControl {
  int id = 0;
  plat::ControlKind kind = plat::ControlKind::Edit;
  std::string caption;
  int width = 80;
  unsigned flags = 0;
};

// One grid item: its entry control and its label in the label list; a
// combo entry (a measurement method) is not edited in place and keeps its
// text when the entries are cleared. The entry's caption on the form is the
// label unless `caption` gives another.
struct PrepItem {
  int entry = 0;
  const char* label = "";
  bool combo = false;
  const char* caption = nullptr;
};

// One line of the specimen block as a program declares it: a literal line
// ("<初期状態>"), or a grid item's value line (its element and its item).
struct PrepLine {
  PrepLine(SheetLine literal) : line(std::move(literal)) {}
  PrepLine(std::string_view element, const PrepItem& item) : line(Field(element, item.entry)), item(item) {}
  SheetLine line;
  PrepItem item;  // entry 0: a literal line
};
// The grid items of a block, in its order.
std::vector<PrepItem> PrepItems(const std::vector<PrepLine>& block);
// The block as lines of its sheet table.
std::vector<SheetLine> PrepSheetLines(const std::vector<PrepLine>& block);

struct SpecimenPrepSpec {
  std::vector<PrepItem> items;
  // The sample information, laid out in rows of `headerRows` (each row a
  // list of controls).
  std::vector<std::vector<PrepControl>> headerRows;
  StandardCombo standard;
  ComboLists lists;
  // The sheet: the head, one specimen from "<供試体>" to "</供試体>" (field
  // k of the block is grid item k), the tail.
  const DataSheetTemplateTable* table = nullptr;
  // The grid's record rules and buttons (SpecimenPrepGrid gives the common
  // ones).
  GridProfile grid;
  int rowsShown = 9;  // item rows the grid shows
  int commentId = 1107;
  int okId = 1000;
  int cancelId = 1001;
};

// The grid of the items: specimen columns (12, 68 pixels wide, unless
// given), the key item 1 required for a record ("供試体No."), questions 4002
// and 1013, combos kept on clear, no column current after a reload. Other
// forms with a specimen a column (Torsh) start from it too.
GridProfile SpecimenPrepGrid(const std::vector<PrepItem>& items, int specimens = 12, int columnWidth = 68);

plat::Layout BuildSpecimenPrepForm(const SpecimenPrepSpec& spec);

class CSpecimenPrepView : public CDataSheetView {
public:
  explicit CSpecimenPrepView(const SpecimenPrepSpec& spec);

  void CreateForm() override;
  CListGrid& grid() { return grid_; }

protected:
  int OkButtonId() const override { return spec_.okId; }
  int CancelButtonId() const override { return spec_.cancelId; }
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;
  bool SaveProgramLists() override;

  // ---- what a program adds -------------------------------------------------
  // Further section lines of the head (state `head` of the reader) and the
  // line actions a program keeps its own reading state with.
  virtual void AddReaderLines(class ElementNameReader& /*reader*/, int /*head*/) {}
  // A value of a head field that has no control in the table.
  virtual void OnHeadField(int /*field*/, const std::string& /*value*/) {}
  // After the sheet was read and the grid filled; after the combos.
  virtual void OnSheetRead() {}
  virtual void OnStartedUp() {}
  // The head of the sheet (the templates before "<供試体>").
  virtual void WriteHead(class DataSheetWriter& writer, const std::function<std::string(int)>& controls);
  // The grid columns written, in their order: those holding any text, in
  // grid order.
  virtual std::vector<int> WrittenColumns();

  const SpecimenPrepSpec& spec() const { return spec_; }
  int blockFirst() const { return blockFirst_; }

private:
  // The table's field of block item 1.
  int firstBlockField() const;

  const SpecimenPrepSpec& spec_;
  int blockFirst_ = 0;  // the templates "<供試体>" and "</供試体>"
  int blockLast_ = 0;
  CListGrid grid_;
};

}  // namespace vemtra
