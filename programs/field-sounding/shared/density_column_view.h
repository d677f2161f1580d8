#pragma once
// CDensityColumnView: the form view of the density programs whose
// measurements are typed into a column-entry grid (Crctr, Rigau): one
// measurement a column keyed by its measurement No., the header fields
// above, the comment and the "sort by No." check box 1079 below. Each
// program gives its tables, ids and form (DensityColumnSpec).
#include <string>
#include <utility>
#include <vector>

#include "framework/datasheet/template_table.h"
#include "framework/grid/list_grid.h"
#include "framework/view/data_sheet_view.h"
#include "platform/ui/resource.h"

namespace vemtra {

struct DensityItem {
  int entry;          // the item's entry field
  const char* label;  // its row label in the label list
  // The caption of the entry field on the form, and a symbol label after
  // it ("質量" "m1").
  const char* formLabel;
  const char* formSymbol = "";
};

// One line of the measurement section: a literal line, or an item's value
// line (the item's entry field is the line's control) with its labels.
struct DensityLine {
  DensityLine(SheetLine line, const char* label = "", const char* formLabel = "", const char* formSymbol = "")
      : line(std::move(line)), item{this->line.control, label, formLabel, formSymbol} {}
  SheetLine line;
  DensityItem item;
};
// The items of the value lines, in order: field k is item k.
std::vector<DensityItem> DensityItemsOf(const std::vector<DensityLine>& lines);
// The section's lines as a table's.
std::vector<SheetLine> DensitySheetLinesOf(const std::vector<DensityLine>& lines);

struct DensityColumnSpec {
  std::vector<DensityItem> items;
  int measurements = 8;
  int plainHeadings = 4;  // columns headed " %d"; " (%d)" after them
  const DataSheetTemplateTable* header = nullptr;       // "<試験情報>" ...
  const DataSheetTemplateTable* measurement = nullptr;  // "<測定>" ... "</測定>", field k = item k
  const DataSheetTemplateTable* trailer = nullptr;      // "</試験情報>", the comment, the root tag
  // Names that start the trailer when the sheet is read.
  std::vector<std::string> trailerNames;
  int soilCombo = 0;
  int okButton = 0, cancelButton = 0;
  int addButton = 0, overwriteButton = 0, deleteButton = 0;
  const char* addText = "追加";
  int lastEntry = 0;                 // leaving it scrolls the grid down six rows
  std::vector<int> toTopEntries;     // leaving them scrolls the grid back to its top
  std::vector<std::pair<int, int>> pickFocus;  // a combo's pick moves the focus on
  std::vector<std::pair<int, std::vector<std::string>>> comboItems;
  plat::Layout (*form)() = nullptr;
};

// The grid's profile of a spec (the key is item 1, the measurement No.).
GridProfile DensityColumnGrid(const DensityColumnSpec& spec);
// The texts of the measurement grid's messages: the repeated No. (4002) and
// OK's refusal of a measurement without a No. that is a number (906,
// naming its column).
const plat::StringTable& DensityColumnStrings();

// The measurement group of the form: the label list and the grid, the
// buttons under them and the entry fields, `perColumn` to a column, under
// the buttons. Returns the y below it.
int LayOutDensityGrid(plat::Layout& out, const DensityColumnSpec& spec, const GridProfile& grid, int x, int y,
                      int shownRows, int perColumn);

class CDensityColumnView : public CDataSheetView {
public:
  explicit CDensityColumnView(const DensityColumnSpec& spec);

  void CreateForm() override;
  CListGrid& grid() { return grid_; }

protected:
  int OkButtonId() const override { return spec_.okButton; }
  int CancelButtonId() const override { return spec_.cancelButton; }
  void OnSettingsLoaded() override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;

private:
  void OnKillFocusNumber();
  int keyEntry() const { return spec_.items.front().entry; }

  const DensityColumnSpec& spec_;
  CListGrid grid_;
  int sortFlag_ = 0;
};

}  // namespace vemtra
