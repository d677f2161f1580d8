// A stored record changes only by what is typed under its own name, and a
// text a check refuses goes into no record. Every program, on its quiet
// fixture sheet (the stored records): in each grid with 追加 of the form
// and of each dialog the form reaches (the sites of the records walk, each
// window opened with the first record of each grid of the window before
// clicked, as the sites were found):
//  - a stored record shown (clicked; in a keyed grid also by its key typed
//    and left), then the next record typed, each field left, with a key no
//    record has, in the record's order or with its key last (what is
//    typed before the key goes into the record shown), and the window's
//    OK answered 132 No: the form writes the sheet a plain OK writes; a
//    dialog opened again shows every stored record as it was (and the
//    form's OK then writes the plain sheet);
//  - the same showing and typing, then 上書き (its 907, the grid's own
//    refusal, or its question about a changed key answered No) and 追加:
//    every stored record as it was, and the new record in the grid with the
//    texts typed;
//  - a text a check refuses as its field is left (a message that keeps the
//    focus on the field or where the person moved it; a message that takes
//    it to another field is about that field, and a notice keeps the
//    text), the next field typed and left, the field corrected: typing the
//    next record in the record's order (with no record clicked, or the
//    empty record after the stored ones clicked first), then completed and
//    added, or over a stored record shown, whose own text the field gets
//    back. No record holds the refused text in that field, before the
//    correction nor after, and OK writes the sheet that the record typed
//    right from the start writes (over a stored record: a plain OK's).
// Which texts a field refuses is found first, in a run of its own per
// site: a few texts that catch the leave checks of the programs (letters
// for a number, minutes of 60, numbers beyond a range), each typed and
// left in turn.
//
// The texts typed are the site's samples (another stored record's for the
// next record, its key counted up to one no record holds). A message that
// was not asked for excuses what went wrong after it, as in the walk of
// records typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "framework/grid/grid_key_rules.h"
#include "framework/grid/list_grid.h"
#include "platform/text/cp932.h"
#include "support/program_walk.h"
#include "support/record_sites.h"

using namespace vemtra;
using namespace testing_support;

namespace {

// Texts a check may refuse as its field is left: letters for a number,
// minutes of 60 or more, numbers beyond a field's range (above, below,
// beyond any number).
const char* const kRefusable[] = {"x", "10.75", "99999999", "-99999", "1e999"};

// A message that tells and keeps the text: a repeated date or key (added
// all the same), a monitoring date's year, Swsnd's load of 1.001 or less
// (told on every check of the entry, whatever its outcome).
bool IsNotice(const plat::MessageRecord& m) {
  const auto says = [&m](const char* text) { return m.text.find(text) != std::string::npos; };
  return m.number == 4018 || (m.number == 4010 && (says("測定日(年月日)") || says("荷重Ｗsw(kN)")));
}

bool SameNumber(const std::string& a, const std::string& b) {
  char* endA = nullptr;
  char* endB = nullptr;
  const double x = std::strtod(a.c_str(), &endA), y = std::strtod(b.c_str(), &endB);
  return !a.empty() && !b.empty() && *endA == '\0' && *endB == '\0' && x == y;
}

// The site's sample key counted up to a key no record of the grid holds,
// as a text or as a number.
std::string FreeKey(const CListGrid& g, const Site& site) {
  const size_t at = std::find(site.fields.begin(), site.fields.end(), site.varied) - site.fields.begin();
  const std::string from = KeyText(site.samples.front()[at]);
  const int field = FieldOfControl(g, site.varied);
  const auto held = [&](const std::string& key) {
    for (int r = 1, last = g.LastUsedRecord(); r <= last; ++r) {
      const std::string cell = KeyText(g.Field(r, field));
      if (g.IsRecordUsed(r) && (cell == key || SameNumber(cell, key))) return true;
    }
    return false;
  };
  std::string key = CountedUp(from, 1);
  for (int by = 2; held(key) && by < 1000; ++by) key = CountedUp(from, by);
  return key;
}

// What each used record of a grid holds.
struct StoredRecord {
  int record = 0;
  std::vector<std::string> cells;
  std::string data;  // its row's own text
};
std::vector<StoredRecord> StoredRecords(const CListGrid& g) {
  std::vector<StoredRecord> out;
  for (int r = 1, last = g.LastUsedRecord(); r <= last; ++r)
    if (g.IsRecordUsed(r)) out.push_back({r, g.Record(r), g.rowShape() ? g.ItemData(r - 1) : std::string()});
  return out;
}

// A run on the fixture sheet whose record typed has a key no record has.
class StoredSiteRun : public SiteRun {
public:
  StoredSiteRun(const WalkFixture& walk, const Site& site, std::vector<std::vector<std::string>> records)
      : SiteRun(walk, site, std::move(records), nullptr, true) {}

protected:
  // The grid, its stored records noted and record 0's key made free.
  CListGrid* Enter(plat::Window& w) {
    CListGrid* g = GridIn(w);
    if (!g) {
      failures_.push_back("no grid " + std::to_string(site_.list));
      return nullptr;
    }
    was_ = StoredRecords(*g);
    const size_t at = std::find(site_.fields.begin(), site_.fields.end(), site_.varied) - site_.fields.begin();
    records_[0][at] = FreeKey(*g, site_);
    return g;
  }

