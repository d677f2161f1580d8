/*
 * Lays out record-entry forms as a list of control specs whose positions are computed top to
 * bottom. Rows of captioned header groups come first, with an optional graph frame that ends the
 * last row. Then comes a record frame holding the grid's buttons, an entry row (or a
 * caller-supplied entry block) and the list grid. The comment, OK and Cancel close the form. Two
 * further builders lay out a staged entry block and a readings grid with side buttons; each
 * returns the y just below what it placed, so that callers can stack blocks.
 */
#include "framework/text/text_helpers.h"
#include "framework/view/grid_layout.h"
#include "framework/view/layout_parts.h"
#include "framework/view/form_builder.h"
#include "programs/field-groundwater/shared/record_form_layout.h"

#include <algorithm>

namespace vemtra::groundwater {

// The label is whatever caption the table holds for this control id.
LabelledField TableField(const DataSheetTemplateTable& table, int id, plat::ControlKind kind) {
  return {table.captionOf(id), id, kind};
}

namespace {

using plat::ControlKind;
namespace st = plat::style;

constexpr int kRowStep = 26;

using layout_parts::label;

// Worked example: label 100, field 160 and no unit give 100 + 16 + 160 = 276; a unit of 30 adds
// 34, for 310.
int groupWidth(const FieldGroup& g) { return g.labelWidth + 16 + g.fieldWidth + (g.unitWidth ? g.unitWidth + 4 : 0); }

// A captioned group of labelled fields, one a row; returns its bottom.
int group(plat::Layout& out, const FieldGroup& g, int x, int y) {
  const int w = groupWidth(g);
  // The caption band is 22, each field adds a 26 row and the margin is 4, so three fields give 22
  // + 78 + 4 = 104.
  const int h = 22 + static_cast<int>(g.fields.size()) * kRowStep + 4;
  out.push_back({ControlKind::GroupBox, -1, g.caption, x, y, w, h});
  int fy = y + 20;
  for (const LabelledField& f : g.fields) {
    const int fx = x + 8 + g.labelWidth;
    label(out, f.label, x + 8, fy, g.labelWidth);
    out.push_back(
        {f.kind, f.id, "", fx, fy, g.fieldWidth, f.kind == ControlKind::Combo ? 160 : kEditHeight, f.flags, f.widest});
    if (!f.unit.empty()) label(out, f.unit, fx + g.fieldWidth + 4, fy, g.unitWidth);
    fy += kRowStep;
  }
  return y + h;
}

}  // namespace

plat::Layout RecordFormLayout(const RecordFormSpec& spec) {
  plat::Layout out;
  const int width = spec.width;

  // The launcher's sample number and depths.
  layout_parts::launcherFields(out, 8, 8);

  // Header rows start at 36, under the launcher fields placed at y 8.
  int y = 36;
  int lastRowX = width, lastRowY = y;  // where the last row of groups ends
  for (const auto& row : spec.headerRows) {
    int x = 8, bottom = y;
    for (const FieldGroup& g : row) {
      bottom = std::max(bottom, group(out, g, x, y));
      x += groupWidth(g) + 4;
    }
    // lastRowX is the x after the last group and its 4 gap. With no header rows it stays at the
    // form width, which leaves no room for the graph frame.
    lastRowX = x, lastRowY = y;
    // The next row starts 6 below the tallest group of this row.
    y = bottom + 6;
  }
  // A captioned graph frame ends the last row of groups where it has room,
  // else it stands under the record frame.
  const unsigned ro = st::ReadOnly | st::NoTabStop;
  constexpr int kGraphFrameWidth = 280;
  // Worked example: width 900 with two groups of 276 leaves lastRowX 568, so 332 ≥ 280 and the
  // frame fills that remaining width.
  const bool graphInHeader = !spec.graphCaption.empty() && width - lastRowX >= kGraphFrameWidth;
  auto graphFrame = [&](int gx, int gy, int fw) {
    out.push_back({ControlKind::GroupBox, -1, spec.graphCaption, gx, gy, fw, 56});
    out.push_back({ControlKind::Button, spec.graphButton, spec.graphButtonText, gx + 8, gy + 20, 100, 24});
    out.push_back({ControlKind::Edit, spec.graphSummary, "", gx + 114, gy + 21, fw - 122, kEditHeight, ro});
  };
  if (graphInHeader) graphFrame(lastRowX, lastRowY, width - lastRowX);

  // The record frame: its buttons, the entry row with its captions and the
  // grid. The frame goes in before what it holds; its size is known at the
  // end.
  const GridProfile& grid = *spec.grid;
  // The grid's natural width is 24 plus every column width.
  int gridWidth = 24;  // borders and the vertical scroll bar
  for (const auto& c : grid.columns) gridWidth += c.width;
  // The frame's position in the list is kept so that its group box can be inserted ahead of its
  // contents once its extent is known.
  const size_t frameAt = out.size();
  const int frameTop = y;
  y += 20;
  int bx = 16;
  // Ids of 0 or below place no button and do not advance bx, so the remaining buttons close up.
  auto button = [&](int id, const std::string& text, int w) {
    if (id <= 0) return;
    out.push_back({ControlKind::Button, id, text, bx, y, w, 24});
    bx += w + 6;
  };
  button(grid.addButton, spec.addText, 72);
  button(grid.overwriteButton, spec.overwriteText, 72);
  button(grid.deleteButton, spec.deleteText, 64);
  button(grid.movePrevButton, spec.movePrevText, 36);
  button(grid.moveNextButton, spec.moveNextText, 36);
  y += 30;
  // right tracks the widest content in the frame, starting at the end of the last button.
  int right = bx - 6;
  if (spec.entryBlock) {
    // A caller's entry block replaces both the captions and the entry row, and returns the y below
    // itself.
    y = spec.entryBlock(out, 17, y);
  } else {
    int ex = 17;
    for (size_t k = 0; k < grid.columns.size(); ++k) {
      const auto& c = grid.columns[k];
      // A caption from entryLabels overrides the column header at the same index.
      out.push_back({ControlKind::Static, -1, k < spec.entryLabels.size() ? spec.entryLabels[k] : c.header, ex, y,
                     c.width, 17});
      ex += c.width;
    }
    y += 18;
    std::vector<int> fieldX;
    ex = 17;
    for (const auto& c : grid.columns) fieldX.push_back(ex), ex += c.width;
    right = std::max(right, layout_parts::columnEntryRow(out, grid, 17, y, kEditHeight));
    bool below = false;
    for (const auto& u : spec.underFields) {
      // The field number is clamped to the column range, so 0 selects the first column and too
      // high a number selects the last.
      const size_t k = static_cast<size_t>(std::clamp(u.field, 1, static_cast<int>(fieldX.size())) - 1);
      plat::ControlSpec c = u.control;
      c.x = fieldX[k] + (u.beside ? grid.columns[k].width + 4 : 0);
      // A control beside its field stands right of it on the same row. Otherwise it goes one edit
      // row lower, and its own y is treated as an offset.
      c.y = y + (u.beside ? 0 : kEditHeight + 4) + c.y;
      out.push_back(c);
      right = std::max(right, c.x + c.w);
      below = below || !u.beside;
    }
    y += kEditHeight + 4;
    // An extra row is reserved only if some control went below the entry row.
    if (below) y += kEditHeight + 4;
  }
  // The list spans the form (the window's room goes to its rows, and no
  // empty area stands beside it); its columns keep their widths.
  const int listHeight = 20 + spec.listRows * 17 + 4;
  // Worked example: columns totalling 500 give a grid width of 524, but a 900 form stretches the
  // list to 876.
  const int listWidth = std::max(gridWidth, width - 24);
  layout_parts::rowGrid(out, grid, 16, y, listWidth, listHeight);
  right = std::max(right, 16 + listWidth);
  y += listHeight + 8;
  // The frame starts at x 8 and its width is right. Its height runs from frameTop down to the
  // bottom of the list plus 8.
  out.insert(out.begin() + static_cast<std::ptrdiff_t>(frameAt),
             {ControlKind::GroupBox, -1, spec.recordCaption, 8, frameTop, right, y - frameTop});
  y += 6;

  // The graph under the record frame (unless it ends the groups above):
  // with a caption, in its frame, the summary beside the button; without
  // one, on one line with the field.
  if (!spec.graphCaption.empty()) {
    if (!graphInHeader) {
      // Under the frame, the graph frame is at most 422 wide.
      graphFrame(8, y, std::min(422, width));
      y += 62;
    }
  } else {
    // Without a caption the graph button, its summary and an optional labelled field at x 430
    // share one line.
    if (spec.graphButton > 0) {
      out.push_back({ControlKind::Button, spec.graphButton, spec.graphButtonText, 8, y, 100, 24});
      out.push_back({ControlKind::Edit, spec.graphSummary, "", 114, y + 1, 300, kEditHeight, ro});
    }
    if (spec.graphLineField.id > 0) {
      label(out, spec.graphLineField.label, 430, y, 110);
      out.push_back({spec.graphLineField.kind, spec.graphLineField.id, "", 544, y + 1, 120, kEditHeight});
    }
    y += 30;
  }

  // The comment and the buttons.
  label(out, "コメント", 8, y, 60);
  out.push_back({ControlKind::Edit, spec.comment, "", 70, y, width - 70, kEditHeight});
  y += kRowStep + 6;
  // OK and Cancel align to the right edge: Cancel at width − 88, and OK at width − 184 with an 8
  // gap between them.
  out.push_back({ControlKind::Button, spec.ok, "OK", width - 184, y, 88, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, spec.cancel, "ｷｬﾝｾﾙ", width - 88, y, 88, 25});
  return out;
}

// Places the fields before the stages, the stage columns, then the fields after, left to right.
// Each stage has its number edit above its flow edit. Each placed edit's id and x go into fieldX
// when it is given. Returns the y under the lower row.
int AddStageEntryBlock(plat::Layout& out, const StageEntryBlock& b, int x, int y,
                       std::vector<std::pair<int, int>>* fieldX) {
  constexpr int kCaptionHeight = 18, kLowerRow = kEditHeight + 4, kStageWidth = 52;
  const int fy = y + kCaptionHeight;
  auto field = [&](const StageEntryBlock::Field& f, int fx) {
    // A symbol takes its text width plus 6 from the right end of the caption.
    const int symbolWidth = f.symbol.empty() ? 0 : FormTextWidth(f.symbol) + 6;
    out.push_back({ControlKind::Static, -1, f.caption, fx, y, f.width - symbolWidth, 17});
    if (symbolWidth) out.push_back({ControlKind::Static, -1, f.symbol, fx + f.width - symbolWidth, y, symbolWidth, 17});
    out.push_back({ControlKind::Edit, f.id, "", fx, fy, f.width, kEditHeight});
    if (fieldX) fieldX->push_back({f.id, fx});
    return fx + f.width + 4;
  };
  for (const auto& f : b.before) x = field(f, x);
  // The stages: the row labels, the heading over the numbers and flows.
  x += 4;
  // The row-label column is as wide as the wider of the two labels plus 8, or 0 when both are
  // empty.
  const int rowLabelWidth = std::max(b.stageLabel.empty() ? 0 : FormTextWidth(b.stageLabel) + 8,
                                     b.flowLabel.empty() ? 0 : FormTextWidth(b.flowLabel) + 8);
  if (!b.stageLabel.empty()) label(out, b.stageLabel, x, fy, rowLabelWidth);
  if (!b.flowLabel.empty()) label(out, b.flowLabel, x, fy + kLowerRow, rowLabelWidth);
  x += rowLabelWidth;
  // Each stage takes 52, so five stages give a 260-wide heading.
  const int stagesWidth = static_cast<int>(b.stages.size()) * kStageWidth;
  out.push_back({ControlKind::Static, -1, b.heading, x, y, stagesWidth, 17});
  for (const auto& [stage, flow] : b.stages) {
    out.push_back({ControlKind::Edit, stage, "", x, fy, kStageWidth - 4, kEditHeight});
    out.push_back({ControlKind::Edit, flow, "", x, fy + kLowerRow, kStageWidth - 4, kEditHeight});
    if (fieldX) fieldX->push_back({stage, x}), fieldX->push_back({flow, x});
    x += kStageWidth;
  }
  if (!b.flowUnit.empty()) label(out, b.flowUnit, x, fy + kLowerRow, FormTextWidth(b.flowUnit) + 8);
  x += 4;
  for (const auto& f : b.after) x = field(f, x);
  return fy + 2 * kLowerRow + 4;
}

// Places the caption, the column headers and the entry row. The add, overwrite and delete buttons
// go right of the grid at entry height, then the grid, with the graph button and read-only summary
// beside it. Returns the y 10 below the list.
int AddReadingsGridBlock(plat::Layout& out, const ReadingsGridBlock& b, int y) {
  const GridProfile& grid = *b.grid;
  int gridWidth = 24;  // borders and the vertical scroll bar
  for (const auto& c : grid.columns) gridWidth += c.width;
  label(out, b.caption, 8, y, 40);
  y += 18;
  int ex = 13;
  for (const auto& c : grid.columns) {
    label(out, c.header, ex, y, c.width);
    ex += c.width;
  }
  y += 20;
  layout_parts::columnEntryRow(out, grid, 13, y, kEditHeight);
  // The side column starts 12 past the grid's right edge.
  const int sideX = 12 + gridWidth + 12;
  const int step = b.buttonWidth + 6;
  out.push_back({ControlKind::Button, b.add, b.addText, sideX, y - 2, b.buttonWidth, 25});
  out.push_back({ControlKind::Button, b.overwrite, b.overwriteText, sideX + step, y - 2, b.buttonWidth, 25});
  out.push_back({ControlKind::Button, b.del, b.deleteText, sideX + 2 * step, y - 2, 60, 25});
  y += kEditHeight + 6;
  const int listHeight = 20 + b.listRows * 17 + 4;
  layout_parts::rowGrid(out, grid, 12, y, gridWidth, listHeight);
  out.push_back({ControlKind::Button, b.graphButton, "グラフ情報", sideX, y, 100, 25});
  // The summary stretches from the side column to the form's width.
  out.push_back({ControlKind::Edit, b.graphSummary, "", sideX, y + 30, b.formWidth - sideX, kEditHeight,
                 st::ReadOnly | st::NoTabStop});
  return y + listHeight + 10;
}

}  // namespace vemtra::groundwater
