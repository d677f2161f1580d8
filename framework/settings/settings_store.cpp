/*
 * Reads, writes and applies the per-key records of a shared comma-separated settings file.
 * LoadSettings finds the key's line with FindSettingsRecord, parses it into a SettingsRecord and
 * copies the flags and text into the run's state. SaveSettings builds a record from that same
 * state, formats it and passes it to UpdateSettingsRecord. UpdateSettingsRecord reads every line,
 * puts the new record in place of the key's lines and rewrites the whole file atomically. A record
 * belongs to a key when its text before the first comma equals that key exactly.
 */
#include "framework/settings/settings_store.h"

#include <cstdlib>
#include <vector>

#include "framework/app/run_state.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"

namespace vemtra {

namespace {

// A reader stops looking for the key after this many lines.
constexpr int kMaxLinesSearched = 122;

// Strips every trailing CR and LF, not just one pair, so the line compares and is stored without
// any line end.
std::string withoutLineEnd(std::string line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

// The key of a record line: its text before the first comma.
bool isRecordOf(const std::string& line, const std::string& key) {
  // Without a comma, find gives npos and the whole line is compared. compare also checks length,
  // so key "AB" does not match a line starting "ABC,".
  return line.compare(0, line.find(','), key) == 0;
}

// A missing or non-numeric field reads as "" or text that atoi turns into 0, so absent flags parse
// as 0.
int fieldValue(const std::string& line, int n) {
  std::string field;
  GetCommaField(field, line, n);
  return std::atoi(field.c_str());
}

}  // namespace

std::string SettingsRecord::format() const {
  return key + "," + std::to_string(enterKeyAction) + "," + std::to_string(gridEnterDirection) + "," +
         std::to_string(gridAtLastRow) + "," + std::to_string(gridAtLastColumn) + ",$" + text;
}

SettingsRecord SettingsRecord::parse(const std::string& line) {
  SettingsRecord r;
  // A short line, such as the result of a search that found nothing, keeps the struct's defaults
  // 1, 1, 0, 0 instead of parsing to zeros.
  if (plat::cp932Length(line) < 4) return r;
  GetCommaField(r.key, line, 1);
  const int a = fieldValue(line, 2);
  // Only 1 and 2 survive for the Enter action; "3" or "x" becomes 0. Each grid flag below keeps
  // only 1.
  r.enterKeyAction = a == 1 || a == 2 ? a : 0;
  r.gridEnterDirection = fieldValue(line, 3) == 1 ? 1 : 0;
  r.gridAtLastRow = fieldValue(line, 4) == 1 ? 1 : 0;
  r.gridAtLastColumn = fieldValue(line, 5) == 1 ? 1 : 0;
  // The text starts after the first '$' in the line, so any later '$' stays part of it.
  const size_t dollar = line.find('$');
  r.text = dollar == std::string::npos ? std::string() : line.substr(dollar + 1);
  return r;
}

std::string FindSettingsRecord(const std::string& path, const std::string& key) {
  // Lines are read with the kMaxSettingsLineBytes limit, whereas UpdateSettingsRecord reads them
  // whole.
  const auto lines = plat::readBinaryLines(path, kMaxSettingsLineBytes);
  if (!lines) return {};
  int counted = 0;
  for (const std::string& raw : *lines) {
    // Lines under 2 bytes are passed over without counting toward kMaxLinesSearched.
    if (plat::cp932Length(raw) < 2) continue;
    const std::string line = withoutLineEnd(raw);
    if (isRecordOf(line, key)) return line;
    // Only lines that were examined and did not match count, so the 122nd such line is the last
    // one looked at.
    if (++counted >= kMaxLinesSearched) break;
  }
  return {};
}

bool UpdateSettingsRecord(const std::string& path, const std::string& key, const std::string& record) {
  std::vector<std::string> table;
  bool found = false;
  // Whole lines: a longer record that another program wrote is kept as one
  // record, not split into pieces of the reader's length.
  const auto lines = plat::readBinaryLines(path, 0);
  if (!lines) {
    // A file that is there but cannot be read is not replaced by this
    // record alone: the other programs' records would be lost.
    if (plat::fileExists(path)) return false;
  } else {
    for (const std::string& raw : *lines) {
      // Copying stops once kMaxSettingsRecords lines are kept, so lines past the 120th do not
      // reach the rewritten file.
      if (static_cast<int>(table.size()) >= kMaxSettingsRecords) break;
      if (plat::cp932Length(raw) < 4) continue;
      std::string line = withoutLineEnd(raw);
      // Every line of the key is replaced, so duplicates of one key all become the new record.
      if (isRecordOf(line, key)) {
        line = record;
        found = true;
      }
      table.push_back(std::move(line));
    }
  }
  // A new key is added only while there is room; with 120 records kept, the file is still
  // rewritten, but without the new record.
  if (!found && static_cast<int>(table.size()) < kMaxSettingsRecords) table.push_back(record);

  std::string content;
  for (const std::string& line : table) content += line + "\r\n";
  // Each rewrite ends with the "_" closing line after the records.
  content += "_\r\n";
  return plat::updateFileAtomic(path, content);
}

void LoadSettings(const std::string& path, const std::string& key) {
  // A missing file or record yields parse's defaults, and these overwrite the run's state just as
  // read values would.
  const SettingsRecord r = SettingsRecord::parse(FindSettingsRecord(path, key));
  CurrentRun().g_nEnterKeyAction = r.enterKeyAction;
  CurrentRun().g_nGridEnterDirection = r.gridEnterDirection;
  CurrentRun().g_nGridAtLastRow = r.gridAtLastRow;
  CurrentRun().g_nGridAtLastColumn = r.gridAtLastColumn;
  CurrentRun().g_strSettingsText = r.text;
}

// Mirrors LoadSettings through the run's state, so a new flag has to be added to format, parse and
// both of these functions.
bool SaveSettings(const std::string& path, const std::string& key) {
  SettingsRecord r;
  r.key = key;
  r.enterKeyAction = CurrentRun().g_nEnterKeyAction;
  r.gridEnterDirection = CurrentRun().g_nGridEnterDirection;
  r.gridAtLastRow = CurrentRun().g_nGridAtLastRow;
  r.gridAtLastColumn = CurrentRun().g_nGridAtLastColumn;
  r.text = CurrentRun().g_strSettingsText;
  return UpdateSettingsRecord(path, key, r.format());
}

}  // namespace vemtra