  // Every stored record holds what it held, in the order it was; records
  // added (`added`) may stand among them.
  void CheckStored(const CListGrid& g, bool added, const std::string& when) {
    const std::vector<StoredRecord> now = StoredRecords(g);
    const auto same = [](const StoredRecord& a, const StoredRecord& b) {
      return a.data == b.data && a.cells.size() == b.cells.size() &&
             std::equal(a.cells.begin() + 1, a.cells.end(), b.cells.begin() + 1);
    };
    size_t i = 0;
    for (size_t j = 0; j < now.size() && i < was_.size(); ++j) {
      if (same(was_[i], now[j]))
        ++i;
      else if (!added)
        break;
    }
    if (i == was_.size() && (added || now.size() == was_.size())) return;
    if (i == was_.size()) {
      failures_.push_back(when + ": " + std::to_string(now.size() - was_.size()) + " records more");
      return;
    }
    // The first stored record not kept, beside what stands in its place.
    const StoredRecord& a = was_[i];
    const StoredRecord* b = nullptr;
    for (const StoredRecord& s : now)
      if (s.record == a.record) b = &s;
    std::string what = when + ": stored record " + std::to_string(a.record) + " is not as it was";
    for (size_t f = 1; b && f < a.cells.size() && f < b->cells.size(); ++f)
      if (a.cells[f] != b->cells[f])
        what += ", field " + std::to_string(f) + " holds \"" + b->cells[f] + "\", held \"" + a.cells[f] + "\"";
    if (b && a.data != b->data) what += ", its own text is \"" + b->data + "\", was \"" + a.data + "\"";
    failures_.push_back(what);
  }

  // The sheet written is `expected` (what `which` writes).
  void CheckSheet(const std::string& expected, const std::string& which) {
    const std::string sheet = run_.Sheet();
    if (sheet != expected)
      failures_.push_back("the sheet written is not the one " + which +
                          " writes: " + firstDifference(sheet, expected, "written", which));
  }

