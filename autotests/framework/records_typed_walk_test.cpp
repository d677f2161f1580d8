// Every record a person types is kept. Every program, from a new sheet: in
// each grid with 追加 of the form and of each dialog the form reaches,
// three records are entered along the paths a person takes:
//  - the first typed and left, each next one typed and added: the second
//    with its key first, or in the record's order (its fields before the
//    key written over the first, which gets its own texts back);
//  - each one typed and added;
//  - each one typed and left, the next empty record clicked before the
//    next (each shows in the record clicked);
//  - Enter through every field, each record after the first added;
//  - the first added, typed again and overwritten, the others added;
//  - the first two added, the first clicked, a key no record has typed and
//    overwritten (refused), the second's key typed: the fields show the
//    second record; it is overwritten, the third added;
//  - the first two added, the third typed and the window's OK: its 132
//    answered Yes keeps the window open, and 追加 adds the third;
//  - the first typed and left, the second typed and the window's OK: its
//    132 answered No closes the window and keeps the first record (the
//    window opened again shows it; the form's sheet holds its texts).
// Every record typed with its own key is then in the grid, holding the
// texts typed (a record only left: those of the fields whose leave writes
// them), or a message said why (a notice that records share a key aside).
//
// The texts typed are those of the records each grid shows on the
// program's quiet fixture sheet, its first record clicked in the window
// that opens the grid's: they pass the grid's checks. Each record takes a
// key of its own, the sample's first number counted up. A grid whose
// records may share a key, or that has none (readings by their date), is
// walked along the paths that need no stored key shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/grid/grid_key_rules.h"
#include "framework/grid/list_grid.h"
#include "platform/text/cp932.h"
#include "platform/ui/keys.h"
#include "support/program_walk.h"
#include "support/record_sites.h"

using namespace vemtra;
using namespace testing_support;

namespace {

constexpr int kRecords = 3;

enum class Path {
  LeftThenAdded,
  LeftThenInOrder,
  EachAdded,
  EmptyRecordClicked,
  EnterThroughFields,
  OverwriteThenAdd,
  RefusedOverwrite,
  OkYesThenAdd,
  OkNoKeepsRows,
};
constexpr Path kPaths[] = {Path::LeftThenAdded,      Path::LeftThenInOrder,    Path::EachAdded,
                           Path::EmptyRecordClicked, Path::EnterThroughFields, Path::OverwriteThenAdd,
                           Path::RefusedOverwrite,   Path::OkYesThenAdd,       Path::OkNoKeepsRows};

const char* NameOf(Path p) {
  switch (p) {
    case Path::LeftThenAdded: return "left, then the next typed and added";
    case Path::LeftThenInOrder: return "left, then the next typed in the record's order and added";
    case Path::EachAdded: return "each added";
    case Path::EmptyRecordClicked: return "each left, the next empty record clicked";
    case Path::EnterThroughFields: return "Enter through every field";
    case Path::OverwriteThenAdd: return "overwritten, then added";
    case Path::RefusedOverwrite: return "a refused overwrite, then another stored key";
    case Path::OkYesThenAdd: return "the last not added, OK, 132 Yes, added";
    case Path::OkNoKeepsRows: return "the first left, the second not added, OK, 132 No";
  }
  return "";
}

// The paths only a keyed grid takes (Site::keyed).
bool KeyedPath(Path p) { return p == Path::OverwriteThenAdd || p == Path::RefusedOverwrite; }

// One path in one grid, on a new sheet.
class PathRun {
public:
  PathRun(const WalkFixture& walk, const Site& site, Path path)
      : walk_(walk), site_(site), path_(path), run_(*walk.module, *walk.info, walk.fixture, &kNewSheet) {
    for (int k = 0; k < kRecords; ++k) {
      std::vector<std::string> texts = site.samples[static_cast<size_t>(k) % site.samples.size()];
      const size_t varied = std::find(site.fields.begin(), site.fields.end(), site.varied) - site.fields.begin();
      texts[varied] = CountedUp(KeyText(site.samples.front()[varied]), k + 1);
      records_.push_back(std::move(texts));
    }
  }

