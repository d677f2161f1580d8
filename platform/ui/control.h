#pragma once
// Controls of a window or dialog, owned by id, each keeping its own state.
// This is the model both backends share: the headless one drives it directly,
// the Qt one projects it onto widgets and feeds user input back into it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

enum class ControlKind {
  Edit,         // single- or multi-line edit (read-only is a flag)
  Combo,        // combo box: drop-down, drop-down list or simple
  ListBox,
  ListView,     // report-style list with columns
  Button,       // push button
  CheckBox,     // two or three states
  RadioButton,
  Static,       // label
  GroupBox,     // frame with a caption
  Picture,      // placeholder
};

enum class ComboStyle { DropDown, DropDownList, Simple };

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  Point center() const { return {(left + right) / 2, (top + bottom) / 2}; }
  bool operator==(const Rect&) const = default;
};

struct ListColumn {
  std::string heading;
  int width = 60;
  // The widest text a cell of the column is made to show (a date, a value
  // with its unit); empty: a number as wide as the column was laid out for
  // (platform/ui/fit_widths.h).
  std::string widestText{};
  // The fields whose values its cells show (a grid's entry fields): their
  // widest texts and a combo's items are the column's too.
  std::vector<int> sources{};
};

// The thickness of a list's scroll bars, as the window system draws them.
constexpr int kScrollBarExtent = 17;

// Geometry of a report list: header on top, rows of fixed height, a top
// index for vertical scrolling and a horizontal pixel offset.
struct ListGeometry {
  int headerHeight = 20;
  int rowHeight = 17;
  int topIndex = 0;
  int scrollX = 0;
};

// A report list's cells: rows x columns.
using CellRows = std::vector<std::vector<std::string>>;

class Control {
public:
  Control(ControlKind k, int id) : kind(k), id(id) {}

  ControlKind kind;
  int id;

  // Text of an edit, caption of a button / static / group box, edit part of
  // a combo box.
  std::string text;
  Rect rect;                 // in the window's client coordinates
  bool enabled = true;
  bool visible = true;
  bool readOnly = false;
  bool multiline = false;
  bool wantReturn = false;   // multi-line edit takes Enter as a new line
  bool tabStop = true;
  bool defaultButton = false;
  bool group = false;        // first radio button of a group
  bool centered = false;     // static: its text centred in its rectangle
  int limitText = 0;         // 0: no limit (code page 932 bytes)
  // edit, combo box: the widest text it is made to show (a date, a value
  // with its unit); empty: an edit's, a number as wide as it was laid out
  // for (platform/ui/fit_widths.h).
  std::string widestText;
  // combo box: what it holds is the code its items begin with (the text
  // before the first blank: "1" of "1  排水"), all that leaving it keeps;
  // its open list shows the items whole.
  bool holdsCode = false;
  // edit: a preview of a text that a dialog shows whole (a summary of
  // packed readings): it keeps the width its layout gives it, whatever it
  // holds (platform/ui/fit_widths.h).
  bool preview = false;
  // How often a person changed this control's text or choice (typing, a
  // combo item chosen: Window::typeText, Window::chooseItem); what the
  // program sets itself never counts.
  int personEdits = 0;
  // How often the program proposed a text here for a person to take as it
  // stands (a next depth after an add, a cell editor's proposal taken):
  // not typing, yet what is worked out from the control follows it as it
  // follows typing (framework/grid/computed_text.h).
  int proposals = 0;
  // edit: the colour behind its text (0x00BBGGRR), as the owner paints it;
  // -1: the usual one
  int background = -1;

  // combo box / list box
  ComboStyle comboStyle = ComboStyle::DropDown;
  // Sorted: an added item goes to its place in the order of its code page
  // 932 bytes, not of its UTF-8 text.
  bool sorted = false;
  std::vector<std::string> items;
  int curSel = -1;

  // check box / radio button: 0 unchecked, 1 checked, 2 indeterminate
  int check = 0;
  bool threeState = false;

  // report list
  std::vector<ListColumn> columns;
  // rows x columns: set through setCell, insertRow, deleteRow and
  // deleteAllRows (or after cellsChanging), which count `cellChanges`.
  CellRows rows;
  // How often its cells were set or its rows inserted or deleted: what
  // follows the cells looks at them again only when this moved.
  unsigned cellChanges = 0;
  // The cells as they stood when keepCellsAtNextChange was last called,
  // kept by the first change after it; null while none came. What follows
  // the cells copies them only when they change.
  std::shared_ptr<const CellRows> cellsBeforeChange;
  void keepCellsAtNextChange() {
    keepCells_ = true;
    cellsBeforeChange.reset();
  }
  // Before the cells change: counts the change, and keeps them as they
  // stand where asked.
  void cellsChanging();
  std::vector<bool> selected;                  // one per row
  int focusedRow = -1;
  bool gridLines = false;
  bool fullRowSelect = false;
  // false: the list has no scroll bars of its own; it is scrolled only with
  // another list beside it, to any of its rows (a grid's label list).
  bool scrollBars = true;
  ListGeometry geometry;
  // Rows holding a record, as the list's owner counts them; -1 when the
  // owner keeps no count (then a row with any non-empty cell is used).
  int usedRows = -1;
  // Drawn by the list's owner: the background colour (0x00BBGGRR) of a
  // column's cells; unset: the window colour.
  std::function<unsigned(int col)> columnColour;

  // An entry field: an edit that is not read-only, or a combo box, what a
  // person types or chooses a value in (not a button, check box, radio
  // button or list).
  bool isEntryField() const { return (kind == ControlKind::Edit && !readOnly) || kind == ControlKind::Combo; }

  // ---- report list helpers -------------------------------------------
  int rowCount() const { return static_cast<int>(rows.size()); }
  int columnCount() const { return static_cast<int>(columns.size()); }
  std::string cell(int row, int col) const;
  void setCell(int row, int col, const std::string& value);
  void insertRow(int row);                 // empty cells, clamps to the end
  void deleteRow(int row);
  void deleteAllRows();
  int usedRowCount() const;
  int selectedRow() const;                 // first selected row, -1 when none
  void selectRow(int row, bool only = true);
  int rowsPerPage() const;                 // whole rows visible below the header
  // The columns are wider than the list (beside its vertical scroll bar,
  // when its rows need one): it shows a horizontal scroll bar.
  bool scrollsSideways() const;
  Rect cellRect(int row, int col) const;   // client coordinates of the list's window
  Rect rowRect(int row) const;
  // Row and column under a point (client coordinates); -1 when none.
  void hitTest(Point p, int& row, int& col) const;
  void ensureVisible(int row);
  void scrollBy(int dx, int dyPixels);     // vertical pixels move whole rows

private:
  bool keepCells_ = false;
};

}  // namespace plat
