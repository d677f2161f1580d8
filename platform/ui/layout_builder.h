#pragma once
// Lays out a form or dialog automatically: labelled fields flowing in rows
// inside captioned frames, full-width lists and a row of buttons. Controls
// get their place in the order they are added (which is the tab order).
#include <string>

#include "platform/ui/resource.h"

namespace plat {

class LayoutBuilder {
public:
  // width: the client width the rows are laid out in.
  explicit LayoutBuilder(int width = 780);

  // A captioned frame; the fields until endGroup() flow inside it, `columns`
  // label-and-control pairs to a row.
  LayoutBuilder& group(const std::string& caption, int columns = 2, int groupId = -1);
  LayoutBuilder& endGroup();

  // A label and a control. width 0: the column's width.
  LayoutBuilder& field(int id, const std::string& label, ControlKind kind = ControlKind::Edit,
                       unsigned flags = 0, int width = 0);
  LayoutBuilder& edit(int id, const std::string& label, unsigned flags = 0, int width = 0) {
    return field(id, label, ControlKind::Edit, flags, width);
  }
  LayoutBuilder& combo(int id, const std::string& label, unsigned flags = 0, int width = 0) {
    return field(id, label, ControlKind::Combo, flags, width);
  }
  // A control without a label of its own (check box, radio button, push
  // button, static text) in the next cell.
  LayoutBuilder& control(ControlKind kind, int id, const std::string& text, unsigned flags = 0, int width = 0);
  // A multi-line edit or a list taking the whole row.
  LayoutBuilder& wide(ControlKind kind, int id, const std::string& label, int height, unsigned flags = 0);
  // Starts a new row of cells.
  LayoutBuilder& newRow();
  // A row of push buttons, right-aligned.
  LayoutBuilder& buttons(const std::vector<ControlSpec>& buttons);
  // A control placed exactly (hidden helpers such as a grid's cell editor).
  LayoutBuilder& place(const ControlSpec& spec);

  Layout build();
  int height() const { return y_ + rowHeight(); }
  int width() const { return width_; }

  static constexpr int kMargin = 8;
  static constexpr int kLabelWidth = 112;
  static constexpr int kRowHeight = 24;
  static constexpr int kControlHeight = 21;

private:
  int rowHeight() const { return kRowHeight; }
  int cellWidth() const;
  void nextCell();
  void closeGroupFrame();

  int width_;
  Layout layout_;
  int x0_ = kMargin, innerWidth_;
  int y_ = kMargin;
  int columns_ = 2;
  int cell_ = 0;              // next cell in the current row
  bool rowOpen_ = false;
  int extraRowHeight_ = 0;    // a taller control in the current row
  int groupSpec_ = -1;        // index of the open frame's spec
};

}  // namespace plat
