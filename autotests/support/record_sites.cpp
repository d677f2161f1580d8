/*
 * Finds and replays record sites: grids with a visible add button whose records can be told apart
 * by a key a person types. FindSites walks the form and the dialog openers in a WalkFixture,
 * keeping the route of button ids that leads to each window. For every grid there, SiteOf collects
 * the typed fields, the key count and sample records into a Site. A SiteRun replays a site's route
 * with its own pump and types records into the site's fields. It OKs the windows around the site
 * and checks that the grid holds what was typed. Messages are tracked by their index, and those
 * caused by OK or by the ends of windows are marked as expected.
 */
#include "support/record_sites.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "framework/grid/computed_values.h"
#include "framework/grid/grid_key_rules.h"
#include "platform/ui/keys.h"

using namespace vemtra;

namespace testing_support {

namespace {

// In FindSites, dialogs nested deeper than this are cancelled without being searched for sites.
constexpr int kDeepest = 3;  // dialogs opened from dialogs

// The fields that tell one record from another: the key's, or in a grid
// without a key those the grid names (else its key field).
std::vector<int> NamingFields(const GridProfile& p) {
  // A grid with a key is named by its key fields. Without a key, it is named by its entry key
  // fields, or by keyField alone when it lists none.
  if (p.keyKind != KeyKind::None) return KeyFields(p);
  return p.entryKeyFields.empty() ? std::vector<int>{p.keyField} : p.entryKeyFields;
}

std::optional<Site> SiteOf(CListGrid& g, const std::vector<int>& route) {
  const GridProfile& p = g.profile();
  plat::Window& w = g.holder();
  const plat::Control* list = w.find(p.listId);
  const plat::Control* add = p.addButton > 0 ? w.find(p.addButton) : nullptr;
  // The add button only has to be visible here; it does not have to be enabled.
  if (!list || !IsGrid(*list) || !add || !add->visible) return std::nullopt;
  Site site{route, w.resourceId(), w.caption, p.listId, {}, 0, 0, {}, {}, false, p.duplicateKeyNotice, {}, {}};
  // A site is keyed only if the grid has a key, shows no duplicate-key notice and does not
  // overwrite the current record.
  site.keyed = p.keyKind != KeyKind::None && p.duplicateKeyNotice == 0 && !p.overwriteCurrentRecord;
  std::vector<int> fieldNumbers;
  // The naming fields that take typing come first, in naming order. `varied` ends up as the last
  // of them.
  for (int f : NamingFields(p))
    if (const int id = TypedControl(g, f)) {
      site.fields.push_back(id);
      fieldNumbers.push_back(f);
      site.varied = id;
    }
  if (site.varied == 0) return std::nullopt;  // no key typed: no records told apart
  // `keys` is the number of leading entries in `fields` that belong to the key.
  site.keys = site.fields.size();
  // The other typeable fields follow in field order. A control bound to more than one field is
  // listed only once.
  for (int f = 1; f <= p.fields; ++f)
    if (const int id = TypedControl(g, f);
        id && std::find(site.fields.begin(), site.fields.end(), id) == site.fields.end()) {
      site.fields.push_back(id);
      fieldNumbers.push_back(f);
    }
  // Indices into `fields`, sorted by field number. For example, field numbers [3,1,2,4] give the
  // order [1,2,0,3].
  for (size_t i = 0; i < fieldNumbers.size(); ++i) site.inRecordOrder.push_back(i);
  std::sort(site.inRecordOrder.begin(), site.inRecordOrder.end(),
            [&](size_t a, size_t b) { return fieldNumbers[a] < fieldNumbers[b]; });
  // When the profile names no sync fields, every field counts as synced. Otherwise a field counts
  // when its control id is among them.
  for (int id : site.fields)
    site.synced.push_back(p.syncFields.empty() ||
                          std::find(p.syncFields.begin(), p.syncFields.end(), id) != p.syncFields.end());
  for (int r = 1, last = std::min(g.LastUsedRecord(), p.records); r <= last && site.samples.size() < kSiteSamples;
       ++r) {
    if (!g.IsRecordUsed(r)) continue;
    std::vector<std::string> texts;
    for (int f : fieldNumbers) texts.push_back(g.Field(r, f));
    // A record whose key holds a number in each field (a reading without
    // its date, or with a date mended to letters, is none a person types).
    if (std::all_of(texts.begin(), texts.begin() + static_cast<long>(site.keys),
                    [](const std::string& t) { return t.find_first_of("0123456789") != std::string::npos; })) {
      site.samples.push_back(std::move(texts));
      site.sampleRecords.push_back(r);
    }
  }
  if (site.samples.empty()) return std::nullopt;
  return site;
}

}  // namespace

// Returns 0 when the field has no control, when the control does not take typing, or when a
// computed value targets either this grid's field or the control itself.
int TypedControl(CListGrid& g, int field) {
  const int id = g.profile().column(field).controlId;
  const plat::Control* c = id > 0 ? g.holder().find(id) : nullptr;
  if (!c || !TakesTyping(*c)) return 0;
  if (const ComputedValues* computed = ComputedValues::Of(g.holder()))
    for (const ComputedValue& v : computed->values())
      if ((v.grid == &g && v.field == field) || v.control == id) return 0;
  return id;
}

// For each grid, only the first used record is clicked. In a row-shaped grid, record 3 is cell
// (2,0); in a column grid it is cell (0,2).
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

std::vector<Site> FindSites(const WalkFixture& walk) {
  std::vector<Site> sites;
  ProgramRun run(*walk.module, *walk.info, walk.fixture);
  if (!run.Start()) return sites;
  std::vector<int> route;
  std::set<int> seen;
  // Each window resource is searched once, and its sites record the route as it stands at that
  // moment.
  const auto take = [&](plat::Window& w) {
    if (!seen.insert(w.resourceId()).second) return false;
    for (CListGrid* g : CListGrid::GridsOf(w))
      if (std::optional<Site> site = SiteOf(*g, route)) sites.push_back(std::move(*site));
    return true;
  };
  // The route is a stack. The button is pushed before its click and popped after, so a dialog
  // shown during the click sees the full path of buttons from the form to itself.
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
    // Every dialog met is cancelled unless it has already ended, whether or not it was searched.
    if (++depth <= kDeepest && take(dlg)) openEach(dlg, done);
    if (!done()) dlg.notify(plat::IDCANCEL, plat::Notify::Click);
    --depth;
  });
  plat::Window& form = *run.app().view();
  take(form);
  openEach(form, [&run] { return !run.app().running(); });
  return sites;
}

