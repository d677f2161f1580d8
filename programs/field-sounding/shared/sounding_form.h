#pragma once
// Pieces of the sounding programs' forms and sheets: the layout helpers of
// their forms (labelled fields, the measurement grid with its entry row) and
// the order in which their writers list the grid rows.
#include <string>
#include <vector>

#include "framework/graph/graph_one_dlg.h"
#include "framework/grid/grid_profile.h"
#include "framework/readings/record_order.h"
#include "platform/ui/resource.h"

namespace vemtra {
class CListGrid;
}

namespace vemtra::sounding {

constexpr int kEditHeight = 21;
constexpr int kRowStep = 26;

// The labels of one entry field under the grid: its caption above it (a
// symbol label may follow the caption) and a unit label right of it.
struct EntryLabels {
  std::string caption;
  std::string symbol;
  std::string unit;
};

// A form under construction.
struct FormBuilder {
  plat::Layout out;

  void label(const std::string& text, int x, int y, int w);
  void edit(int id, int x, int y, int w, unsigned flags = 0);
  void combo(int id, int x, int y, int w, unsigned flags = 0);
  void check(int id, const std::string& text, int x, int y, int w);
  void button(int id, const std::string& text, int x, int y, int w, unsigned flags = 0);
  void group(const std::string& caption, int x, int y, int w, int h);
  // A label and its field on one line; returns the next line's y.
  int labelled(const std::string& text, int id, int x, int y, int labelWidth, int fieldWidth, bool combo = false,
               unsigned flags = 0);
  // The launcher's sample number and depths (1089, 1090, 1091) at (x, y).
  void siteFields(int x, int y);
  // The grid (frame, list, editor) at (x, y) with `rows` visible rows and,
  // under each column, its entry field (a combo where `combos` names it)
  // with its caption right above it and its unit right of it, when `labels`
  // gives them (one per column). Returns the y below the entry row.
  int gridWithEntries(const GridProfile& profile, int x, int y, int rows, const std::vector<int>& combos,
                      const std::vector<EntryLabels>& labels = {});
  // Width of the grid's list for a profile.
  static int gridWidth(const GridProfile& profile);
};

// The single-graph dialog of the cone programs (Mccpt, Ptcon, Dycon): the
// same controls in each, the dialog number and caption of the program.
GraphOneDlgProfile GraphOneProfile(int resourceId, const std::string& programId);

// The order in which the sounding writers list the used rows of their grid:
// the repeated search for the smallest key (field `keyField` read as a
// number) from the first row left, where an empty key counts as 0 once its
// row is the first left and is passed over before; equal keys keep grid
// order. `blank`: whether a row without any text is left out.
RecordOrder WriterRowOrder(int keyField, BlankRecords blank);

}  // namespace vemtra::sounding