  std::vector<StoredRecord> was_;
};

// ---- a stored record shown, then the next record typed ---------------------

enum class Show { Click, Key };
enum class Then { OkNo, OverwriteAdd };

std::string NameOf(Show show, SiteRun::Order order, Then then) {
  return std::string(show == Show::Click ? "a stored record clicked" : "a stored key typed") +
         ", the next record typed " + (order == SiteRun::Order::Record ? "in the record's order" : "key last") + ", " +
         (then == Then::OkNo ? "OK, 132 No" : "上書き, 追加");
}

class ShownRun : public StoredSiteRun {
public:
  // Record 0 the next record (another sample's texts), record 1 the one
  // shown (the first sample).
  ShownRun(const WalkFixture& walk, const Site& site, Show show, Order order, Then then, const std::string& plainSheet)
      : StoredSiteRun(walk, site, {site.samples[1 % site.samples.size()], site.samples.front()}),
        show_(show),
        order_(order),
        then_(then),
        plainSheet_(plainSheet) {}

private:
  void InWindow(plat::Window& w) override {
    CListGrid* g = Enter(w);
    if (!g) return;
    const int shown = site_.sampleRecords.front();
    if (show_ == Show::Click) {
      ClickRecord(w, *g, shown);
    } else {
      Type(w, 1, Typing::Leave, Order::KeyOnly);
      if (!w.ended() && g->state().shownRecord != shown)
        failures_.push_back("stored record " + std::to_string(shown) + "'s key typed does not show it");
    }
    Type(w, 0, Typing::Leave, order_);
    if (then_ == Then::OkNo) {
      Ok(w, plat::IDNO);
      windowClosed_ = w.ended();
      return;
    }
    const size_t before = run_.backend().messages.size();
    Click(w, g->profile().overwriteButton);
    Expect(before);
    Store(w, g->profile().addButton, 0);
    if (w.ended()) return;
    Check(w, {0}, "added");
    CheckStored(*g, true, "after 上書き and 追加");
  }

  void Reopened(plat::Window& w) override {
    if (const CListGrid* g = GridIn(w)) CheckStored(*g, false, "the window opened again");
  }

  void Written() override {
    if (then_ == Then::OkNo) CheckSheet(plainSheet_, "a plain OK");
  }

  Show show_;
  Order order_;
  Then then_;
  const std::string& plainSheet_;
};

// ---- a text refused as its field is left -----------------------------------

// The leave of field `id` with a text typed, the focus sent to `next`
// (0: away), refused it: a message told (not a notice), and the focus is
// on the field or where it was sent, not on another field the message is
// about.
bool Refused(const plat::Window& w, const EscapeBackend& b, size_t from, int id, int next) {
  if (w.ended()) return false;
  bool told = false;
  for (size_t i = from; i < b.messages.size(); ++i) told = told || !IsNotice(b.messages[i]);
  const int at = w.focusId();
  return told && (at == id || at == next || at == 0);
}

// A text refused in field i (an index into the site's fields).
struct Refusal {
  size_t field = 0;
  std::string text;
};

// Each text of kRefusable typed into each field in the record's order
// (the fields before it holding the sample's texts) and left to the next.
class ProbeRun : public StoredSiteRun {
public:
  ProbeRun(const WalkFixture& walk, const Site& site) : StoredSiteRun(walk, site, {site.samples.front()}) {}

  const std::vector<Refusal>& refusals() const { return refusals_; }

private:
  void InWindow(plat::Window& w) override {
    if (!Enter(w)) return;
    const std::vector<size_t>& order = site_.inRecordOrder;
    for (size_t n = 0; n < order.size() && !w.ended(); ++n) {
      const size_t i = order[n];
      const int next = n + 1 < order.size() ? site_.fields[order[n + 1]] : 0;
      for (const char* text : kRefusable) {
        const size_t before = run_.backend().messages.size();
        if (!TypeText(w, 0, i, text)) break;
        w.setFocus(next);
        if (Refused(w, run_.backend(), before, site_.fields[i], next)) refusals_.push_back({i, text});
      }
      TypeText(w, 0, i, records_[0][i]);
    }
  }

