#pragma once
// Layout blocks that forms share beside the plain controls of
// layout_parts.h: the launcher's header fields, the parts of a
// column-entry grid with its record buttons, and the radios choosing which
// way Enter moves in it.
#include <utility>

#include "framework/grid/grid_profile.h"
#include "framework/view/layout_parts.h"
#include "framework/view/sample_header.h"
#include "platform/ui/control.h"
#include "platform/ui/resource.h"

namespace vemtra::layout_parts {

// The launcher's sample number 1089 and depths 1090 ～ 1091 on the row at y
// from x: "試料番号" and its edit (`numberWidth` wide), then after `gap`
// pixels "深度", its edit, "～" and the last edit (`depthWidth` wide each).
inline void launcherFields(plat::Layout& out, int x, int y, int gap = 12, int numberWidth = 150, int depthWidth = 70,
                           unsigned style = plat::style::ReadOnly) {
  SampleHeader h;
  h.x = x, h.y = y, h.depthGap = gap, h.numberWidth = numberWidth, h.depthWidth = depthWidth, h.flags = style;
  sampleHeader(out, h);
}

// The hidden frame a grid measures, round the list at (x, y), `width` wide
// and `height` high: `side` pixels at its sides, `above` above and `below`
// below it.
inline plat::ControlSpec gridFrame(const GridProfile& g, int x, int y, int width, int height, int side, int above,
                                   int below) {
  return {plat::ControlKind::GroupBox, g.frameId, "", x - side, y - above, width + 2 * side, height + above + below,
          plat::style::Hidden};
}

// The height of a column grid's list `listWidth` wide that shows `rows` of
// its field rows under its header, with `slack` pixels below them and,
// when its record columns are wider than the list, its horizontal scroll
// bar under that (the label list beside it ends above the bar).
inline int columnGridHeight(const GridProfile& g, int listWidth, int rows, int slack = 4) {
  const int room = listWidth - (rows < g.fields ? plat::kScrollBarExtent : 0);
  return 20 + rows * 17 + slack + (g.records * g.recordWidth > room ? plat::kScrollBarExtent : 0);
}

// The height of a row grid's list `listWidth` wide that shows `rows` rows
// under its header, with `slack` pixels below them and, when its columns
// are wider than the list, its horizontal scroll bar under that.
inline int rowGridHeight(const GridProfile& g, int listWidth, int rows, int slack = 4) {
  int columns = 0;
  for (const auto& c : g.columns)
    if (c.controlId > 0 || g.unboundColumns) columns += c.width;
  return 20 + rows * 17 + slack + (columns > listWidth ? plat::kScrollBarExtent : 0);
}

// A column-entry grid at (x, y), `height` high: the hidden frame the grid
// measures, the label list, the list `listWidth` wide beside it and the
// hidden cell editor over the list's first cell. Returns the list's x.
inline int columnGrid(plat::Layout& out, const GridProfile& g, int x, int y, int listWidth, int height) {
  using plat::ControlKind;
  namespace st = plat::style;
  const int listX = x + g.labelWidth + 4;
  out.push_back(gridFrame(g, x, y, g.labelWidth + 4 + listWidth, height, 4, 4, 4));
  out.push_back({ControlKind::ListView, g.labelListId, "", x, y, g.labelWidth + 4, height});
  out.push_back({ControlKind::ListView, g.listId, "", listX, y, listWidth, height});
  out.push_back({ControlKind::Edit, g.editorId, "", listX, y, g.recordWidth, 17, st::Hidden});
  return listX;
}

// A row grid at (x, y), `width` wide and `height` high: the hidden frame
// the grid measures (`framePad` pixels round the list, `frameBelow` more
// under it where an entry row shares the frame), the list and the hidden
// cell editor over the list's first cell, `editorWidth` wide.
inline void rowGrid(plat::Layout& out, const GridProfile& g, int x, int y, int width, int height, int editorWidth = 40,
                    int framePad = 4, int frameBelow = 0) {
  using plat::ControlKind;
  namespace st = plat::style;
  out.push_back(gridFrame(g, x, y, width, height, framePad, framePad, framePad + frameBelow));
  out.push_back({ControlKind::ListView, g.listId, "", x, y, width, height});
  out.push_back({ControlKind::Edit, g.editorId, "", x, y, editorWidth, 17, st::Hidden});
}

// The same row grid declared list first: the list, the hidden cell editor
// and then the hidden frame, `framePad` pixels at the list's sides,
// `frameAbove` above and `frameBelow` below it (the dialogs whose grid is
// placed that way).
inline void rowGridFrameLast(plat::Layout& out, const GridProfile& g, int x, int y, int width, int height,
                             int editorWidth = 40, int framePad = 4, int frameAbove = 4, int frameBelow = 4) {
  using plat::ControlKind;
  namespace st = plat::style;
  out.push_back({ControlKind::ListView, g.listId, "", x, y, width, height});
  out.push_back({ControlKind::Edit, g.editorId, "", x, y, editorWidth, 17, st::Hidden});
  out.push_back(gridFrame(g, x, y, width, height, framePad, frameAbove, frameBelow));
}

// A grid across a dialog `dialogWidth` wide: the hidden frame the grid
// measures, 6 pixels in from the dialog's sides and 4 round the lists'
// height; at (x, y) the label list `labelWidth` wide (none when 0), the
// list `listWidth` wide after it, and the hidden cell editor over the
// list's first cell. Returns the list's x.
inline int dialogGrid(plat::Layout& out, const GridProfile& g, int x, int y, int dialogWidth, int labelWidth,
                      int listWidth, int height, int editorWidth) {
  using plat::ControlKind;
  namespace st = plat::style;
  const int listX = x + labelWidth;
  out.push_back({ControlKind::GroupBox, g.frameId, "", 6, y - 4, dialogWidth - 12, height + 8, st::Hidden});
  if (labelWidth > 0) out.push_back({ControlKind::ListView, g.labelListId, "", x, y, labelWidth, height});
  out.push_back({ControlKind::ListView, g.listId, "", listX, y, listWidth, height});
  out.push_back({ControlKind::Edit, g.editorId, "", listX, y, editorWidth, 17, st::Hidden});
  return listX;
}

// The entry fields of a row grid in a row at (x, y), each under its column
// and as wide as it: an edit `height` high per column bound to a field.
// Returns the x after the row.
inline int columnEntryRow(plat::Layout& out, const GridProfile& g, int x, int y, int height = 21) {
  for (const auto& c : g.columns) {
    out.push_back({plat::ControlKind::Edit, c.controlId, "", x, y, c.width, height});
    x += c.width;
  }
  return x;
}

// The record buttons of a column-entry grid in a row at (x, y): "追加" (or
// `addText`), "上書き", "列削除", then after `moveGap` more pixels "←" and
// "→". Returns the x after the row.
inline int recordButtonRow(plat::Layout& out, const GridProfile& g, int x, int y, int moveGap = 0,
                           const char* addText = "追加") {
  auto button = [&](int id, const char* text, int w) {
    out.push_back({plat::ControlKind::Button, id, text, x, y, w, 25});
    x += w + 6;
  };
  button(g.addButton, addText, 64);
  button(g.overwriteButton, "上書き", 64);
  button(g.deleteButton, "列削除", 64);
  x += moveGap;
  button(g.movePrevButton, "←", 36);
  button(g.moveNextButton, "→", 36);
  return x;
}

// The record buttons of a row grid in a row at (x, y): "追加", "上書き" and
// "行削除", 64 pixels wide and 8 apart. Returns the x after the row.
inline int rowRecordButtons(plat::Layout& out, const GridProfile& g, int x, int y) {
  for (const auto& [id, text] : {std::pair<int, const char*>{g.addButton, "追加"},
                                 {g.overwriteButton, "上書き"},
                                 {g.deleteButton, "行削除"}}) {
    out.push_back({plat::ControlKind::Button, id, text, x, y, 64, 25});
    x += 72;
  }
  return x;
}

// Which way Enter moves while a cell is edited, on the row at y from x:
// the caption, the two radios (one group, next to each other in the list),
// each with its picture beside it.
inline void enterDirection(plat::Layout& out, const GridProfile& g, int x, int y) {
  using plat::ControlKind;
  namespace st = plat::style;
  label(out, "Enterキーの進行方向", x, y, 126);
  out.push_back({ControlKind::RadioButton, g.enterDownRadio, "", x + 130, y + 2, 16, 17, st::Group});
  out.push_back({ControlKind::RadioButton, g.enterAcrossRadio, "", x + 176, y + 2, 16, 17});
  out.push_back({ControlKind::Static, g.enterDownPicture, "↓", x + 148, y + 3, 18, 17});
  out.push_back({ControlKind::Static, g.enterAcrossPicture, "→", x + 194, y + 3, 18, 17});
}

}  // namespace vemtra::layout_parts
