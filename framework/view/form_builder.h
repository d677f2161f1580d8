#pragma once
// A form laid out in code, piece by piece: the controls of layout_parts.h
// (labels and edits at their usual sizes) with the taller buttons and the
// shorter combo lists of the list-grid forms, the launcher's header fields,
// labelled fields one a line, and a grid with its entry row under it.
//
//   FormBuilder f;
//   f.launcherFields(8, 8);
//   int y = f.labelled("天候", kWeather, 8, 38, 40, 120, true);
//   y = f.gridWithEntries(profile, 8, y, 16, {kRemark}, {{"荷重", "", "N"}, ...});
//   f.button(kOk, "OK", x, y, 88, plat::style::DefaultButton);
//   return f.out;
#include <string>
#include <vector>

#include "framework/grid/grid_profile.h"
#include "platform/ui/resource.h"

namespace vemtra {

namespace layout_parts {
// The launcher's sample number and depths (1089, 1090, 1091, read-only)
// from (x, y), 414 pixels wide.
void launcherFields(plat::Layout& out, int x, int y);
// The width of a grid's list: its columns, borders and vertical scroll bar.
int gridWidth(const GridProfile& profile);
}  // namespace layout_parts

// The labels of one entry field under the grid: its caption above it (a
// symbol label may follow the caption) and a unit label right of it.
struct EntryLabels {
  std::string caption;
  std::string symbol;
  std::string unit;
};

struct FormBuilder {
  static constexpr int kEditHeight = 21;
  static constexpr int kRowStep = 26;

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
  void launcherFields(int x, int y) { layout_parts::launcherFields(out, x, y); }
  // The grid (frame, list, editor) at (x, y) with `rows` visible rows and,
  // under each column, its entry field (a combo where `combos` names it)
  // with its caption right above it and its unit right of it, when `labels`
  // gives them (one per column). Returns the y below the entry row.
  int gridWithEntries(const GridProfile& profile, int x, int y, int rows, const std::vector<int>& combos,
                      const std::vector<EntryLabels>& labels = {});
};

}  // namespace vemtra