  std::vector<Refusal> refusals_;
};

// Where the refused text is typed: into the next record, typed in the
// record's order (with no record clicked, or the empty record after the
// stored ones clicked first), which is then added; or over a stored record
// shown, whose own texts the field then gets back.
enum class Over { NextRecord, EmptyRecordClicked, ShownRecord };

std::string NameOf(Over over) {
  switch (over) {
    case Over::NextRecord: return " of the next record";
    case Over::EmptyRecordClicked: return " of the next record, its empty record clicked";
    case Over::ShownRecord: return " of a stored record shown";
  }
  return "";
}

class RefusalRun : public StoredSiteRun {
public:
  // `refusal` null: the next record typed right (the sheet it writes).
  // `sheet`: the sheet the path writes where nothing is refused (null: the
  // sheet is not compared).
  RefusalRun(const WalkFixture& walk, const Site& site, Over over, const Refusal* refusal, const std::string* sheet)
      : StoredSiteRun(walk, site, {site.samples.front()}), over_(over), refusal_(refusal), sheet_(sheet) {}

  // The text was not refused in this run: it tells nothing.
  bool notRefused() const { return notRefused_; }
  // The sheet written.
  const std::string& written() const { return written_; }

private:
  void InWindow(plat::Window& w) override {
    CListGrid* g = Enter(w);
    if (!g) return;
    if (over_ == Over::ShownRecord) {
      records_[0] = site_.samples.front();
      ClickRecord(w, *g, site_.sampleRecords.front());
    } else if (over_ == Over::EmptyRecordClicked) {
      ClickRecord(w, *g, g->LastUsedRecord() + 1);
    }
    const std::vector<size_t>& order = site_.inRecordOrder;
    const std::vector<std::string>& texts = records_[0];
    for (size_t n = 0; n < order.size(); ++n) {
      const size_t i = order[n];
      if (!refusal_ || i != refusal_->field) {
        if (over_ != Over::ShownRecord) TypeText(w, 0, i, texts[i]);
        continue;
      }
      const int id = site_.fields[i], next = n + 1 < order.size() ? site_.fields[order[n + 1]] : 0;
      size_t before = run_.backend().messages.size();
      const bool typed = TypeText(w, 0, i, refusal_->text);
      if (typed) w.setFocus(next);
      Expect(before);
      if (!typed || !Refused(w, run_.backend(), before, id, next)) {
        notRefused_ = true;
        return;
      }
      refusedAs_ = w.getText(id);  // as the leave left it
      field_ = FieldOfControl(*g, id);
      heldBefore_ = Holding(was_);
      // The next field typed and left while the refused text stands.
      before = run_.backend().messages.size();
      if (next) TypeText(w, 0, order[n + 1], texts[order[n + 1]]);
      w.setFocus(0);
      Expect(before);
      CheckNotHeld(*g, "the next field left");
      // Corrected; the next field is typed.
      TypeText(w, 0, i, texts[i]);
      ++n;
    }
    if (w.ended()) return;
    w.setFocus(0);
    if (over_ == Over::ShownRecord) {
      if (refusal_) CheckNotHeld(*g, "corrected");
      return;
    }
    Store(w, g->profile().addButton, 0);
    if (w.ended()) return;
    Check(w, {0}, "added");
    if (refusal_) CheckNotHeld(*g, "corrected and added");
  }

  void Written() override {
    written_ = run_.Sheet();
    if (refusal_ && sheet_ && !sheet_->empty())
      CheckSheet(*sheet_, over_ == Over::ShownRecord ? "a plain OK" : "the record typed right");
  }

  // The records whose field holds the refused text (as typed, or as its
  // leave left it).
  std::vector<int> Holding(const std::vector<StoredRecord>& records) const {
    std::vector<int> out;
    for (const StoredRecord& s : records) {
      const std::string cell = field_ < static_cast<int>(s.cells.size()) ? KeyText(s.cells[field_]) : std::string();
      if (cell == KeyText(refusal_->text) || cell == KeyText(refusedAs_)) out.push_back(s.record);
    }
    return out;
  }

