#include "platform/ui/width_layout.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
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

// A field that keeps one width with the fields of its width stacked with
// it, or with the list column it stands under: not a preview, which keeps
// its own.
bool sharesItsWidth(const Control& c) { return isField(c) && !c.preview; }

// The width a control or column is given: what it must have, and of the
// room its long value needs the share `value`, of what its number needs the
// share `number`.
int widthAt(int laidOut, const WidthNeed& need, double value, double number) {
  auto share = [laidOut](int needs, double s) {
    return needs > laidOut ? laidOut + static_cast<int>(s * (needs - laidOut) + 0.5) : laidOut;
  };
  return std::max({laidOut, need.must, share(need.value, value), share(need.number, number)});
}

// What a field that keeps the window's right edge needs, with the shares
// of the room its long value and its number need (it may give up room it
// was laid out with).
int stretchedNeed(int laidOut, const WidthNeed& need, double value, double number) {
  auto share = [laidOut](int needs, double s) {
    return needs > laidOut ? laidOut + static_cast<int>(s * (needs - laidOut) + 0.5) : needs;
  };
  return std::max({need.must, share(need.value, value), share(need.number, number)});
}

// Parents of a union of controls of one width.
size_t root(std::vector<size_t>& parent, size_t i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

// A placement of `n` controls, every place still to be given.
WidthPlacement placementFor(size_t n) {
  WidthPlacement p;
  p.x.resize(n);
  p.w.resize(n);
  p.columns.resize(n);
  return p;
}

}  // namespace

ControlPlace PlaceOf(const Control& c) {
  ControlPlace place{c.rect, {}};
  for (const ListColumn& column : c.columns) place.columns.push_back(column.width);
  return place;
}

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
      if (!sharesItsWidth(*items_[f].control) || inside(list, field)) continue;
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
  // row of captions shares an edge by chance.) Looked for among the
  // controls in the order of their left edges.
  widthGroup_.resize(n);
  std::iota(widthGroup_.begin(), widthGroup_.end(), size_t{0});
  std::vector<size_t> byLeft(n);
  std::iota(byLeft.begin(), byLeft.end(), size_t{0});
  std::sort(byLeft.begin(), byLeft.end(), [this](size_t a, size_t b) { return items_[a].r.left < items_[b].r.left; });
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n && items_[byLeft[j]].r.left - items_[byLeft[i]].r.left <= 1; ++j) {
      const size_t a = std::min(byLeft[i], byLeft[j]), b = std::max(byLeft[i], byLeft[j]);
      const Rect &ra = items_[a].r, &rb = items_[b].r;
      const ControlKind ka = items_[a].control->kind, kb = items_[b].control->kind;
      if (holdsOthers(ka) || holdsOthers(kb)) continue;
      if ((ka == ControlKind::Button) != (kb == ControlKind::Button)) continue;
      const int apart = std::max(ra.top, rb.top) - std::min(ra.bottom, rb.bottom);
      if (apart > kStackGap) continue;
      ties_.push_back({a, b, rb.left - ra.left});
      if (sharesItsWidth(*items_[a].control) && sharesItsWidth(*items_[b].control) &&
          std::abs(ra.width() - rb.width()) <= 1)
        widthGroup_[root(widthGroup_, a)] = root(widthGroup_, b);
    }
  for (size_t i = 0; i < n; ++i) widthGroup_[i] = root(widthGroup_, i);

  // How controls hold their places: in their frames, after their
  // neighbours on their rows. Only controls whose rows meet or touch can
  // (looked for among them in the order of their tops).
  std::vector<size_t> byTop(n);
  std::iota(byTop.begin(), byTop.end(), size_t{0});
  std::sort(byTop.begin(), byTop.end(), [this](size_t a, size_t b) { return items_[a].r.top < items_[b].r.top; });
  auto relate = [this](size_t a, size_t b) {
    const Rect &ra = items_[a].r, &rb = items_[b].r;
    if (holdsOthers(items_[a].control->kind) && inside(ra, rb)) {
      containments_.push_back({a, b, rb.left - ra.left, std::min(ra.right - rb.right, kFrameInset)});
      return;
    }
    if (inside(rb, ra) || ra.right > rb.left || !rowsMeet(ra, rb)) return;
    precedences_.push_back({a, b, std::min(rb.left - ra.right, kRowGap)});
  };
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n && items_[byTop[j]].r.top <= items_[byTop[i]].r.bottom; ++j) {
      relate(byTop[i], byTop[j]);
      relate(byTop[j], byTop[i]);
    }

  // A field that reaches the window's right edge keeps that edge when it
  // is pushed, as long as it keeps what it needs.
  stretches_.resize(n);
  const int edge = laidOutRight();
  for (size_t i = 0; i < n; ++i)
    if ((stretches_[i] = items_[i].control->kind == ControlKind::Edit && items_[i].r.right >= edge - kEdgeSlack))
      stretching_.push_back(i);

  // Of a row's controls, each holds its place after its nearest neighbour:
  // a control after two others follows the second, which follows the
  // first, and needs no place of its own after the first, unless the second
  // may give up room (it stretches) or is too narrow to keep the gap. Kept
  // in the order of the left edges of the controls after, a placement
  // settles in few rounds.
  std::vector<size_t> first(n + 1, 0);  // the precedences before b: from first[b] in `before`
  for (const Precedence& r : precedences_) ++first[r.b + 1];
  for (size_t b = 0; b < n; ++b) first[b + 1] += first[b];
  std::vector<size_t> before(precedences_.size()), next(first.begin(), first.end() - 1);
  for (size_t k = 0; k < precedences_.size(); ++k) before[next[precedences_[k].b]++] = k;
  std::vector<Precedence> kept;
  for (size_t b : byLeft)
    for (size_t i = first[b]; i < first[b + 1]; ++i) {
      const Precedence& ab = precedences_[before[i]];
      bool implied = false;
      for (size_t j = first[b]; j < first[b + 1] && !implied; ++j) {
        const Precedence& cb = precedences_[before[j]];
        const Rect &ra = items_[ab.a].r, &rc = items_[cb.a].r;
        // (a before c, as the rows hold them)
        if (cb.a == ab.a || stretches_[cb.a] || ra.right > rc.left || !rowsMeet(ra, rc) || inside(rc, ra) ||
            (holdsOthers(items_[ab.a].control->kind) && inside(ra, rc)))
          continue;
        implied = std::min(rc.left - ra.right, kRowGap) + rc.width() + cb.gap >= ab.gap;
      }
      if (!implied) kept.push_back(ab);
    }
  precedences_ = std::move(kept);
}

