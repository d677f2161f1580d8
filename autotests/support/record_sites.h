#pragma once
// Where the walks of records typed type them: every grid with 追加 of a
// program's form and of each dialog the form reaches (a site), found on the
// program's quiet fixture with the texts of records it shows there; and a
// run of the program that opens a site's window, types records made of
// those texts into its grid as a person does, and OKs the windows around it
// so that the form writes its sheet.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/grid/list_grid.h"
#include "support/program_walk.h"

namespace testing_support {

// The records of a site's fixture whose texts it takes.
constexpr int kSiteSamples = 3;

// A grid with 追加, where it is and what is typed into it.
struct Site {
  std::vector<int> route;  // the buttons that open its window, from the form
  int window = 0;          // the window's resource
  std::string caption;
  int list = 0;
  // The fields typed (control ids), the `keys` fields of the key first;
  // the key field whose first number each record counts up.
  std::vector<int> fields;
  size_t keys = 0;
  int varied = 0;
  // Whether each field's leave writes it into the current record (the
  // others go in only with 追加 or 上書き).
  std::vector<bool> synced;
  // The fields (indexes into `fields`) in the order of the record's fields.
  std::vector<size_t> inRecordOrder;
  // A stored key typed shows its record, and an overwrite names a record
  // by its key (not the current one).
  bool keyed = false;
  // The notice of an add whose key a record has (records may share one).
  int notice = 0;
  // The texts of records the fixture shows, field by field (as `fields`),
  // and the records (1-based) they are of.
  std::vector<std::vector<std::string>> samples;
  std::vector<int> sampleRecords;
};

// The control of field `field` (1-based) where a person types it: an
// entry field shown that takes typing, and not a value the program works
// out from the others.
int TypedControl(vemtra::CListGrid& g, int field);

// The first used record of each grid of a window clicked (a nested dialog
// then shows that record's own rows).
void ClickFirstRecords(ProgramRun& run, plat::Window& w);

// The grids with 追加 of the form and of each dialog it reaches, on the
// program's quiet fixture (each dialog opened with the first record of
// each grid of the window that opens it clicked).
std::vector<Site> FindSites(const WalkFixture& walk);

// The text with its first number counted up by `by` ("2017/05/01" gives
// "2018/05/01", "0.25" gives "1.25"); a text without a digit gets `by`
// after it.
std::string CountedUp(const std::string& text, int by);

// The field (1-based) of grid `g` whose entry control is `id`, 0 none.
int FieldOfControl(const vemtra::CListGrid& g, int id);

// One run of a program that types records into one site's grid: it opens
// the site's window along its route, does InWindow there, OKs each window
// around it (and the form), and tells what went wrong where no message
// said why. Where the site's window closed with its OK, it is opened once
// more (Reopened) before the windows around it are OKed.
class SiteRun {
public:
  // `records`: the texts of each record typed, field by field (as the
  // site's fields); `sheet` as ProgramRun's (an empty one: a new sheet).
  // `firstClicked`: the first record of each grid of a window clicked
  // before the route's button opens the next, as FindSites opens them.
  SiteRun(const WalkFixture& walk, const Site& site, std::vector<std::vector<std::string>> records,
          const std::string* sheet = nullptr, bool firstClicked = false);
  virtual ~SiteRun() = default;

  // How a record is typed (Type): each field, then (Leave) the focus away,
  // or Enter after each field, or nothing after the last one; the fields
  // in the order of the record's fields, or the key first: where they still
  // show the record before, which takes what is typed under its key, or the
  // key alone, or the key last (the other fields in the record's order):
  // what is typed before it goes into a stored record shown.
  enum class Typing { Leave, Enter, Open };
  enum class Order { Record, KeyFirst, KeyOnly, KeyLast };

  // What went wrong, where no message said why.
  std::vector<std::string> Walk();

protected:
  // Typed in the site's window, as it opens.
  virtual void InWindow(plat::Window& w) = 0;
  // The site's window opened again after its OK closed it.
  virtual void Reopened(plat::Window& w) { (void)w; }
  // The form's OK has written the sheet.
  virtual void Written() {}

  vemtra::CListGrid* GridIn(plat::Window& w) const;

  // Types record k (Typing, Order).
  void Type(plat::Window& w, int k, Typing how, Order order = Order::Record);
  // Text `text` typed into field i (an index into the site's fields) as
  // part of record k, the focus moved there first (which leaves the field
  // it was in); false where the field is not open to typing now.
  bool TypeText(plat::Window& w, int k, size_t i, const std::string& text);

  void Click(plat::Window& w, int id);
  // 追加 (or 上書き) of record k: it holds every field typed.
  void Store(plat::Window& w, int id, int k);
  // A click on record `record` (1-based) of the grid.
  void ClickRecord(plat::Window& w, const vemtra::CListGrid& g, int record);
  // The window's OK, as a person clicks it; the messages it shows are due.
  void Ok(plat::Window& w, int answer);
  // The messages from `from` on were asked for.
  void Expect(size_t from);

  // The record of the grid whose varied key is record k's, 0 none.
  int Find(const vemtra::CListGrid& g, int k) const;
  // Records ks are in the grid, each holding every field typed into it
  // (only its key: `keyOnly`, as a window that wrote and read them again
  // shows them, by its own rules).
  void Check(plat::Window& w, const std::vector<int>& ks, const std::string& when, bool keyOnly = false);

  const WalkFixture& walk_;
  const Site& site_;
  ProgramRun run_;
  std::vector<std::vector<std::string>> records_;
  std::vector<std::string> failures_;
  std::set<size_t> expected_;            // the messages asked for
  std::set<int> stored_;                 // the records added or overwritten
  std::vector<std::set<size_t>> typed_;  // the fields typed of each
  size_t started_ = 0;
  bool windowClosed_ = false;
  bool reopened_ = false;

private:
  // Opens the next window of the route from `parent`; where the grid's
  // window closed with its OK (132 answered No), opens it once more to
  // look at what it keeps.
  void Open(plat::Window& parent, int button, const std::function<bool()>& done);

  bool firstClicked_ = false;
};

}  // namespace testing_support
