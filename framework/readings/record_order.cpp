#include "framework/readings/record_order.h"

#include <algorithm>
#include <cmath>

#include "framework/text/text_helpers.h"
#include "framework/times/number_text.h"

namespace vemtra {

namespace {

const std::string& fieldOf(const Reading& r, int k) {
  static const std::string empty;
  return k >= 1 && k <= static_cast<int>(r.size()) ? r[static_cast<size_t>(k - 1)] : empty;
}

bool isBlank(const Reading& r) {
  return std::all_of(r.begin(), r.end(), [](const std::string& f) { return f.empty(); });
}

bool hasKeyOf(const Reading& r, const RecordOrder& order) {
  if (order.hasKey) return order.hasKey(r);
  if (order.keys.empty() || order.keys.front().compute) return true;
  return StartsLikeNumber(fieldOf(r, order.keys.front().field));
}

struct Candidate {
  size_t index;
  bool keyed;
  std::vector<double> keys;
};

// -1 when a comes before b by its keys, 1 when after, 0 when all are equal.
int compareKeys(const std::vector<double>& a, const std::vector<double>& b, KeyDirection direction) {
  for (size_t k = 0; k < a.size() && k < b.size(); ++k) {
    if (a[k] == b[k]) continue;
    const bool less = a[k] < b[k];
    return (less == (direction == KeyDirection::Ascending)) ? -1 : 1;
  }
  return 0;
}

bool hasNaN(const std::vector<double>& keys) {
  return std::any_of(keys.begin(), keys.end(), [](double k) { return std::isnan(k); });
}

// The order of UnkeyedReadings::ZeroWhenFirst: again and again, a search
// over the records left (in their order) starts with the first of them and
// lets every later keyed record replace its find when that record comes
// first by its keys (or ties with it, for KeyTies::ReverseOrder).
//
// What the search finds is the first record left, or the keyed record
// after it that comes first by keys among those after it (the earliest of
// equal ones; for ReverseOrder the latest), when that record beats it (or
// ties with it, for ReverseOrder). So the keyed records are sorted once by
// their keys and their place, and each step compares the first record left
// with the first of that order not yet emitted: n log n in all.
//
// A record with a key that is not a number (a field reading "nan") stays
// out of that order: it never replaces a find and is emitted when it is the
// first left (as the search does with such a record, ascending; descending,
// the search's comparisons with it say "first" both ways, and what it
// finds would hang on where the record stands).
std::vector<size_t> searchFromFirstLeft(const std::vector<Candidate>& left, const RecordOrder& order) {
  const bool reverse = order.ties == KeyTies::ReverseOrder;
  std::vector<size_t> byKey;  // positions in `left` of the keyed records
  for (size_t i = 0; i < left.size(); ++i)
    if (left[i].keyed && !hasNaN(left[i].keys)) byKey.push_back(i);
  std::stable_sort(byKey.begin(), byKey.end(), [&](size_t a, size_t b) {
    const int cmp = compareKeys(left[a].keys, left[b].keys, order.direction);
    if (cmp != 0) return cmp < 0;
    return reverse && a > b;
  });

  std::vector<bool> emitted(left.size(), false);
  std::vector<size_t> out;
  out.reserve(left.size());
  size_t first = 0, best = 0;  // cursors into `left` and into `byKey`
  while (out.size() < left.size()) {
    while (emitted[first]) ++first;
    while (best < byKey.size() && emitted[byKey[best]]) ++best;
    size_t take = first;
    // When the first left leads the keyed order, nothing after it beats it.
    if (best < byKey.size() && byKey[best] != first) {
      const int cmp = compareKeys(left[byKey[best]].keys, left[first].keys, order.direction);
      if (cmp < 0 || (cmp == 0 && reverse)) take = byKey[best];
    }
    emitted[take] = true;
    out.push_back(left[take].index);
  }
  return out;
}

}  // namespace

double RecordKey::of(const Reading& record) const {
  if (compute) return compute(record);
  const std::string& text = fieldOf(record, field);
  return number == KeyNumber::Integer ? static_cast<double>(TextToInt(text)) : TextToReal(text);
}

std::vector<size_t> OrderRecordIndices(const std::vector<Reading>& records, const RecordOrder& order) {
  std::vector<Candidate> keyed, unkeyed;
  for (size_t i = 0; i < records.size(); ++i) {
    const Reading& r = records[i];
    if (order.blank == BlankRecords::LeftOut && isBlank(r)) continue;
    Candidate c{i, hasKeyOf(r, order), {}};
    for (const RecordKey& key : order.keys) c.keys.push_back(key.of(r));
    if (!c.keyed && !c.keys.empty() &&
        (order.unkeyed == UnkeyedReadings::SortAsZero || order.unkeyed == UnkeyedReadings::ZeroWhenFirst))
      c.keys.front() = 0;
    if (c.keyed || order.unkeyed == UnkeyedReadings::SortAsZero || order.unkeyed == UnkeyedReadings::ZeroWhenFirst)
      keyed.push_back(std::move(c));
    else if (order.unkeyed == UnkeyedReadings::Last)
      unkeyed.push_back(std::move(c));
  }

  std::vector<size_t> out;
  out.reserve(keyed.size() + unkeyed.size());
  if (order.unkeyed == UnkeyedReadings::ZeroWhenFirst) {
    out = searchFromFirstLeft(keyed, order);
  } else {
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Candidate& a, const Candidate& b) {
      const int cmp = compareKeys(a.keys, b.keys, order.direction);
      if (cmp != 0) return cmp < 0;
      return order.ties == KeyTies::ReverseOrder && a.index > b.index;
    });
    for (const Candidate& c : keyed) out.push_back(c.index);
  }
  for (const Candidate& c : unkeyed) out.push_back(c.index);
  return out;
}

std::vector<Reading> OrderRecords(const std::vector<Reading>& records, const RecordOrder& order) {
  std::vector<Reading> out;
  for (size_t i : OrderRecordIndices(records, order)) out.push_back(records[i]);
  return out;
}

}  // namespace vemtra