std::vector<char> WidthLayout::pushing(const std::vector<char>& ends) const {
  // Whose width or place moves whose: each link, both ways but a
  // precedence's, and then the links of each control.
  std::vector<std::pair<size_t, size_t>> links;  // (i, a control that moves i)
  for (const Precedence& r : precedences_) links.push_back({r.b, r.a});
  auto both = [&links](size_t a, size_t b) {
    links.push_back({a, b});
    links.push_back({b, a});
  };
  for (const Containment& c : containments_) both(c.frame, c.child);
  for (const Tie& r : ties_) both(r.a, r.b);
  for (const ColumnTie& ct : columnTies_) both(ct.list, ct.field);
  for (size_t i = 0; i < widthGroup_.size(); ++i)
    if (widthGroup_[i] != i) both(i, widthGroup_[i]);
  std::vector<size_t> first(ends.size() + 1, 0), movers(links.size());  // i's from first[i] in `movers`
  for (const auto& [i, by] : links) ++first[i + 1];
  for (size_t i = 0; i < ends.size(); ++i) first[i + 1] += first[i];
  std::vector<size_t> next(first.begin(), first.end() - 1);
  for (const auto& [i, by] : links) movers[next[i]++] = by;
  std::vector<char> found = ends;
  std::vector<size_t> todo;
  for (size_t i = 0; i < ends.size(); ++i)
    if (ends[i]) todo.push_back(i);
  while (!todo.empty()) {
    const size_t i = todo.back();
    todo.pop_back();
    for (size_t k = first[i]; k < first[i + 1]; ++k)
      if (!found[movers[k]]) found[movers[k]] = 1, todo.push_back(movers[k]);
  }
  return found;
}

int WidthLayout::widestRoom(const std::vector<char>& which, bool values) const {
  int widest = 0;
  auto room = [values](int laidOut, const WidthNeed& need) {
    return std::max(0, (values ? need.value : need.number) - laidOut);
  };
  for (size_t i = 0; i < items_.size(); ++i) {
    if (!which[i]) continue;
    widest = std::max(widest, room(items_[i].r.width(), items_[i].need));
    for (size_t k = 0; k < columnNeeds_[i].size(); ++k)
      widest = std::max(widest, room(items_[i].control->columns[k].width, columnNeeds_[i][k]));
  }
  return widest;
}

int WidthLayout::laidOutRight() const {
  int right = 0;
  for (const Item& i : items_) right = std::max(right, i.control->rect.right);
  return right;
}