  // What went wrong, where no message said why.
  std::vector<std::string> Walk() {
    if (!run_.Start()) return {"the program did not start on a new sheet"};
    started_ = run_.backend().messages.size();
    int depth = 0;
    bool reached = false, ending = false;
    run_.backend().setPump([&](const std::function<bool()>& done) {
      plat::Window& dlg = *run_.backend().top();
      ++depth;
      if (depth < static_cast<int>(site_.route.size())) {
        Open(dlg, site_.route[static_cast<size_t>(depth)], done);
      } else if (depth == static_cast<int>(site_.route.size()) && dlg.resourceId() == site_.window) {
        if (!reopened_) {
          reached = true;
          InWindow(dlg);
        } else {
          Check(dlg, {0}, "the window opened again", true);
        }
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
    if (!run_.app().running() && sheetChecked_) CheckSheet();
    for (size_t i = started_; i < run_.backend().messages.size(); ++i)
      if (!expected_.count(i) && run_.backend().messages[i].number != site_.notice) return {};
    return failures_;
  }

private:
  static const std::string kNewSheet;

  // Opens the next window of the route from `parent`; where the grid's
  // window closed with its OK (132 answered No), opens it once more to
  // look at what it keeps.
  void Open(plat::Window& parent, int button, const std::function<bool()>& done) {
    if (done()) return;
    run_.Click(parent, button);
    if (!windowClosed_ || reopened_ || done()) return;
    reopened_ = true;
    run_.Click(parent, button);
  }

  CListGrid* GridIn(plat::Window& w) const {
    for (CListGrid* g : CListGrid::GridsOf(w))
      if (g->profile().listId == site_.list) return g;
    return nullptr;
  }

  // Types record k: each field, then (Leave) the focus away, or Enter after
  // each field, or nothing after the last one. The fields go in the order
  // of the record's fields, or (`order`) the key first: where they still
  // show the record before, which takes what is typed under its key, or
  // the key alone.
  enum class Typing { Leave, Enter, Open };
  enum class Order { Record, KeyFirst, KeyOnly };
  void Type(plat::Window& w, int k, Typing how, Order order = Order::Record) {
    const std::vector<std::string>& texts = records_[static_cast<size_t>(k)];
    for (size_t n = 0; n < site_.fields.size(); ++n) {
      const size_t i = order == Order::Record ? site_.inRecordOrder[n] : n;
      const int id = site_.fields[i];
      if (order == Order::KeyOnly && i >= site_.keys) break;
      if (w.ended()) return;
      w.setFocus(id);
      if (w.focusId() != id) continue;  // not open to typing now (a mode of the window)
      w.typeText(id, texts[i]);
      typed_[static_cast<size_t>(k)].insert(i);
      // (Enter in a field of several lines is a new line: the focus moves on by the mouse.)
      const plat::Control* c = w.find(id);
      if (how == Typing::Enter && !w.ended() && c && !c->multiline) {
        plat::KeyEvent enter;
        enter.key = plat::vk::Return;
        run_.app().PressKey(enter);
      }
    }
    if (how == Typing::Leave && !w.ended()) w.setFocus(0);
  }

  void Click(plat::Window& w, int id) {
    if (!w.ended()) run_.Click(w, id);
  }

  // 追加 (or 上書き) of record k: it holds every field typed.
  void Store(plat::Window& w, int id, int k) {
    Click(w, id);
    stored_.insert(k);
  }

  // A click on record `record` (1-based) of the grid.
  void ClickRecord(plat::Window& w, const CListGrid& g, int record) {
    if (w.ended()) return;
    if (g.rowShape())
      run_.ClickCell(w, site_.list, record - 1, 0);
    else
      run_.ClickCell(w, site_.list, 0, record - 1);
  }

  // The window's OK, as a person clicks it; the messages it shows are due.
  void Ok(plat::Window& w, int answer) {
    run_.backend().answers.push_back(answer);
    const size_t before = run_.backend().messages.size();
    if (site_.route.empty())
      Click(w, ButtonCaptioned(w, {"OK"}));
    else
      w.pressButton(plat::IDOK);
    Expect(before);
    run_.backend().answers.clear();
  }

  // The messages from `from` on were asked for.
  void Expect(size_t from) {
    for (size_t i = from; i < run_.backend().messages.size(); ++i) expected_.insert(i);
  }

  void InWindow(plat::Window& w) {
    CListGrid* g = GridIn(w);
    if (!g) {
      failures_.push_back("no grid " + std::to_string(site_.list));
      return;
    }
    const int add = g->profile().addButton, overwrite = g->profile().overwriteButton;
    switch (path_) {
      case Path::LeftThenAdded:
        Type(w, 0, Typing::Leave);
        for (int k = 1; k < kRecords; ++k) {
          Type(w, k, Typing::Open, k == 1 ? Order::KeyFirst : Order::Record);
          Store(w, add, k);
        }
        Check(w, {0, 1, 2}, "");
        break;
      case Path::LeftThenInOrder:
        Type(w, 0, Typing::Leave);
        for (int k = 1; k < kRecords; ++k) {
          Type(w, k, Typing::Open);
          Store(w, add, k);
        }
        Check(w, {0, 1, 2}, "");
        break;
      case Path::EachAdded:
        for (int k = 0; k < kRecords; ++k) {
          Type(w, k, Typing::Open);
          Store(w, add, k);
        }
        Check(w, {0, 1, 2}, "");
        break;
      case Path::EmptyRecordClicked:
        for (int k = 0; k < kRecords; ++k) {
          if (k > 0) ClickRecord(w, *g, g->LastUsedRecord() + 1);
          Type(w, k, Typing::Leave);
        }
        Check(w, {0, 1, 2}, "");
        break;
      case Path::EnterThroughFields:
        for (int k = 0; k < kRecords; ++k) {
          Type(w, k, Typing::Enter, k == 1 ? Order::KeyFirst : Order::Record);
          if (k > 0) Store(w, add, k);
        }
        Check(w, {0, 1, 2}, "");
        break;
      case Path::OverwriteThenAdd:
        Type(w, 0, Typing::Open);
        Store(w, add, 0);
        Type(w, 0, Typing::Leave);
        Store(w, overwrite, 0);
        for (int k = 1; k < kRecords; ++k) {
          Type(w, k, Typing::Open);
          Store(w, add, k);
        }
        Check(w, {0, 1, 2}, "");
        break;
      case Path::RefusedOverwrite: {
        for (int k = 0; k < 2; ++k) {
          Type(w, k, Typing::Open);
          Store(w, add, k);
        }
        ClickRecord(w, *g, 1);
        Type(w, 2, Typing::Leave, Order::KeyOnly);
        size_t before = run_.backend().messages.size();
        Click(w, overwrite);
        Expect(before);
        Type(w, 1, Typing::Leave, Order::KeyOnly);
        CheckShown(w, *g, 1);
        before = run_.backend().messages.size();
        Click(w, overwrite);
        Expect(before);  // a question about the overwrite, where the grid asks one
        Type(w, 2, Typing::Open);
        Store(w, add, 2);
        Check(w, {0, 1, 2}, "");
        break;
      }
      case Path::OkYesThenAdd:
        for (int k = 0; k < 2; ++k) {
          Type(w, k, Typing::Open);
          Store(w, add, k);
        }
        Type(w, 2, Typing::Leave);
        Ok(w, plat::IDYES);
        if (w.ended()) break;  // nothing was pending: the window wrote the three
        Store(w, add, 2);
        Check(w, {0, 1, 2}, "");
        break;
      case Path::OkNoKeepsRows:
        Type(w, 0, Typing::Leave);
        Type(w, 1, Typing::Leave, Order::KeyFirst);
        Check(w, {0}, "before OK");
        sheetChecked_ = site_.route.empty();  // a dialog's own: its window opened again
        Ok(w, plat::IDNO);
        windowClosed_ = w.ended();
        break;
    }
  }

  // The record of the grid whose varied key is record k's, 0 none.
  int Find(const CListGrid& g, int k) const {
    const size_t at = std::find(site_.fields.begin(), site_.fields.end(), site_.varied) - site_.fields.begin();
    const std::string key = KeyText(records_[static_cast<size_t>(k)][at]);
    const GridProfile& p = g.profile();
    int field = 0;
    for (int f = 1; f <= p.fields; ++f)
      if (p.column(f).controlId == site_.varied) field = f;
    for (int r = 1, last = g.LastUsedRecord(); r <= last; ++r)
      if (KeyText(g.Field(r, field)) == key) return r;
    return 0;
  }

  // Records ks are in the grid, each holding every field typed into it
  // (only its key: `keyOnly`, as a window that wrote and read them again
  // shows them, by its own rules).
  void Check(plat::Window& w, const std::vector<int>& ks, const std::string& when, bool keyOnly = false) {
    if (w.ended()) return;
    const CListGrid* g = GridIn(w);
    if (!g) return;
    const GridProfile& p = g->profile();
    for (int k : ks) {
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
          if (p.column(f).controlId != site_.fields[i] || !(stored || site_.synced[i]) || !typed.count(i)) continue;
          const std::string cell = g->Field(r, f);
          const bool same = cell == texts[i] || (IsKeyField(p, f) && KeyText(cell) == KeyText(texts[i]));
          if (!same)
            failures_.push_back(which + ": field " + std::to_string(site_.fields[i]) + " holds \"" + cell +
                                "\", typed \"" + texts[i] + "\"");
        }
    }
  }

  // The fields show record k as typed (a flow with the power of ten its
  // combo shows).
  void CheckShown(plat::Window& w, const CListGrid& g, int k) {
    if (w.ended()) return;
    const GridProfile& p = g.profile();
    const std::vector<std::string>& texts = records_[static_cast<size_t>(k)];
    for (size_t i = 0; i < site_.fields.size(); ++i) {
      if (!typed_[static_cast<size_t>(k)].count(i)) continue;
      std::string now = w.getText(site_.fields[i]);
      if (p.exponentField > 0 && p.column(p.exponentField).controlId == site_.fields[i])
        now += w.getText(p.exponentComboId);
      if (now != texts[i] && KeyText(now) != KeyText(texts[i]))
        failures_.push_back("a stored key typed after a refused overwrite: field " + std::to_string(site_.fields[i]) +
                            " shows \"" + now + "\", record 2 holds \"" + texts[i] + "\"");
    }
  }

  // The sheet written holds the texts of the first record (a grid of the
  // form): each text typed into a field its leave writes, but the key
  // (which some sheets do not write), where the fixture's sheet holds the
  // sample's text of that field as it stands.
  void CheckSheet() {
    const std::string fixture = plat::decodeCp932(readHostFile(walk_.fixture.sheet.string()));
    const std::string sheet = plat::decodeCp932(run_.Sheet());
    const auto holds = [](const std::string& text, const std::string& value) {
      return text.find(">" + value + "<") != std::string::npos;
    };
    for (size_t i = 0; i < site_.fields.size(); ++i) {
      const std::string& sample = site_.samples.front()[i];
      const std::string& typed = records_.front()[i];
      if (i < site_.keys || !site_.synced[i] || !typed_.front().count(i) || sample.empty() || !holds(fixture, sample) ||
          typed.find_first_of("&<>") != std::string::npos)
        continue;
      if (!holds(sheet, KeyText(typed)))
        failures_.push_back("the sheet written does not hold record 1's \"" + typed + "\" (field " +
                            std::to_string(site_.fields[i]) + ")");
    }
  }

  const WalkFixture& walk_;
  const Site& site_;
  Path path_;
  ProgramRun run_;
  std::vector<std::vector<std::string>> records_;
  std::vector<std::string> failures_;
  std::set<size_t> expected_;                                                      // the messages asked for
  std::set<int> stored_;                                                           // the records added or overwritten
  std::vector<std::set<size_t>> typed_ = std::vector<std::set<size_t>>(kRecords);  // the fields typed of each
  size_t started_ = 0;
  bool sheetChecked_ = false;
  bool windowClosed_ = false;
  bool reopened_ = false;
};

const std::string PathRun::kNewSheet;

class RecordsTyped : public testing::TestWithParam<std::string> {};

TEST_P(RecordsTyped, EveryRecordTypedIsKept) {
  const WalkFixture walk = QuietFixture(GetParam());
  ASSERT_TRUE(walk.module && walk.info) << GetParam() << " is not registered";
  if (walk.fixture.sheet.empty()) GTEST_SKIP() << "no fixture sheet";
  for (const Site& site : FindSites(walk, kRecords)) {
    for (Path path : kPaths) {
      if (!site.keyed && KeyedPath(path)) continue;
      SCOPED_TRACE("window " + std::to_string(site.window) + " (" + site.caption + "), grid " +
                   std::to_string(site.list) + ": " + NameOf(path));
      PathRun run(walk, site, path);
      for (const std::string& f : run.Walk()) ADD_FAILURE() << f;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, RecordsTyped, testing::ValuesIn(programFolderIds()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
