// A table looked at adds no reading. Every program, from a new sheet: in
// each grid with 追加 of the form and of each dialog the form reaches, a
// new record is typed (each field a person types, the key first; it holds
// no readings), and each dialog its window opens (a record's readings
// table, with its steps or standard times proposed) is opened and OKed
// with nothing typed; then 追加, the window's OK and the form's. Once more
// with a record added first and the next one typed, no record current.
// The dialog's OK asks and tells nothing and leaves the window as it was,
// and each run writes the sheet, and says, what the same run says and
// writes without the dialog.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "framework/grid/grid_key_rules.h"
#include "support/program_walk.h"
#include "support/record_sites.h"

using namespace vemtra;
using namespace testing_support;

namespace {

// What a window shows: each control's text, choice, check and cells.
std::string Shown(const plat::Window& w) {
  std::string shown;
  for (const auto& c : w.controls()) {
    if (c->id <= 0) continue;
    shown += std::to_string(c->id) + " \"" + c->text + "\" " + std::to_string(c->curSel) + " " +
             std::to_string(c->check) + "\n";
    for (size_t r = 0; r < c->rows.size(); ++r) {
      shown += std::to_string(c->id) + " row " + std::to_string(r + 1) + ":";
      for (const std::string& cell : c->rows[r]) shown += " [" + cell + "]";
      shown += "\n";
    }
  }
  return shown;
}

// One run along a grid's window: a record typed (after one added, where
// `added`), the dialog of `opener` opened and OKed with nothing typed (0:
// none opened), then 追加, the window's OK and the form's OK.
struct Outcome {
  bool looked = false;              // the opener opened a dialog
  std::string sheet;                // the sheet the form's OK wrote
  std::string told;                 // what was said after the look
  std::vector<std::string> failures;
};

Outcome Walk(const WalkFixture& walk, const Site& site, bool added, int opener) {
  static const std::string kNewSheet;
  ProgramRun run(*walk.module, *walk.info, walk.fixture, &kNewSheet);
  Outcome out;
  if (!run.Start()) {
    out.failures.push_back("the program did not start on a new sheet");
    return out;
  }
  EscapeBackend& backend = run.backend();
  size_t toldFrom = std::numeric_limits<size_t>::max();
  bool reached = false;

  // Record k typed: its texts those of a sample the fixture shows, the key
  // counted up, so that no record holds it.
  const auto type = [&](plat::Window& w, int k) {
    std::vector<std::string> texts = site.samples[static_cast<size_t>(k) % site.samples.size()];
    for (size_t i = 0; i < site.fields.size(); ++i) {
      if (site.fields[i] == site.varied) texts[i] = CountedUp(KeyText(texts[i]), k + 1);
      if (w.ended()) return;
      w.setFocus(site.fields[i]);
      if (w.focusId() == site.fields[i]) w.typeText(site.fields[i], texts[i]);
    }
    if (!w.ended()) w.setFocus(0);
  };
  const auto clickShown = [&](plat::Window& w, int id) {
    const plat::Control* c = id > 0 ? w.find(id) : nullptr;
    if (!w.ended() && c && shownToPerson(*c)) run.Click(w, id);
  };
  const auto inWindow = [&](plat::Window& w) {
    reached = true;
    CListGrid* grid = nullptr;
    for (CListGrid* g : CListGrid::GridsOf(w))
      if (g->profile().listId == site.list) grid = g;
    if (!grid) return;
    const int add = grid->profile().addButton;
    if (added) {
      type(w, 0);
      clickShown(w, add);
    }
    type(w, added ? 1 : 0);
    if (opener && !w.ended()) {
      const std::string before = Shown(w);
      run.Click(w, opener);
      const std::string after = Shown(w);
      if (out.looked && after != before)
        out.failures.push_back("the window shows other texts: " + firstDifference(before, after, "before", "after"));
    }
    toldFrom = backend.messages.size();
    clickShown(w, add);
  };

  int depth = 0;
  const int route = static_cast<int>(site.route.size());
  backend.setPump([&](const std::function<bool()>& done) {
    plat::Window& dlg = *backend.top();
    ++depth;
    if (depth < route) {
      run.Click(dlg, site.route[static_cast<size_t>(depth)]);
    } else if (depth == route && dlg.resourceId() == site.window) {
      inWindow(dlg);
    } else if (depth == route + 1 && reached && toldFrom == std::numeric_limits<size_t>::max()) {
      // The dialog looked at: OK with nothing typed.
      out.looked = true;
      const size_t before = backend.messages.size();
      dlg.pressButton(plat::IDOK);
      if (backend.messages.size() != before)
        out.failures.push_back("its OK said" + Messages(backend, before));
      if (!done()) out.failures.push_back("its OK left it open");
    }
    if (!done()) dlg.pressButton(plat::IDOK);
    if (!done()) dlg.notify(plat::IDCANCEL, plat::Notify::Click);
    --depth;
  });
  plat::Window& form = *run.app().view();
  if (site.route.empty())
    inWindow(form);
  else
    run.Click(form, site.route.front());
  if (!reached) out.failures.push_back("the grid's window was not reached");
  if (run.app().running()) run.Click(form, ButtonCaptioned(form, {"OK"}));
  out.sheet = run.Sheet();
  if (toldFrom <= backend.messages.size()) out.told = Messages(backend, toldFrom);
  return out;
}

class TableLookedAt : public testing::TestWithParam<std::string> {};

TEST_P(TableLookedAt, AddsNoReading) {
  const WalkFixture walk = QuietFixture(GetParam());
  ASSERT_TRUE(walk.module && walk.info) << GetParam() << " is not registered";
  if (walk.fixture.sheet.empty()) GTEST_SKIP() << "no fixture sheet";
  for (const Site& site : FindSites(walk)) {
    const auto openers = walk.dialogs.openers.find(site.window);
    if (openers == walk.dialogs.openers.end()) continue;
    for (const bool added : {false, true}) {
      const Outcome plain = Walk(walk, site, added, 0);
      for (const std::string& f : plain.failures) ADD_FAILURE() << f;
      for (const int opener : openers->second) {
        SCOPED_TRACE("window " + std::to_string(site.window) + " (" + site.caption + "), grid " +
                     std::to_string(site.list) + ", " + (added ? "a record added, the next typed" : "a record typed") +
                     ", the dialog of " + std::to_string(opener) + " OKed as it opened");
        const Outcome looked = Walk(walk, site, added, opener);
        if (!looked.looked) continue;
        for (const std::string& f : looked.failures) ADD_FAILURE() << f;
        EXPECT_EQ(looked.told, plain.told) << "said other things than without the dialog";
        EXPECT_TRUE(looked.sheet == plain.sheet)
            << firstDifference(plain.sheet, looked.sheet, "without the dialog", "the dialog OKed");
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, TableLookedAt, testing::ValuesIn(programFolderIds()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
