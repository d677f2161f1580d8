#pragma once
// The order in which writers and dialogs emit the records of a grid (rows,
// or columns of a column-records grid): one function, OrderRecords, for
// every "repeatedly take the record with the smallest (or largest) key"
// of the programs. It works on a copy: the grid itself stays whole, so a
// sheet that cannot be written loses nothing.
//
// A record is the texts of its fields, field 1 first. Its key is read from
// a field (a real or integer number, as atof / atoi read it) or computed by
// a function the caller passes (a date-time, a depth within a date, ...);
// further keys break ties in turn. Records of equal keys keep their order
// unless the caller asks for the reverse.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace vemtra {

// The fields of one record (a reading, a grid row or column), field 1 first.
using Reading = std::vector<std::string>;

enum class KeyNumber {
  Real,     // atof of the key field
  Integer,  // atoi of the key field
};

// What ordering does with a record whose key is not a number (its key field
// does not start like a number (StartsLikeNumber); an empty key among
// them), or whatever the order's `hasKey` says.
enum class UnkeyedReadings {
  SortAsZero,  // its key reads as 0 and it takes its place among the others
  Last,        // it does not compete: after the keyed records, in their order
  LeftOut,     // it is not emitted
  // The repeated search that starts from the first record left: an unkeyed
  // record reads as 0 while it is the first of those left and is passed over
  // while it is not. So it competes (as 0) only once every record before it
  // has been emitted.
  ZeroWhenFirst,
};

enum class KeyDirection { Ascending, Descending };

// Equal keys (every key of the order equal).
enum class KeyTies {
  KeepOrder,     // the earlier record first (the search keeps its first find)
  ReverseOrder,  // the later record first (the search takes an equal key too)
};

// What ordering does with a record whose fields are all empty.
enum class BlankRecords {
  LeftOut,  // not emitted
  Keyed,    // a record like any other (its key field is empty)
};

// One key of an order.
struct RecordKey {
  int field = 1;  // 1-based; a field beyond the record reads as ""
  KeyNumber number = KeyNumber::Real;
  // When set, the key is this function of the record (field and number are
  // not used).
  std::function<double(const Reading&)> compute;

  double of(const Reading& record) const;
};

struct RecordOrder {
  // The first key orders; each further one breaks the ties of those before.
  std::vector<RecordKey> keys{RecordKey{}};
  KeyDirection direction = KeyDirection::Ascending;
  KeyTies ties = KeyTies::KeepOrder;
  UnkeyedReadings unkeyed = UnkeyedReadings::SortAsZero;
  BlankRecords blank = BlankRecords::LeftOut;
  // Whether a record has a key (see UnkeyedReadings). Unset: the first key's
  // field starts like a number (StartsLikeNumber); a computed first key
  // always counts as a key.
  std::function<bool(const Reading&)> hasKey;
};

// The indices (into records) of the records emitted, in their order.
std::vector<size_t> OrderRecordIndices(const std::vector<Reading>& records, const RecordOrder& order);

// The records emitted, in their order.
std::vector<Reading> OrderRecords(const std::vector<Reading>& records, const RecordOrder& order);

}  // namespace vemtra
