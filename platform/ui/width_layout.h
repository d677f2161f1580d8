#pragma once
// Inside FitWidths (fit_widths.h): the controls of a window placed at the
// widths they need. How each control holds its place is taken from the
// layout once: after its neighbours on its row, in its frame, on the left
// edge it shares with controls stacked on it, under a list's column; then
// placing them at given widths moves each one as far right as it must
// stand, and no further.
#include <vector>

#include "platform/ui/control.h"

namespace plat {

class Window;

// What a control or a list's column needs: `must`, for what it shows for
// certain (a caption, a combo's items, the widest text its layout names, a
// short value it holds); `value`, for a long value it holds (a summary,
// packed readings), and `number`, for the number its laid-out width held,
// which it is given as far as the window has room, a value before a number.
struct WidthNeed {
  int must = 0;
  int value = 0;
  int number = 0;
};

// The share of its room each control (a list's columns: the list's) is
// given of what its long value needs, and of what its number needs.
struct WidthShares {
  std::vector<double> values, numbers;
};

// A control's place and its columns' widths.
struct ControlPlace {
  Rect rect;
  std::vector<int> columns;
  bool operator==(const ControlPlace&) const = default;
};
ControlPlace PlaceOf(const Control& c);

// A column narrower than this has no entry field under it (its field, if
// any, stands elsewhere).
constexpr int kNarrowColumn = 12;

// Where the controls stand and how wide they and the columns are.
struct WidthPlacement {
  std::vector<int> x, w;
  std::vector<std::vector<int>> columns;
  int right = 0;  // the right edge of them all
  bool settled = false;
};

class WidthLayout {
public:
  // The window's controls (in its order) with what each needs, and what
  // each column of its lists needs.
  WidthLayout(Window& window, const std::vector<WidthNeed>& needs, std::vector<std::vector<WidthNeed>> columnNeeds);
  // The controls placed with their shares; from the places of `from`, a
  // placement with shares no larger (none: as laid out).
  WidthPlacement place(const WidthShares& shares, const WidthPlacement* from = nullptr) const;
  // The controls where they stand, each as wide as it needs as far as the
  // room beside it goes: up to the next control shown on its row, keeping
  // the gap between them (at most 4 pixels), to its frame's inside edge and
  // to `maxRight` (0: no edge). None moves or narrows; a frame keeps its
  // width (a hidden one grows round what it holds); a list's columns grow
  // as far as the list shows them (a list that scrolls sideways: wholly),
  // but those with entry fields under them, which keep their widths.
  WidthPlacement inPlace(int maxRight) const;
  // The controls of `which` so, the others as `others` places them.
  WidthPlacement inPlace(int maxRight, const std::vector<char>& which, const WidthPlacement& others) const;
  // The placement onto the controls and columns; tells the backend of each
  // control that now stands otherwise than at `shown` (where each stood
  // before), then the window's layout listeners. Whether any does.
  bool apply(const WidthPlacement& p, const std::vector<ControlPlace>& shown);
  int laidOutRight() const;
  // The widest room one of the controls (and their columns) `which` needs
  // beyond its laid-out width for its long value (`values`), else for its
  // number.
  int widestRoom(const std::vector<char>& which, bool values) const;
  size_t size() const { return items_.size(); }
  // The controls whose widths or places decide where those of `ends` stand:
  // `ends` and all that push them, on their rows, in their frames, on their
  // left edges and in their widths.
  std::vector<char> pushing(const std::vector<char>& ends) const;

private:
  // The right edge control i may widen to where it stands (inPlace).
  int roomBeside(size_t i, int maxRight) const;

  struct Item {
    Control* control;
    Rect r;  // as laid out, on its row
    WidthNeed need;
  };
  // x[b] >= x[a] + w[a] + gap
  struct Precedence {
    size_t a, b;
    int gap;
  };
  // x[child] >= x[frame] + left; w[frame] >= x[child] + w[child] + right - x[frame]
  struct Containment {
    size_t frame, child;
    int left, right;
  };
  // x[b] == x[a] + d
  struct Tie {
    size_t a, b;
    int d;
  };
  // x[field] == x[list] + (the left of its column) + d; the field as wide as
  // the column and `more`
  struct ColumnTie {
    size_t list, column, field;
    int d, more;
  };

  Window& window_;
  std::vector<Item> items_;
  std::vector<std::vector<WidthNeed>> columnNeeds_;
  std::vector<char> listScrolls_;  // (a list that scrolled sideways as laid out)
  std::vector<ColumnTie> columnTies_;
  std::vector<Tie> ties_;
  std::vector<size_t> widthGroup_;
  std::vector<Containment> containments_;
  std::vector<Precedence> precedences_;
  std::vector<char> stretches_;
  std::vector<size_t> stretching_;  // (the controls that stretch)
};

}  // namespace plat
