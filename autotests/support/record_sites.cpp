#include "support/record_sites.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <set>

#include "framework/grid/computed_values.h"

using namespace vemtra;

namespace testing_support {

namespace {

constexpr int kDeepest = 3;  // dialogs opened from dialogs

// The fields that tell one record from another: the key's, or in a grid
// without a key those the grid names (else its key field).
std::vector<int> NamingFields(const GridProfile& p) {
  if (p.keyKind != KeyKind::None) return KeyFields(p);
  return p.entryKeyFields.empty() ? std::vector<int>{p.keyField} : p.entryKeyFields;
}

std::optional<Site> SiteOf(CListGrid& g, const std::vector<int>& route, size_t samples) {
  const GridProfile& p = g.profile();
  plat::Window& w = g.holder();
  const plat::Control* list = w.find(p.listId);
  const plat::Control* add = p.addButton > 0 ? w.find(p.addButton) : nullptr;
  if (!list || !IsGrid(*list) || !add || !add->visible) return std::nullopt;
  Site site{route, w.resourceId(), w.caption, p.listId, {}, 0, 0, {}, {}, false, p.duplicateKeyNotice, {}};
  site.keyed = p.keyKind != KeyKind::None && p.duplicateKeyNotice == 0 && !p.overwriteCurrentRecord;
  std::vector<int> fieldNumbers;
  for (int f : NamingFields(p))
    if (const int id = TypedControl(g, f)) {
      site.fields.push_back(id);
      fieldNumbers.push_back(f);
      site.varied = id;
    }
  if (site.varied == 0) return std::nullopt;  // no key typed: no records told apart
  site.keys = site.fields.size();
  for (int f = 1; f <= p.fields; ++f)
    if (const int id = TypedControl(g, f);
        id && std::find(site.fields.begin(), site.fields.end(), id) == site.fields.end()) {
      site.fields.push_back(id);
      fieldNumbers.push_back(f);
    }
  for (size_t i = 0; i < fieldNumbers.size(); ++i) site.inRecordOrder.push_back(i);
  std::sort(site.inRecordOrder.begin(), site.inRecordOrder.end(),
            [&](size_t a, size_t b) { return fieldNumbers[a] < fieldNumbers[b]; });
  for (int id : site.fields)
    site.synced.push_back(p.syncFields.empty() ||
                          std::find(p.syncFields.begin(), p.syncFields.end(), id) != p.syncFields.end());
  for (int r = 1, last = std::min(g.LastUsedRecord(), p.records); r <= last && site.samples.size() < samples; ++r) {
    if (!g.IsRecordUsed(r)) continue;
    std::vector<std::string> texts;
    for (int f : fieldNumbers) texts.push_back(g.Field(r, f));
    // A record whose key holds a number in each field (a reading without
    // its date, or with a date mended to letters, is none a person types).
    if (std::all_of(texts.begin(), texts.begin() + static_cast<long>(site.keys),
                    [](const std::string& t) { return t.find_first_of("0123456789") != std::string::npos; }))
      site.samples.push_back(std::move(texts));
  }
  if (site.samples.empty()) return std::nullopt;
  return site;
}

// The first used record of each grid of a window clicked (a nested dialog
// then shows that record's own rows).
void ClickFirstRecords(ProgramRun& run, plat::Window& w) {
  for (CListGrid* g : CListGrid::GridsOf(w)) {
    if (w.ended()) return;
    const plat::Control* list = w.find(g->profile().listId);
    if (!list || !IsGrid(*list)) continue;
    for (int r = 1, last = std::min(g->LastUsedRecord(), g->profile().records); r <= last; ++r)
      if (g->IsRecordUsed(r)) {
        if (g->rowShape())
          run.ClickCell(w, g->profile().listId, r - 1, 0);
        else
          run.ClickCell(w, g->profile().listId, 0, r - 1);
        break;
      }
  }
}

}  // namespace

// The control of field `field` (1-based) where a person types it: an
// entry field shown that takes typing, and not a value the program works
// out from the others.
int TypedControl(CListGrid& g, int field) {
  const int id = g.profile().column(field).controlId;
  const plat::Control* c = id > 0 ? g.holder().find(id) : nullptr;
  if (!c || !TakesTyping(*c)) return 0;
  if (const ComputedValues* computed = ComputedValues::Of(g.holder()))
    for (const ComputedValue& v : computed->values())
      if ((v.grid == &g && v.field == field) || v.control == id) return 0;
  return id;
}

// The grids with 追加 of the form and of each dialog it reaches, on the
// program's quiet fixture.
std::vector<Site> FindSites(const WalkFixture& walk, size_t samples) {
  std::vector<Site> sites;
  ProgramRun run(*walk.module, *walk.info, walk.fixture);
  if (!run.Start()) return sites;
  std::vector<int> route;
  std::set<int> seen;
  const auto take = [&](plat::Window& w) {
    if (!seen.insert(w.resourceId()).second) return false;
    for (CListGrid* g : CListGrid::GridsOf(w))
      if (std::optional<Site> site = SiteOf(*g, route, samples)) sites.push_back(std::move(*site));
    return true;
  };
  const auto openEach = [&](plat::Window& w, const std::function<bool()>& done) {
    const auto at = walk.dialogs.openers.find(w.resourceId());
    if (at == walk.dialogs.openers.end()) return;
    for (int id : at->second) {
      if (done()) return;
      ClickFirstRecords(run, w);
      route.push_back(id);
      if (!done()) run.Click(w, id);
      route.pop_back();
    }
  };
  int depth = 0;
  run.backend().setPump([&](const std::function<bool()>& done) {
    plat::Window& dlg = *run.backend().top();
    if (++depth <= kDeepest && take(dlg)) openEach(dlg, done);
    if (!done()) dlg.notify(plat::IDCANCEL, plat::Notify::Click);
    --depth;
  });
  plat::Window& form = *run.app().view();
  take(form);
  openEach(form, [&run] { return !run.app().running(); });
  return sites;
}

// The text with its first number counted up by `by` ("2017/05/01" gives
// "2018/05/01", "0.25" gives "1.25"); a text without a digit gets `by`
// after it.
std::string CountedUp(const std::string& text, int by) {
  const size_t from = text.find_first_of("0123456789");
  if (from == std::string::npos) return text + std::to_string(by);
  size_t to = from;
  while (to < text.size() && std::isdigit(static_cast<unsigned char>(text[to]))) ++to;
  const std::string digits = text.substr(from, to - from);
  std::string number = std::to_string(std::stoll(digits.substr(0, std::min<size_t>(digits.size(), 15))) + by);
  if (number.size() < digits.size()) number.insert(0, digits.size() - number.size(), '0');
  return text.substr(0, from) + number + text.substr(to);
}

}  // namespace testing_support
