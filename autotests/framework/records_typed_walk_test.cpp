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

// The records typed: the site's samples in turn, each with a key of its
// own, the first sample's counted up.
std::vector<std::vector<std::string>> NewRecords(const Site& site) {
  std::vector<std::vector<std::string>> records;
  for (int k = 0; k < kRecords; ++k) {
    std::vector<std::string> texts = site.samples[static_cast<size_t>(k) % site.samples.size()];
    const size_t varied = std::find(site.fields.begin(), site.fields.end(), site.varied) - site.fields.begin();
    texts[varied] = CountedUp(KeyText(site.samples.front()[varied]), k + 1);
    records.push_back(std::move(texts));
  }
  return records;
}

// One path in one grid, on a new sheet.
class PathRun : public SiteRun {
public:
  PathRun(const WalkFixture& walk, const Site& site, Path path)
      : SiteRun(walk, site, NewRecords(site), &kNewSheet), path_(path) {}

private:
  static const std::string kNewSheet;

  void InWindow(plat::Window& w) override {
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

  void Reopened(plat::Window& w) override { Check(w, {0}, "the window opened again", true); }

  void Written() override {
    if (sheetChecked_) CheckSheet();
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

  Path path_;
  bool sheetChecked_ = false;
};

const std::string PathRun::kNewSheet;

class RecordsTyped : public testing::TestWithParam<std::string> {};

TEST_P(RecordsTyped, EveryRecordTypedIsKept) {
  const WalkFixture walk = QuietFixture(GetParam());
  ASSERT_TRUE(walk.module && walk.info) << GetParam() << " is not registered";
  if (walk.fixture.sheet.empty()) GTEST_SKIP() << "no fixture sheet";
  for (const Site& site : FindSites(walk)) {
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
