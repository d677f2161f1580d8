#include "platform/ui/fit_widths.h"

#include <algorithm>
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

// The code a coded combo's item begins with.
std::string CodeOf(const std::string& item) { return item.substr(0, item.find(' ')); }

WidthNeed controlNeed(const Window& window, const Control& c, const WidthMeasure& m) {
  auto width = [&](const std::string& text) { return text.empty() ? 0 : m.controlWidth(window, c, text); };
  switch (c.kind) {
    case ControlKind::Static:
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::GroupBox: return {width(c.text), 0};
    case ControlKind::Edit:
      // (A list's cell editor, as low as a row, is placed over its cell.)
      if (c.multiline || c.rect.height() < 19) return {};
      return c.widestText.empty() ? WidthNeed{0, width(LaidOutNumber(c.rect.width()))}
                                  : WidthNeed{width(c.widestText), 0};
    case ControlKind::Combo: {
      if (c.comboStyle == ComboStyle::Simple) return {};
      int items = 0;
      for (const std::string& item : c.items) items = std::max(items, width(c.holdsCode ? CodeOf(item) : item));
      return {std::max(std::min(items, 2 * c.rect.width()), width(c.widestText)), 0};
    }
    default: return {};
  }
}

WidthNeed columnNeed(const Window& window, const Control& list, size_t col, const WidthMeasure& m) {
  const ListColumn& column = list.columns[col];
  if (column.width < kNarrowColumn) return {};
  auto cell = [&](const std::string& text) { return text.empty() ? 0 : m.cellWidth(window, list, text); };
  WidthNeed need{column.heading.empty() ? 0 : m.headingWidth(window, list, column.heading), 0};
  if (!list.scrollBars) {
    // A label list: its own labels.
    for (int r = 0; r < list.rowCount(); ++r)
      need.must = std::max(need.must, cell(list.cell(r, static_cast<int>(col))));
    return need;
  }
  if (column.widestText.empty())
    need.number = cell(LaidOutNumber(column.width));
  else
    need.must = std::max(need.must, cell(column.widestText));
  // The values of the fields it shows: their widest texts, a combo's items.
  int items = 0;
  for (int id : column.sources) {
    const Control* source = window.find(id);
    if (!source) continue;
    need.must = std::max(need.must, cell(source->widestText));
    if (source->kind == ControlKind::Combo)
      for (const std::string& item : source->items)
        items = std::max(items, cell(source->holdsCode ? CodeOf(item) : item));
  }
  need.must = std::max(need.must, std::min(items, 2 * column.width));
  return need;
}

}  // namespace

std::string LaidOutNumber(int width) {
  const int digits = (width - kLayoutMargins - kLayoutPointWidth) / kLayoutCharWidth;
  if (digits <= 0) return {};
  if (digits + 1 >= kMostChars) return "0000/00/00";
  return std::string(static_cast<size_t>(digits), '0') + ".";
}

bool FitWidths(Window& window, const WidthMeasure& measure, int maxRight) {
  std::vector<WidthNeed> needs;
  std::vector<std::vector<WidthNeed>> columnNeeds;
  for (const auto& c : window.controls()) {
    needs.push_back(controlNeed(window, *c, measure));
    columnNeeds.emplace_back();
    if (c->kind == ControlKind::ListView)
      for (size_t k = 0; k < c->columns.size(); ++k) columnNeeds.back().push_back(columnNeed(window, *c, k, measure));
  }
  WidthLayout fitter(window, needs, std::move(columnNeeds));
  std::vector<double> t(fitter.size(), 1.0);
  WidthPlacement best = fitter.place(t);
  if (!best.settled) return false;
  // Within the room the window has (or had as laid out): the numbers of the
  // controls that push those ending beyond it get the largest share of
  // their room that keeps them within it; all others theirs whole.
  const int room = maxRight > 0 ? std::max(maxRight, fitter.laidOutRight()) : 0;
  if (room > 0 && best.right > room) {
    std::vector<char> beyond(fitter.size());
    for (size_t i = 0; i < beyond.size(); ++i) beyond[i] = best.x[i] + best.w[i] > room;
    const std::vector<char> pushing = fitter.pushing(beyond);
    auto share = [&](double s) {
      for (size_t i = 0; i < t.size(); ++i) t[i] = pushing[i] ? s : 1.0;
      return fitter.place(t);
    };
    WidthPlacement least = share(0.0);
    if (!least.settled) return false;
    best = std::move(least);
    if (best.right <= room) {
      double fits = 0, fails = 1;
      for (int step = 0; step < 8; ++step) {
        const double s = (fits + fails) / 2;
        WidthPlacement p = share(s);
        if (p.settled && p.right <= room)
          fits = s, best = std::move(p);
        else
          fails = s;
      }
    }
  }
  return fitter.apply(best);
}

}  // namespace plat