// A text without digits gets the number appended, so "abc" counted up by 1 gives "abc1". Otherwise
// the first run of digits is counted up and padded back to its width with zeros: "A009" gives
// "A010" and "B99" gives "B100". Only the first 15 digits are parsed, which keeps std::stoll
// within range.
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

// Returns the last field bound to the control, or 0 when no field is.
int FieldOfControl(const CListGrid& g, int id) {
  const GridProfile& p = g.profile();
  int field = 0;
  for (int f = 1; f <= p.fields; ++f)
    if (p.column(f).controlId == id) field = f;
  return field;
}

// ---- SiteRun ---------------------------------------------------------------

SiteRun::SiteRun(const WalkFixture& walk, const Site& site, std::vector<std::vector<std::string>> records,
                 const std::string* sheet, bool firstClicked)
    : walk_(walk),
      site_(site),
      run_(*walk.module, *walk.info, walk.fixture, sheet),
      records_(std::move(records)),
      typed_(records_.size()),
      firstClicked_(firstClicked) {}

std::vector<std::string> SiteRun::Walk() {
  if (!run_.Start()) return {"the program did not start"};
  // Messages before this index were shown at start-up and are never judged.
  started_ = run_.backend().messages.size();
  int depth = 0;
  bool reached = false, ending = false;
  run_.backend().setPump([&](const std::function<bool()>& done) {
    plat::Window& dlg = *run_.backend().top();
    ++depth;
    // While depth is below the route's length, the dialog at that depth opens the next button of
    // the route: route[0] is clicked on the form and route[depth] on the dialog at that depth.
    if (depth < static_cast<int>(site_.route.size())) {
      Open(dlg, site_.route[static_cast<size_t>(depth)], done);
    } else if (depth == static_cast<int>(site_.route.size()) && dlg.resourceId() == site_.window) {
      if (!reopened_) {
        reached = true;
        InWindow(dlg);
      } else {
        Reopened(dlg);
      }
      // `ending` stays set from here on, so messages from ending this window and every window
      // around it are marked as expected.
      ending = true;
    }
    // What the ways out say once the path is walked excuses nothing.
    const size_t before = run_.backend().messages.size();
    // The windows around it OKed, so that the form's sheet holds what
    // they hold.
    if (!done()) dlg.pressButton(plat::IDOK);
    if (!done()) dlg.notify(plat::IDCANCEL, plat::Notify::Click);
    if (ending) Expect(before);
    --depth;
  });
  plat::Window& form = *run_.app().view();
  // An empty route means the site is on the form itself.
  if (site_.route.empty()) {
    reached = ending = true;
    InWindow(form);
  } else {
    Open(form, site_.route.front(), [this] { return !run_.app().running(); });
  }
  if (!reached) return {"the grid's window was not reached"};
  // The form's OK writes the sheet; a record kept is in it.
  const size_t before = run_.backend().messages.size();
  if (run_.app().running()) run_.Click(form, ButtonCaptioned(form, {"OK"}));
  if (ending) Expect(before);
  // If the form's OK ended the program, the sheet has been written and is checked.
  if (!run_.app().running()) Written();
  for (size_t i = started_; i < run_.backend().messages.size(); ++i)
    if (!expected_.count(i) && run_.backend().messages[i].number != site_.notice) return {};
  return failures_;
}

