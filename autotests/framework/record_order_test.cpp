#include "framework/readings/record_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <random>

#include "framework/graph/graph_section.h"

namespace vemtra {
namespace {

// Records "id,key": the result is the ids in the order emitted.
std::string idsOf(const std::vector<Reading>& records, const RecordOrder& order) {
  std::string ids;
  for (const Reading& r : OrderRecords(records, order)) ids += r.empty() ? "?" : r[0];
  return ids;
}

struct OrderCase {
  const char* name;
  std::vector<Reading> records;
  KeyDirection direction;
  KeyTies ties;
  UnkeyedReadings unkeyed;
  KeyNumber number;
  const char* expected;
};

TEST(RecordOrder, DirectionTiesAndUnkeyedRules) {
  using D = KeyDirection;
  using T = KeyTies;
  using U = UnkeyedReadings;
  using N = KeyNumber;
  const std::vector<Reading> mixed = {{"a", "30"}, {"b", ""}, {"c", "20"}, {"d", "x"}, {"e", "-5"}, {"f", "25"}};
  const std::vector<Reading> ties = {{"a", "2"}, {"b", "1"}, {"c", "2"}, {"d", "1"}, {"e", "2"}};
  const std::vector<OrderCase> cases = {
      {"ascending", {{"a", "30"}, {"b", "20"}, {"c", "25"}}, D::Ascending, T::KeepOrder, U::SortAsZero, N::Real, "bca"},
      {"descending", {{"a", "30"}, {"b", "20"}, {"c", "25"}}, D::Descending, T::KeepOrder, U::SortAsZero, N::Real,
       "acb"},
      {"equal keys keep their order", ties, D::Ascending, T::KeepOrder, U::SortAsZero, N::Real, "bdace"},
      {"equal keys keep their order, descending", ties, D::Descending, T::KeepOrder, U::SortAsZero, N::Real, "acebd"},
      {"equal keys reversed", ties, D::Ascending, T::ReverseOrder, U::SortAsZero, N::Real, "dbeca"},
      {"integer key: 59.9 and 59.2 tie", {{"a", "59.9"}, {"b", "59.2"}, {"c", "3"}}, D::Ascending, T::KeepOrder,
       U::SortAsZero, N::Integer, "cab"},
      {"real key", {{"a", "59.9"}, {"b", "59.2"}}, D::Ascending, T::KeepOrder, U::SortAsZero, N::Real, "ba"},
      {"no number sorts as 0", mixed, D::Ascending, T::KeepOrder, U::SortAsZero, N::Real, "ebdcfa"},
      {"no number comes last", mixed, D::Ascending, T::KeepOrder, U::Last, N::Real, "ecfabd"},
      {"no number is left out", mixed, D::Ascending, T::KeepOrder, U::LeftOut, N::Real, "ecfa"},
      {"no number last, descending", mixed, D::Descending, T::KeepOrder, U::Last, N::Integer, "afcebd"},
      // The search from the first record left: a later record replaces the
      // find only with a number, so "b" (read as 0) competes only once "a"
      // is gone, which leaves it after "f".
      {"no number counts as 0 when first", mixed, D::Ascending, T::KeepOrder, U::ZeroWhenFirst, N::Real, "ecfabd"},
      {"no number first of all", {{"a", ""}, {"b", "1"}, {"c", "-1"}}, D::Ascending, T::KeepOrder,
       U::ZeroWhenFirst, N::Real, "cab"},
      {"no number first, descending", {{"a", ""}, {"b", "-1"}, {"c", "2"}, {"d", ""}}, D::Descending, T::KeepOrder,
       U::ZeroWhenFirst, N::Real, "cabd"},
      {"nothing to order", {}, D::Ascending, T::KeepOrder, U::Last, N::Real, ""},
  };
  for (const OrderCase& c : cases) {
    RecordOrder order;
    order.keys = {RecordKey{2, c.number, {}}};
    order.direction = c.direction;
    order.ties = c.ties;
    order.unkeyed = c.unkeyed;
    EXPECT_EQ(idsOf(c.records, order), c.expected) << c.name;
  }
}

TEST(RecordOrder, BlankRecordsComputedKeysAndTieBreaks) {
  const std::vector<Reading> rows = {{"", ""}, {"a", "3"}, {"", ""}, {"b", "1"}};
  RecordOrder order;
  order.keys = {RecordKey{2, KeyNumber::Real, {}}};
  EXPECT_EQ(idsOf(rows, order), "ba");  // blank records are left out
  order.blank = BlankRecords::Keyed;
  EXPECT_EQ(OrderRecordIndices(rows, order), (std::vector<size_t>{0, 2, 3, 1}));  // ...or sort as 0

  // A computed key (here: the length of field 2) counts as a key for every
  // record, and a second key breaks its ties.
  const std::vector<Reading> dated = {{"a", "xx", "5"}, {"b", "y", "9"}, {"c", "zz", "1"}, {"d", "", "0"}};
  RecordOrder computed;
  computed.keys = {RecordKey{0, KeyNumber::Real, [](const Reading& r) { return static_cast<double>(r[1].size()); }},
                   RecordKey{3, KeyNumber::Real, {}}};
  EXPECT_EQ(idsOf(dated, computed), "dbca");
  computed.direction = KeyDirection::Descending;
  EXPECT_EQ(idsOf(dated, computed), "acbd");

  // The caller may say which records have a key.
  RecordOrder nonEmpty;
  nonEmpty.keys = {RecordKey{2, KeyNumber::Real, {}}};
  nonEmpty.unkeyed = UnkeyedReadings::Last;
  nonEmpty.hasKey = [](const Reading& r) { return !r[1].empty(); };
  EXPECT_EQ(idsOf({{"a", "x"}, {"b", ""}, {"c", "-1"}}, nonEmpty), "cab");  // "x" has a key, atof 0
}

// The search UnkeyedReadings::ZeroWhenFirst stands for, as it was first
// written (quadratic): over the records left, start with the first and let
// every later keyed record replace the find when it comes first by its
// keys, or ties with it for KeyTies::ReverseOrder. Records have a key by
// order.hasKey; one key.
std::vector<size_t> RepeatedSearch(const std::vector<Reading>& records, const RecordOrder& order) {
  struct Left {
    size_t index;
    bool keyed;
    double key;
  };
  std::list<Left> left;
  for (size_t i = 0; i < records.size(); ++i) {
    const bool keyed = order.hasKey(records[i]);
    left.push_back({i, keyed, keyed ? order.keys.front().of(records[i]) : 0});
  }
  auto replaces = [&](const Left& other, const Left& best) {
    if (other.key == best.key) return order.ties == KeyTies::ReverseOrder;
    return (other.key < best.key) == (order.direction == KeyDirection::Ascending);
  };
  std::vector<size_t> out;
  while (!left.empty()) {
    auto best = left.begin();
    for (auto it = std::next(left.begin()); it != left.end(); ++it)
      if (it->keyed && replaces(*it, *best)) best = it;
    out.push_back(best->index);
    left.erase(best);
  }
  return out;
}

TEST(RecordOrder, ZeroWhenFirstGivesWhatTheRepeatedSearchGives) {
  // Records {id, key}: a key drawn from `keys`, or none ("") one time in
  // `keylessOneIn` (0: never).
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    int keylessOneIn;
    KeyTies ties;
  };
  std::vector<std::string> distinct;
  for (int k = 0; k < 400; ++k) distinct.push_back(std::to_string(k * 7 % 401) + ".5");
  const std::vector<std::string> few = {"1", "2", "2.0", "-3", "0"};
  const std::vector<Case> cases = {
      {"shuffled", distinct, 0, KeyTies::KeepOrder},
      {"shuffled, some keyless", distinct, 5, KeyTies::KeepOrder},
      {"tied", few, 0, KeyTies::KeepOrder},
      {"reverse-tied", few, 0, KeyTies::ReverseOrder},
      {"tied, some keyless", few, 3, KeyTies::KeepOrder},
      {"reverse-tied, some keyless", few, 3, KeyTies::ReverseOrder},
      {"mostly keyless", few, 1, KeyTies::KeepOrder},
      {"mostly keyless, reversed ties", few, 1, KeyTies::ReverseOrder},
      {"all keyless", {""}, 0, KeyTies::KeepOrder},
  };
  std::mt19937 random(39);
  for (const Case& c : cases) {
    for (KeyDirection direction : {KeyDirection::Ascending, KeyDirection::Descending}) {
      RecordOrder order;
      order.keys = {RecordKey{2, KeyNumber::Real, {}}};
      order.direction = direction;
      order.ties = c.ties;
      order.unkeyed = UnkeyedReadings::ZeroWhenFirst;
      order.blank = BlankRecords::Keyed;
      order.hasKey = [](const Reading& r) { return !r[1].empty(); };
      for (size_t n : {0, 1, 2, 3, 8, 40, 300}) {
        for (int draw = 0; draw < 4; ++draw) {
          std::vector<Reading> records;
          for (size_t i = 0; i < n; ++i) {
            const bool keyless = c.keylessOneIn > 0 && random() % c.keylessOneIn == 0;
            records.push_back({std::to_string(i), keyless ? "" : c.keys[random() % c.keys.size()]});
          }
          EXPECT_EQ(OrderRecordIndices(records, order), RepeatedSearch(records, order))
              << c.name << (direction == KeyDirection::Ascending ? ", ascending, " : ", descending, ") << n
              << " records, draw " << draw;
        }
      }
    }
  }
  // Reversed input and a key that is not a number ("nan" reads as NaN:
  // it never replaces a find), ascending.
  RecordOrder order;
  order.keys = {RecordKey{2, KeyNumber::Real, {}}};
  order.unkeyed = UnkeyedReadings::ZeroWhenFirst;
  order.hasKey = [](const Reading& r) { return !r[1].empty(); };
  std::vector<Reading> records;
  for (int i = 0; i < 30; ++i)
    records.push_back({std::to_string(i), i % 7 == 3 ? "nan" : i % 5 ? std::to_string(30 - i) : ""});
  EXPECT_EQ(OrderRecordIndices(records, order), RepeatedSearch(records, order));
}

TEST(RecordOrder, GraphEntriesByNumberThenRepetition) {
  auto entry = [](const char* n, const char* m, const char* title) { return GraphEntry{n, m, title, "0", ""}; };
  std::string order;
  for (const auto& e : SortGraphEntries({entry("2", "1", "a"), entry("", "", ""), entry("1", "2", "b"),
                                         entry("1", "1", "c"), entry("x", "", "d"), entry("1", "2", "e")}))
    order += e.title;
  EXPECT_EQ(order, "dcbea");
}

}  // namespace
}  // namespace vemtra
