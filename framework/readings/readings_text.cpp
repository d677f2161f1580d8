/*
 * Packs and reads the comma texts of readings, and turns them into grid rows and back.
 * readPackedField is the one reader under SplitCommaFields and CommaFieldAt, and PackCommaField is
 * the one writer under JoinCommaFields and StoreReadings. LoadReadings cuts the fields into groups
 * of fieldsPerGroup. StoreReadings orders the rows through SortReadings and OrderRecords before
 * packing them. SplitReadingsParts splits a two-part text at its first unquoted "$".
 */
#include "framework/readings/readings_text.h"

#include <algorithm>
#include <cstdlib>

#include "framework/text/text_helpers.h"
#include "framework/times/number_text.h"
#include "platform/ui/messages.h"

namespace vemtra {

namespace {

bool isBlank(const Reading& r) {
  return std::all_of(r.begin(), r.end(), [](const std::string& f) { return f.empty(); });
}

bool contains(const std::vector<int>& fields, int k) { return std::find(fields.begin(), fields.end(), k) != fields.end(); }

std::string fieldOf(const Reading& r, int k) { return k >= 1 && k <= static_cast<int>(r.size()) ? r[k - 1] : std::string(); }

}  // namespace

namespace {

// One field from `at`: its value in `out`; returns where the next field
// starts, or npos when this field ended the text (a line feed outside
// quoting, or the end).
size_t readPackedField(std::string& out, std::string_view text, size_t at) {
  out.clear();
  bool quoted = false;
  for (size_t i = at; i < text.size(); ++i) {
    const char c = text[i];
    // Inside quoting, a doubled quote yields one quote, so "a""b" (with its outer quotes) reads
    // a"b. Outside quoting, "" opens and closes quoting and yields nothing.
    if (c == '"') {
      if (quoted && i + 1 < text.size() && text[i + 1] == '"') {
        out += '"';
        ++i;
      } else {
        quoted = !quoted;
      }
      continue;
    }
    if (!quoted && c == ',') return i + 1;
    if (!quoted && c == '\n') return std::string_view::npos;
    out += c;
  }
  return std::string_view::npos;
}

}  // namespace

std::vector<std::string> SplitCommaFields(std::string_view text) {
  std::vector<std::string> fields;
  std::string field;
  size_t at = 0;
  // A text ending in "," stops after its last field, so "1,2," gives 1 and 2 with no empty field
  // after them. ",," gives two empty fields. An unquoted line feed returns npos, ending the loop
  // and dropping the rest.
  while (at < text.size()) {
    at = readPackedField(field, text, at);
    fields.push_back(field);
  }
  return fields;
}

std::string CommaFieldAt(std::string_view text, int n) {
  std::string field;
  size_t at = 0;
  for (int number = 1; at < text.size(); ++number) {
    at = readPackedField(field, text, at);
    if (number == n) return field;
  }
  return {};
}

std::string JoinCommaFields(const std::vector<std::string>& fields) {
  std::string text;
  for (const auto& f : fields) {
    text += PackCommaField(f);
    text += ',';
  }
  return text;
}

std::string PackCommaField(std::string_view value) {
  // 1,5 becomes "1,5" and a"b becomes "a""b" (outer quotes included). A value with none of the
  // listed characters is returned unchanged.
  if (value.find_first_of(",\"$\r\n") == std::string_view::npos) return std::string(value);
  std::string packed = "\"";
  for (char c : value) {
    if (c == '"') packed += '"';
    packed += c;
  }
  packed += '"';
  return packed;
}

LoadedReadings LoadReadings(std::string_view text, const ReadingsLayout& layout) {
  LoadedReadings loaded;
  // A fieldsPerGroup under 1 is taken as 1.
  const int per = std::max(1, layout.fieldsPerGroup);
  const std::vector<std::string> fields = SplitCommaFields(text);
  // Only complete groups are read. With 4 per group and 10 fields, groups start at 0 and 4, and
  // the last 2 fields are dropped.
  for (size_t at = 0; at + per <= fields.size(); at += per) {
    Reading r(fields.begin() + static_cast<long>(at), fields.begin() + static_cast<long>(at + per));
    if (!layout.loadBlankGroups && isBlank(r)) continue;
    // Past the limit, blank groups are dropped without being counted; only non-blank ones add to
    // notLoaded.
    if (layout.maxReadings > 0 && static_cast<int>(loaded.readings.size()) >= layout.maxReadings) {
      if (!isBlank(r)) loaded.notLoaded++;
      continue;
    }
    for (int k : layout.colonFieldsOnLoad)
      if (k >= 1 && k <= per) r[k - 1] = ReplaceAll(r[k - 1], ":", ".");
    loaded.readings.push_back(std::move(r));
  }
  return loaded;
}

std::vector<Reading> SortReadings(const std::vector<Reading>& rows, const ReadingsLayout& layout) {
  RecordOrder order;
  order.keys = {RecordKey{layout.keyField, layout.keyNumber, {}}};
  // With emptyKeyValue set, the key is computed rather than read. An empty field gives that value
  // and any other text gives its atof. Because the key is computed, OrderRecords treats every row
  // as keyed, so `unkeyed` never applies.
  if (layout.emptyKeyValue) {
    const int field = layout.keyField;
    const double empty = *layout.emptyKeyValue;
    order.keys.front().compute = [field, empty](const Reading& r) {
      const std::string key = fieldOf(r, field);
      return key.empty() ? empty : std::atof(key.c_str());
    };
  }
  order.unkeyed = layout.unkeyed;
  order.direction = layout.direction;
  return OrderRecords(rows, order);
}

std::string StoreReadings(const std::vector<Reading>& rows, const ReadingsLayout& layout) {
  std::string text;
  for (const Reading& r : SortReadings(rows, layout)) {
    for (int k = 1; k <= layout.fieldsPerGroup; ++k) {
      std::string value = fieldOf(r, k);
      // Both conversions can apply to one field. Colons are put in first, then points, so "10.30"
      // in both lists ends as "10.30".
      if (contains(layout.colonFieldsOnStore, k)) value = ReplaceAll(value, ".", ":");
      if (contains(layout.pointFieldsOnStore, k)) value = ReplaceAll(value, ":", ".");
      text += PackCommaField(value);
      text += ',';
    }
  }
  return text;
}

std::vector<Reading> ReadingGroups(std::string_view text, int fieldsPerGroup) {
  const int per = std::max(1, fieldsPerGroup);
  const std::vector<std::string> fields = SplitCommaFields(text);
  std::vector<Reading> groups;
  // Every started group is kept and padded with empty fields. With 4 per group and 6 fields there
  // are two groups, the second holding fields 5 and 6 and two empty ones.
  for (size_t at = 0; at < fields.size(); at += per) {
    Reading r(static_cast<size_t>(per));
    for (int k = 0; k < per && at + k < fields.size(); ++k) r[k] = fields[at + k];
    groups.push_back(std::move(r));
  }
  return groups;
}

std::string FirstReadingsText(std::string_view text, int fieldsPerGroup, int count) {
  const std::vector<std::string> fields = SplitCommaFields(text);
  // A count below 0 counts as 0, and a fieldsPerGroup below 1 as 1. The fields are repacked by
  // PackCommaField, so a value quoted without need comes out unquoted.
  const size_t n = std::min(fields.size(), static_cast<size_t>(std::max(0, count) * std::max(1, fieldsPerGroup)));
  return JoinCommaFields(std::vector<std::string>(fields.begin(), fields.begin() + static_cast<long>(n)));
}

ReadingsParts SplitReadingsParts(std::string_view text) {
  ReadingsParts parts;
  bool quoted = false;
  size_t dollar = std::string_view::npos;
  // Each double quote toggles quoting, so a doubled quote leaves the state as it was. The scan
  // stops at the first unquoted "$".
  for (size_t i = 0; i < text.size() && dollar == std::string_view::npos; ++i) {
    if (text[i] == '"') quoted = !quoted;
    else if (text[i] == '$' && !quoted) dollar = i;
  }
  if (dollar == std::string_view::npos) {
    parts.first = std::string(text);
    return parts;
  }
  parts.first = std::string(text.substr(0, dollar));
  std::string_view rest = text.substr(dollar + 1);
  // One comma right after the "$" is dropped; with none, the second part starts right after the
  // "$". For example, a,$,b, gives first a, and second b,.
  if (!rest.empty() && rest[0] == ',') rest.remove_prefix(1);
  parts.second = std::string(rest);
  return parts;
}

std::string JoinReadingsParts(std::string_view first, std::string_view second) {
  // Splitting the result with SplitReadingsParts gives the two parts back whenever `first` holds
  // no unquoted "$".
  return std::string(first) + "$," + std::string(second);
}

bool validateReadingValue(std::string_view text) {
  return text.find_first_of(",\"$\r\n") == std::string_view::npos;
}

bool ConfirmReadingValue(std::string_view text) {
  if (validateReadingValue(text)) return true;
  plat::messageBoxText(kReadingValueMessage);
  return false;
}

}  // namespace vemtra