void SiteRun::Open(plat::Window& parent, int button, const std::function<bool()>& done) {
  if (done()) return;
  if (firstClicked_) ClickFirstRecords(run_, parent);
  run_.Click(parent, button);
  // If the first opening set `windowClosed_`, the button is clicked a second time, once only, and
  // `reopened_` sends the pump to Reopened.
  if (!windowClosed_ || reopened_ || done()) return;
  reopened_ = true;
  if (firstClicked_) ClickFirstRecords(run_, parent);
  run_.Click(parent, button);
}

CListGrid* SiteRun::GridIn(plat::Window& w) const {
  for (CListGrid* g : CListGrid::GridsOf(w))
    if (g->profile().listId == site_.list) return g;
  return nullptr;
}

// Record order types the fields by field number. KeyLast types the non-key fields in record order
// and then the key fields. KeyOnly types only the first `keys` fields. For example, with one key
// and fields [k,a,b] in record order [1,0,2], Record types a,k,b, KeyLast types a,b,k, and KeyOnly
// types k.
void SiteRun::Type(plat::Window& w, int k, Typing how, Order order) {
  const std::vector<std::string>& texts = records_[static_cast<size_t>(k)];
  std::vector<size_t> sequence;
  if (order == Order::KeyLast) {
    for (size_t i : site_.inRecordOrder)
      if (i >= site_.keys) sequence.push_back(i);
    for (size_t i = 0; i < site_.keys; ++i) sequence.push_back(i);
  }
  for (size_t n = 0; n < site_.fields.size(); ++n) {
    const size_t i = order == Order::Record ? site_.inRecordOrder[n] : order == Order::KeyLast ? sequence[n] : n;
    if (order == Order::KeyOnly && i >= site_.keys) break;
    if (w.ended()) return;
    if (!TypeText(w, k, i, texts[i])) continue;  // not open to typing now (a mode of the window)
    // (Enter in a field of several lines is a new line: the focus moves on by the mouse.)
    const plat::Control* c = w.find(site_.fields[i]);
    if (how == Typing::Enter && !w.ended() && c && !c->multiline) {
      plat::KeyEvent enter;
      enter.key = plat::vk::Return;
      run_.app().PressKey(enter);
    }
  }
  // With Leave, the focus moves away at the end, so the leave step of the last field runs.
  if (how == Typing::Leave && !w.ended()) w.setFocus(0);
}

