#pragma once
// The grids with 追加 that a person types records into, in the form and in
// the dialogs it reaches, for the walks of records typed: where each is,
// which fields a person types, and the texts of records the fixture shows.
#include <string>
#include <vector>

#include "framework/grid/list_grid.h"
#include "support/program_walk.h"

namespace testing_support {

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
  // The texts of records the fixture shows, field by field (as `fields`).
  std::vector<std::vector<std::string>> samples;
};

// The control of field `field` (1-based) where a person types it: an
// entry field shown that takes typing, and not a value the program works
// out from the others; 0 none.
int TypedControl(vemtra::CListGrid& g, int field);

// The grids with 追加 of the form and of each dialog it reaches (down to
// dialogs opened from dialogs opened from dialogs), on the walk's quiet
// fixture, with the texts of up to `samples` records each shows, its
// first record clicked in the window that opens it. A grid with no key a
// person types, or no record with a number in its key, is none.
std::vector<Site> FindSites(const WalkFixture& walk, size_t samples);

// The text with its first number counted up by `by` ("2017/05/01" gives
// "2018/05/01", "0.25" gives "1.25"); a text without a digit gets `by`
// after it.
std::string CountedUp(const std::string& text, int by);

}  // namespace testing_support
