#include "platform/ui/width_layout.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

#include "platform/ui/backend.h"
#include "platform/ui/window.h"

namespace plat {

namespace {

// The least room kept between neighbours on a row, and inside a frame's
// right edge, once a control grows into them.
constexpr int kRowGap = 4;
constexpr int kFrameInset = 6;
// Controls on one left edge at most this far apart are stacked.
constexpr int kStackGap = 10;
// The entry fields of a list's columns stand at most this far above or
// below it.
constexpr int kEntryRowReach = 80;
// A control ending this close to the window's right edge reaches it.
constexpr int kEdgeSlack = 2;
// A list's borders and vertical scroll bar beside its columns.
constexpr int kListChrome = 24;

// A drop-down combo's rectangle holds its dropped list: on its row it is as
// high as its edit part.
Rect bandRect(const Control& c) {
  Rect r = c.rect;
  if (c.kind == ControlKind::Combo && c.comboStyle != ComboStyle::Simple && r.height() > 30) r.bottom = r.top + 22;
  return r;
}

bool holdsOthers(ControlKind k) {
  return k == ControlKind::GroupBox || k == ControlKind::ListView || k == ControlKind::Picture;
}

bool inside(const Rect& outer, const Rect& inner) {
  return outer != inner && outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

bool rowsMeet(const Rect& a, const Rect& b) { return a.top < b.bottom && b.top < a.bottom; }

bool isField(const Control& c) { return c.kind == ControlKind::Edit || c.kind == ControlKind::Combo; }

// The width a control or column is given: what it must have, and of its
// number's room the share `t`.
int widthAt(int laidOut, const WidthNeed& need, double t) {
  int w = std::max(laidOut, need.must);
  if (need.number > laidOut) w = std::max(w, laidOut + static_cast<int>(t * (need.number - laidOut) + 0.5));
  return w;
}

// Parents of a union of controls of one width.
size_t root(std::vector<size_t>& parent, size_t i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

}  // namespace
WidthLayout::WidthLayout(Window& window, const std::vector<WidthNeed>& needs,
                         std::vector<std::vector<WidthNeed>> columnNeeds)
    : window_(window), columnNeeds_(std::move(columnNeeds)) {
  for (size_t i = 0; i < window.controls().size(); ++i) {
    const Control& c = *window.controls()[i];
    items_.push_back({window.controls()[i].get(), bandRect(c), needs[i]});
  }
  const size_t n = items_.size();
  columnNeeds_.resize(n);
  listScrolls_.resize(n);
  for (size_t i = 0; i < n; ++i) listScrolls_[i] = !columnNeeds_[i].empty() && items_[i].control->scrollsSideways();

  // The entry fields under (or over) a list's columns: each as wide as its
  // column, or a little wider, from its left.
  for (size_t l = 0; l < n; ++l) {
    const Rect& list = items_[l].r;
    const auto& columns = items_[l].control->columns;
    if (columnNeeds_[l].empty()) continue;
    for (size_t f = 0; f < n; ++f) {
      const Rect& field = items_[f].r;
      if (!isField(*items_[f].control) || inside(list, field)) continue;
      const int apart = std::max(field.top - list.bottom, list.top - field.bottom);
      if (apart < 0 || apart > kEntryRowReach) continue;
      int left = 0;
      for (size_t k = 0; k < columns.size(); left += columns[k++].width) {
        const int d = field.left - list.left - left, more = field.width() - columns[k].width;
        if (columns[k].width >= kNarrowColumn && d >= 0 && d <= 2 && more >= 0 && more <= 2) {
          columnTies_.push_back({l, k, f, d, more});
          break;
        }
      }
    }
  }

  // Controls stacked on one left edge, and of them the fields of one width.
  // (A push button stacks on push buttons only: a row of buttons over a
  // row of captions shares an edge by chance.)
  widthGroup_.resize(n);
  std::iota(widthGroup_.begin(), widthGroup_.end(), size_t{0});
  for (size_t a = 0; a < n; ++a)
    for (size_t b = a + 1; b < n; ++b) {
      const Rect &ra = items_[a].r, &rb = items_[b].r;
      const ControlKind ka = items_[a].control->kind, kb = items_[b].control->kind;
      if (holdsOthers(ka) || holdsOthers(kb)) continue;
      if ((ka == ControlKind::Button) != (kb == ControlKind::Button)) continue;
      if (std::abs(ra.left - rb.left) > 1) continue;
      const int apart = std::max(ra.top, rb.top) - std::min(ra.bottom, rb.bottom);
      if (apart > kStackGap) continue;
      ties_.push_back({a, b, rb.left - ra.left});
      if (isField(*items_[a].control) && isField(*items_[b].control) && std::abs(ra.width() - rb.width()) <= 1)
        widthGroup_[root(widthGroup_, a)] = root(widthGroup_, b);
    }
  for (size_t i = 0; i < n; ++i) widthGroup_[i] = root(widthGroup_, i);

  // How controls hold their places: in their frames, after their
  // neighbours on their rows.
  for (size_t a = 0; a < n; ++a)
    for (size_t b = 0; b < n; ++b) {
      if (a == b) continue;
      const Rect &ra = items_[a].r, &rb = items_[b].r;
      if (holdsOthers(items_[a].control->kind) && inside(ra, rb)) {
        containments_.push_back({a, b, rb.left - ra.left, std::min(ra.right - rb.right, kFrameInset)});
        continue;
      }
      if (inside(rb, ra) || ra.right > rb.left || !rowsMeet(ra, rb)) continue;
      precedences_.push_back({a, b, std::min(rb.left - ra.right, kRowGap)});
    }

  // A field that reaches the window's right edge keeps that edge when it
  // is pushed, as long as it keeps what it needs.
  stretches_.resize(n);
  const int edge = laidOutRight();
  for (size_t i = 0; i < n; ++i)
    stretches_[i] = items_[i].control->kind == ControlKind::Edit && items_[i].r.right >= edge - kEdgeSlack;

  pushedBy_.resize(n);
  auto both = [this](size_t a, size_t b) {
    pushedBy_[a].push_back(b);
    pushedBy_[b].push_back(a);
  };
  for (const Precedence& r : precedences_) pushedBy_[r.b].push_back(r.a);
  for (const Containment& c : containments_) both(c.frame, c.child);
  for (const Tie& r : ties_) both(r.a, r.b);
  for (const ColumnTie& ct : columnTies_) both(ct.list, ct.field);
  for (size_t i = 0; i < n; ++i)
    if (widthGroup_[i] != i) both(i, widthGroup_[i]);
}

std::vector<char> WidthLayout::pushing(const std::vector<char>& ends) const {
  std::vector<char> found = ends;
  std::vector<size_t> todo;
  for (size_t i = 0; i < ends.size(); ++i)
    if (ends[i]) todo.push_back(i);
  while (!todo.empty()) {
    const size_t i = todo.back();
    todo.pop_back();
    for (size_t j : pushedBy_[i])
      if (!found[j]) found[j] = 1, todo.push_back(j);
  }
  return found;
}

int WidthLayout::laidOutRight() const {
  int right = 0;
  for (const Item& i : items_) right = std::max(right, i.control->rect.right);
  return right;
}

WidthPlacement WidthLayout::place(const std::vector<double>& t) const {
  const size_t n = items_.size();
  WidthPlacement p;
  p.x.resize(n);
  p.w.resize(n);
  p.columns.resize(n);
  // The columns: a list that scrolls sideways gives its columns their room
  // at no cost to the window, unless a field stands under them.
  std::vector<char> tied(n);
  for (const ColumnTie& ct : columnTies_) tied[ct.list] = 1;
  for (size_t l = 0; l < n; ++l)
    for (size_t k = 0; k < columnNeeds_[l].size(); ++k)
      p.columns[l].push_back(
          widthAt(items_[l].control->columns[k].width, columnNeeds_[l][k], listScrolls_[l] && !tied[l] ? 1.0 : t[l]));
  for (size_t i = 0; i < n; ++i) p.w[i] = widthAt(items_[i].r.width(), items_[i].need, t[i]);
  // A field and its column, one width.
  for (const ColumnTie& ct : columnTies_)
    p.columns[ct.list][ct.column] = std::max(p.columns[ct.list][ct.column], p.w[ct.field] - ct.more);
  for (const ColumnTie& ct : columnTies_)
    p.w[ct.field] = std::max(p.w[ct.field], p.columns[ct.list][ct.column] + ct.more);
  // Stacked fields of one width keep one width.
  std::vector<int> groupWidth(n, 0);
  for (size_t i = 0; i < n; ++i) groupWidth[widthGroup_[i]] = std::max(groupWidth[widthGroup_[i]], p.w[i]);
  for (size_t i = 0; i < n; ++i)
    if (isField(*items_[i].control)) p.w[i] = std::max(p.w[i], groupWidth[widthGroup_[i]]);
  // A list whose columns fitted it keeps them in sight.
  for (size_t l = 0; l < n; ++l) {
    if (p.columns[l].empty() || listScrolls_[l]) continue;
    int laidOut = 0, now = 0;
    for (size_t k = 0; k < p.columns[l].size(); ++k)
      laidOut += items_[l].control->columns[k].width, now += p.columns[l][k];
    if (now == laidOut) continue;
    const int chrome = std::clamp(items_[l].r.width() - laidOut, 0, kListChrome);
    p.w[l] = std::max(p.w[l], now + chrome);
  }

  // Each control as far right as it must stand, nothing further; one that
  // reaches the right edge gives up room it does not need.
  for (size_t i = 0; i < n; ++i) p.x[i] = items_[i].r.left;
  auto push = [](int& v, int atLeast) {
    if (v >= atLeast) return false;
    v = atLeast;
    return true;
  };
  auto columnLeft = [&p](size_t list, size_t column) {
    int left = 0;
    for (size_t k = 0; k < column; ++k) left += p.columns[list][k];
    return left;
  };
  for (int round = 0; round < 1000 && !p.settled; ++round) {
    p.settled = true;
    for (size_t i = 0; i < n; ++i)
      if (stretches_[i]) {
        const int w = std::max({items_[i].need.must, items_[i].need.number, items_[i].r.right - p.x[i]});
        if (w != p.w[i]) p.w[i] = w, p.settled = false;
      }
    for (const Precedence& r : precedences_)
      if (push(p.x[r.b], p.x[r.a] + p.w[r.a] + r.gap)) p.settled = false;
    for (const Containment& c : containments_) {
      if (push(p.x[c.child], p.x[c.frame] + c.left)) p.settled = false;
      if (push(p.w[c.frame], p.x[c.child] + p.w[c.child] + c.right - p.x[c.frame])) p.settled = false;
    }
    for (const Tie& r : ties_) {
      if (push(p.x[r.b], p.x[r.a] + r.d)) p.settled = false;
      if (push(p.x[r.a], p.x[r.b] - r.d)) p.settled = false;
    }
    for (const ColumnTie& ct : columnTies_) {
      const int left = columnLeft(ct.list, ct.column) + ct.d;
      if (push(p.x[ct.field], p.x[ct.list] + left)) p.settled = false;
      if (push(p.x[ct.list], p.x[ct.field] - left)) p.settled = false;
    }
  }
  for (size_t i = 0; i < n; ++i) p.right = std::max(p.right, p.x[i] + p.w[i]);
  return p;
}

bool WidthLayout::apply(const WidthPlacement& p) {
  bool changed = false;
  for (size_t i = 0; i < items_.size(); ++i) {
    Control& c = *items_[i].control;
    bool moved = false;
    if (c.rect.left != p.x[i] || c.rect.width() != p.w[i]) {
      c.rect.left = p.x[i];
      c.rect.right = p.x[i] + p.w[i];
      moved = true;
    }
    for (size_t k = 0; k < p.columns[i].size(); ++k)
      if (c.columns[k].width != p.columns[i][k]) {
        c.columns[k].width = p.columns[i][k];
        moved = true;
      }
    if (!moved) continue;
    changed = true;
    window_.backend().controlChanged(window_, c);
  }
  if (changed) window_.layoutChanged();
  return changed;
}

}  // namespace plat