bool SiteRun::TypeText(plat::Window& w, int k, size_t i, const std::string& text) {
  const int id = site_.fields[i];
  if (w.ended()) return false;
  w.setFocus(id);
  if (w.focusId() != id) return false;
  w.typeText(id, text);
  // A field is recorded as typed only when the focus reached it, so Check judges only fields that
  // really received text.
  typed_[static_cast<size_t>(k)].insert(i);
  return true;
}

void SiteRun::Click(plat::Window& w, int id) {
  if (!w.ended()) run_.Click(w, id);
}

void SiteRun::Store(plat::Window& w, int id, int k) {
  Click(w, id);
  // Marking the record as stored makes Check compare all its typed fields, not just the synced
  // ones.
  stored_.insert(k);
}

void SiteRun::ClickRecord(plat::Window& w, const CListGrid& g, int record) {
  if (w.ended()) return;
  if (g.rowShape())
    run_.ClickCell(w, site_.list, record - 1, 0);
  else
    run_.ClickCell(w, site_.list, 0, record - 1);
}

void SiteRun::Ok(plat::Window& w, int answer) {
  // The answer is queued for any question the OK asks. It is cleared afterwards so that an unused
  // answer cannot answer a later question.
  run_.backend().answers.push_back(answer);
  const size_t before = run_.backend().messages.size();
  if (site_.route.empty())
    Click(w, ButtonCaptioned(w, {"OK"}));
  else
    w.pressButton(plat::IDOK);
  Expect(before);
  run_.backend().answers.clear();
}

void SiteRun::Expect(size_t from) {
  for (size_t i = from; i < run_.backend().messages.size(); ++i) expected_.insert(i);
}

int SiteRun::Find(const CListGrid& g, int k) const {
  const size_t at = std::find(site_.fields.begin(), site_.fields.end(), site_.varied) - site_.fields.begin();
  // The record is matched through the `varied` control's text, compared in KeyText form. Grid
  // records up to the last used one are searched, and the first match wins.
  const std::string key = KeyText(records_[static_cast<size_t>(k)][at]);
  const int field = FieldOfControl(g, site_.varied);
  for (int r = 1, last = g.LastUsedRecord(); r <= last; ++r)
    if (KeyText(g.Field(r, field)) == key) return r;
  return 0;
}

void SiteRun::Check(plat::Window& w, const std::vector<int>& ks, const std::string& when, bool keyOnly) {
  if (w.ended()) return;
  const CListGrid* g = GridIn(w);
  if (!g) return;
  const GridProfile& p = g->profile();
  for (int k : ks) {
    // Records are numbered from 1 in the failure text.
    const std::string which = "record " + std::to_string(k + 1) + (when.empty() ? "" : " (" + when + ")");
    const int r = Find(*g, k);
    if (r == 0) {
      failures_.push_back(which + " is not in the grid");
      continue;
    }
    if (keyOnly) continue;
    const std::vector<std::string>& texts = records_[static_cast<size_t>(k)];
    // A record only left holds the fields whose leave writes them.
    const bool stored = stored_.count(k) != 0;
    const std::set<size_t>& typed = typed_[static_cast<size_t>(k)];
    for (size_t i = 0; i < site_.fields.size(); ++i)
      for (int f = 1; f <= p.fields; ++f) {
        // A field is compared only if it was typed, and only if the record was stored or the field
        // is synced. Every grid field bound to the field's control is checked.
        if (p.column(f).controlId != site_.fields[i] || !(stored || site_.synced[i]) || !typed.count(i)) continue;
        const std::string cell = g->Field(r, f);
        // Key fields also match when their KeyText forms are equal.
        const bool same = cell == texts[i] || (IsKeyField(p, f) && KeyText(cell) == KeyText(texts[i]));
        if (!same)
          failures_.push_back(which + ": field " + std::to_string(site_.fields[i]) + " holds \"" + cell +
                              "\", typed \"" + texts[i] + "\"");
      }
  }
}

}  // namespace testing_support
