#include "framework/view/layout_parts.h"
#include "programs/field-groundwater/shared/record_form_layout.h"

#include <algorithm>

namespace vemtra::groundwater {

namespace {

using plat::ControlKind;
namespace st = plat::style;

constexpr int kRowStep = 26;
constexpr int kEditHeight = 21;

using layout_parts::label;

int groupWidth(const FieldGroup& g) { return g.labelWidth + 16 + g.fieldWidth; }

// A captioned group of labelled fields, one a row; returns its bottom.
int group(plat::Layout& out, const FieldGroup& g, int x, int y) {
  const int w = groupWidth(g);
  const int h = 22 + static_cast<int>(g.fields.size()) * kRowStep + 4;
  out.push_back({ControlKind::GroupBox, -1, g.caption, x, y, w, h});
  int fy = y + 20;
  for (const LabelledField& f : g.fields) {
    label(out, f.label, x + 8, fy, g.labelWidth);
    out.push_back({f.kind, f.id, "", x + 8 + g.labelWidth, fy, w - 16 - g.labelWidth,
                   f.kind == ControlKind::Combo ? 160 : kEditHeight, f.flags});
    fy += kRowStep;
  }
  return y + h;
}

}  // namespace

plat::Layout RecordFormLayout(const RecordFormSpec& spec) {
  plat::Layout out;
  const int width = spec.width;

  // The launcher's sample number and depths.
  label(out, "試料番号", 8, 8, 56);
  out.push_back({ControlKind::Edit, 1089, "", 66, 8, 150, kEditHeight, st::ReadOnly});
  label(out, "深度", 228, 8, 30);
  out.push_back({ControlKind::Edit, 1090, "", 260, 8, 70, kEditHeight, st::ReadOnly});
  label(out, "～", 334, 8, 16);
  out.push_back({ControlKind::Edit, 1091, "", 352, 8, 70, kEditHeight, st::ReadOnly});

  int y = 36;
  for (const auto& row : spec.headerRows) {
    int x = 8, bottom = y;
    for (const FieldGroup& g : row) {
      bottom = std::max(bottom, group(out, g, x, y));
      x += groupWidth(g) + 4;
    }
    y = bottom + 6;
  }

  // The record grid with its buttons on the caption line and its entry row
  // above it.
  const GridProfile& grid = *spec.grid;
  int gridWidth = 24;  // borders and the vertical scroll bar
  for (const auto& c : grid.columns) gridWidth += c.width;
  label(out, spec.recordCaption, 8, y + 2, 80);
  int bx = 96;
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
  y += 28;
  int ex = 13;
  for (const auto& c : grid.columns) {
    label(out, c.header, ex, y, c.width);
    ex += c.width;
  }
  y += 20;
  ex = 13;
  std::vector<int> fieldX;
  for (const auto& c : grid.columns) {
    fieldX.push_back(ex);
    out.push_back({ControlKind::Edit, c.controlId, "", ex, y, c.width, kEditHeight});
    ex += c.width;
  }
  y += kEditHeight + 4;
  if (!spec.underFields.empty()) {
    for (const auto& u : spec.underFields) {
      plat::ControlSpec c = u.control;
      c.x = fieldX[static_cast<size_t>(std::clamp(u.field, 1, static_cast<int>(fieldX.size())) - 1)];
      c.y = y + c.y;
      out.push_back(c);
    }
    y += kEditHeight + 4;
  }
  const int listHeight = 20 + spec.listRows * 17 + 4;
  out.push_back({ControlKind::GroupBox, grid.frameId, "", 8, y - 4, gridWidth + 8, listHeight + 8, st::Hidden});
  out.push_back({ControlKind::ListView, grid.listId, "", 12, y, gridWidth, listHeight});
  out.push_back({ControlKind::Edit, grid.editorId, "", 12, y, 40, 17, st::Hidden});
  y += listHeight + 10;

  // The graph and the field beside it.
  if (spec.graphButton > 0) {
    out.push_back({ControlKind::Button, spec.graphButton, spec.graphButtonText, 8, y, 100, 24});
    out.push_back({ControlKind::Edit, spec.graphSummary, "", 114, y + 1, 300, kEditHeight, st::ReadOnly | st::NoTabStop});
  }
  if (spec.graphLineField.id > 0) {
    label(out, spec.graphLineField.label, 430, y, 110);
    out.push_back({spec.graphLineField.kind, spec.graphLineField.id, "", 544, y + 1, 120, kEditHeight});
  }
  y += 30;

  // The comment and the buttons.
  label(out, "コメント", 8, y, 60);
  out.push_back({ControlKind::Edit, spec.comment, "", 70, y, width - 70, kEditHeight});
  y += kRowStep + 6;
  out.push_back({ControlKind::Button, spec.ok, "OK", width - 184, y, 88, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, spec.cancel, "ｷｬﾝｾﾙ", width - 88, y, 88, 25});
  return out;
}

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
  ex = 13;
  for (const auto& c : grid.columns) {
    out.push_back({ControlKind::Edit, c.controlId, "", ex, y, c.width, kEditHeight});
    ex += c.width;
  }
  const int sideX = 12 + gridWidth + 12;
  const int step = b.buttonWidth + 6;
  out.push_back({ControlKind::Button, b.add, b.addText, sideX, y - 2, b.buttonWidth, 25});
  out.push_back({ControlKind::Button, b.overwrite, b.overwriteText, sideX + step, y - 2, b.buttonWidth, 25});
  out.push_back({ControlKind::Button, b.del, b.deleteText, sideX + 2 * step, y - 2, 60, 25});
  y += kEditHeight + 6;
  const int listHeight = 20 + b.listRows * 17 + 4;
  out.push_back({ControlKind::GroupBox, grid.frameId, "", 8, y - 4, gridWidth + 8, listHeight + 8, st::Hidden});
  out.push_back({ControlKind::ListView, grid.listId, "", 12, y, gridWidth, listHeight});
  out.push_back({ControlKind::Edit, grid.editorId, "", 12, y, 40, 17, st::Hidden});
  out.push_back({ControlKind::Button, b.graphButton, "グラフ情報", sideX, y, 100, 25});
  out.push_back({ControlKind::Edit, b.graphSummary, "", sideX, y + 30, b.formWidth - sideX, kEditHeight,
                 st::ReadOnly | st::NoTabStop});
  return y + listHeight + 10;
}

}  // namespace vemtra::groundwater