  void CheckNotHeld(const CListGrid& g, const std::string& when) {
    const std::vector<int> now = Holding(StoredRecords(g));
    if (now.size() > heldBefore_.size())
      failures_.push_back(when + ": record " + std::to_string(now.back()) + " holds the refused \"" + refusal_->text +
                          "\" in field " + std::to_string(site_.fields[refusal_->field]));
  }

  Over over_;
  const Refusal* refusal_;
  const std::string* sheet_;
  bool notRefused_ = false;
  std::string written_;
  std::string refusedAs_;
  int field_ = 0;
  std::vector<int> heldBefore_;
};

// ---- the tests -------------------------------------------------------------

std::string Where(const Site& site) {
  return "window " + std::to_string(site.window) + " (" + site.caption + "), grid " + std::to_string(site.list);
}

// The sheet a plain start and OK write.
std::string PlainSheet(const WalkFixture& walk) {
  ProgramRun run(*walk.module, *walk.info, walk.fixture);
  if (!run.Start()) return {};
  plat::Window& form = *run.app().view();
  run.Click(form, ButtonCaptioned(form, {"OK"}));
  return run.Sheet();
}

class RecordsTypedOverStored : public testing::TestWithParam<std::string> {};

TEST_P(RecordsTypedOverStored, StoredRecordsStayAsTheyWere) {
  const WalkFixture walk = QuietFixture(GetParam());
  ASSERT_TRUE(walk.module && walk.info) << GetParam() << " is not registered";
  if (walk.fixture.sheet.empty()) GTEST_SKIP() << "no fixture sheet";
  const std::vector<Site> sites = FindSites(walk);
  if (sites.empty()) return;
  const std::string plain = PlainSheet(walk);
  ASSERT_FALSE(plain.empty()) << "a plain OK writes no sheet";
  for (const Site& site : sites)
    for (Show show : {Show::Click, Show::Key})
      for (SiteRun::Order order : {SiteRun::Order::Record, SiteRun::Order::KeyLast})
        for (Then then : {Then::OkNo, Then::OverwriteAdd}) {
          if (show == Show::Key && !site.keyed) continue;
          SCOPED_TRACE(Where(site) + ": " + NameOf(show, order, then));
          ShownRun run(walk, site, show, order, then, plain);
          for (const std::string& f : run.Walk()) ADD_FAILURE() << f;
        }
}

TEST_P(RecordsTypedOverStored, RefusedTextIsKeptNowhere) {
  const WalkFixture walk = QuietFixture(GetParam());
  ASSERT_TRUE(walk.module && walk.info) << GetParam() << " is not registered";
  if (walk.fixture.sheet.empty()) GTEST_SKIP() << "no fixture sheet";
  std::string plain;
  for (const Site& site : FindSites(walk)) {
    ProbeRun probe(walk, site);
    probe.Walk();
    if (probe.refusals().empty()) continue;
    if (plain.empty()) plain = PlainSheet(walk);
    std::string right;
    {
      SCOPED_TRACE(Where(site) + ": the next record typed right");
      RefusalRun run(walk, site, Over::NextRecord, nullptr, nullptr);
      for (const std::string& f : run.Walk()) ADD_FAILURE() << f;
      right = run.written();
    }
    for (const Refusal& refusal : probe.refusals())
      for (Over over : {Over::NextRecord, Over::EmptyRecordClicked, Over::ShownRecord}) {
        SCOPED_TRACE(Where(site) + ": \"" + refusal.text + "\" refused in field " +
                     std::to_string(site.fields[refusal.field]) + NameOf(over));
        RefusalRun run(walk, site, over, &refusal, over == Over::ShownRecord ? &plain : &right);
        const std::vector<std::string> failures = run.Walk();
        if (run.notRefused()) continue;
        for (const std::string& f : failures) ADD_FAILURE() << f;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, RecordsTypedOverStored, testing::ValuesIn(programFolderIds()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
