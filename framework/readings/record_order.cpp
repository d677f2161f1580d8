#include "framework/readings/record_order.h"

#include <algorithm>
#include <list>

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

  // Whether the search over the records left replaces its find `best` by `other`.
  auto replaces = [&](const Candidate& other, const Candidate& best) {
    const int cmp = compareKeys(other.keys, best.keys, order.direction);
    return cmp < 0 || (cmp == 0 && order.ties == KeyTies::ReverseOrder);
  };

  std::vector<size_t> out;
  out.reserve(keyed.size() + unkeyed.size());
  if (order.unkeyed == UnkeyedReadings::ZeroWhenFirst) {
    // The search as it stands: start with the first record left, let every
    // later keyed record replace the find.
    std::list<Candidate> left(keyed.begin(), keyed.end());
    while (!left.empty()) {
      auto best = left.begin();
      for (auto it = std::next(left.begin()); it != left.end(); ++it)
        if (it->keyed && replaces(*it, *best)) best = it;
      out.push_back(best->index);
      left.erase(best);
    }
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
