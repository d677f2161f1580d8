/*
 * Builds a Layout of control specs by moving a cursor: y_ is the top of the current row, cell_ the
 * next cell in it, and x0_ and innerWidth_ the left edge and width the open frame leaves. A
 * frame's spec is pushed when group() opens it and gets its height only when closeGroupFrame()
 * runs, so build() must be called to finish it.
 */
#include "platform/ui/layout_builder.h"

#include <algorithm>

namespace plat {

LayoutBuilder::LayoutBuilder(int width) : width_(width), innerWidth_(width - 2 * kMargin) {}

int LayoutBuilder::cellWidth() const { return innerWidth_ / std::max(1, columns_); }

// y_ moves down only if the row holds a control (rowOpen_), so calling newRow() several times in a
// row adds no empty rows.
LayoutBuilder& LayoutBuilder::newRow() {
  if (rowOpen_) {
    y_ += kRowHeight + extraRowHeight_;
    extraRowHeight_ = 0;
  }
  rowOpen_ = false;
  cell_ = 0;
  return *this;
}

void LayoutBuilder::nextCell() {
  // Wraps to a new row once every column of this row is used.
  if (cell_ >= columns_) newRow();
  rowOpen_ = true;
}

LayoutBuilder& LayoutBuilder::group(const std::string& caption, int columns, int groupId) {
  if (groupSpec_ >= 0) endGroup();
  newRow();
  // The height stays 0 until closeGroupFrame() sets it.
  layout_.push_back({ControlKind::GroupBox, groupId, caption, kMargin, y_, width_ - 2 * kMargin, 0});
  groupSpec_ = static_cast<int>(layout_.size()) - 1;
  // 18 pixels go to the caption; controls are indented 8 pixels on each side, so the inner width
  // loses 16.
  y_ += 18;
  x0_ = kMargin + 8;
  innerWidth_ = width_ - 2 * kMargin - 16;
  columns_ = std::max(1, columns);
  return *this;
}

void LayoutBuilder::closeGroupFrame() {
  if (groupSpec_ < 0) return;
  ControlSpec& frame = layout_[groupSpec_];
  frame.h = y_ + 6 - frame.y;
  y_ += 12;
  groupSpec_ = -1;
  x0_ = kMargin;
  innerWidth_ = width_ - 2 * kMargin;
}

LayoutBuilder& LayoutBuilder::endGroup() {
  newRow();
  closeGroupFrame();
  // Outside a frame, two columns are used again.
  columns_ = 2;
  return *this;
}

LayoutBuilder& LayoutBuilder::field(int id, const std::string& label, ControlKind kind, unsigned flags,
                                    int width) {
  nextCell();
  int x = x0_ + cell_ * cellWidth();
  // With the default width 780 and two columns: innerWidth_ 764, cellWidth 382, so avail is 382 -
  // 112 - 6 = 264 (256 inside a frame).
  int avail = cellWidth() - kLabelWidth - 6;
  int w = width > 0 ? std::min(width, avail) : avail;
  layout_.push_back({ControlKind::Static, -1, label, x, y_ + 3, kLabelWidth - 4, kControlHeight - 4});
  int h = kind == ControlKind::Combo ? 160 : kControlHeight;  // a combo's height includes its list
  layout_.push_back({kind, id, "", x + kLabelWidth, y_, w, h, flags});
  cell_++;
  return *this;
}

LayoutBuilder& LayoutBuilder::control(ControlKind kind, int id, const std::string& text, unsigned flags,
                                      int width) {
  nextCell();
  int x = x0_ + cell_ * cellWidth();
  int w = width > 0 ? std::min(width, cellWidth() - 6) : cellWidth() - 6;
  int h = kind == ControlKind::Button ? kControlHeight + 2 : kControlHeight;
  layout_.push_back({kind, id, text, x, y_, w, h, flags});
  cell_++;
  return *this;
}

LayoutBuilder& LayoutBuilder::wide(ControlKind kind, int id, const std::string& label, int height,
                                   unsigned flags) {
  newRow();
  int x = x0_;
  int w = innerWidth_;
  if (!label.empty()) {
    layout_.push_back({ControlKind::Static, -1, label, x, y_, w, kControlHeight - 4});
    y_ += kControlHeight;
  }
  layout_.push_back({kind, id, "", x, y_, w, height, flags});
  y_ += height + 6;
  return *this;
}

LayoutBuilder& LayoutBuilder::buttons(const std::vector<ControlSpec>& buttons) {
  newRow();
  if (groupSpec_ >= 0) closeGroupFrame();
  int w = 88, gap = 8;
  // Right-aligns the row for default widths; two buttons at width 780 start at 780 - 8 - 192 + 8 =
  // 588 and end at 772.
  int x = width_ - kMargin - static_cast<int>(buttons.size()) * (w + gap) + gap;
  for (auto b : buttons) {
    b.x = x;
    b.y = y_;
    b.w = b.w > 0 ? b.w : w;
    b.h = b.h > 0 ? b.h : kControlHeight + 4;
    layout_.push_back(b);
    x += b.w + gap;
  }
  y_ += kRowHeight + 10;
  return *this;
}

LayoutBuilder& LayoutBuilder::place(const ControlSpec& spec) {
  layout_.push_back(spec);
  return *this;
}

Layout LayoutBuilder::build() {
  // Ends the last row and closes a frame left open.
  newRow();
  closeGroupFrame();
  return layout_;
}

}  // namespace plat
