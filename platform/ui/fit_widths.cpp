#include "platform/ui/fit_widths.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ui/width_layout.h"
#include "platform/ui/window.h"

namespace plat {

namespace {

// The layout's measure of a number: a digit 6 pixels wide and its point 3,
// after 6 pixels of frame and margins; a field holds at most ten
// characters, a date.
constexpr int kLayoutCharWidth = 6;
constexpr int kLayoutPointWidth = 3;
constexpr int kLayoutMargins = 6;
constexpr int kMostChars = 10;

// A value of at most this many characters (a number, a date, a word, a
// code) is shown whole; a longer one (a summary, a remark, packed
// readings) as far as the window has room.
constexpr size_t kWordChars = 16;

// The code a coded combo's item begins with.
std::string CodeOf(const std::string& item) { return item.substr(0, item.find(' ')); }

size_t CharCount(const std::string& text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char b) { return (b & 0xC0) != 0x80; }));
}

// What a control or column needs, gathered from its texts, each measured
// (by `width(text, fits)`, given the room it has so far) only where it may
// need more.
template <class Width>
class Needs {
public:
  Needs(int laidOut, const Width& width) : laidOut_(laidOut), width_(width) {}
  // A text shown for certain: a caption, an item, a widest text named.
  void must(const std::string& text) {
    if (!text.empty()) need_.must = std::max(need_.must, width_(text, std::max(laidOut_, need_.must)));
  }
  // The number its laid-out width held.
  void number(const std::string& text) {
    if (!text.empty()) need_.number = std::max(need_.number, width_(text, std::max(laidOut_, need_.number)));
  }
  // A value it holds.
  void value(const std::string& text) {
    if (CharCount(text) <= kWordChars)
      must(text);
    else if (!text.empty())
      need_.value = std::max(need_.value, width_(text, std::max(laidOut_, need_.value)));
  }
  // Items, of which at most twice the laid-out width is needed (the open
  // list shows them whole).
  void items(const std::vector<std::string>& items, bool codes) {
    int widest = 0;
    for (const std::string& item : items) {
      const std::string& text = codes ? CodeOf(item) : item;
      if (!text.empty()) widest = std::max(widest, width_(text, std::max({laidOut_, need_.must, widest})));
    }
    need_.must = std::max(need_.must, std::min(widest, 2 * laidOut_));
  }
  const WidthNeed& need() const { return need_; }
  // Whether the width shows all it needs.
  bool fits(int width) const { return std::max({need_.must, need_.value, need_.number}) <= width; }

private:
  int laidOut_;
  const Width& width_;
  WidthNeed need_;
};

// The measures of a control's texts and of a list's cells and headings.
auto ControlTexts(const Window& window, const Control& c, const WidthMeasure& m) {
  return [&](const std::string& text, int fits) { return m.controlWidth(window, c, text, fits); };
}
auto CellTexts(const Window& window, const Control& list, const WidthMeasure& m) {
  return [&](const std::string& text, int fits) { return m.cellWidth(window, list, text, fits); };
}

// The value an edit or combo holds; nothing of a control that shows none
// on one line of its own (a multi-line edit, a list's cell editor, as low as
// a row and placed over its cell, a simple combo), that keeps its width (a
// preview) or that is hidden (a carrier of a dialog's text; once shown, a
// value it holds is widened for in place).
bool ShowsAValue(const Control& c) {
  if (!c.visible) return false;
  if (c.kind == ControlKind::Edit) return !c.multiline && !c.preview && c.rect.height() >= 19;
  return c.kind == ControlKind::Combo && c.comboStyle != ComboStyle::Simple;
}
std::string ValueOf(const Control& c) { return c.holdsCode ? CodeOf(c.text) : c.text; }

// What a control's or column's need is measured from: `AsLaidOut`, all
// of it (its widths are the layout's); `Shown`, what its width does not
// say (its width was fitted): its captions, the widest text it names and
// the values it holds, not the number or the share of its items its width
// gave it.
enum class Widths { AsLaidOut, Shown };

WidthNeed controlNeed(const Window& window, const Control& c, const WidthMeasure& m, Widths widths) {
  const auto texts = ControlTexts(window, c, m);
  Needs needs(c.rect.width(), texts);
  const bool laidOut = widths == Widths::AsLaidOut;
  switch (c.kind) {
    case ControlKind::Static:
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::GroupBox: needs.must(c.text); break;
    case ControlKind::Edit:
      if (!ShowsAValue(c)) return {};
      if (!c.widestText.empty())
        needs.must(c.widestText);
      else if (laidOut)
        needs.number(LaidOutNumber(c.rect.width()));
      needs.value(c.text);
      break;
    case ControlKind::Combo:
      if (!ShowsAValue(c)) return {};
      if (laidOut) needs.items(c.items, c.holdsCode);
      needs.must(c.widestText);
      needs.value(ValueOf(c));
      break;
    default: return {};
  }
  return needs.need();
}

