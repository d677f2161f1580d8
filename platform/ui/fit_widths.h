#pragma once
// Controls as wide as what they hold. A window's layout gives its controls
// the sizes they were drawn for; shown in a font of other metrics, a control
// may be too narrow for what it holds. FitWidths widens each control to
// what it holds, measured in the font that shows it:
//   - a label, button, check box, radio button or frame: its caption;
//   - an edit: its widest text (Control::widestText), else a number of as
//     many characters as its laid-out width held (LaidOutNumber), and the
//     value it holds;
//   - a drop-down combo: its longest item (a coded combo's, the longest
//     code: Control::holdsCode) at most twice its laid-out width (its open
//     list shows every item whole), its widest text and its value;
//   - a list's column: its heading, its widest cell text (the same rule as
//     an edit's; its fields' widest texts and items) and the values its
//     cells hold (a label list's own labels), and the list so that its
//     columns keep fitting where they fitted.
// A value of a few characters (a number, a date, a word) is shown whole, a
// longer one (a summary, a remark) as far as the window has room. A preview
// (Control::preview: packed readings, whose whole text their dialog shows)
// keeps the width its layout gives it, whatever it holds.
// What stands right of a widened control moves right as far as it must,
// keeping the layout's order and arrangement: a control right of another on
// its row keeps its distance (its empty room beyond 4 pixels is taken
// first); a frame or list grows round what it holds and moves it with it;
// controls stacked on one left edge (a caption over its field, the fields
// of a column) stay on it, and fields of one width stacked so keep one
// width; the entry fields under a list's columns stay under them. Nothing
// is made narrower than its layout, and the window grows with its controls,
// within the room it has: where what the controls show for certain would
// take them beyond it, those do not move and widen only into the room beside
// them. Once the window is shown, nothing moves: a value that comes later
// widens what holds it only into the room beside it (WidenInPlace).
#include <string>
#include <vector>

#include "platform/ui/width_layout.h"

namespace plat {

class Window;
class Control;

// How wide texts are shown by the backend that shows a window. Each answer
// may stop short where the text surely fits the room `fits` it is given:
// a width of at most `fits` says only that the text needs no more.
class WidthMeasure {
public:
  virtual ~WidthMeasure() = default;
  // The width `control` needs to show `text` whole: its frame, margins and
  // (a combo) its button included; 0 where the control wraps its text onto
  // more lines.
  virtual int controlWidth(const Window& window, const Control& control, const std::string& text, int fits) const = 0;
  // The width a column of `list` needs to show a cell's text whole, and to
  // show its heading whole.
  virtual int cellWidth(const Window& window, const Control& list, const std::string& text, int fits) const = 0;
  virtual int headingWidth(const Window& window, const Control& list, const std::string& text, int fits) const = 0;
};

// The widest value of a field or column laid out `width` pixels wide whose
// layout names none: a number of as many characters as that width held in
// the layout's measure (6 pixels a character, after 6 pixels of frame and
// margins), at most ten ("000000." for 48 pixels); empty for none.
std::string LaidOutNumber(int width);

// Widens the window's controls and its lists' columns to what they hold
// and moves what stands right of them (above); tells the backend of each
// control it changed, then the window's layout listeners. Returns whether
// anything changed.
//
// `maxRight` (0: none) is the room the window has: where the controls
// would end beyond it (and beyond where they ended as laid out), the long
// values of those that push them get the largest share of the room they
// need that keeps them within it, then the numbers of the fields that name
// no widest text; what the controls show for certain (captions, items,
// named widest texts, short values) they get whole.
//
// Where even what they show for certain would take some beyond it, those
// and all that decide where they stand (on their rows, in their frames, on
// their left edges) keep their places as laid out, each widened only as far
// as the room beside it goes (as WidenInPlace widens); the others stand as
// fitted. Where the fit does not settle, every control stays so.
//
// With `laidOut`, a fit after the first starts from the controls as laid
// out (below), not as the last fit left them.
class LaidOutWidths;
bool FitWidths(Window& window, const WidthMeasure& measure, int maxRight = 0, LaidOutWidths* laidOut = nullptr);

// Widens the window's controls where they stand, once it is shown and a
// value came that does not show whole (a record clicked, a summary a
// dialog's OK writes, a record added): none moves or narrows; each widens
// to what it shows (its caption, the widest text it names, its value; a
// list's columns their values) as far as the room beside it goes: up to
// the next control on its row (keeping the gap, at most 4 pixels, between
// them), its frame's inside edge and `maxRight`, the window's right edge
// (0: none). A frame keeps its width; a list widens for its columns as far
// as its room goes and they take what it shows of them (a list that scrolls
// sideways gives them what they need), but the columns with entry fields
// under them keep their widths, and so do their fields. A hidden control
// neither widens nor stands in another's way. Returns whether anything
// changed; `laidOut` takes the widths as fitted.
bool WidenInPlace(Window& window, const WidthMeasure& measure, int maxRight, LaidOutWidths* laidOut = nullptr);

// The places and widths of a window's controls as laid out, kept from its
// first fit, so that a later fit (the form's start-up run again) starts
// from them.
// A control the program moved or resized since the last fit is laid out as
// it then stands.
class LaidOutWidths {
public:
  // Before a fit: the controls put back where they were laid out.
  void restore(Window& window);
  // After a fit: where it put them.
  void fitted(const Window& window);

private:
  std::vector<ControlPlace> laidOut_, fitted_;
};

// Whether `control` of a window fitted before still shows the value it
// holds now (a list, the values of its cells) as wide as it stands: false
// where a value came that it would be widened for (a preview, whose width
// stays, always does).
bool ShowsItsValues(const Window& window, const Control& control, const WidthMeasure& measure);

}  // namespace plat
