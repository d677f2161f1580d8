#pragma once
// Readings texts: the repeating groups that belong to one grid row (timed
// readings of a stage, loading stages of a specimen, cycles, penetration
// steps), kept as one comma-separated text owned by the row. Every field is
// followed by ","; a reading is its fields in order, readings follow one
// another without a separator. The reading dialogs load such a text into
// their grid and, on OK, store it again in ascending order of their key.
//
// One packer (PackCommaField, JoinCommaFields) and one reader
// (SplitCommaFields) keep every value whole, whatever bytes it holds: a
// value holding a comma, double quote, "$", carriage return or line feed is
// put in double quotes with each of its double quotes doubled; any other
// value stands as it is. The reader reads a double quote as the start or
// end of quoting, two double quotes inside quoting as one, and a line feed
// outside quoting as the end of the text, so texts packed by earlier builds
// (commas quoted, no double quote kept) read as they did. Two part texts put
// "$," between their parts; a "$" inside quoting belongs to its value.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/readings/record_order.h"

namespace vemtra {

// The shape of one dialog's readings text.
struct ReadingsLayout {
  int fieldsPerGroup = 4;
  int keyField = 1;  // 1-based
  KeyNumber keyNumber = KeyNumber::Real;
  UnkeyedReadings unkeyed = UnkeyedReadings::SortAsZero;
  // The order of the stored readings (equal keys keep their order either way).
  KeyDirection direction = KeyDirection::Ascending;
  // Clock times are stored "hh:mm" and shown "hh.mm": on loading ":" becomes
  // "." in these fields, on storing "." becomes ":" in those.
  std::vector<int> colonFieldsOnLoad;
  std::vector<int> colonFieldsOnStore;
  // Clock times stored as shown: on storing ":" becomes "." in these fields.
  std::vector<int> pointFieldsOnStore;
  // Storing: an empty key reads as this value and competes with the others
  // (a key that is not a number reads as its atof); unset: `unkeyed` decides.
  std::optional<double> emptyKeyValue;
  // Loading: whether a complete group whose fields are all empty still
  // becomes a (blank) grid row.
  bool loadBlankGroups = true;
  // Loading: at most this many readings (the dialog's rows); 0 for no limit.
  int maxReadings = 0;
};

// All fields of a comma text, numbered as GetCommaField numbers them (1,
// 2, ...), each value as it was packed: a text ending in "," has no empty
// field after it; an empty text has none.
std::vector<std::string> SplitCommaFields(std::string_view text);

// The n-th field (1-based) of a comma text as SplitCommaFields reads it;
// empty when the text has fewer.
std::string CommaFieldAt(std::string_view text, int n);

// Each field packed (PackCommaField) and followed by ",".
std::string JoinCommaFields(const std::vector<std::string>& fields);

// A value as a field of a comma text, so that SplitCommaFields gives it back
// byte for byte: as it is, or in double quotes with its double quotes
// doubled when it holds a comma, double quote, "$", CR or LF.
std::string PackCommaField(std::string_view value);

struct LoadedReadings {
  std::vector<Reading> readings;
  // Readings of the text that did not fit (beyond maxReadings): the caller
  // must not let them get lost silently.
  int notLoaded = 0;
};

// A readings text into the rows of a dialog's grid: complete groups only (a
// trailing incomplete group is not a reading), the load conversions done.
LoadedReadings LoadReadings(std::string_view text, const ReadingsLayout& layout);
// Every reading of the text loaded, with a row of a grid of `rows` each.
inline bool AllShown(const LoadedReadings& loaded, int rows) {
  return loaded.notLoaded == 0 && loaded.readings.size() <= static_cast<size_t>(rows);
}

// The rows of a grid in the order they are stored: blank rows (every field
// empty) left out, then by key in the layout's direction; equal keys keep
// their order (OrderRecords with the layout's key field, number, unkeyed
// rule and direction).
std::vector<Reading> SortReadings(const std::vector<Reading>& rows, const ReadingsLayout& layout);

// The readings text of a grid's rows: SortReadings, the store conversions
// done, each reading's fieldsPerGroup fields (PackCommaField) each
// followed by ",".
std::string StoreReadings(const std::vector<Reading>& rows, const ReadingsLayout& layout);

// The groups a data-sheet writer takes from a readings text: every group of
// which at least one field exists (missing fields of the last one read as
// ""); the first group with none ends them.
std::vector<Reading> ReadingGroups(std::string_view text, int fieldsPerGroup);

// The first `count` readings of a text (a preview cell), each field
// followed by ",".
std::string FirstReadingsText(std::string_view text, int fieldsPerGroup, int count);

// Texts of two parts (consolidation readings, then shear or axial readings).
struct ReadingsParts {
  std::string first;   // the text before the first "$" outside quoting
  std::string second;  // the text after "$," (after "$" when no "," follows)
};
ReadingsParts SplitReadingsParts(std::string_view text);
// first + "$," + second
std::string JoinReadingsParts(std::string_view first, std::string_view second);

// ---- entry of values --------------------------------------------------------

// The message shown when a value cannot go into a readings text.
inline constexpr const char* kReadingValueMessage =
    "入力データに使えない文字があります.\n , (カンマ)  \" (引用符)  $ は入力できません.";

// The dialogs that refuse these characters at entry (their readings grids
// have always refused them) keep refusing them; the packer itself keeps any
// value.
// True when a typed value holds no comma, double quote, "$", carriage return
// or line feed.
bool validateReadingValue(std::string_view text);

// validateReadingValue, and when it fails shows kReadingValueMessage (OK
// button, the program's caption). Returns the check's result.
bool ConfirmReadingValue(std::string_view text);

}  // namespace vemtra
