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

std::vector<std::string> SplitCommaFields(std::string_view text) {
  std::vector<std::string> fields;
  std::string_view rest = text;
  std::string field;
  while (!rest.empty()) {
    const int next = ReadCsvField(field, rest);
    fields.push_back(field);
    if (next <= 0) break;
    rest.remove_prefix(static_cast<size_t>(next));
  }
  return fields;
}

std::string JoinCommaFields(const std::vector<std::string>& fields) {
  std::string text;
  for (const auto& f : fields) {
    text += f;
    text += ',';
  }
  return text;
}

std::string CarryCommaField(std::string_view value) {
  std::string kept;
  for (char c : value)
    if (c != '"' && c != '\n') kept += c;
  if (kept.find(',') != std::string::npos) return "\"" + kept + "\"";
  return kept;
}

LoadedReadings LoadReadings(std::string_view text, const ReadingsLayout& layout) {
  LoadedReadings loaded;
  const int per = std::max(1, layout.fieldsPerGroup);
  const std::vector<std::string> fields = SplitCommaFields(text);
  for (size_t at = 0; at + per <= fields.size(); at += per) {
    Reading r(fields.begin() + static_cast<long>(at), fields.begin() + static_cast<long>(at + per));
    if (!layout.loadBlankGroups && isBlank(r)) continue;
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
      if (contains(layout.colonFieldsOnStore, k)) value = ReplaceAll(value, ".", ":");
      if (contains(layout.pointFieldsOnStore, k)) value = ReplaceAll(value, ":", ".");
      text += CarryCommaField(value);
      text += ',';
    }
  }
  return text;
}

std::vector<Reading> ReadingGroups(std::string_view text, int fieldsPerGroup) {
  const int per = std::max(1, fieldsPerGroup);
  const std::vector<std::string> fields = SplitCommaFields(text);
  std::vector<Reading> groups;
  for (size_t at = 0; at < fields.size(); at += per) {
    Reading r(static_cast<size_t>(per));
    for (int k = 0; k < per && at + k < fields.size(); ++k) r[k] = fields[at + k];
    groups.push_back(std::move(r));
  }
  return groups;
}

std::string FirstReadingsText(std::string_view text, int fieldsPerGroup, int count) {
  const std::vector<std::string> fields = SplitCommaFields(text);
  const size_t n = std::min(fields.size(), static_cast<size_t>(std::max(0, count) * std::max(1, fieldsPerGroup)));
  return JoinCommaFields(std::vector<std::string>(fields.begin(), fields.begin() + static_cast<long>(n)));
}

ReadingsParts SplitReadingsParts(std::string_view text) {
  ReadingsParts parts;
  const size_t dollar = text.find('$');
  if (dollar == std::string_view::npos) {
    parts.first = std::string(text);
    return parts;
  }
  parts.first = std::string(text.substr(0, dollar));
  std::string_view rest = text.substr(dollar + 1);
  if (!rest.empty() && rest[0] == ',') rest.remove_prefix(1);
  parts.second = std::string(rest);
  return parts;
}

std::string JoinReadingsParts(std::string_view first, std::string_view second) {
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