// The values a list's column holds.
template <class Width>
void CellValues(const Control& list, size_t col, Needs<Width>& needs) {
  for (const auto& row : list.rows)
    if (col < row.size() && !row[col].empty()) needs.value(row[col]);
}

WidthNeed columnNeed(const Window& window, const Control& list, size_t col, const WidthMeasure& m,
                     const std::unordered_map<int, const Control*>& controls, Widths widths) {
  const ListColumn& column = list.columns[col];
  if (column.width <= 0) return {};
  const auto texts = CellTexts(window, list, m);
  Needs needs(column.width, texts);
  const bool laidOut = widths == Widths::AsLaidOut;
  if (!list.scrollBars) {
    // A label list: its own labels.
    for (int r = 0; r < list.rowCount(); ++r) needs.must(list.cell(r, static_cast<int>(col)));
  } else {
    if (!column.widestText.empty())
      needs.must(column.widestText);
    else if (laidOut)
      needs.number(LaidOutNumber(column.width));
    // The values of the fields it shows: their widest texts, a combo's items.
    for (int id : column.sources) {
      auto source = controls.find(id);
      if (source == controls.end()) continue;
      needs.must(source->second->widestText);
      if (laidOut && source->second->kind == ControlKind::Combo)
        needs.items(source->second->items, source->second->holdsCode);
    }
    CellValues(list, col, needs);
  }
  WidthNeed need = needs.need();
  if (!column.heading.empty())
    need.must = std::max(need.must, m.headingWidth(window, list, column.heading, std::max(column.width, need.must)));
  return need;
}

}  // namespace

std::string LaidOutNumber(int width) {
  const int digits = (width - kLayoutMargins - kLayoutPointWidth) / kLayoutCharWidth;
  if (digits <= 0) return {};
  if (digits + 1 >= kMostChars) return "0000/00/00";
  return std::string(static_cast<size_t>(digits), '0') + ".";
}

bool ShowsItsValues(const Window& window, const Control& c, const WidthMeasure& m) {
  if (ShowsAValue(c)) {
    const auto texts = ControlTexts(window, c, m);
    Needs needs(c.rect.width(), texts);
    needs.value(ValueOf(c));
    return needs.fits(c.rect.width());
  }
  if (c.kind != ControlKind::ListView) return true;
  const auto texts = CellTexts(window, c, m);
  for (size_t col = 0; col < c.columns.size(); ++col) {
    const int width = c.columns[col].width;
    if (width <= 0) continue;
    Needs needs(width, texts);
    CellValues(c, col, needs);
    if (!needs.fits(width)) return false;
  }
  return true;
}

void LaidOutWidths::restore(Window& window) {
  const auto& controls = window.controls();
  for (size_t i = 0; i < controls.size(); ++i) {
    const ControlPlace now = PlaceOf(*controls[i]);
    if (i >= laidOut_.size()) {
      laidOut_.push_back(now);
      fitted_.push_back(now);
    } else if (now != fitted_[i]) {
      laidOut_[i] = now;  // (the program moved it)
    } else {
      controls[i]->rect = laidOut_[i].rect;
      for (size_t k = 0; k < laidOut_[i].columns.size() && k < controls[i]->columns.size(); ++k)
        controls[i]->columns[k].width = laidOut_[i].columns[k];
    }
  }
}

void LaidOutWidths::fitted(const Window& window) {
  for (size_t i = 0; i < window.controls().size() && i < fitted_.size(); ++i)
    fitted_[i] = PlaceOf(*window.controls()[i]);
}

namespace {

// The needs of the window's controls and of its lists' columns, measured
// as `widths` says.
struct WindowNeeds {
  std::vector<WidthNeed> controls;
  std::vector<std::vector<WidthNeed>> columns;
};
WindowNeeds NeedsOf(const Window& window, const WidthMeasure& measure, Widths widths) {
  std::unordered_map<int, const Control*> controls;
  for (const auto& c : window.controls()) controls.emplace(c->id, c.get());
  WindowNeeds needs;
  for (const auto& c : window.controls()) {
    needs.controls.push_back(controlNeed(window, *c, measure, widths));
    needs.columns.emplace_back();
    if (c->kind == ControlKind::ListView)
      for (size_t k = 0; k < c->columns.size(); ++k)
        needs.columns.back().push_back(columnNeed(window, *c, k, measure, controls, widths));
  }
  return needs;
}

std::vector<ControlPlace> PlacesOf(const Window& window) {
  std::vector<ControlPlace> places;
  for (const auto& c : window.controls()) places.push_back(PlaceOf(*c));
  return places;
}

}  // namespace