WidthPlacement WidthLayout::place(const WidthShares& shares, const WidthPlacement* from) const {
  const std::vector<double>&values = shares.values, &numbers = shares.numbers;
  const size_t n = items_.size();
  WidthPlacement p = placementFor(n);
  // The columns: a list that scrolls sideways gives its columns their room
  // at no cost to the window, unless a field stands under them.
  std::vector<char> tied(n);
  for (const ColumnTie& ct : columnTies_) tied[ct.list] = 1;
  for (size_t l = 0; l < n; ++l)
    for (size_t k = 0; k < columnNeeds_[l].size(); ++k)
      p.columns[l].push_back(
          listScrolls_[l] && !tied[l]
              ? widthAt(items_[l].control->columns[k].width, columnNeeds_[l][k], 1.0, 1.0)
              : widthAt(items_[l].control->columns[k].width, columnNeeds_[l][k], values[l], numbers[l]));
  for (size_t i = 0; i < n; ++i) p.w[i] = widthAt(items_[i].r.width(), items_[i].need, values[i], numbers[i]);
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
  // reaches the right edge gives up room it does not need. (No control
  // stands further left than in a placement with smaller shares.)
  if (from)
    p.x = from->x;
  else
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
    for (size_t i : stretching_) {
      const int w = std::max(stretchedNeed(items_[i].r.width(), items_[i].need, values[i], numbers[i]),
                             items_[i].r.right - p.x[i]);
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

int WidthLayout::roomBeside(size_t i, int maxRight) const {
  const Rect& r = items_[i].r;
  int right = maxRight > 0 ? std::max(maxRight, r.right) : std::numeric_limits<int>::max();
  for (size_t j = 0; j < items_.size(); ++j) {
    const Rect& o = items_[j].r;
    if (j == i || !items_[j].control->visible || !rowsMeet(r, o) || o.right <= r.left || inside(r, o)) continue;
    if (holdsOthers(items_[j].control->kind) && inside(o, r))
      right = std::min(right, o.right - std::min(o.right - r.right, kFrameInset));
    else if (o.left >= r.right)
      right = std::min(right, o.left - std::min(o.left - r.right, kRowGap));
    else
      right = r.right;  // (it stands over this one already)
  }
  return right;
}

WidthPlacement WidthLayout::inPlace(int maxRight) const {
  const size_t n = items_.size();
  WidthPlacement p = placementFor(n);
  std::vector<char> tied(n);
  for (const ColumnTie& ct : columnTies_) tied[ct.list] = tied[ct.field] = 1;
  for (size_t i = 0; i < n; ++i) {
    const Control& c = *items_[i].control;
    const Rect& r = items_[i].r;
    p.x[i] = r.left;
    p.w[i] = r.width();
    for (const ListColumn& column : c.columns) p.columns[i].push_back(column.width);
    if (!c.visible || c.kind == ControlKind::GroupBox || c.kind == ControlKind::Picture || tied[i]) continue;
    const int room = std::max(r.width(), roomBeside(i, maxRight) - r.left);
    int want = widthAt(r.width(), items_[i].need, 1.0, 1.0);
    if (!columnNeeds_[i].empty()) {
      // The list widens for its columns as far as its room goes; they take
      // what it shows of them in their order.
      std::vector<int>& columns = p.columns[i];
      std::vector<int> grows(columns.size());
      int more = 0;
      for (size_t k = 0; k < columns.size(); ++k)
        more += grows[k] = widthAt(columns[k], columnNeeds_[i][k], 1.0, 1.0) - columns[k];
      if (!listScrolls_[i]) more = std::min(more, room - r.width()), want = std::max(want, r.width() + more);
      for (size_t k = 0; k < columns.size(); ++k) {
        const int given = listScrolls_[i] ? grows[k] : std::min(grows[k], more);
        columns[k] += given;
        if (!listScrolls_[i]) more -= given;
      }
    }
    p.w[i] = std::min(want, room);
  }
  // A hidden frame still holds what it held.
  for (const Containment& c : containments_)
    if (!items_[c.frame].control->visible)
      p.w[c.frame] = std::max(p.w[c.frame], p.x[c.child] + p.w[c.child] + c.right - p.x[c.frame]);
  for (size_t i = 0; i < n; ++i) p.right = std::max(p.right, p.x[i] + p.w[i]);
  p.settled = true;
  return p;
}

WidthPlacement WidthLayout::inPlace(int maxRight, const std::vector<char>& which, const WidthPlacement& others) const {
  WidthPlacement p = inPlace(maxRight);
  p.right = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (!which[i]) {
      p.x[i] = others.x[i];
      p.w[i] = others.w[i];
      p.columns[i] = others.columns[i];
    }
    p.right = std::max(p.right, p.x[i] + p.w[i]);
  }
  return p;
}

bool WidthLayout::apply(const WidthPlacement& p, const std::vector<ControlPlace>& shown) {
  bool changed = false;
  for (size_t i = 0; i < items_.size(); ++i) {
    Control& c = *items_[i].control;
    c.rect.left = p.x[i];
    c.rect.right = p.x[i] + p.w[i];
    for (size_t k = 0; k < p.columns[i].size(); ++k) c.columns[k].width = p.columns[i][k];
    if (i < shown.size() && shown[i] == PlaceOf(c)) continue;
    changed = true;
    window_.backend().controlChanged(window_, c);
  }
  if (changed) window_.layoutChanged();
  return changed;
}

}  // namespace plat