bool FitWidths(Window& window, const WidthMeasure& measure, int maxRight, LaidOutWidths* laidOut) {
  const std::vector<ControlPlace> shown = PlacesOf(window);
  if (laidOut) laidOut->restore(window);
  WindowNeeds needs = NeedsOf(window, measure, Widths::AsLaidOut);
  WidthLayout fitter(window, needs.controls, std::move(needs.columns));
  const size_t n = fitter.size();
  WidthShares shares{std::vector<double>(n, 1.0), std::vector<double>(n, 1.0)};
  WidthPlacement best = fitter.place(shares);
  // Within the room the window has (or had as laid out): the controls that
  // push those ending beyond it get the largest share of the room their
  // long values need that keeps them within it, then of what their numbers
  // need; all others theirs whole.
  const int room = maxRight > 0 ? std::max(maxRight, fitter.laidOutRight()) : 0;
  if (best.settled && room > 0 && best.right > room) {
    std::vector<char> beyond(n);
    for (size_t i = 0; i < n; ++i) beyond[i] = best.x[i] + best.w[i] > room;
    const std::vector<char> pushing = fitter.pushing(beyond);
    auto share = [&](double values, double numbers, const WidthPlacement* from) {
      for (size_t i = 0; i < n; ++i) {
        shares.values[i] = pushing[i] ? values : 1.0;
        shares.numbers[i] = pushing[i] ? numbers : 1.0;
      }
      return fitter.place(shares, from);
    };
    auto within = [room](const WidthPlacement& p) { return p.settled && p.right <= room; };
    // The largest share s of what one kind needs within the room, the
    // other's share given: halving the shares' range until the widest room
    // that kind needs of a pushing control changes by less than a pixel.
    auto largest = [&](WidthPlacement least, bool values,
                       const std::function<WidthPlacement(double, const WidthPlacement*)>& at) {
      const int widest = fitter.widestRoom(pushing, values);
      double fits = 0, fails = 1;
      for (int step = 0; step < 8 && (fails - fits) * widest >= 0.5; ++step) {
        const double s = (fits + fails) / 2;
        WidthPlacement p = at(s, &least);
        if (within(p))
          fits = s, least = std::move(p);
        else
          fails = s;
      }
      return least;
    };
    auto numbers = [&](double s, const WidthPlacement* from) { return share(1, s, from); };
    auto values = [&](double s, const WidthPlacement* from) { return share(s, 0, from); };
    WidthPlacement least = share(0, 0, nullptr);
    if (!within(least)) {
      best = std::move(least);
    } else if (fitter.widestRoom(pushing, true) == 0) {
      best = largest(std::move(least), false, numbers);
    } else if (WidthPlacement whole = share(1, 0, &least); within(whole)) {
      best = largest(std::move(whole), false, numbers);
    } else {
      best = largest(std::move(least), true, values);
    }
  }
  // What the controls show for certain would take some beyond the room:
  // those and all that decide where they stand keep their places, each
  // widened as far as the room beside it goes; the others stand as fitted.
  if (!best.settled) {
    best = fitter.inPlace(maxRight);
  } else if (room > 0 && best.right > room) {
    std::vector<char> beyond(n);
    for (size_t i = 0; i < n; ++i) beyond[i] = best.x[i] + best.w[i] > room;
    best = fitter.inPlace(maxRight, fitter.pushing(beyond), best);
  }
  const bool changed = fitter.apply(best, shown);
  if (laidOut) laidOut->fitted(window);
  return changed;
}

bool WidenInPlace(Window& window, const WidthMeasure& measure, int maxRight, LaidOutWidths* laidOut) {
  const std::vector<ControlPlace> shown = PlacesOf(window);
  WindowNeeds needs = NeedsOf(window, measure, Widths::Shown);
  WidthLayout fitter(window, needs.controls, std::move(needs.columns));
  const bool changed = fitter.apply(fitter.inPlace(maxRight), shown);
  if (laidOut) laidOut->fitted(window);
  return changed;
}

}  // namespace plat
